/*
 * Measures glyphs and turns them into bitmaps through SDL_ttf, with fonts opened on first use and
 * kept in one static array. Advances and kernings are taken once at a large unhinted size, divided
 * by that size and cached, so they are fractions of the font size and hold for every pixel size.
 * Rasterising uses a second handle per font, resized as asked. Advances and bitmaps go through the
 * same substitution, so a replaced character is spaced as the glyph that is drawn.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/draw/Font.h"
#include "platform/formats/Utf8.h"
#include "platform/sdl/SdlSurface.h"
#include "platform/services/Files.h"

namespace wm {
namespace {

// Indexed by the value of Font, so the order here must follow that enum.
constexpr std::array<const char*, fontCount> fileNames = {"Inter-SemiBold", "Inter-ExtraBold", "Inter-Black",
    "Comfortaa-Bold", "Jura-Bold", "Play-Bold", "Manrope-ExtraBold", "RobotoSlab-Bold", "Vollkorn-Black",
    "YanoneKaffeesatz-Bold", "JetBrainsMono-ExtraBold", "OpenSans-CondBold"};
constexpr int measuringSize = 1000;
/// A pair that differs by more from its two letters has become a ligature, which labels do not draw.
constexpr float strongestKerning = 0.16f;

// Two handles on the same font file, so that resizing one to draw never disturbs the measurements
// taken with the other.
struct Face {
    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    // Zero until the first glyph is drawn, though the handle is opened at measuringSize: the first
    // request then sets the real size.
    int drawingSize = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

TTF_Font* Open(Font font, int hinting) {
    if (TTF_WasInit() == 0) TTF_Init();
    const std::string path = AssetPath(std::string("fonts/") + fileNames[static_cast<std::size_t>(font)] + ".font");
    TTF_Font* opened = TTF_OpenFont(path.c_str(), measuringSize);
    if (opened == nullptr) throw std::runtime_error("The font " + path + " is missing or damaged");
    TTF_SetFontHinting(opened, hinting);
    return opened;
}

Face& FaceOf(Font font) {
    static std::array<Face, fontCount> faces;
    Face& face = faces[static_cast<std::size_t>(font)];
    // A failed open throws before the assignment, so the next call tries again.
    if (face.measuring == nullptr) face.measuring = Open(font, TTF_HINTING_NONE);
    return face;
}

bool Provides(Font font, char32_t character) { return TTF_GlyphIsProvided32(FaceOf(font).measuring, character) != 0; }

/// What is drawn for a character: the interface's font helps the others out, and a question mark stands for the rest.
std::pair<Font, char32_t> Substitute(Font font, char32_t character) {
    if (Provides(font, character)) return {font, character};
    return {Font::Bold, Provides(Font::Bold, character) ? character : U'?'};
}

int WidthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

}  // namespace

bool HasGlyph(Font font, char32_t character) { return Substitute(font, character).second == character; }

float GlyphAdvance(Font font, char32_t character) {
    // Cached under the font asked for, even when the advance comes from Font::Bold.
    const auto [entry, isNew] = FaceOf(font).advances.try_emplace(character);
    if (isNew) {
        const auto [drawnFont, drawn] = Substitute(font, character);
        int advance = 0;
        TTF_GlyphMetrics32(FaceOf(drawnFont).measuring, drawn, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / measuringSize;
    }
    return entry->second;
}

float Kerning(Font font, char32_t first, char32_t second) {
    Face& face = FaceOf(font);
    // Both letters share one key, the first in the upper 32 bits, so AV and VA are kept apart.
    // Pairs that are not measured below keep the zero put in here.
    const auto [entry, isNew] = face.kernings.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew && first > ' ' && second > ' ' && Provides(font, first) && Provides(font, second)) {
        // Between spaces, so that no overhang counts.
        const std::string pair = " " + EncodeUtf8(first) + EncodeUtf8(second) + " ";
        const float apart = GlyphAdvance(font, first) + GlyphAdvance(font, second) + 2 * GlyphAdvance(font, ' ');
        // With advances of 0.65 each and spaces of 0.25, a pair measured 1700 wide gives 1.7 - 1.8
        // = -0.1, which is kept; 1600 would give -0.2, beyond strongestKerning, and count as 0.
        const float kerning = static_cast<float>(WidthOf(face.measuring, pair)) / measuringSize - apart;
        entry->second = std::abs(kerning) > strongestKerning || std::abs(kerning) < 0.004f ? 0 : kerning;
    }
    return entry->second;
}

GlyphBitmap RasteriseGlyph(Font font, char32_t character, int pixelSize) {
    const auto [drawnFont, drawn] = Substitute(font, character);
    Face& face = FaceOf(drawnFont);
    if (face.drawing == nullptr) face.drawing = Open(drawnFont, TTF_HINTING_LIGHT);
    if (std::exchange(face.drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face.drawing, pixelSize);

    // It comes on a whole line, and is cut down to its ink and one clear pixel around.
    const Bitmap line = TakeSurface(TTF_RenderGlyph32_Blended(face.drawing, drawn, {255, 255, 255, 255}));
    // An inverted box that the first inked pixel sets right; right stays -1 when there is no ink,
    // as for a space.
    int left = line.width, right = -1, top = line.height, bottom = -1;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.At(x, y)[3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};

    int overhang = 0, height = 0;
    TTF_GlyphMetrics32(face.drawing, drawn, &overhang, nullptr, nullptr, &height, nullptr);
    // Ink in columns 5 to 9 gives 9 - 5 + 3 = 7 columns, the clear pixel on both sides included. A
    // negative overhang moves the bitmap left of the pen, and the last value counts rows from the
    // baseline up to the bitmap's top.
    GlyphBitmap glyph{Bitmap::Blank(right - left + 3, bottom - top + 3), left - 1 + std::min(overhang, 0),
        std::max(TTF_FontAscent(face.drawing), height) - top + 1};
    for (int y = top - 1; y <= bottom + 1; ++y) {
        for (int x = left - 1; x <= right + 1; ++x) {
            std::uint8_t* pixel = glyph.bitmap.At(x - left + 1, y - top + 1);
            // Clear pixels are white too, so that smoothing between neighbours fades the alpha
            // without darkening the edge.
            std::fill_n(pixel, 3, 255);
            // The bounds are tested first because the border may lie outside the line, at column
            // -1 when the ink starts at 0.
            pixel[3] = x >= left && x <= right && y >= top && y <= bottom ? line.At(x, y)[3] : 0;
        }
    }
    return glyph;
}

}  // namespace wm
