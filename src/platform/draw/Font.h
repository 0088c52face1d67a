#pragma once

#include "platform/draw/Bitmap.h"

namespace wm {

/// The first three are the interface's Inter; the others are for lettering that the player chooses.
enum class Font {
    Regular,
    Bold,
    Black,
    Comfortaa,
    Jura,
    Play,
    Manrope,
    RobotoSlab,
    Vollkorn,
    YanoneKaffeesatz,
    JetBrainsMono,
    OpenSansCondensed,
};
inline constexpr int fontCount = 12;

struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;  ///< From the pen to the bitmap's left edge.
    int top = 0;   ///< From the baseline up to its top edge.
};

// Distances are fractions of the text size, so a text is laid out alike on every display.
bool HasGlyph(Font font, char32_t character);
float GlyphAdvance(Font font, char32_t character);
float Kerning(Font font, char32_t first, char32_t second);
GlyphBitmap RasteriseGlyph(Font font, char32_t character, int pixelSize);

}  // namespace wm
