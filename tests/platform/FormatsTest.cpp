/*
 * Pins the exact output of the number, time stamp, UTF-8, markup and JSON nesting helpers, above
 * all at their edges. The tests share no state, so they run in any order. Where a helper has an
 * inverse, the output of one is fed to the other; elsewhere inputs stand beside the literal result
 * expected.
 */
#include "platform/formats/JsonNesting.h"
#include "platform/formats/Markup.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/TimeStamp.h"
#include "platform/formats/Utf8.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace wm {
namespace {

TEST(Numbers, ReadAsThePlayerExpects) {
    // Ties round away from zero here, unlike in RoundToInt: 1,125,000 gives 1.13M, not 1.12M. The
    // double nearest 1.005 lies just below it, yet must still give 1.01. A value that rounds to
    // zero loses its minus sign.
    const std::pair<std::string, std::string> cases[] = {
        {Grouped(999.5), "1,000"},
        {Grouped(-123456), "-123,456"},
        {Grouped(-0.4), "0"},
        {Grouped(5e9), "5,000,000,000"},
        {Grouped(NAN), "0"},
        {MinusDollars(1500), "-$1,500"},
        {Compact(999), "999"},
        {Compact(45'600), "46K"},
        {Compact(45'600, 2), "45.6K"},
        {Compact(100'000), "100K"},
        {Compact(300e6), "300M"},
        {Compact(1'125'000), "1.13M"},
        {Compact(1.25e9), "1.25B"},
        {Compact(-2e6), "-2,000,000"},
        {FixedDecimals(1.005, 2), "1.01"},
        {FixedDecimals(-0.001, 2), "0.00"},
        {OptionalDecimals(10, 2), "10"},
        {Shortest(0.1F), "0.1"},
        {Shortest(1e6F), "1000000"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Numbers, RoundHalfToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(-0.5), -1);
    EXPECT_EQ(TruncateToInt(-0.5), 0);
    // Beyond the range of int a plain cast would be undefined, so the result stops at the nearest
    // limit.
    EXPECT_EQ(FloorToInt(3e9), INT_MAX);
    EXPECT_EQ(RoundToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(RoundToInt(NAN), 0);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(TimeStamp, WritesEveryFormInItsOwnZone) {
    const TimeStamp utc = TimeStamp::FromUtc({2024, 2, 29, 23, 5, 9}).PlusSeconds(0.25);
    EXPECT_EQ(utc.Format(StampForm::Plain), "2024-02-29 23:05:09");
    EXPECT_EQ(utc.Format(StampForm::RoundTrip), "2024-02-29T23:05:09.2500000Z");
    // Zones are in minutes: -210 is three and a half hours back, from 23:05 to 19:35.
    EXPECT_EQ(utc.InZone(-210).Format(StampForm::RoundTrip), "2024-02-29T19:35:09.2500000-03:30");
    // Two hours on crosses midnight out of the leap day, so the date must move with the clock.
    EXPECT_EQ(utc.InZone(120).Format(StampForm::GalleryName), "01-03-2024-01-05-09");
    EXPECT_EQ(utc.Format(StampForm::ShareName), "2024-02-29-230509");
    EXPECT_EQ(utc.PlusHours(1e30).Civil().year, 9999);

    EXPECT_EQ(TimeStamp::Parse(utc.InZone(-210).Format(StampForm::RoundTrip)), utc);
    // One day and the quarter second added above; a stamp that names no zone is read as UTC.
    EXPECT_EQ(utc.SecondsSince(*TimeStamp::Parse("2024-02-28 23:05:09")), 86400.25);
}

TEST(TimeStamp, RefusesWhatIsNoStamp) {
    // Each text breaks one rule, such as 29 February outside a leap year, a dot with no digits
    // after it or an offset of one digit.
    for (const char* text : {"", "soon", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-1-1 00:00:00",
             "2024-01-01 00:00:00 ", "2024-01-01T00:00:00.Z", "2024-01-01T00:00:00+2"}) {
        EXPECT_FALSE(TimeStamp::Parse(text)) << text;
    }
}

TEST(TimeStamp, CountdownsNeitherWrapNorGoNegative) {
    EXPECT_EQ(CountdownText(86400), "24:00:00");
    EXPECT_EQ(CountdownText(3599.9), "00:59:59");
    EXPECT_EQ(CountdownText(-5), "00:00:00");
    // Minutes run past the hour: 3725 is 62 * 60 + 5.
    EXPECT_EQ(MinutesCountdownText(3725), "62:05");
}

TEST(Utf8, RoundTripsAndSurvivesBadBytes) {
    // One code point for each encoded length, from one byte to four.
    for (const char32_t codePoint : {U'a', U'ї', U'€', U'\U0001F6B2'}) {
        const std::string bytes = EncodeUtf8(codePoint);
        std::size_t position = 0;
        EXPECT_TRUE(DecodeUtf8(bytes, position) == codePoint);
        EXPECT_EQ(position, bytes.size());
    }
    // A stray continuation byte, an overlong form, a cut sequence, a surrogate, a five-byte lead
    // and a lead before plain ASCII. Each costs a single byte, so decoding moves on and the z is
    // not swallowed.
    for (const char* bad : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "\xD0z"}) {
        std::size_t position = 0;
        EXPECT_TRUE(DecodeUtf8(bad, position) == replacementCharacter);
        EXPECT_EQ(position, 1U);
    }
    // Counts code points, not bytes: the text takes ten bytes.
    EXPECT_EQ(Utf8Length("Київ 1"), 6U);
    EXPECT_EQ(Utf8Prefix("Київ", 2), "Ки");
    EXPECT_EQ(Utf8Prefix("Київ", 9), "Київ");
}

TEST(Markup, StripsTagsButNotWhatWasEscaped) {
    EXPECT_EQ(StripMarkup("<color=#FF0000>" + EscapeMarkup("<b>Ace</b>") + "</color>"), "<b>Ace</b>");
    EXPECT_EQ(StripMarkup("1 < 2 <b>and</b> 3 > 2 <"), "1 < 2 and 3 > 2 <");
}

TEST(JsonNesting, CountsTheBracketsOutsideStringsUpToTheLimit) {
    const auto nested = [](int depth, char open, char close) {
        return std::string(depth, open) + "1" + std::string(depth, close);
    };
    // Brackets in strings must not count in either direction. In the fourth text the outer bracket
    // and deepestJson - 1 inner ones just meet the limit; in the last, the quoted braces must not
    // offset the outer one, which makes it one too deep.
    const std::pair<std::string, bool> texts[] = {
        {nested(deepestJson, '[', ']'), true},
        {nested(deepestJson + 1, '[', ']'), false},
        {nested(deepestJson + 1, '{', '}'), false},
        {R"(["\")" + std::string(deepestJson, '[') + R"(", )" + nested(deepestJson - 1, '[', ']') + "]", true},
        // An escaped backslash leaves the quote after it to end the string.
        {R"(["\\", )" + nested(deepestJson, '[', ']') + "]", false},
        {R"({"a": "}}}}", "b": )" + nested(deepestJson, '[', ']') + "}", false},
    };
    for (const auto& [text, isShallow] : texts) EXPECT_EQ(IsShallowJson(text), isShallow) << text;
}

}  // namespace
}  // namespace wm
