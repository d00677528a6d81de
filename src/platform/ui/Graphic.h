// Base of every drawn widget (Image, Text): a colour, whether touches may hit it, and a tint
// that its Selectable (button press, toggle mark) sets while the widget walk runs.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/UiBehaviour.h"

class Canvas;
class RectTransform;

class Graphic : public UiBehaviour {
public:
    unsigned uiRoles() const override { return GraphicRole; }

    Color color = Color::white();
    // Touches stop at this widget (even when fully transparent).
    bool raycastTarget = true;
    // Multiplied into `color` when drawn; owned by the Selectable that targets this graphic.
    Color tint = Color::white();

    // What the draw walk makes of it, without a cast per widget.
    enum class Kind { Image, Text };
    virtual Kind graphicKind() const = 0;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
};
