/*
 * Serialises one StreamObject into a binary record stream held in a string. The header, library
 * and class records come first, then the member values in the order in which the class record
 * listed their types. A non-null array is written among the values as a mere reference, and its
 * body follows once all the values are out. Ids come from one counter that runs through values and
 * bodies alike and is not reset, so a Writer serves a single Write.
 */
#include <algorithm>
#include <limits>

#include "platform/formats/ObjectStream.h"
#include "platform/formats/ObjectStreamCodes.h"

namespace wm {
namespace {

using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::Record;
using Text = StreamObject::Text;
using Numbers = StreamObject::Numbers;
using Texts = StreamObject::Texts;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::int32_t noHeaders = -1;
constexpr size_t expectedSize = size_t{128} * 1024;

// An empty second code marks a kind for which PutClass writes no additional type byte.
struct TypeCodes {
    MemberType type;
    std::optional<Primitive> primitive;
};

/// In the order of StreamObject::Value's alternatives.
constexpr TypeCodes typeCodes[] = {
    {MemberType::Primitive, Primitive::Boolean},
    {MemberType::Primitive, Primitive::Int32},
    {MemberType::Primitive, Primitive::Single},
    {MemberType::String, std::nullopt},
    {MemberType::PrimitiveArray, Primitive::Int32},
    {MemberType::StringArray, std::nullopt},
};

class Writer {
public:
    std::string Write(const StreamObject& root) {
        bytes_.reserve(expectedSize);
        Put(Record::Header, rootId, noHeaders, nrbf::majorVersion, nrbf::minorVersion);
        Put(Record::Library, libraryId);
        PutText(root.libraryName);
        PutClass(root);
        for (const auto& member : root.members) {
            std::visit([this](const auto& value) { PutValue(value); }, member.value);
        }
        // Strings inside an array draw fresh ids here but add no arrays, so the list does not grow
        // while it is walked.
        for (const auto& referenced : referencedArrays_) {
            std::visit(
                [this, id = referenced.first](const auto* entries) { PutArray(id, *entries); }, referenced.second);
        }
        Put(Record::MessageEnd);
        return std::move(bytes_);
    }

private:
    using Array = std::variant<const Numbers::value_type*, const Texts::value_type*>;

    // Each value goes out in memory layout and at the width of its own type, left to right. Counts
    // are therefore cast to 32 bits before they are passed.
    template <class... Values>
    void Put(Values... values) {
        (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    // The byte length goes first, lowest bits first, with a flag on each byte that has another
    // after it. In the format's seven-bit groups, 300 becomes AC 02.
    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= nrbf::moreLengthBytes; length >>= nrbf::lengthBits) {
            Put(static_cast<std::uint8_t>(length | nrbf::moreLengthBytes));
        }
        Put(static_cast<std::uint8_t>(length));
        bytes_ += text;
    }

    void PutClass(const StreamObject& root) {
        Put(Record::ClassWithMembersAndTypes, rootId);
        PutText(root.className);
        Put(static_cast<std::int32_t>(root.members.size()));
        for (const auto& member : root.members) PutText(member.name);
        for (const auto& member : root.members) Put(typeCodes[member.value.index()].type);
        for (const auto& member : root.members) {
            if (const auto primitive = typeCodes[member.value.index()].primitive) Put(*primitive);
        }
        Put(libraryId);
    }

    template <class Number>
    void PutValue(Number number) {
        Put(number);
    }

    // A null takes no id; only a string that is present uses one up.
    void PutValue(const Text& text) {
        if (!text) return Put(Record::Null);
        Put(Record::String, nextId_++);
        PutText(*text);
    }

    template <class Entry>
    void PutValue(const std::optional<std::vector<Entry>>& array) {
        if (!array) return Put(Record::Null);
        // Keeps a pointer into the caller's object, which must stay unchanged until Write returns.
        // The id stored here is the one the reference carries, so the body can be matched to it.
        referencedArrays_.emplace_back(nextId_, &*array);
        Put(Record::Reference, nextId_++);
    }

    void PutArray(std::int32_t id, const std::vector<std::int32_t>& numbers) {
        Put(Record::PrimitiveArray, id, static_cast<std::int32_t>(numbers.size()), Primitive::Int32);
        bytes_.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(std::int32_t));
    }

    void PutArray(std::int32_t id, const std::vector<Text>& texts) {
        Put(Record::StringArray, id, static_cast<std::int32_t>(texts.size()));
        // Two or more nulls in a row shrink to one run record, while a lone null goes through
        // PutValue. For {a, null, null, null, b} that gives a string, a run of 3 and a string.
        // Nulls at the end count too, as the search then stops at end().
        for (auto next = texts.begin(); next != texts.end();) {
            const auto firstSet = std::find_if(next, texts.end(), [](const Text& text) { return text.has_value(); });
            if (firstSet - next > 1) {
                PutNullRun(firstSet - next);
                next = firstSet;
            } else {
                PutValue(*next++);
            }
        }
    }

    void PutNullRun(std::ptrdiff_t count) {
        // A run of 255 still fits the one-byte count; 256 takes the 32-bit form.
        if (count <= std::numeric_limits<std::uint8_t>::max()) {
            Put(Record::ShortNullRun, static_cast<std::uint8_t>(count));
        } else {
            Put(Record::LongNullRun, static_cast<std::int32_t>(count));
        }
    }

    std::string bytes_;
    // The root and the library hold 1 and 2, so the first string or array gets 3.
    std::int32_t nextId_ = libraryId + 1;
    std::vector<std::pair<std::int32_t, Array>> referencedArrays_;
};

}  // namespace

std::string WriteObjectStream(const StreamObject& root) { return Writer().Write(root); }

}  // namespace wm
