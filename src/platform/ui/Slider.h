// A value between minValue and maxValue picked by pressing or dragging along the slider. The
// fill rect's anchors and the handle's anchors follow the value. The value is taken from the
// pointer's place in the handle's parent rect (else the fill's parent, else the slider).
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float value() const;
    void SetValue(float v);  // clamped (and rounded for whole numbers); notifies on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void UpdateVisuals() override;

protected:
    void ForgetPart(const Object* part) override;

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screen);
    float current = 0.0f;
};
