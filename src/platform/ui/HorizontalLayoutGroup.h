// Lays children out left to right with `spacing` between them.
#pragma once

#include "platform/ui/LayoutGroup.h"

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    void Arrange(Vector2 size) override;
};
