// The draw walk: widget nodes in draw order turned into self-contained draw items, then the
// toast overlay.
#include "platform/ui/WidgetDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/app/MobileBridge.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTree.h"

namespace {

// Turns the nodes of UiTree::Collect into draw items in window pixels. Build flips each rect and
// clip to y down, drops what is faint, empty or outside its clip, and sends the rest to AddImage
// or AddText, which work out the final colours, apply the node's turn and append an item. The
// helpers append to one vector, so the order of calls is the order of drawing, and AddToast must
// stay last to lie on top.
constexpr float kMinAlpha = 0.5f / 255.0f;

// Too faint to show; NaN (a fade gone wrong) counts as invisible.
bool Invisible(float alpha) {
    // Comparisons with NaN are false, so the negated test catches it, where alpha < kMinAlpha
    // would let it through.
    return !(alpha >= kMinAlpha);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Screen pixels (y up) to window pixels (y down).
Rect ToWindow(const Rect& r) {
    // The new y is the distance from the screen's top to the rect's top edge: on a height of 720,
    // y 100 with height 50 has yMax 150 and becomes 570.
    return {r.x, static_cast<float>(Screen::height) - r.yMax(), r.width, r.height};
}

// A window pixel turned as the node's turn says (the turn works in screen pixels, y up).
Vector2 TurnInWindow(const UiTurn& turn, Vector2 window) {
    const float height = static_cast<float>(Screen::height);
    // Flips to y up, turns, and flips back below; turning the y-down point directly would reverse
    // the direction.
    const Vector2 turned = turn.Apply({window.x, height - window.y});
    return {turned.x, height - turned.y};
}

// The box around a turned rect, for culling.
Rect TurnedBounds(const UiTurn& turn, const Rect& r) {
    const Vector2 corners[] = {{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
    // Starts from a real corner, since starting from zero would stretch the box to the origin. A
    // 100 by 100 square turned by 45 degrees gets a box about 141 wide.
    Vector2 lo = TurnInWindow(turn, corners[0]), hi = lo;
    for (const Vector2& c : corners) {
        const Vector2 p = TurnInWindow(turn, c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Rects that only share an edge do not overlap: 0..10 and 10..20 fail at 10 < 10.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

WidgetDrawItem Item(WidgetDrawItem::Kind kind, const UiNode& n, const Rect& rect, const Rect& clip,
                    Color color) {
    WidgetDrawItem item;
    item.kind = kind;
    item.source = n.object;
    item.rect = rect;
    item.clip = clip;
    item.color = color;
    return item;
}

void AddImage(const UiNode& n, const Image& img, const Rect& rect, const Rect& clip,
              std::vector<WidgetDrawItem>& out) {
    Color c = Multiply(img.color, img.tint);
    if (img.sprite) c = Multiply(c, img.sprite->color);
    c.a *= n.alpha;
    // Build has tested the group alpha alone; the product with the colours can still be too faint,
    // so it is tested again here.
    if (Invisible(c.a)) return;
    WidgetDrawItem item = Item(WidgetDrawItem::Kind::Image, n, rect, clip, c);
    if (img.sprite) {
        item.texturePath = img.sprite->texturePath;
        item.textureFile = img.sprite->file;
        item.picture = img.sprite->picture;
    }
    img.Geometry(rect, true, item.vertices, item.indices);
    if (item.indices.empty()) return;
    // The geometry is made for the upright rect and then turned vertex by vertex; item.rect itself
    // stays upright.
    if (n.turn.turned())
        for (UiVertex& v : item.vertices)
            v.position = TurnInWindow(n.turn, v.position);
    out.push_back(std::move(item));
}

void AddText(const UiNode& n, const Text& text, const Rect& rect, const Rect& clip,
             std::vector<WidgetDrawItem>& out) {
    Color base = Multiply(text.color, text.tint);
    base.a *= n.alpha;
    if (Invisible(base.a)) return;
    // Letters stay upright: a turned label moves with its centre.
    Rect placed = rect;
    if (n.turn.turned()) {
        // The rect keeps its size and shifts by the travel of its centre: from (100, 50) to (120,
        // 80) adds 20 to x and 30 to y.
        const Vector2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        const Vector2 moved = TurnInWindow(n.turn, centre);
        placed.x += moved.x - centre.x;
        placed.y += moved.y - centre.y;
    }
    WidgetDrawItem item = Item(WidgetDrawItem::Kind::Text, n, placed, clip, base);
    // A mirrored frame has a negative scale, which must not give a negative font size.
    float scale = std::abs(n.frame.scale.y);
    item.fontSize = static_cast<float>(text.fontSize) * scale;
    item.alignment = text.alignment;
    item.wrap = text.wrap;
    item.lineSpacing = text.lineSpacing;
    item.lines = text.Lines();
    for (auto& line : item.lines)
        for (auto& run : line) {
            // A run coloured by a tag keeps its own red, green and blue but still takes the
            // label's alpha, so fades reach it too.
            run.color = run.colorTagged
                            ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a}
                            : base;
            run.size *= scale;
        }
    item.caretLine = text.caretLine;
    item.caretByte = text.caretByte;
    bool empty = std::all_of(item.lines.begin(), item.lines.end(),
                             [](const TextLine& l) { return l.empty(); });
    // An empty label still goes out when it has a caret, or the caret would vanish with the last
    // letter.
    if (empty && item.caretLine < 0) return;
    out.push_back(std::move(item));
}

void AddToast(std::vector<WidgetDrawItem>& out) {
    auto toast = MobileBridge::CurrentToast();
    if (!toast) return;
    float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // The root of the area against 1280 by 720, so both sides count: 2560 by 1440 gives sqrt(2 *
    // 2) = 2.
    float scale = std::sqrt(std::max(1.0f, w) / 1280.0f * std::max(1.0f, h) / 720.0f);
    float fontPx = 26.0f * scale, pad = 18.0f * scale;
    // Font metrics are the drawer's; an average glyph width sizes the box well enough.
    float width =
        std::min(w * 0.8f, static_cast<float>(toast->text.size()) * fontPx * 0.55f + 2 * pad);
    // At scale 1 on a 1280 wide screen, a text of size 10 gives a width of 10 * 26 * 0.55 + 36 =
    // 179, so the box starts at x 550.5 and is 62 high.
    Rect box{(w - width) * 0.5f, h * 0.82f, width, fontPx + 2 * pad};
    Rect all{0, 0, w, h};

    WidgetDrawItem bg;
    bg.kind = WidgetDrawItem::Kind::Image;
    bg.rect = box;
    bg.clip = all;
    bg.color = {0.1f, 0.1f, 0.1f, 0.85f * toast->alpha};
    bg.cornerRadius = box.height * 0.5f;
    bg.vertices = {{{box.x, box.y}, {0, 0}},
                   {{box.xMax(), box.y}, {1, 0}},
                   {{box.xMax(), box.yMax()}, {1, 1}},
                   {{box.x, box.yMax()}, {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    bg.indices = {0, 1, 2, 0, 2, 3};
    out.push_back(std::move(bg));

    WidgetDrawItem label;
    label.kind = WidgetDrawItem::Kind::Text;
    label.rect = {box.x + pad, box.y, box.width - 2 * pad, box.height};
    label.clip = all;
    label.color = {1, 1, 1, toast->alpha};
    label.fontSize = fontPx;
    label.alignment = TextAnchor::MiddleCenter;
    TextRun run;
    run.color = label.color;
    run.size = fontPx;
    label.lines = ParseRichText(toast->text, run, false);
    out.push_back(std::move(label));
}

}  // namespace

void WidgetDrawList::Build(std::vector<WidgetDrawItem>& out) {
    out.clear();
    std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
    Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    for (const UiNode& n : nodes) {
        if (!n.graphic || Invisible(n.alpha)) continue;
        Rect rect = ToWindow(n.screenRect);
        Rect clip = n.clipped ? ToWindow(n.clip) : screen;
        // Culling uses the turned box, but the upright rect is passed on, because AddImage and
        // AddText apply the turn themselves.
        const Rect shown = n.turn.turned() ? TurnedBounds(n.turn, rect) : rect;
        if (rect.width <= 0 || rect.height <= 0 || !Overlaps(shown, clip)) continue;
        // Whatever is not an Image is cast to Text, so a further graphic kind needs its own branch
        // here.
        if (n.graphic->graphicKind() == Graphic::Kind::Image)
            AddImage(n, *static_cast<const Image*>(n.graphic), rect, clip, out);
        else
            AddText(n, *static_cast<const Text*>(n.graphic), rect, clip, out);
    }
    AddToast(out);
}
