// Base of the interactive widgets (Button, Toggle, Slider, Dropdown, InputField): the
// interactable switch, the tint of its target graphic (normal, pressed, disabled) and being the
// selected widget of the EventSystem.
#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiBehaviour.h"

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public UiBehaviour, public PointerHandler {
public:
    Selectable();
    ~Selectable() override;
    unsigned uiRoles() const override { return SelectableRole; }

    bool interactable = true;
    // The graphic tinted by state; null: the Graphic on this object.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;
    bool tintOnPress = true;

    // Its own switch and every CanvasGroup above it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed; }
    Graphic* target() const;

    // Called by the widget walk each frame before the tree is laid out or drawn: tints the
    // target graphic; widgets extend it to place their parts.
    virtual void UpdateVisuals();
    // Selection by the EventSystem (press on it / press elsewhere).
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDisable() override;

protected:
    // A part this widget points to (target graphic, check mark, fill, label...) is being
    // destroyed: drop the pointer, so nothing reads the freed part. Widgets with more parts
    // extend it.
    virtual void ForgetPart(const Object* part);
    bool pressed = false;

private:
    static void PartDestroyed(Object* part);
};
