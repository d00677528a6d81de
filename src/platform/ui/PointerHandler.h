// What a component implements to receive touches from the EventSystem. A touch goes to the
// top-most widget under it that is a raycast target; the handler is the first component on
// that widget or above it that wants the event (WantsPointer for down/up/click, WantsDrag for
// drags, so a list can scroll while its items take taps).
//
//   class SwipeArea : public Component, public PointerHandler {
//       void OnBeginDrag(const PointerEvent& e) override { ... }
//       bool WantsDrag() const override { return true; }
//   };
#pragma once

#include "platform/core/Math.h"

struct PointerEvent {
    int pointerId = 0;      // the touch's fingerId (the mouse is pointer 0)
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool WantsPointer() const { return true; }
    virtual bool WantsDrag() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Press and release on the same handler, with no drag taken by another one in between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};
