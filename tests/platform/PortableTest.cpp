/*
 * Feeds the same input to the game's own number conversions and range algorithms and to their std
 * counterparts, and compares the results. The library is the yardstick, so few expected values are
 * written out, and the tests build only where the library has these functions itself.
 */
#include "platform/Portable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

// What the game writes itself for the libraries that lack it must behave as the library's own where it has it.
namespace wm {
namespace {

template <class Number>
void ReadsAsTheLibrary(const std::string& text) {
    // Both start at a value that none of the texts spells. std::from_chars leaves its number alone
    // when it fails, so ours must still be -7 then too.
    Number ours = -7, theirs = -7;
    const char* first = text.data();
    const auto mine = detail::FloatFromChars(first, first + text.size(), ours);
    const auto library = std::from_chars(first, first + text.size(), theirs);
    // The stopping place counts as well: "1e+" reads as 1 and ends after one character, before the
    // unfinished exponent.
    EXPECT_EQ(mine.ptr - first, library.ptr - first) << text;
    EXPECT_EQ(mine.ec, library.ec) << text;
    // NaN is unequal to itself, so EXPECT_EQ would fail on two of them.
    if (std::isnan(theirs))
        EXPECT_TRUE(std::isnan(ours)) << text;
    else
        EXPECT_EQ(ours, theirs) << text;
}

TEST(Portable, ReadsFloatsAsTheLibraryDoes) {
    const char* const texts[] = {"1.5", "-0.25x", "25", "0.1", "3.4028235e38", "1e40", "-1e40", "1e-50", "", "-", "+1",
        " 1", "\t1", ".5", "5.", "1e", "1e+", "0x1p3", "-0x10", "inf", "-infinity", "nan", "abc", "1,5", "00012.500",
        "7e2z"};
    // Both types are needed: 1e40 is out of range for a float but an ordinary double.
    for (const char* text : texts) {
        ReadsAsTheLibrary<float>(text);
        ReadsAsTheLibrary<double>(text);
    }
}

TEST(Portable, WritesTheShortestFloatAsTheLibraryDoes) {
    std::vector<float> values = {0.1f, 25, 1.5f, -0.25f, 1e-7f, 3.4028235e38f, 1.17549435e-38f, 123456792, 0.3f, 100,
        1e10f, -2.5e-3f, 16777216, 0.000123f, 0, -0.0f, std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()};
    std::mt19937 random(20261229);
    for (int index = 0; index < 20000; ++index) {
        // Random bits reach tiny and huge exponents alike, where evenly spread values would nearly
        // all be large. Infinities and NaN are skipped; the fixed list holds the infinities.
        const std::uint32_t bits = random();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0) values.push_back(value);
        values.push_back(static_cast<float>(random() % 1000000) / 100);
    }
    for (const float value : values) {
        char ours[128], theirs[128];
        const auto mine = detail::ShortestFixed(ours, std::end(ours), value);
        const auto library = std::to_chars(theirs, std::end(theirs), value, std::chars_format::fixed);
        // std::to_chars writes no terminator, so the texts end at ptr. Among equally short texts
        // the nearest wins: 123456792 must not become 123456790, though both read back as the same
        // float.
        ASSERT_EQ(std::string(ours, mine.ptr), std::string(theirs, library.ptr)) << value;
    }
    char tooSmall[3];
    EXPECT_EQ(detail::ShortestFixed(tooSmall, std::end(tooSmall), 1234.5f).ec, std::errc::value_too_large);
}

// `order` tells entries of equal key apart, so a search that returns the wrong one of several is
// noticed.
struct Entry {
    int key;
    int order;
    bool operator==(const Entry&) const = default;
};

TEST(Portable, RangeAlgorithmsAgreeWithTheLibrary) {
    const std::vector<Entry> entries = {{3, 0}, {1, 1}, {4, 2}, {1, 3}, {5, 4}, {4, 5}, {1, 6}};
    const std::vector<Entry> none;
    const auto isOdd = [](int key) { return key % 2 != 0; };
    const auto big = [](const Entry& one) { return one.key > 4; };
    // On the empty list the searches return its end and all_of is true. min and minmax have no
    // answer there, so they stay outside the loop.
    for (const std::vector<Entry>* range : {&entries, &none}) {
        const std::vector<Entry>& list = *range;
        EXPECT_EQ(writtenRanges::find(list, 4, &Entry::key), std::ranges::find(list, 4, &Entry::key));
        EXPECT_EQ(writtenRanges::find(list, Entry{1, 3}), std::ranges::find(list, Entry{1, 3}));
        EXPECT_EQ(writtenRanges::find_if(list, big), std::ranges::find_if(list, big));
        EXPECT_EQ(writtenRanges::any_of(list, isOdd, &Entry::key), std::ranges::any_of(list, isOdd, &Entry::key));
        EXPECT_EQ(writtenRanges::none_of(list, big), std::ranges::none_of(list, big));
        EXPECT_EQ(writtenRanges::all_of(list, isOdd, &Entry::key), std::ranges::all_of(list, isOdd, &Entry::key));
        EXPECT_EQ(writtenRanges::count(list, 1, &Entry::key), std::ranges::count(list, 1, &Entry::key));
        EXPECT_EQ(writtenRanges::count_if(list, big), std::ranges::count_if(list, big));
        EXPECT_EQ(writtenRanges::min_element(list, {}, &Entry::key), std::ranges::min_element(list, {}, &Entry::key));
    }
    // Of equals, the first least and the last greatest.
    EXPECT_EQ(writtenRanges::min(entries, {}, &Entry::key), std::ranges::min(entries, {}, &Entry::key));
    const auto [low, high] = writtenRanges::minmax(entries, {}, &Entry::key);
    const auto expected = std::ranges::minmax(entries, {}, &Entry::key);
    EXPECT_EQ(low, expected.min);
    EXPECT_EQ(high, expected.max);
    const int keys[] = {2, 9, 9, 0};
    EXPECT_EQ(writtenRanges::minmax(keys).min, 0);
    EXPECT_EQ(writtenRanges::find(keys, 9) - keys, 1);

    std::vector<Entry> ours = entries, theirs = entries;
    writtenRanges::sort(ours, std::greater<>(), &Entry::key);
    std::ranges::sort(theirs, std::greater<>(), &Entry::key);
    // std::ranges::sort need not keep equals in order, so only the keys are compared: 5 4 4 3 1 1
    // 1.
    EXPECT_TRUE(std::ranges::equal(ours, theirs, {}, &Entry::key, &Entry::key));
    std::string shouted = "quiet", expectedShout = shouted;
    // The result is written over its own input. Taking away 32 makes small ASCII letters capitals,
    // 'q' 113 to 'Q' 81.
    writtenRanges::transform(shouted, shouted.begin(), [](char letter) { return static_cast<char>(letter - 32); });
    std::ranges::transform(
        expectedShout, expectedShout.begin(), [](char letter) { return static_cast<char>(letter - 32); });
    EXPECT_EQ(shouted, expectedShout);
}

}  // namespace
}  // namespace wm
