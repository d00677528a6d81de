// Greedy wrapping at spaces: a word that does not fit starts a new row, and the spaces before
// it are dropped from both rows; a word wider than the whole rect keeps a row of its own (the
// clip rect cuts it). Rows advance by their tallest run times the label's line spacing.
#include "platform/sdl/TextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <limits>

#include "platform/ui/WidgetDrawList.h"

namespace {

// Build cuts each source line into tokens, lets Wrap gather them into rows, sets the row heights
// and then has Place work out positions and the caret. Tokens and pieces hold views of the item's
// text and pointers to its runs, so the item must outlive their use. Byte offsets count through
// all runs of one source line, which is how the caret is matched to a token.
float Scale(const FontSet::Face& face) {
    return face.drawSize / face.font->FontSize;
}

float Measure(const FontSet::Face& face, std::string_view text) {
    if (text.empty()) return 0.0f;
    return face.font
        ->CalcTextSizeA(face.drawSize, FLT_MAX, 0.0f, text.data(), text.data() + text.size())
        .x;
}

}  // namespace

// Cuts each run into alternating stretches of spaces and other characters: "go  now" gives "go" at
// byte 0, two spaces at 2 and "now" at 4. A run's end also ends a token, since the next run may
// have another face.
void TextLayout::Tokenize(const WidgetDrawItem& item, const FontSet& fonts, int line,
                          std::vector<Token>& out) const {
    size_t byte = 0;
    for (const TextRun& run : item.lines[static_cast<size_t>(line)]) {
        std::string_view text = run.text;
        // No size, no text: ImGui would draw size 0 at its default size, a negative one mirrored.
        if (!(run.size > 0.0f && run.size < std::numeric_limits<float>::infinity())) {
            // Skipped text still counts, so the offsets of later tokens stay in step with
            // caretByte.
            byte += text.size();
            continue;
        }
        FontSet::Face face = fonts.Pick(run.bold, run.size);
        size_t start = 0;
        while (start < text.size()) {
            bool space = text[start] == ' ';
            size_t end = start;
            while (end < text.size() && (text[end] == ' ') == space)
                ++end;
            std::string_view piece = text.substr(start, end - start);
            out.push_back({&run, piece, face, Measure(face, piece), space, byte + start});
            start = end;
        }
        byte += text.size();
    }
}

// With a limit of 100, a word of 60, a space of 5 and a word of 50 would need 115. The space is
// taken off, the first row closes at width 60 and the second word opens a new row.
void TextLayout::Wrap(const WidgetDrawItem& item, int line, const std::vector<Token>& tokens) {
    const float limit =
        item.wrap && item.rect.width > 0.0f ? item.rect.width : std::numeric_limits<float>::max();
    size_t lineEnd = tokens.empty() ? 0 : tokens.back().byte + tokens.back().text.size();
    Row row;
    row.sourceLine = line;
    bool wrapped = false;
    bool hasWord = false;
    for (const Token& t : tokens) {
        // The half pixel keeps rounding in the measured widths from wrapping text that just fits.
        // hasWord stops a break before the row's first word, however wide that word is.
        if (!t.space && hasWord && row.width + t.width > limit + 0.5f) {
            while (!row.tokens.empty() && row.tokens.back().space) {
                row.width -= row.tokens.back().width;
                row.tokens.pop_back();
            }
            row.endByte = t.byte;
            rows.push_back(std::move(row));
            row = Row{};
            row.sourceLine = line;
            row.firstByte = t.byte;
            wrapped = true;
            hasWord = false;
        }
        if (t.space && wrapped && row.tokens.empty()) {
            row.firstByte = t.byte + t.text.size();
            continue;
        }
        row.tokens.push_back(t);
        row.width += t.width;
        hasWord = hasWord || !t.space;
    }
    row.endByte = lineEnd;
    // Pushed even without tokens, so a blank line keeps its height and can hold the caret.
    rows.push_back(std::move(row));
}

