// Text: parses its rich text once per change.
#include "platform/ui/Text.h"

const std::vector<TextLine>& Text::Lines() const {
    Style style{fontSize, fontStyle, supportRichText};
    // cachedStyle starts without a value, so the first call parses. The returned reference is to
    // the cache itself, whose lines are replaced at the next parse.
    if (cachedStyle != style || cachedText != text) {
        TextRun base;
        base.size = static_cast<float>(fontSize);
        base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
        base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
        cache = ParseRichText(text, base, supportRichText);
        cachedText = text;
        cachedStyle = style;
    }
    return cache;
}
