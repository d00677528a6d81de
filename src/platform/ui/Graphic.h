// Base of every drawn widget (Image, Text): a colour, whether touches may hit it, and a tint
// that its Selectable (button press, toggle mark) sets while the widget walk runs.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    // Touches stop at this widget (even when fully transparent).
    bool raycastTarget = true;
    // Multiplied into `color` when drawn; owned by the Selectable that targets this graphic.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
};
