/*
 * Lists the record's members by name and gives access to them as text. SaveDataFields serves code
 * that walks the whole table, while GetMemberAsJson and SetMemberFromText go through WithValue,
 * which resolves a name or an indexed name and hands the member to a callback. Overloads of ToJson
 * and Parse then handle each type.
 */
#include "core/record/SaveDataFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Portable.h"

namespace wm {
namespace {

constexpr SaveDataField fields[] = {
#define MEMBER(type, name, initial, restart) {#name, &SaveData::name},
#include "core/record/SaveDataMembers.inc"
#undef MEMBER
};

template <class T>
constexpr bool isHistory = std::is_same_v<T, NumberHistory> || std::is_same_v<T, TextHistory>;

template <class Number>
bool Parse(std::string_view text, Number& target) {
    Number value{};
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12x" fails, as does "1.5" for an int. The target is
    // written only on success.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
    target = value;
    return true;
}

bool Parse(std::string_view text, bool& target) {
    const bool isTrue = text == "true" || text == "1";
    if (!isTrue && text != "false" && text != "0") return false;
    target = isTrue;
    return true;
}

bool Parse(std::string_view text, NullableString& target) {
    // Parsed without exceptions. The word null unsets the text and a quoted string loses its
    // quotes; anything else, such as 42 or plain words, is kept as typed.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_null()) {
        target = {};
    } else if (json.is_string()) {
        target = json.get<std::string>();
    } else {
        target = text;
    }
    return true;
}

// A whole history cannot be set from text, only one entry by index. The overload must exist
// because the visitor is compiled for each member type.
template <class Entry>
bool Parse(std::string_view, std::array<Entry, historyLength>&) {
    return false;
}

template <class Number>
nlohmann::json ToJson(Number value) {
    return value;
}

nlohmann::json ToJson(const NullableString& text) {
    return text.IsNull() ? nlohmann::json() : nlohmann::json(text.Text());
}

template <class Entry>
nlohmann::json ToJson(const std::array<Entry, historyLength>& history) {
    auto entries = nlohmann::json::array();
    for (const Entry& entry : history) entries.push_back(ToJson(entry));
    return entries;
}

/// Hands `use` what "name" or "name[index]" stands for and returns its answer; false when there is no such thing.
template <class RecordType, class Use>
bool WithValue(RecordType& record, std::string_view name, Use use) {
    const size_t bracket = name.find('[');
    // Without a bracket, substr takes the whole name.
    const SaveDataField* field = FindSaveDataField(name.substr(0, bracket));
    if (!field) return false;
    if (bracket == std::string_view::npos) {
        return std::visit([&](auto member) { return use(record.*member); }, field->member);
    }

    int index = 0;
    // For "name[12]" the bracket is at 4 and the size is 8, which leaves the two characters "12".
    // Testing for the closing bracket first keeps the length from wrapping below zero.
    if (!name.ends_with(']') || !Parse(name.substr(bracket + 1, name.size() - bracket - 2), index)) return false;
    if (index < 0 || index >= historyLength) return false;
    const auto useEntry = [&]<class T>(T SaveData::*member) {
        // Decided at compile time, since a plain number cannot be indexed; an index on such a
        // member gives false.
        if constexpr (isHistory<T>) {
            return use((record.*member)[index]);
        } else {
            return false;
        }
    };
    return std::visit(useEntry, field->member);
}

}  // namespace

std::span<const SaveDataField> SaveDataFields() { return fields; }

const SaveDataField* FindSaveDataField(std::string_view name) {
    const auto found = ranges::find(fields, name, &SaveDataField::name);
    return found == std::end(fields) ? nullptr : found;
}

std::optional<std::string> GetMemberAsJson(const SaveData& record, std::string_view nameOrNameWithIndex) {
    std::optional<std::string> json;
    WithValue(record, nameOrNameWithIndex, [&](const auto& value) {
        // Invalid UTF-8 is replaced, where the default handler would throw. A number that is not
        // finite comes out as null.
        json = ToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return true;
    });
    return json;
}

bool SetMemberFromText(SaveData& record, std::string_view name, std::string_view value) {
    // False covers both an unknown name and a value that does not parse.
    return WithValue(record, name, [&](auto& target) { return Parse(value, target); });
}

std::optional<std::string> FirstNonFiniteMember(const SaveData& record) {
    for (const SaveDataField& field : fields) {
        // Only float members are examined; the first bad one in table order is named.
        const auto* member = std::get_if<float SaveData::*>(&field.member);
        if (member && !std::isfinite(record.**member)) return std::string(field.name);
    }
    return std::nullopt;
}

}  // namespace wm
