// A widget's rectangle, laid out against its parent's rect: anchors (fractions of the parent
// rect), a pivot (fraction of its own rect), a size beyond the anchor box (`sizeDelta`) and an
// offset of the pivot from the anchor point (`anchoredPosition`), all in canvas units with y up.
// The GameObject's transform contributes its localScale (x, y), applied about the pivot, so scale
// tweens and punches work on widgets, and its turn about the view axis, which turns what is
// drawn about the pivot (a wheel, a dial); touches and clips keep the unturned rect. Its
// position is not used.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"

class Canvas;

class RectTransform : public UiBehaviour {
public:
    unsigned uiRoles() const override { return RectRole; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;

    // The rect in its own space, relative to the pivot, in canvas units (no scale).
    Rect rect() const;
    Vector2 size() const { return {rect().width, rect().height}; }
    // Where it is on screen in pixels (origin bottom-left, y up, as Input positions), with the
    // canvas scale and every localScale on the way up.
    Rect GetScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const {
        return GetScreenRect().Contains(screenPoint);
    }

    // The nearest RectTransform above, or null.
    RectTransform* parentRect() const;
    // The root canvas this widget belongs to, or null.
    Canvas* canvas() const;

    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretches over the whole parent (anchors 0..1, no offset).
    void Stretch();
};

// Maps a widget's frame (the coordinates its rect is expressed in) to screen pixels:
// screen = scale * p + offset per axis. Internal to the layout and the widget walk.
struct UiFrame {
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;
    Vector2 Apply(Vector2 p) const { return {scale.x * p.x + offset.x, scale.y * p.y + offset.y}; }
    Rect Apply(const Rect& r) const;
    Vector2 Inverse(Vector2 s) const {
        return {scale.x != 0 ? (s.x - offset.x) / scale.x : 0.0f,
                scale.y != 0 ? (s.y - offset.y) / scale.y : 0.0f};
    }
};

// A turn of what is drawn, in screen pixels (y up): p -> R p + offset, R a rotation. Identity
// unless a widget or one above it is turned. Internal to the widget walk and the draw list.
struct UiTurn {
    float cos = 1.0f, sin = 0.0f;
    Vector2 offset;
    bool turned() const { return sin != 0.0f || cos != 1.0f || offset != Vector2{}; }
    Vector2 Apply(Vector2 p) const {
        return {cos * p.x - sin * p.y + offset.x, sin * p.x + cos * p.y + offset.y};
    }
    // This turn after a turn by `degrees` (counter-clockwise) about `centre`.
    UiTurn About(Vector2 centre, float degrees) const;
};

// One step of layout: a child rect against its parent's rect and frame.
struct UiPlacement {
    Rect rect;  // in the frame's coordinates
    UiFrame frame;
};
UiPlacement PlaceRect(const RectTransform& rt, const Rect& parentRect, const UiFrame& parentFrame);
// The rect and frame of `rt` from the root canvas down (on demand; the walk caches nothing).
UiPlacement ResolvePlacement(const RectTransform& rt);
