#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

/// The bytes of a 24-bit PNG file, without the opacity; throws for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap);
/// Nothing when the bytes are no PNG.
std::optional<Bitmap> DecodePng(std::string_view bytes);
/// Draws SVG text as large as fits the size, keeping its shape. Safe on any thread.
Bitmap RasteriseSvg(std::string_view svg, int width, int height);

}  // namespace wm
