#pragma once

#include <array>

#include "core/record/MemberRuns.h"
#include "core/record/NullableString.h"

namespace wm {

/// How many models the bike history holds.
inline constexpr int historyLength = 999;
using NumberHistory = std::array<int, historyLength>;
using TextHistory = std::array<NullableString, historyLength>;

struct SaveData;

/// The record of the running company. It is created on first use and outlives scene changes.
SaveData& Record();

/// The type of SaveData::current: a handle on Record().
struct CurrentRecord {
    SaveData* operator->() const { return &Record(); }
    SaveData& operator*() const { return Record(); }

    /// Replaces the record's content, so references to it stay good. Assigning no record is ignored.
    const CurrentRecord& operator=(const SaveData* loaded) const;
};

/// All progress of one company. SaveDataMembers.inc lists the members; SaveDataFamilies.h reaches the numbered ones
/// by number.
///
///     Record().coinsCost -= price;   // the same as SaveData::current->coinsCost
///     Game::Instance->OnSaveGame();
struct SaveData {
    static constexpr CurrentRecord current{};

    SaveData();
    SaveData(const SaveData&);
    SaveData& operator=(const SaveData&);
    ~SaveData();

    bool operator==(const SaveData&) const;

#define MEMBER(type, name, initial, restart) type name = initial;
#include "core/record/SaveDataMembers.inc"
#undef MEMBER
};

/// Clears the last company's progress for the next one, which skips the early tutorials and starts with two staff.
void ResetForNextCompany(SaveData& record);

}  // namespace wm
