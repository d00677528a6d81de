// Places a label's runs inside its rect: measures them with the DejaVu bakes, wraps at spaces
// when the label wraps, shares one baseline per line, aligns lines as the label asks and finds
// where the caret goes. Positions are pixels, top-left origin.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/FontSet.h"

struct WidgetDrawItem;
struct TextRun;

class TextLayout {
public:
    struct Piece {
        const TextRun* run;
        std::string_view text;
        FontSet::Face face;
        Vector2 position;  // top-left of the piece's glyph box
        float width;
    };
    struct Caret {
        bool visible = false;
        Vector2 top;
        float height = 0.0f;
    };

    // Lays out `item` (a text item); the pieces point into its lines.
    void Build(const WidgetDrawItem& item, const FontSet& fonts);
    const std::vector<Piece>& pieces() const { return placed; }
    const Caret& caret() const { return caretAt; }

private:
    struct Token {
        const TextRun* run;
        std::string_view text;
        FontSet::Face face;
        float width;
        bool space;
        size_t byte;  // offset in the source line's text
    };
    struct Row {
        std::vector<Token> tokens;
        float width = 0.0f;
        float ascent = 0.0f;
        float height = 0.0f;
        int sourceLine = 0;
        size_t firstByte = 0;
        size_t endByte = 0;
    };

    void Tokenize(const WidgetDrawItem& item, const FontSet& fonts, int line,
                  std::vector<Token>& out) const;
    void Wrap(const WidgetDrawItem& item, int line, const std::vector<Token>& tokens);
    void Place(const WidgetDrawItem& item);

    std::vector<Row> rows;
    std::vector<Piece> placed;
    Caret caretAt;
};
