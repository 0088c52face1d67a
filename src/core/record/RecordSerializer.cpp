/*
 * Converts a record to an object stream and back, member by member, through the table in
 * SaveDataFields. Overloads of ToStream and FromStream set the form that each kind of member takes
 * in the stream, and ReadMember derives the expected stored type from ToStream, so the two sides
 * must stay a pair.
 */
#include "core/record/RecordSerializer.h"

#include <algorithm>

#include "core/record/SaveDataFields.h"
#include "platform/formats/ObjectStream.h"

namespace wm {
namespace {

// Written into each save and compared on reading; with another name here, existing saves would be
// refused.
constexpr std::string_view className = "SaveData";
constexpr std::string_view libraryName = "Wattmoor, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class Number>
Number ToStream(Number number) {
    return number;
}

StreamObject::Text ToStream(const NullableString& text) {
    // An unset text is stored as no value, which keeps it apart from an empty one.
    return text.IsNull() ? std::nullopt : StreamObject::Text(text.Text());
}

StreamObject::Numbers ToStream(const NumberHistory& history) { return std::vector(history.begin(), history.end()); }

StreamObject::Texts ToStream(const TextHistory& history) {
    std::vector<StreamObject::Text> texts;
    texts.reserve(history.size());
    for (const NullableString& text : history) texts.push_back(ToStream(text));
    return texts;
}

template <class Number>
void FromStream(Number& member, Number number) {
    member = number;
}

void FromStream(NullableString& member, const StreamObject::Text& text) {
    member = text ? NullableString(*text) : NullableString();
}

template <class Entry, class StreamEntry>
void FromStream(std::array<Entry, historyLength>& history, const std::optional<std::vector<StreamEntry>>& entries) {
    // A missing array leaves the defaults. Three entries fill the first three places, and of 1,200
    // only the first 999 are taken.
    if (!entries) return;
    for (size_t i = 0; i < std::min(history.size(), entries->size()); ++i) FromStream(history[i], (*entries)[i]);
}

template <class Member>
void ReadMember(Member& member, const StreamObject::Value& value) {
    // The stored type must match exactly; a whole number stored for a float member is refused, not
    // converted.
    const auto* typed = std::get_if<decltype(ToStream(member))>(&value);
    if (!typed) throw DamagedStream("a member of the wrong type");
    FromStream(member, *typed);
}

}  // namespace

std::string RecordSerializer::Serialize(const SaveData& record) const {
    StreamObject root{libraryName, className, {}};
    root.members.reserve(SaveDataFields().size());
    for (const SaveDataField& field : SaveDataFields()) {
        std::visit([&](auto member) { root.members.push_back({field.name, ToStream(record.*member)}); }, field.member);
    }
    return WriteObjectStream(root);
}

std::unique_ptr<SaveData> RecordSerializer::Deserialize(std::string_view bytes) const {
    const StreamObject root = ReadObjectStream(bytes);
    if (root.className != className) throw DamagedStream("not a company record");

    // Filled apart from the running record, so a throw halfway discards it and the caller's data
    // stays as it was.
    auto record = std::make_unique<SaveData>();
    for (const StreamObject::Member& stored : root.members) {
        // Found by name, so the order of members in the file does not matter.
        const SaveDataField* field = FindSaveDataField(stored.name);
        if (!field) continue;
        std::visit([&](auto member) { ReadMember((*record).*member, stored.value); }, field->member);
    }
    return record;
}

}  // namespace wm
