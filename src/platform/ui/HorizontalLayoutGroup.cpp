// Left-to-right layout.
#include "platform/ui/HorizontalLayoutGroup.h"

// Leaves the placing to ArrangeInLine, passing on size and spacing.
void HorizontalLayoutGroup::Arrange(Vector2 size) {
    ArrangeInLine(size, 0, spacing);
}
