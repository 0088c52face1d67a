#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wm {

/// Pixels in memory: rows from the top, four bytes each in the order red, green, blue, opacity.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Blank(int width, int height);
    bool IsEmpty() const { return pixels.empty(); }
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// A side of 8192 pixels is the most that many phones can draw at once, and holds 256 MB when square.
inline constexpr int largestPngSide = 8192;

/// The width and height in a PNG file's header; nothing when the bytes do not begin as a PNG file does.
std::optional<std::pair<int, int>> PngSize(std::string_view bytes);
bool IsPngLargerThan(std::string_view bytes, int largestSide);

/// The bytes of a 24-bit PNG file, without the opacity; throws for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap);
/// Nothing when the bytes are no PNG, or a PNG wider or taller than `largestSide`, which is refused unread.
std::optional<Bitmap> DecodePng(std::string_view bytes, int largestSide = largestPngSide);
/// Draws SVG text as large as fits the size, keeping its shape. Safe on any thread.
Bitmap RasteriseSvg(std::string_view svg, int width, int height);

}  // namespace wm
