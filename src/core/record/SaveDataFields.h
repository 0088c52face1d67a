#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/record/SaveData.h"

namespace wm {

/// One row of the member table, for code that handles all members alike.
struct SaveDataField {
    std::string_view name;
    std::variant<bool SaveData::*, int SaveData::*, float SaveData::*, NullableString SaveData::*,
        NumberHistory SaveData::*, TextHistory SaveData::*>
        member;
};

/// Every member, in the save file's order.
std::span<const SaveDataField> SaveDataFields();
const SaveDataField* FindSaveDataField(std::string_view name);

/// The value of "coinsCost", "arrayPrice[3]" or a whole history as JSON; nothing for an unknown name or index.
std::optional<std::string> GetMemberAsJson(const SaveData& record, std::string_view nameOrNameWithIndex);

/// Sets a member or one history entry. A text is taken as it stands, unless it is `null` or a quoted JSON string.
/// Returns false, changing nothing, for an unknown name or a value that does not fit the member.
bool SetMemberFromText(SaveData& record, std::string_view name, std::string_view value);

/// The name of the first member that holds an infinity or not a number.
std::optional<std::string> FirstNonFiniteMember(const SaveData& record);

}  // namespace wm
