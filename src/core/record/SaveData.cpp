/*
 * Holds the single running record, replaces its content on loading, and restarts it for the next
 * company from the member table.
 */
#include "core/record/SaveData.h"

#include "platform/scene/Global.h"

namespace wm {
namespace {

/// The table's mark for a member that passes on to the next company.
struct Kept {};
constexpr Kept kept;

// The mark fits both overloads, but this one is more specialised and wins, so the member stays
// untouched.
template <class Member>
void Restart(Member&, Kept) {}

template <class Member, class Value>
void Restart(Member& member, const Value& value) {
    member = Member(value);
}

}  // namespace

SaveData::SaveData() = default;
SaveData::SaveData(const SaveData&) = default;
SaveData& SaveData::operator=(const SaveData&) = default;
SaveData::~SaveData() = default;
bool SaveData::operator==(const SaveData&) const = default;

SaveData& Record() {
    static Global<SaveData> record;
    return *record;
}

const CurrentRecord& CurrentRecord::operator=(const SaveData* loaded) const {
    if (loaded) Record() = *loaded;
    return *this;
}

void ResetForNextCompany(SaveData& record) {
// Each row of the table becomes one Restart call, so a new member is covered by its row.
#define MEMBER(type, name, initial, restart) Restart(record.name, restart);
#include "core/record/SaveDataMembers.inc"
#undef MEMBER
}

}  // namespace wm
