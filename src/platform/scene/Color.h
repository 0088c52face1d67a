#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// `Rgb(0xFFBB1F)`.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Mix(Color from, Color to, float amount) {
    auto mix = [amount](float first, float second) { return first + (second - first) * amount; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace color {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0};
}

/// Six upper-case hexadecimal digits; opacity is left out.
std::string ToHex(Color color);
/// Reads exactly six hexadecimal digits, with or without a leading '#'.
std::optional<Color> FromHex(std::string_view text);

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    float h = 0, s = 0, v = 0;
};
Color FromHsv(Hsv hsv);
Hsv ToHsv(Color color);

}  // namespace wm
