// Top-to-bottom layout.
#include "platform/ui/VerticalLayoutGroup.h"

// Stacks the children through the base class's ArrangeInLine, on axis 1.
void VerticalLayoutGroup::Arrange(Vector2 size) {
    ArrangeInLine(size, 1, spacing);
}
