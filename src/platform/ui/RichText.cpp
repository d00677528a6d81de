// Rich-text parsing: a stack per tag kind; text between tags becomes runs of the current style.
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

namespace {

// The style in force at one point of the text. Colours and sizes are stacks because a closing tag
// must bring back the previous value; bold and italic need only a depth, so one </b> inside two
// <b> leaves the text bold. As the kinds are independent, their tags may overlap without nesting
// properly.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

std::string_view Unquote(std::string_view v) {
    // The length check stops a lone quote from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Applies the tag `tag` (without < >) to the style; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& s) {
    if (tag == "b") return ++s.bold, true;
    if (tag == "i") return ++s.italic, true;
    // A closing tag with nothing open returns false, so the parser shows it as text and the depth
    // never goes negative.
    if (tag == "/b") return s.bold > 0 ? (--s.bold, true) : false;
    if (tag == "/i") return s.italic > 0 ? (--s.italic, true) : false;
    if (tag == "/color") return s.colors.empty() ? false : (s.colors.pop_back(), true);
    if (tag == "/size") return s.sizes.empty() ? false : (s.sizes.pop_back(), true);
    if (tag.starts_with("color=")) {
        Color c;
        // A colour that does not parse returns before the push, leaving the style untouched.
        if (!TryParseHtmlString(Unquote(tag.substr(6)), c)) return false;
        s.colors.push_back(c);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view v = Unquote(tag.substr(5));
        float size = 0;
        // The number must use up the whole value: for "12px" parsing stops at the p, so the tag is
        // refused.
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // Written so that "nan" fails too.
        if (ec != std::errc() || end != v.data() + v.size() || !(size > 0 && size <= 1000))
            return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}

class Builder {
public:
    // There is a line from the start, so lines.back() is valid and empty text gives one empty
    // line.
    explicit Builder(const TextRun& base) : base(base) { lines.emplace_back(); }

    void Add(std::string_view text, const Style& s) {
        size_t start = 0;
        // Runs one step past the end to flush the last piece: "a\nb" gives "a" on one line and "b"
        // on the next.
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != '\n') continue;
            Append(text.substr(start, i - start), s);
            if (i < text.size()) lines.emplace_back();
            start = i + 1;
        }
    }
    // Moves the lines out, so it must be the last call on a Builder.
    std::vector<TextLine> Take() { return std::move(lines); }

private:
    void Append(std::string_view piece, const Style& s) {
        if (piece.empty()) return;
        TextRun r = base;
        r.text.clear();
        if (!s.colors.empty()) {
            r.color = s.colors.back();
            r.colorTagged = true;
        }
        if (!s.sizes.empty()) r.size = s.sizes.back();
        r.bold = base.bold || s.bold > 0;
        r.italic = base.italic || s.italic > 0;
        TextLine& line = lines.back();
        if (!line.empty()) {
            TextRun& last = line.back();
            // Pieces of the same style join the previous run, so a refused tag does not split the
            // text: "a<x>b" arrives as "a", "<" and "x>b" and ends as one run. colorTagged is
            // compared too, keeping a tagged colour apart from an equal base colour.
            if (last.color == r.color && last.colorTagged == r.colorTagged && last.size == r.size &&
                last.bold == r.bold && last.italic == r.italic) {
                last.text += piece;
                return;
            }
        }
        r.text = std::string(piece);
        line.push_back(std::move(r));
    }

    TextRun base;
    std::vector<TextLine> lines;
};

}  // namespace

// Walks from tag to tag, adding the text before each one in the style built so far. A tag left
// open lasts to the end of the text.
std::vector<TextLine> ParseRichText(std::string_view text, const TextRun& base, bool rich) {
    Builder out(base);
    Style style;
    if (!rich) {
        out.Add(text, style);
        return out.Take();
    }
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            out.Add(text.substr(i), style);
            break;
        }
        out.Add(text.substr(i, open - i), style);
        size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {  // no tag closes after here: the rest is text
            out.Add(text.substr(open), style);
            break;
        }
        // Only the last '<' before that '>' can open a tag; any before it are text.
        if (size_t last = text.rfind('<', close); last > open) {
            out.Add(text.substr(open, last - open), style);
            open = last;
        }
        if (!ApplyTag(text.substr(open + 1, close - open - 1), style)) {
            out.Add(text.substr(open, 1), style);  // not a tag: the '<' is text
            // Only the '<' is used up, so what follows it is scanned again as ordinary text.
            i = open + 1;
            continue;
        }
        i = close + 1;
    }
    return out.Take();
}

// Newlines go between lines, never after the last, so text parsed with `rich` false comes back
// unchanged.
std::string PlainText(const std::vector<TextLine>& lines) {
    std::string out;
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l) out += '\n';
        for (const auto& r : lines[l])
            out += r.text;
    }
    return out;
}
