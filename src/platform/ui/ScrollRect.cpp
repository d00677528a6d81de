#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void ScrollRect::OnDrag(const PointerEvent& e) {
    // The drag is in screen pixels, the content in canvas units.
    auto* view = GetComponent<RectTransform>();
    const Canvas* canvas = view ? view->canvas() : nullptr;
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    ScrollTo(scrolled() + e.delta.y / scale);
}

void ScrollRect::Update() {
    const float wheel = Input::mouseScrollDelta().y;
    auto* view = GetComponent<RectTransform>();
    const Vector3 mouse = Input::mousePosition();
    // A step away from the player shows earlier rows, as everywhere else.
    if (wheel != 0 && view && view->GetScreenRect().Contains({mouse.x, mouse.y}))
        ScrollTo(scrolled() - wheel * rowHeight);
}

float ScrollRect::scrolled() const {
    return content ? content->anchoredPosition.y : 0.0f;
}

float ScrollRect::maxScroll() const {
    return std::max(0.0f, contentHeight - viewHeight);
}

void ScrollRect::ScrollTo(float y) {
    if (RectTransform* c = content.get()) c->anchoredPosition.y = std::clamp(y, 0.0f, maxScroll());
    ShowWhatFollows();
}

void ScrollRect::ShowWhatFollows() {
    const float y = scrolled(), max = maxScroll();
    if (GameObject* g = moreAbove.get()) g->SetActive(y > 0.5f);
    if (GameObject* g = moreBelow.get()) g->SetActive(y < max - 0.5f);
    if (RectTransform* t = thumb.get()) {
        t->gameObject->SetActive(max > 0);
        const float length = contentHeight > 0 ? viewHeight * viewHeight / contentHeight : 0;
        t->sizeDelta.y = length;
        t->anchoredPosition.y = max > 0 ? -(viewHeight - length) * y / max : 0.0f;
    }
}
