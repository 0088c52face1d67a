/*
 * Converts colours to and from hexadecimal text and hue, saturation and value. Opacity takes no
 * part: it is dropped on the way out and is 1 on the way back.
 */
#include "platform/scene/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Portable.h"
#include "platform/scene/Geometry.h"

namespace wm {

std::string ToHex(Color color) {
    // Halves go to the even byte, as everywhere a colour is stored.
    auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::optional<Color> FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // All six characters must have been used up, not just the first few.
    if (FromChars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
    return Rgb(hex);
}

Color FromHsv(Hsv hsv) {
    auto channel = [&](float shift) {
        // Each channel is the same curve over the six hue sectors, shifted. At hue 0 red gets
        // sector 5 and stays at v, while green and blue, at 3 and 1, drop to v * (1 - s).
        const float sector = std::fmod(shift + hsv.h * 6, 6.0f);
        return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Hsv ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float spread = high - std::min({color.r, color.g, color.b});
    // Greys have no hue, and would divide by zero below.
    if (spread <= 0) return {0, 0, high};
    float sector = 4 + (color.r - color.g) / spread;
    if (high == color.r) {
        // Adding 6 keeps the hue from going negative: (1, 0, 0.5) gives sector 5.5, not -0.5.
        sector = std::fmod(6 + (color.g - color.b) / spread, 6.0f);
    } else if (high == color.g) {
        sector = 2 + (color.b - color.r) / spread;
    }
    return {sector / 6, spread / high, high};
}

}  // namespace wm