void TextLayout::Build(const WidgetDrawItem& item, const FontSet& fonts) {
    rows.clear();
    placed.clear();
    caretAt = {};
    std::vector<Token> tokens;
    // A label with no lines still gets one empty row, which gives the caret a place.
    const int lineCount = std::max(1, static_cast<int>(item.lines.size()));
    for (int line = 0; line < lineCount; ++line) {
        tokens.clear();
        if (line < static_cast<int>(item.lines.size())) Tokenize(item, fonts, line, tokens);
        Wrap(item, line, tokens);
    }
    // Row metrics: an empty row is as tall as the label's own size.
    const FontSet::Face plain = fonts.Pick(false, item.fontSize > 0.0f ? item.fontSize : 0.0f);
    for (Row& r : rows) {
        float tallest = 0.0f;
        for (const Token& t : r.tokens) {
            tallest = std::max(tallest, t.face.drawSize);
            // The largest ascent in the row sets the baseline that all its runs share, whatever
            // their sizes.
            r.ascent = std::max(r.ascent, t.face.font->Ascent * Scale(t.face));
        }
        if (r.tokens.empty()) {
            tallest = plain.drawSize;
            r.ascent = plain.font->Ascent * Scale(plain);
        }
        r.height = tallest * item.lineSpacing;
    }
    Place(item);
}

void TextLayout::Place(const WidgetDrawItem& item) {
    float total = 0.0f;
    for (const Row& r : rows)
        total += r.height;
    const Rect& box = item.rect;
    const TextAnchor a = item.alignment;
    const bool middle = a == TextAnchor::MiddleLeft || a == TextAnchor::MiddleCenter ||
                        a == TextAnchor::MiddleRight;
    const bool lower =
        a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
    const bool centre = a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter ||
                        a == TextAnchor::LowerCenter;
    const bool right =
        a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
    // For a box 100 high and rows totalling 40, the offset is 0 for upper, 30 for middle and 60
    // for lower. Text taller than the box makes the middle and lower offsets negative, so it
    // starts above the box.
    float y = box.y + (lower ? box.height - total : middle ? (box.height - total) * 0.5f : 0.0f);

    // The caret sits on the first row of its line that ends after it, else the line's last row.
    int caretRow = -1;
    // If "hello world" wraps after the space, its rows end at bytes 6 and 11. A caret at 5 is on
    // the first row, at 6 on the second, and at 11 it stays on the second as the last match.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].sourceLine == item.caretLine) {
            caretRow = static_cast<int>(i);
            if (item.caretByte < rows[i].endByte) break;
        }

    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        float trailing = 0.0f;
        // Trailing spaces are left out of the aligned width, so they do not push centred or
        // right-aligned words aside.
        for (auto it = r.tokens.rbegin(); it != r.tokens.rend() && it->space; ++it)
            trailing += it->width;
        const float width = r.width - trailing;
        float x = box.x + (right ? box.width - width : centre ? (box.width - width) * 0.5f : 0.0f);
        const float baseline = y + r.ascent;
        const bool caretHere = static_cast<int>(i) == caretRow;
        if (caretHere) {
            caretAt.visible = true;
            caretAt.top = {x, baseline - r.ascent};
            caretAt.height = r.height / std::max(item.lineSpacing, 0.01f);
        }
        for (const Token& t : r.tokens) {
            // Each token starting at or before the caret moves it, so the last such token decides.
            // Inside a token the caret stands after the measured width of the text before it.
            if (caretHere && item.caretByte >= t.byte)
                caretAt.top.x =
                    item.caretByte >= t.byte + t.text.size()
                        ? x + t.width
                        : x + Measure(t.face, t.text.substr(0, item.caretByte - t.byte));
            if (!t.space) {
                float top = baseline - t.face.font->Ascent * Scale(t.face);
                placed.push_back({t.run, t.text, t.face, {x, top}, t.width});
            }
            x += t.width;
        }
        y += r.height;
    }
}
