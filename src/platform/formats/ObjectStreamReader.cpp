/*
 * Decodes an object stream into a StreamObject and throws DamagedStream at the first broken rule.
 * The first pass eats the bytes front to back through `rest_`: numbers go straight into the root's
 * members, while texts and arrays are stored by id and members only note the id they want. After
 * the end record the second pass looks those ids up and fills the members in. Both passes charge
 * what they unfold to one shared budget.
 */
#include <cstring>
#include <map>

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
using Id = std::int32_t;

/// Null runs and shared references let a few bytes stand for gigabytes, so what they unfold to is capped.
constexpr size_t unfoldedSizeLimit = size_t{16} * 1024 * 1024;
constexpr int longestLengthPrefix = 5;

// The condition is evaluated before the call, so callers may read from the stream inside it.
void Require(bool holds, const char* fault) {
    if (!holds) throw DamagedStream(fault);
}

/// Reads in two passes, because a reference may point forward: first every record, then the root's references.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    // Works once per Reader: it uses up `rest_` and moves the root out.
    StreamObject Read() {
        Require(Take<Record>() == Record::Header, "no stream header");
        rootId_ = Take<Id>();
        Take<Id>();  // where remote calls keep their headers
        Require(Take<std::int32_t>() == nrbf::majorVersion, "unknown version");
        Require(Take<std::int32_t>() == nrbf::minorVersion, "unknown version");

        for (Record record = TakeRecord(); record != Record::MessageEnd; record = TakeRecord()) {
            if (record == Record::ClassWithMembersAndTypes) {
                TakeRoot();
            } else {
                TakeObject(record);
            }
        }
        Require(hasRoot_, "no root object");
        for (const auto& [member, id] : memberLinks_) Resolve(root_.members[member].value, id);
        return std::move(root_);
    }

