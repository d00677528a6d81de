// Base of the layout groups: they place their active children (those with a RectTransform)
// inside their own rect less `padding`, in sibling order, and set each child's anchors to the
// top-left corner. Children keep their own size unless the group sets it (grid cells).
#pragma once

#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/UiBehaviour.h"

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiBehaviour {
public:
    unsigned uiRoles() const override { return LayoutRole; }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (the widget walk does it top-down before every pass).
    void SetLayout();
    // Places the children inside a rect of `size` (canvas units).
    virtual void Arrange(Vector2 size) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts `child` with its top-left corner at (x, y) from the padded area's top-left (y down)
    // and the given size.
    static void PlaceChild(RectTransform* child, float x, float y, float width, float height);
    // Places the children in a row along `axis` (0 left to right, 1 top to bottom), each keeping
    // its size, aligned on both axes.
    void ArrangeInLine(Vector2 size, int axis, float spacing);
    // A child's own size against a parent rect of `parentSize`, from its current anchors.
    static Vector2 ChildSize(const RectTransform* child, Vector2 parentSize);
    // The fraction (0, 0.5, 1) of free space left of / above the block for the alignment.
    Vector2 AlignmentFraction() const;
};
