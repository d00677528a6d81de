// A label: rich text in a font size and style, aligned inside its rect; wraps at the rect's
// width unless `wrap` is off. Measuring needs the font, so the drawing backend places the runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // The caret to draw, kept by the InputField that owns this label (line -1: none).
    int caretLine = -1;
    size_t caretByte = 0;

    Kind graphicKind() const override { return Kind::Text; }

    // The parsed lines in canvas units (cached until text or style changes).
    const std::vector<TextLine>& Lines() const;

private:
    mutable std::vector<TextLine> cache;
    mutable std::string cachedText;
    struct Style {
        int fontSize;
        FontStyle fontStyle;
        bool rich;
        bool operator==(const Style&) const = default;
    };
    mutable std::optional<Style> cachedStyle;
};
