// Text: parses its rich text once per change.
#include "platform/ui/Text.h"

const std::vector<TextLine>& Text::Lines() const {
    int key = fontSize * 16 + static_cast<int>(fontStyle) * 2 + (supportRichText ? 1 : 0);
    if (key != cachedKey || cachedText != text) {
        TextRun base;
        base.size = static_cast<float>(fontSize);
        base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
        base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
        cache = ParseRichText(text, base, supportRichText);
        cachedText = text;
        cachedKey = key;
    }
    return cache;
}
