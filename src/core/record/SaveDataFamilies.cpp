/*
 * Defines the numbered families of record members and the operations on them. A family is an array
 * of member pointers with its first number, so it holds no values itself: operator[] applies a
 * pointer to the current record, and the other operations go through that.
 */
#include "core/record/SaveDataFamilies.h"

#include <stdexcept>

namespace wm {

template <class T>
const T& MemberFamily<T>::Of(const SaveData& record, int number) const {
    if (!Has(number)) throw std::out_of_range("The record has no member numbered " + std::to_string(number));
    // Numbers need not begin at 0: in isFeatures, which begins at 1, number 2 is entry 1.
    return record.*members_[number - first_];
}

template <class T>
T& MemberFamily<T>::Of(SaveData& record, int number) const {
    // as_const selects the const overload, without which this would call itself. The cast is sound
    // because the record came in as non-const.
    return const_cast<T&>(Of(std::as_const(record), number));
}

template <class T>
void MemberFamily<T>::Fill(T value) const {
    for (int number = first_; number <= last_; ++number) (*this)[number] = value;
}

template <class T>
void MemberFamily<T>::SetOnly(int number) const {
    // Looked up before the clearing, so a number outside the family throws while the flags are
    // still intact.
    T& chosen = (*this)[number];
    Fill(T{});
    chosen = T{1};
}

template <class T>
int MemberFamily<T>::CountSet() const {
    int count = 0;
    for (int number = first_; number <= last_; ++number) {
        if ((*this)[number] != T{}) ++count;
    }
    return count;
}

template <class T>
int MemberFamily<T>::FirstSet() const {
    for (int number = first_; number <= last_; ++number) {
        if ((*this)[number] != T{}) return number;
    }
    return -1;
}

template <class T>
int MemberFamily<T>::LastSet() const {
    for (int number = last_; number >= first_; --number) {
        if ((*this)[number] != T{}) return number;
    }
    return -1;
}

// The bodies above are visible only in this file, so a family of another type needs its own
// instantiation here.
template class MemberFamily<bool>;
template class MemberFamily<float>;

namespace family {

// Ends in a comma to form an array entry, and drops the arguments after the name.
#define ADDRESS(type, name, ...) &SaveData::name,
#define FAMILY_OF(type, name, first, ...)                      \
    constexpr type SaveData::*name##Members[] = {__VA_ARGS__}; \
    constinit const MemberFamily<type> name(first, name##Members)
// The bounds are pasted into a macro's name, so 0 and 20 call WM_0_TO_20; a new range needs its
// macro in MemberRuns.h first. A number that the record lacks fails to compile.
#define FAMILY(type, stem, first, last) FAMILY_OF(type, stem, first, WM_##first##_TO_##last(ADDRESS, type, stem, ))

FAMILY(bool, isFramePurchased, 0, 7);
FAMILY(bool, isFrame, 0, 4);
FAMILY(bool, isBattery, 0, 4);
FAMILY(bool, isEngine, 0, 4);
FAMILY(bool, isFeatures, 1, 3);
FAMILY(bool, isWheelPurchased, 1, 19);
FAMILY(bool, isForkPurchased, 1, 19);
FAMILY(bool, isHandlebarPurchased, 1, 15);
FAMILY(bool, isBrakePurchased, 1, 15);
FAMILY(bool, isSadlesPurchased, 1, 17);
FAMILY(bool, isGearPurchased, 1, 15);
FAMILY(bool, isCranksetPurchased, 1, 19);
FAMILY(bool, isPedalPurchased, 1, 14);
FAMILY(bool, isHired, 0, 20);
FAMILY(bool, isSecretary, 0, 8);
FAMILY(bool, isBigDream, 0, 9);
FAMILY(bool, isBigDreamBought, 0, 9);
FAMILY(bool, isSmallDream, 0, 8);
FAMILY(bool, isLevel, 1, 7);
FAMILY(bool, zonaB, 0, 36);
FAMILY(bool, zonaY, 0, 36);
FAMILY(float, alpha, 0, 36);

// Written out because the number stands inside the name, where the run macros cannot put it.
FAMILY_OF(bool, isLevelVfx, 3, &SaveData::isLevel3Vfx, &SaveData::isLevel4Vfx, &SaveData::isLevel5Vfx,
    &SaveData::isLevel6Vfx, &SaveData::isLevel7Vfx);
FAMILY_OF(bool, isPartnerInProgress, 0, WM_PARTNERS(ADDRESS, bool, InProgress, ));
FAMILY_OF(bool, isPartnerClosedAndTimerOn, 0, WM_PARTNERS(ADDRESS, bool, ClosedAndTimerOn, ));

}  // namespace family
}  // namespace wm
