// Lettering drawn straight into a texture's pixels: capitals, digits and a few marks, five font
// pixels wide and seven high, for pictures the game makes itself (the stadium screen, jersey
// backs) where no text renderer reaches.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

class Texture2D;

class PixelFont {
public:
    static constexpr int glyphWidth = 5;
    static constexpr int glyphHeight = 7;

    // Width in texture pixels of `text` at `scale` pixels a font pixel.
    static int Width(std::string_view text, int scale);
    // Writes `text` centred on (centreX, centreY), y counted from the top row. Lower case is
    // drawn as capitals; a character without a glyph leaves a gap. With `outline` alpha above 0
    // every lit font pixel gets a ring of half a font pixel (at least one) in that colour first, so
    // ink of the background's own colour still reads.
    static void WriteCentred(Texture2D& tex, std::string_view text, int centreX, int centreY,
                             int scale, Color ink, Color outline = Color::clear());
};
