// Rect layout: a child's rect from its parent's rect, anchors, pivot, size and offset; scales
// compose about each pivot on the way down.
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

// A negative scale swaps the corners; min and abs still give the lower-left corner and a positive
// size.
Rect UiFrame::Apply(const Rect& r) const {
    Vector2 a = Apply(Vector2{r.x, r.y});
    Vector2 b = Apply(Vector2{r.xMax(), r.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The new rotation acts first and this turn follows, so the angles add. The shift holds `centre`
// still: a turn of 90 degrees about (10, 0), from identity, has a shift of (10, -10) and takes
// (20, 0) to (10, 10).
UiTurn UiTurn::About(Vector2 centre, float degrees) const {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // this(Rot(p - centre) + centre) = (R * Rot) p + R (centre - Rot centre) + offset
    UiTurn out;
    out.cos = cos * c - sin * s;
    out.sin = sin * c + cos * s;
    const Vector2 turnedCentre{c * centre.x - s * centre.y, s * centre.x + c * centre.y};
    const Vector2 shift = centre - turnedCentre;
    out.offset = {cos * shift.x - sin * shift.y + offset.x,
                  sin * shift.x + cos * shift.y + offset.y};
    return out;
}

// The rect stays in unscaled canvas units, in the same coordinates as the parent's; scale goes
// only into the frame. With a parent 400 wide at x 0, anchors 0 to 1, sizeDelta.x of -20 and a
// central pivot, the width is 380, the pivot lands at 200 and the left edge at 10.
UiPlacement PlaceRect(const RectTransform& rt, const Rect& parentRect, const UiFrame& parentFrame) {
    Vector2 parentPos{parentRect.x, parentRect.y};
    Vector2 parentSize{parentRect.width, parentRect.height};
    Vector2 a0{parentPos.x + rt.anchorMin.x * parentSize.x,
               parentPos.y + rt.anchorMin.y * parentSize.y};
    Vector2 a1{parentPos.x + rt.anchorMax.x * parentSize.x,
               parentPos.y + rt.anchorMax.y * parentSize.y};
    Vector2 size{a1.x - a0.x + rt.sizeDelta.x, a1.y - a0.y + rt.sizeDelta.y};
    Vector2 pivotPos{a0.x + (a1.x - a0.x) * rt.pivot.x + rt.anchoredPosition.x,
                     a0.y + (a1.y - a0.y) * rt.pivot.y + rt.anchoredPosition.y};
    UiPlacement out;
    out.rect = {pivotPos.x - size.x * rt.pivot.x, pivotPos.y - size.y * rt.pivot.y, size.x, size.y};
    Vector3 s = rt.transform ? rt.transform->localScale : Vector3::one();
    // q -> parentFrame(pivot + (q - pivot) * s)
    out.frame.scale = {parentFrame.scale.x * s.x, parentFrame.scale.y * s.y};
    // This offset keeps the pivot in place while the rest scales: with scale 2, pivot 100 and an
    // identity parent frame it is -100, so 100 stays at 100 and 110 goes to 120.
    out.frame.offset = {parentFrame.offset.x + parentFrame.scale.x * pivotPos.x * (1.0f - s.x),
                        parentFrame.offset.y + parentFrame.scale.y * pivotPos.y * (1.0f - s.y)};
    return out;
}

namespace {
// The root of a tree: a root canvas's rect in canvas units, scaled to pixels.
UiPlacement RootPlacement(const Canvas* canvas) {
    UiPlacement p;
    if (canvas) {
        float s = canvas->scaleFactor();
        p.rect = canvas->canvasRect();
        p.frame.scale = {s, s};
    } else {
        // With no canvas the screen itself is the root, and the default frame makes one unit one
        // pixel.
        p.rect = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    }
    return p;
}
}  // namespace

// Climbs by recursion to the root, then places each rect on the way back. A root canvas ends the
// climb and its own anchors and size are ignored; a nested canvas is placed like any other widget.
// Every call repeats the whole climb, so changed anchors or scales count at once.
UiPlacement ResolvePlacement(const RectTransform& rt) {
    if (auto* c = rt.gameObject->GetComponent<Canvas>(); c && c->isRootCanvas())
        return RootPlacement(c);
    RectTransform* parent = rt.parentRect();
    UiPlacement base = parent ? ResolvePlacement(*parent) : RootPlacement(nullptr);
    return PlaceRect(rt, base.rect, base.frame);
}

// The pivot is the origin here: a rect 100 wide with a central pivot has x = -50.
Rect RectTransform::rect() const {
    UiPlacement p = ResolvePlacement(*this);
    return {-pivot.x * p.rect.width, -pivot.y * p.rect.height, p.rect.width, p.rect.height};
}

Rect RectTransform::GetScreenRect() const {
    UiPlacement p = ResolvePlacement(*this);
    return p.frame.Apply(p.rect);
}

// Ancestors without a RectTransform are passed over, so plain grouping objects do not affect
// layout.
RectTransform* RectTransform::parentRect() const {
    for (Transform* t = transform->parent(); t; t = t->parent())
        if (auto* r = t->gameObject->GetComponent<RectTransform>()) return r;
    return nullptr;
}

// The loop does not stop at the first match: each canvas higher up replaces the last, leaving the
// outermost.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (Transform* t = transform; t; t = t->parent())
        if (auto* c = t->gameObject->GetComponent<Canvas>()) found = c;
    return found;
}

// Solves PlaceRect's size formula for sizeDelta: a width of 380 with anchors spanning a 400 wide
// parent needs -20.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = parentRect();
    float parentSize = 0.0f;
    if (parent) {
        Rect pr = parent->rect();
        parentSize = axis == 0 ? pr.width : pr.height;
    }
    float span = axis == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - span * parentSize;
}

// The pivot is left as it is; with no offset and no extra size it does not affect where the rect
// lies.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}
