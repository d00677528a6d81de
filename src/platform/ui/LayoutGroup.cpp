// Layout groups: shared child list, placement and alignment.
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void LayoutGroup::SetLayout() {
    if (auto* rt = gameObject->GetComponent<RectTransform>()) {
        Rect r = rt->rect();
        Arrange({r.width, r.height});
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < transform->childCount(); ++i) {
        GameObject* g = transform->GetChild(i)->gameObject;
        if (!g->activeSelf() || g->IsDestroying()) continue;
        if (auto* rt = g->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) {
    child->anchorMin = child->anchorMax = {0.0f, 1.0f};
    child->sizeDelta = {width, height};
    child->anchoredPosition = {x + width * child->pivot.x, -y - height * (1.0f - child->pivot.y)};
}

Vector2 LayoutGroup::AlignmentFraction() const {
    int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

Vector2 LayoutGroup::ChildSize(const RectTransform* child, Vector2 parentSize) {
    return {(child->anchorMax.x - child->anchorMin.x) * parentSize.x + child->sizeDelta.x,
            (child->anchorMax.y - child->anchorMin.y) * parentSize.y + child->sizeDelta.y};
}
