// Lays children out top to bottom with `spacing` between them.
#pragma once

#include "platform/ui/LayoutGroup.h"

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    void Arrange(Vector2 size) override;
};
