// Lays children out in cells of `cellSize`, row by row from the top-left, with `spacing`
// between cells. The column count fits the width, or is fixed by the constraint.
#pragma once

#include "platform/ui/LayoutGroup.h"

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(Vector2 size) override;
};
