// Left-to-right layout.
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

void HorizontalLayoutGroup::Arrange(Vector2 size) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    float total = 0;
    for (auto* c : children) {
        sizes.push_back(ChildSize(c, size));
        total += sizes.back().x;
    }
    total += spacing * static_cast<float>(children.size() - 1);
    Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Vector2 align = AlignmentFraction();
    float x = padding.left + (inner.x - total) * align.x;
    for (size_t i = 0; i < children.size(); ++i) {
        float y = padding.top + (inner.y - sizes[i].y) * align.y;
        PlaceChild(children[i], x, y, sizes[i].x, sizes[i].y);
        x += sizes[i].x + spacing;
    }
}
