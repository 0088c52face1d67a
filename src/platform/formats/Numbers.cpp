/*
 * Turns numbers into display text and into ints, with the rules kept in two places. FixedDecimals
 * does the rounding for the grouped, compact and decimal texts, which only rearrange its result;
 * TruncateToInt holds the range and NaN rules for the other int conversions.
 */
#include "platform/formats/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Portable.h"

namespace wm {

std::string Grouped(double value) {
    std::string text = FixedDecimals(value, 0);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so a new comma does not move the places still to come: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

std::string Dollars(double value) { return "$" + Grouped(value); }

std::string PlusDollars(double value) { return "+$" + Grouped(value); }

std::string MinusDollars(double value) { return "-$" + Grouped(value); }

std::string Compact(double value, int thousandsDecimals) {
    if (value >= 1e9) {
        return OptionalDecimals(value / 1e9, 2) + "B";
    }
    if (value >= 1e6) {
        return OptionalDecimals(value / 1e6, 2) + "M";
    }
    if (value >= 1e3) {
        return OptionalDecimals(value / 1e3, thousandsDecimals) + "K";
    }
    return Grouped(value);
}

std::string FixedDecimals(double value, int decimals) {
    // A decimal half such as 1.005 is stored a hair too low; the nudge lets it round up as a reader expects.
    constexpr double nudge = 1e-9;
    const double scale = std::pow(10.0, decimals);
    // With two decimals 1.005 scales to just under 100.5; the nudge lifts it over, and 101 / 100
    // gives 1.01.
    const double rounded = std::round(value * scale + std::copysign(nudge, value)) / scale;
    // Testing the rounded value also catches -0.4 at no decimals, which rounds to -0, and a
    // product that overflowed.
    return fmt::format("{:.{}f}", std::isfinite(rounded) && rounded != 0 ? rounded : 0.0, decimals);
}

std::string OptionalDecimals(double value, int decimals) {
    std::string text = FixedDecimals(value, decimals);
    // Without a decimal point the zeros count: 100 would shrink to 1.
    if (decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) {
            text.pop_back();
        }
    }
    return text;
}

std::string Shortest(float value) {
    if (!std::isfinite(value) || value == 0) {
        return "0";
    }
    char digits[64];
    return {digits, ShortestFixed(digits, std::end(digits), value).ptr};
}

std::string Padded(int value, int digits) { return fmt::format("{:0{}}", value, digits); }

// Half to even holds in the default floating-point rounding mode, which nearbyint follows.
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

int TruncateToInt(double value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Casting NaN or a double outside int's range is undefined, so both are dealt with before the
    // cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, lowest, highest));
}

// A double holds the sum of two ints exactly, so nothing overflows before the clamp.
int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

int SaturatingSubtract(int a, int b) { return TruncateToInt(static_cast<double>(a) - b); }

}  // namespace wm