private:
    /// A place that holds a text or an array: the object's id, or nothing for null.
    using Link = std::optional<Id>;
    // A type of its own, so that the variant can tell an array's raw bytes from a text.
    struct NumberBytes {
        std::string_view bytes;
    };
    using Object = std::variant<std::string_view, NumberBytes, std::vector<Link>>;

    // Every read ends up here, so this one check keeps them all within the input.
    std::string_view TakeBytes(size_t count) {
        Require(count <= rest_.size(), "cut short");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        // Copied rather than cast, because a value may start at any byte, aligned or not.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    size_t TakeCount() {
        const auto count = Take<std::int32_t>();
        // Checked before the cast, which would turn -1 into an enormous length.
        Require(count >= 0, "negative length");
        return static_cast<size_t>(count);
    }

    std::string_view TakeText() {
        size_t length = 0;
        for (int place = 0; place < longestLengthPrefix; ++place) {
            const auto byte = Take<std::uint8_t>();
            // The lowest seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
            length |= size_t{byte & ~nrbf::moreLengthBytes} << (place * nrbf::lengthBits);
            if (!(byte & nrbf::moreLengthBytes)) return TakeBytes(length);
        }
        throw DamagedStream("endless text length");
    }

    /// The next record's code, after any library records, which may stand before every other record.
    Record TakeRecord() {
        Record record = Take<Record>();
        for (; record == Record::Library; record = Take<Record>()) {
            const Id id = Take<Id>();
            libraries_[id] = TakeText();
        }
        return record;
    }

    void Unfold(size_t count, size_t sizeOfEach) {
        // Divides instead of multiplying, so a huge count cannot overflow. The subtraction cannot
        // wrap, as `unfoldedSize_` never passes the limit. At 8 bytes each, an untouched budget
        // admits 2,097,152 entries.
        Require(count <= (unfoldedSizeLimit - unfoldedSize_) / sizeOfEach, "too large");
        unfoldedSize_ += count * sizeOfEach;
    }

    void TakeRoot() {
        Require(!hasRoot_ && Take<Id>() == rootId_, "an object other than the root");
        hasRoot_ = true;
        root_.className = TakeText();
        const size_t count = TakeCount();
        // Each member takes at least one byte for its name's length, so a larger count is false;
        // this is settled before anything is allocated for it.
        Require(count <= rest_.size(), "more members than bytes");
        Unfold(count, sizeof(StreamObject::Member));
        root_.members.resize(count);
        for (auto& member : root_.members) member.name = TakeText();
        // The type codes lie together, one byte per member. TakeBlank then reads the further byte
        // that primitives and primitive arrays have, in member order, from what follows them.
        const std::string_view types = TakeBytes(count);
        for (size_t i = 0; i < count; ++i) root_.members[i].value = TakeBlank(static_cast<MemberType>(types[i]));

        // Only libraries declared before this point count, since the member values, which may
        // bring more, are read afterwards.
        const auto library = libraries_.find(Take<Id>());
        Require(library != libraries_.end(), "unknown library");
        root_.libraryName = library->second;

        for (size_t i = 0; i < count; ++i) TakeMemberValue(i);
        Require(nullsAhead_ == 0, "null run past the last member");
    }

    /// An empty value of a member's declared type.
    StreamObject::Value TakeBlank(MemberType type) {
        // The alternative chosen here fixes the member's type for good: TakeMemberValue reads by
        // it and Resolve demands an object to match. Texts and text arrays have no further byte,
        // so they return before one is taken.
        if (type == MemberType::String) return Text{};
        if (type == MemberType::StringArray) return Texts{};
        const auto primitive = Take<Primitive>();
        if (type == MemberType::PrimitiveArray && primitive == Primitive::Int32) return Numbers{};
        if (type == MemberType::Primitive && primitive == Primitive::Boolean) return false;
        if (type == MemberType::Primitive && primitive == Primitive::Int32) return std::int32_t{0};
        if (type == MemberType::Primitive && primitive == Primitive::Single) return 0.0f;
        throw DamagedStream("unsupported member type");
    }

    void TakeMemberValue(size_t member) {
        const auto take = [&]<class T>(T& value) {
            if constexpr (std::is_arithmetic_v<T>) {
                Require(nullsAhead_ == 0, "null run over a number");
                // A bool is read as a byte, since copying a byte such as 2 into a bool is
                // undefined; anything but 0 becomes true.
                value = Take<std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T>>();
            } else if (const Link link = TakeLink(!std::is_same_v<T, Text>)) {
                // A null leaves no entry, because the blank value is null already.
                memberLinks_.emplace_back(member, *link);
            }
        };
        std::visit(take, root_.members[member].value);
    }

    // Gives the next place's link. A null run of 3 is read once, answers this call and leaves 2 in
    // `nullsAhead_`, so the next two calls read nothing.
    Link TakeLink(bool mayBeArray) {
        if (nullsAhead_ == 0) {
            const Record record = TakeRecord();
            switch (record) {
                // The id is not checked here, as its object may come later; Find does that.
                case Record::Reference: return Take<Id>();
                case Record::Null: return std::nullopt;
                case Record::ShortNullRun: nullsAhead_ = Take<std::uint8_t>(); break;
                case Record::LongNullRun: nullsAhead_ = TakeCount(); break;
                default:
                    // Arrays never nest, so neither do these calls.
                    Require(mayBeArray || record == Record::String, "a text was expected");
                    // An object written in place is stored under its id and linked like any other.
                    return TakeObject(record);
            }
            Require(nullsAhead_ > 0, "empty null run");
        }
        --nullsAhead_;
        return std::nullopt;
    }

    Id TakeObject(Record record) {
        const Id id = Take<Id>();
        Object object = TakeContent(record);
        // Charges the entry itself, so that even empty objects use up the budget.
        Unfold(1, sizeof object);
        // The root is not kept in `objects_`, so its id has to be ruled out separately. A text
        // inside an array is stored before the array, and a shared id fails here too.
        Require(id != rootId_ && objects_.emplace(id, std::move(object)).second, "an id used twice");
        return id;
    }

    Object TakeContent(Record record) {
        if (record == Record::String) return TakeText();
        const size_t length = TakeCount();
        if (record == Record::PrimitiveArray) {
            Require(Take<Primitive>() == Primitive::Int32, "unsupported array type");
            // Compared by division, so the product below cannot overflow.
            Require(length <= rest_.size() / sizeof(std::int32_t), "cut short");
            return NumberBytes{TakeBytes(length * sizeof(std::int32_t))};
        }
        Require(record == Record::StringArray, "unsupported record");
        // Charged before the places are filled, because a long null run of five bytes can claim
        // two billion of them.
        Unfold(length, sizeof(Link));
        std::vector<Link> links;
        while (links.size() < length) links.push_back(TakeLink(false));
        // With the same check after the last member, this keeps a run from spilling out of the
        // list it began in.
        Require(nullsAhead_ == 0, "null run past the array's end");
        return links;
    }

    template <class Kind>
    const Kind& Find(Id id) const {
        const auto found = objects_.find(id);
        Require(found != objects_.end(), "reference to nothing");
        const Kind* object = std::get_if<Kind>(&found->second);
        Require(object != nullptr, "reference to the wrong kind of object");
        return *object;
    }

    std::string_view FindText(Id id) {
        const auto text = Find<std::string_view>(id);
        // Charged at each use, not once per stored text: sixteen references to a text of 1 MiB
        // already overrun the budget, given what the members took.
        Unfold(text.size(), 1);
        return text;
    }

    void Resolve(StreamObject::Value& value, Id id) {
        if (auto* text = std::get_if<Text>(&value)) {
            *text = FindText(id);
        } else if (auto* numbers = std::get_if<Numbers>(&value)) {
            const std::string_view bytes = Find<NumberBytes>(id).bytes;
            Unfold(bytes.size(), 1);
            // Divides evenly, since TakeContent took whole integers.
            auto& entries = numbers->emplace(bytes.size() / sizeof(std::int32_t));
            // An empty vector may give a null pointer, which memcpy must not get even for no
            // bytes.
            if (!bytes.empty()) std::memcpy(entries.data(), bytes.data(), bytes.size());
        } else {
            const auto& links = Find<std::vector<Link>>(id);
            // Covers the list alone, ahead of the reserve; FindText charges each text in it.
            Unfold(links.size(), sizeof(Text));
            auto& entries = std::get<Texts>(value).emplace();
            entries.reserve(links.size());
            for (const Link& link : links) entries.push_back(link ? Text(FindText(*link)) : std::nullopt);
        }
    }

    std::string_view rest_;
    Id rootId_ = 0;
    bool hasRoot_ = false;
    StreamObject root_;
    std::map<Id, std::string_view> libraries_;
    std::map<Id, Object> objects_;
    // Index in `root_.members`, then the id wanted there.
    std::vector<std::pair<size_t, Id>> memberLinks_;
    // Nulls still owed by the last run. An array written in place starts and ends with 0 here, so
    // members and arrays can share it.
    size_t nullsAhead_ = 0;
    size_t unfoldedSize_ = 0;
};

}  // namespace

StreamObject ReadObjectStream(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace wm
