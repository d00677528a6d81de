// A vertical scroll view: dragging it, or the mouse wheel over it, moves its content (anchored at
// the view's top, scrolled by its y); a thumb on its right edge and a band at each edge with
// rows beyond it show that more rows follow. The view's rect is the visible window (give it a
// RectMask to clip); heights are canvas units, and a height left at 0 is measured: the view's
// from its rect, the content's down to its lowest child (rows a layout group stacks). Taps
// still reach the widgets on the content.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

class GameObject;
class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content, thumb;
    Ref<GameObject> moreAbove, moreBelow;
    float viewHeight = 0, contentHeight = 0;  // 0: measured
    float rowHeight = 0;                      // one wheel step

    bool WantsPointer() const override { return false; }
    bool WantsDrag() const override { return true; }
    void OnDrag(const PointerEvent& e) override;
    void Update() override;

    float scrolled() const;
    float maxScroll() const;
    float shownHeight() const;
    float fullHeight() const;
    // Clamped to the content; refreshes the bands and the thumb.
    void ScrollTo(float y);
    void ShowWhatFollows();

private:
    float CanvasScale() const;
};
