// Grid layout: rows from the top-left, the block aligned inside the padded rect.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

// Settles the column count from the constraint, derives the rows from it, then aligns the whole
// block and places each child by its index. Positions are measured from the top-left, so y grows
// downwards, and each child gets exactly cellSize.
void GridLayoutGroup::Arrange(Vector2 size) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            break;
        case Constraint::FixedRowCount:
            // Rounds up so the rows suffice: 7 children in 3 rows need 3 columns.
            columns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
            break;
        case Constraint::Flexible: {
            // Counted in float and capped at n first: zero-width cells fit more than an int.
            float fit = cellSize.x + spacing.x > 0
                            ? std::floor((inner.x + spacing.x + 0.001f) / (cellSize.x + spacing.x))
                            : static_cast<float>(n);
            // An inner width of 320 with 100-wide cells and spacing 10 fits 330 / 110 = 3 columns.
            columns = fit >= 1.0f ? static_cast<int>(std::min(fit, static_cast<float>(n))) : 1;
            break;
        }
    }
    columns = std::clamp(columns, 1, n);
    int rows = (n + columns - 1) / columns;
    float blockW = columns * cellSize.x + (columns - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    Vector2 align = AlignmentFraction();
    // A block larger than the inner rect makes this difference negative, so it overflows according
    // to the alignment.
    float x0 = padding.left + (inner.x - blockW) * align.x;
    float y0 = padding.top + (inner.y - blockH) * align.y;
    for (int i = 0; i < n; ++i) {
        int col = i % columns, row = i / columns;
        PlaceChild(children[i], x0 + col * (cellSize.x + spacing.x),
                   y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}
