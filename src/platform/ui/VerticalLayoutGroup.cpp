// Top-to-bottom layout.
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

void VerticalLayoutGroup::Arrange(Vector2 size) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    float total = 0;
    for (auto* c : children) {
        sizes.push_back(ChildSize(c, size));
        total += sizes.back().y;
    }
    total += spacing * static_cast<float>(children.size() - 1);
    Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Vector2 align = AlignmentFraction();
    float y = padding.top + (inner.y - total) * align.y;
    for (size_t i = 0; i < children.size(); ++i) {
        float x = padding.left + (inner.x - sizes[i].x) * align.x;
        PlaceChild(children[i], x, y, sizes[i].x, sizes[i].y);
        y += sizes[i].y + spacing;
    }
}
