// The one walk over the widget trees that layout, touch routing and drawing share: root
// canvases in draw order, each tree depth-first in sibling order (parents under children),
// active objects only. On the way down it runs the widgets' visuals and the layout groups, and
// derives each widget's screen rect, inherited alpha, interactable and raycast switches, and
// clip rect.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

class Canvas;
class GameObject;
class Graphic;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;  // the enabled Graphic on the object, if any
    Canvas* canvas = nullptr;    // the root canvas
    Rect screenRect;             // pixels, origin bottom-left, y up
    UiFrame frame;               // the node's frame (its rect's coordinates) to screen pixels
    UiTurn turn;                 // how what it draws is turned (touches use screenRect)
    float alpha = 1.0f;          // product of the CanvasGroups above
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

class UiTree {
public:
    // Lays out every root canvas and lists its widgets in draw order.
    static void Collect(std::vector<UiNode>& out);
    // The top-most node under `screenPoint` whose graphic is a raycast target, or null.
    static const UiNode* Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint);
};
