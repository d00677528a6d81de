// The root of a widget tree drawn over the 3D view. Its scaler maps the 1280x720 landscape
// reference layout to the real screen: the scale blends the width ratio and the height ratio
// (in log space) by `matchWidthOrHeight` (0 = match width, 1 = match height). The canvas
// covers the whole screen, Screen::width/scale by Screen::height/scale canvas units, with
// (0,0) at its bottom-left. Root canvases draw in `sortingOrder`, then in creation order; a
// canvas under another canvas is simply part of that tree.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The canvas rect in canvas units: (0, 0, Screen::width / scale, Screen::height / scale).
    Rect canvasRect() const;
    // No Canvas above this one: it is the root of its tree.
    bool isRootCanvas() const;
    // The root canvas above (or this one).
    Canvas* rootCanvas() const;

    // Enabled root canvases in draw order (back to front).
    static std::vector<Canvas*> RootCanvases();
    // Runs the layout pass (layout groups, widget visuals) of every canvas now; it also runs
    // before every pointer step and every draw.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
};
