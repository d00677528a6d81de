// Layout groups: shared child list, placement and alignment.
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

// Reads the group's current size and hands it to the derived class's Arrange; without a
// RectTransform nothing is placed.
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
        // Inactive children and those being destroyed take no slot, so the others close up over
        // them.
        if (!g->activeSelf() || g->IsDestroying()) continue;
        if (auto* rt = g->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// Both anchors sit on the parent's top-left corner, so sizeDelta is the full size.
// anchoredPosition locates the pivot with y up, hence the minus signs: x 10, y 20, size 100 by 40
// and a central pivot give (60, -40). ArrangeInLine passes x and y with the padding already added.
void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) {
    child->anchorMin = child->anchorMax = {0.0f, 1.0f};
    child->sizeDelta = {width, height};
    child->anchoredPosition = {x + width * child->pivot.x, -y - height * (1.0f - child->pivot.y)};
}

// Relies on TextAnchor running left to right in rows of three from the top: value 5 gives (1,
// 0.5), right edge and middle.
Vector2 LayoutGroup::AlignmentFraction() const {
    int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// A child stretched across a parent 200 wide with sizeDelta.x of -20 measures 180.
Vector2 LayoutGroup::ChildSize(const RectTransform* child, Vector2 parentSize) {
    return {(child->anchorMax.x - child->anchorMin.x) * parentSize.x + child->sizeDelta.x,
            (child->anchorMax.y - child->anchorMin.y) * parentSize.y + child->sizeDelta.y};
}

void LayoutGroup::ArrangeInLine(Vector2 size, int axis, float spacing) {
    auto children = LayoutChildren();
    // Also keeps the unsigned size() - 1 below from wrapping.
    if (children.empty()) return;
    auto along = [axis](Vector2 v) { return axis == 0 ? v.x : v.y; };
    auto across = [axis](Vector2 v) { return axis == 0 ? v.y : v.x; };
    std::vector<Vector2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (auto* c : children) {
        sizes.push_back(ChildSize(c, size));
        total += along(sizes.back());
    }
    // Padded area and alignment in (along, across) terms; y runs down from the top.
    Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Vector2 start{padding.left, padding.top};
    Vector2 align = AlignmentFraction();
    // Shifts the block by its share of the free space: 300 inside, children of 100 and 80 and
    // spacing of 20 leave 100, so centring starts 50 in. If the children overflow, the share is
    // negative and a centred block spills equally at both ends.
    float pos = along(start) + (along(inner) - total) * along(align);
    for (size_t i = 0; i < children.size(); ++i) {
        float cross = across(start) + (across(inner) - across(sizes[i])) * across(align);
        if (axis == 0)
            PlaceChild(children[i], pos, cross, sizes[i].x, sizes[i].y);
        else
            PlaceChild(children[i], cross, pos, sizes[i].x, sizes[i].y);
        pos += along(sizes[i]) + spacing;
    }
}
