/*
 * Scrolls content vertically by moving its anchoredPosition.y between 0, the top, and maxScroll.
 * Drags and the wheel both go through ScrollTo, which clamps the position and then refreshes the
 * above and below markers and the thumb. The position is kept nowhere else: scrolled reads it back
 * from the content. Positive viewHeight and contentHeight are used as given; otherwise the heights
 * are measured on demand, and Update refreshes the markers in frames without a wheel scroll.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

// Falls back to 1 without a usable canvas, so callers can always divide by it.
float ScrollRect::CanvasScale() const {
    auto* view = GetComponent<RectTransform>();
    const Canvas* canvas = view ? view->canvas() : nullptr;
    return canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
}

// Dragging up by 30 pixels at a canvas scale of 2 scrolls 15 units further down the list.
void ScrollRect::OnDrag(const PointerEvent& e) {
    // The drag is in screen pixels, the content in canvas units.
    ScrollTo(scrolled() + e.delta.y / CanvasScale());
}

void ScrollRect::Update() {
    const float wheel = Input::mouseScrollDelta().y;
    auto* view = GetComponent<RectTransform>();
    const Vector3 mouse = Input::mousePosition();
    // A step away from the player shows earlier rows, as everywhere else.
    if (wheel != 0 && view && view->GetScreenRect().Contains({mouse.x, mouse.y}))
        ScrollTo(scrolled() - wheel * rowHeight);
    else if (viewHeight <= 0 || contentHeight <= 0)
        ShowWhatFollows();  // the rows may have changed
}

float ScrollRect::shownHeight() const {
    if (viewHeight > 0) return viewHeight;
    auto* view = GetComponent<RectTransform>();
    return view ? view->rect().height : 0.0f;
}

float ScrollRect::fullHeight() const {
    if (contentHeight > 0) return contentHeight;
    RectTransform* c = content.get();
    if (!c) return 0.0f;
    // Runs before measuring, since the children's rects are read just below.
    if (auto* layout = c->GetComponent<LayoutGroup>()) layout->SetLayout();  // rows in place
    const Rect box = c->GetScreenRect();
    // Starts at the top edge, so content without active children has height 0. With the top at 600
    // pixels, the lowest child's bottom at 200 and a scale of 2, the height is 200 units.
    float lowest = box.yMax();
    for (int i = 0; i < c->transform->childCount(); ++i) {
        GameObject* child = c->transform->GetChild(i)->gameObject;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->activeSelf()) lowest = std::min(lowest, rect->GetScreenRect().y);
    }
    return (box.yMax() - lowest) / CanvasScale();
}

float ScrollRect::scrolled() const {
    return content ? content->anchoredPosition.y : 0.0f;
}

// Content shorter than the view gives 0, which pins it to the top.
float ScrollRect::maxScroll() const {
    return std::max(0.0f, fullHeight() - shownHeight());
}

void ScrollRect::ScrollTo(float y) {
    if (RectTransform* c = content.get()) c->anchoredPosition.y = std::clamp(y, 0.0f, maxScroll());
    ShowWhatFollows();
}

void ScrollRect::ShowWhatFollows() {
    const float y = scrolled(), max = maxScroll();
    // The half unit of slack keeps rounding at either end from showing a marker.
    if (GameObject* g = moreAbove.get()) g->SetActive(y > 0.5f);
    if (GameObject* g = moreBelow.get()) g->SetActive(y < max - 0.5f);
    if (RectTransform* t = thumb.get()) {
        t->gameObject->SetActive(max > 0);
        const float view = shownHeight(), full = fullHeight();
        // The thumb covers the same share of the view's height as the view does of the content:
        // 200 of 800 gives 50. Halfway down, at 300 of 600, it sits at -75, half of the 150 it can
        // travel.
        const float length = full > 0 ? view * view / full : 0;
        t->sizeDelta.y = length;
        t->anchoredPosition.y = max > 0 ? -(view - length) * y / max : 0.0f;
    }
}
