#pragma once

#include "core/record/SaveData.h"

namespace wm {

/// A run of the record's members, reached by the number in their names: family::isHired[3] is Record().isHired3.
template <class T>
class MemberFamily {
public:
    template <int size>
    constexpr MemberFamily(int first, T SaveData::*const (&members)[size])
        : members_(members), first_(first), last_(first + size - 1) {}

    int First() const { return first_; }
    int Last() const { return last_; }
    bool Has(int number) const { return number >= first_ && number <= last_; }

    /// The member of the current record. Throws std::out_of_range for a number that the family lacks.
    T& operator[](int number) const { return Of(Record(), number); }
    T& Of(SaveData& record, int number) const;
    const T& Of(const SaveData& record, int number) const;

    void Fill(T value) const;
    /// Sets this flag and clears all the others.
    void SetOnly(int number) const;
    int CountSet() const;
    /// The lowest and the highest number whose member is set, or -1.
    int FirstSet() const;
    int LastSet() const;

private:
    T SaveData::*const* members_;
    int first_;
    int last_;
};

using FlagFamily = MemberFamily<bool>;

namespace family {

extern const FlagFamily isFramePurchased;  // 0 to 7
extern const FlagFamily isFrame;           // 0 to 4
extern const FlagFamily isBattery;         // 0 to 4
extern const FlagFamily isEngine;          // 0 to 4
extern const FlagFamily isFeatures;        // 1 to 3

// Item 0 of an accessory shop is always owned and has no flag.
extern const FlagFamily isWheelPurchased;      // 1 to 19
extern const FlagFamily isForkPurchased;       // 1 to 19
extern const FlagFamily isHandlebarPurchased;  // 1 to 15
extern const FlagFamily isBrakePurchased;      // 1 to 15
extern const FlagFamily isSadlesPurchased;     // 1 to 17
extern const FlagFamily isGearPurchased;       // 1 to 15
extern const FlagFamily isCranksetPurchased;   // 1 to 19
extern const FlagFamily isPedalPurchased;      // 1 to 14

extern const FlagFamily isHired;           // 0 to 20
extern const FlagFamily isSecretary;       // 0 to 8
extern const FlagFamily isBigDream;        // 0 to 9
extern const FlagFamily isBigDreamBought;  // 0 to 9
extern const FlagFamily isSmallDream;      // 0 to 8
extern const FlagFamily isLevel;           // 1 to 7
extern const FlagFamily isLevelVfx;        // 3 to 7

// The supply partners, 0 to 10 in the record's order.
extern const FlagFamily isPartnerInProgress;
extern const FlagFamily isPartnerClosedAndTimerOn;

// The countries of the world map, 0 to 36.
extern const FlagFamily zonaB;
extern const FlagFamily zonaY;
extern const MemberFamily<float> alpha;

}  // namespace family
}  // namespace wm
