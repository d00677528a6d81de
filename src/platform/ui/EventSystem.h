// Routes touches to widgets, once a frame right after input is read: a press goes to the
// top-most raycast-target widget under it (later siblings and children are on top, as drawn;
// higher canvases first), then to the handler on it or above it (see PointerHandler). Moving
// more than `dragThreshold` pixels starts a drag on the first drag handler above the widget;
// when that is another object, the press is cancelled (no click). A release over the pressed
// handler is a click. It also keeps the selected widget (the text field being edited).
//
// Seam for backends: wantsTextInput() is true while a text field is focused (start the OS text
// input / on-screen keyboard then, stop it when false).
#pragma once

#include "platform/core/Math.h"

class GameObject;
class Graphic;
class Selectable;

class EventSystem {
public:
    static inline float dragThreshold = 10.0f;  // pixels

    // Is the pointer over a widget that takes touches? pointerId: a touch's fingerId this
    // frame, or -1 for the mouse (touch 0 when pressed).
    static bool IsPointerOverWidget(int pointerId = -1);
    // The same, for code written against the event system object.
    static EventSystem* current();
    bool IsPointerOverGameObject(int pointerId = -1) const {
        return IsPointerOverWidget(pointerId);
    }

    // The top-most raycast-target graphic at a screen point.
    static Graphic* RaycastWidget(Vector2 screenPoint);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
    static bool wantsTextInput();

    // Hooks the pointer step into the input phase (after Input); canvases call it.
    static void Install();
};
