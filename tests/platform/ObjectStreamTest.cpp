/*
 * Checks WriteObjectStream and ReadObjectStream against streams spelled out byte by byte. Small
 * helpers build the records and the tests join them into whole streams, to pin the writer's exact
 * output and what the reader accepts or answers with DamagedStream. A round trip of Sample() ties
 * both ends together.
 */
#include "platform/formats/ObjectStream.h"

#include <gtest/gtest.h>

#include <random>

namespace wm {
namespace {

using namespace std::string_literals;
using Text = StreamObject::Text;
using Numbers = StreamObject::Numbers;
using Texts = StreamObject::Texts;

std::string Int(std::int32_t number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
// The suffix keeps the leading zero byte, which would end a plain literal.
std::string Header(int rootId) { return "\0"s + Int(rootId) + Int(-1) + Int(1) + Int(0); }
// One byte holds a length up to 127 only; longer ones go in groups of seven bits, lowest first, as
// 80 80 01 below for 16384.
std::string Str(const std::string& text) { return static_cast<char>(text.size()) + text; }

/// A stream whose root has one member, a list of texts with the id 3, followed by `records`.
std::string WithTextList(const std::string& records) {
    return Header(1) + "\x0C" + Int(2) + Str("L") + "\x05" + Int(1) + Str("C") + Int(1) + Str("t") + "\x06" + Int(2) +
        "\x09" + Int(3) + records + "\x0B";
}

// Unassigned texts are null, which differs from the empty texts[1]. The 595 nulls after texts[4]
// are too many for a one-byte run count, as are 300 letters for a one-byte length.
StreamObject Sample() {
    static const std::string longText(300, 'x');
    std::vector<Text> texts(600);
    texts[1] = "";
    texts[4] = longText;
    return {"Library", "Thing",
        {{"flag", true}, {"count", -5}, {"share", 0.25f}, {"none", Text{}}, {"name", Text{"Вело"}},
            {"numbers", Numbers{{1, 2, 3}}}, {"missing", Numbers{}}, {"texts", Texts{texts}}}};
}

// Ids run on from the root's 1 and the library's 2: the text takes 3 in place, while the two
// arrays are only referred to as 4 and 5 and follow after the last member.
TEST(ObjectStream, WritesThePublishedLayout) {
    const StreamObject object{
        "L", "C", {{"b", true}, {"s", Text{"hi"}}, {"n", Numbers{{7, 8}}}, {"t", Texts{std::vector<Text>(3)}}}};
    const std::string expected = Header(1) + "\x0C" + Int(2) + Str("L") +                  // library
        "\x05" + Int(1) + Str("C") + Int(4) + Str("b") + Str("s") + Str("n") + Str("t") +  // class and names
        "\0\x01\x07\x06"s + "\x01\x08" + Int(2) +                                          // types
        "\x01" + "\x06" + Int(3) + Str("hi") + "\x09" + Int(4) + "\x09" + Int(5) +         // values
        "\x0F" + Int(4) + Int(2) + "\x08" + Int(7) + Int(8) +                              // numbers
        "\x11" + Int(5) + Int(3) + "\x0D\x03" + "\x0B";
    EXPECT_EQ(WriteObjectStream(object), expected);
}

TEST(ObjectStream, ReadsWhatItWrote) {
    const std::string bytes = WriteObjectStream(Sample());
    EXPECT_TRUE(ReadObjectStream(bytes) == Sample());
}

// The list's five elements are x, a run of two nulls, x by reference and a single null. Its first
// defines the id -7 that member a named before, so a reference may come ahead of its text.
TEST(ObjectStream, AcceptsAnotherWritersIdsReferencesAndNullRuns) {
    const std::string bytes = Header(40) + "\x0C" + Int(9) + Str("Other") + "\x05" + Int(40) + Str("C") + Int(4) +
        Str("a") + Str("b") + Str("c") + Str("t") + "\x01\x01\x01\x06" + Int(9) +  //
        "\x09" + Int(-7) + "\x0D\x02" + "\x09" + Int(77) +                         // a points forward; b and c are null
        "\x11" + Int(77) + Int(5) + "\x06" + Int(-7) + Str("x") + "\x0E" + Int(2) + "\x09" + Int(-7) + "\x0A" + "\x0B";
    const StreamObject expected{"Other", "C",
        {{"a", Text{"x"}}, {"b", Text{}}, {"c", Text{}}, {"t", Texts{std::vector<Text>{"x", {}, {}, "x", {}}}}}};
    EXPECT_TRUE(ReadObjectStream(bytes) == expected);
}

TEST(ObjectStream, RefusesFalseClaims) {
    constexpr int huge = 0x7FFFFFFF;
    // The count is true, one text and 2000 references, so only the size is at fault: some 26 KB of
    // records would unfold to 2001 * 16384 bytes, about 32 MB.
    std::string sharedText = "\x11" + Int(3) + Int(2001) + "\x06" + Int(4) + "\x80\x80\x01" + std::string(16384, 'x');
    for (int i = 0; i < 2000; ++i) sharedText += "\x09" + Int(4);

    const std::pair<const char*, std::string> cases[] = {
        {"missing array", ""},
        {"wrong kind", "\x06" + Int(3) + Str("x")},
        {"negative length", "\x11" + Int(3) + Int(-1)},
        {"huge null run", "\x11" + Int(3) + Int(huge) + "\x0E" + Int(huge)},
        {"huge number list", "\x0F" + Int(3) + Int(huge) + "\x08"},
        {"run past the end", "\x11" + Int(3) + Int(1) + "\x0D\x02"},
        {"empty run", "\x11" + Int(3) + Int(1) + "\x0D\0"s},
        {"array in itself", "\x11" + Int(3) + Int(1) + "\x09" + Int(3)},
        {"nested array", "\x11" + Int(3) + Int(1) + "\x11" + Int(4) + Int(0)},
        {"id used twice", "\x11" + Int(3) + Int(0) + "\x11" + Int(3) + Int(0)},
        {"one text shared into megabytes", sharedText},
    };
    // An honest empty list passes, so the refusals below come from the records and not from what
    // surrounds them.
    EXPECT_NO_THROW(ReadObjectStream(WithTextList("\x11" + Int(3) + Int(0))));
    for (const auto& [name, records] : cases) {
        EXPECT_THROW(ReadObjectStream(WithTextList(records)), DamagedStream) << name;
    }
}

TEST(ObjectStream, SurvivesTruncationAndRandomDamage) {
    const std::string bytes = WriteObjectStream(Sample());
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(ReadObjectStream(bytes.substr(0, length)), DamagedStream) << length;
    }

    // One to four hits a round may still leave a valid stream, say with another letter in a name,
    // so acceptance passes; an exception other than DamagedStream escapes and fails the test.
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::string damaged = bytes;
        for (int hits = 1 + round % 4; hits > 0; --hits) damaged[random() % bytes.size()] = static_cast<char>(random());
        try {
            ReadObjectStream(damaged);
        } catch (const DamagedStream&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace wm
