// Slider: value from the pointer's place along the slide area; fill and handle follow it.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

float Slider::value() const {
    // The limits are public and may change after current was stored, so reading clamps again. They
    // are sorted first because std::clamp needs its low bound first: a slider set up from 10 to 0
    // still reads within 0 to 10.
    return std::clamp(current, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN and infinities become the lower limit; a NaN would pass through std::clamp and never
    // equal current.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value skips both the redraw and the event, so a listener that sets the same
    // value again does not loop.
    if (v == current) return;
    current = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(current);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, current);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::Lerp(minValue, maxValue, n));
}

void Slider::ForgetPart(const Object* part) {
    Selectable::ForgetPart(part);
    if (fillRect == part) fillRect = nullptr;
    if (handleRect == part) handleRect = nullptr;
}

void Slider::SetFromPointer(Vector2 screen) {
    // The handle's parent is measured, not the handle itself, because the handle moves with the
    // value.
    RectTransform* area = handleRect ? handleRect->parentRect()
                          : fillRect ? fillRect->parentRect()
                                     : GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->GetScreenRect();
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    // With an area starting at x = 100 and 300 wide, a pointer at x = 250 gives 0.5. An area with
    // no size gives 0 before any reversal.
    float n = vertical ? (r.height > 0 ? (screen.y - r.y) / r.height : 0.0f)
                       : (r.width > 0 ? (screen.x - r.x) / r.width : 0.0f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        n = 1.0f - n;
    // Clamping holds the value at a limit when a drag runs past the end.
    SetNormalizedValue(Mathf::Clamp01(n));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::UpdateVisuals() {
    Selectable::UpdateVisuals();
    float n = normalizedValue();
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (fillRect) {
        // Both anchors are reset first, so a changed direction leaves no old edge behind. At n =
        // 0.25, LeftToRight ends the fill at 0.25 and RightToLeft starts it at 0.75.
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {1, 1};
        if (reversed)
            setAxis(fillRect->anchorMin, 1.0f - n);
        else
            setAxis(fillRect->anchorMax, n);
    }
    if (handleRect) {
        float at = reversed ? 1.0f - n : n;
        Vector2 lo = handleRect->anchorMin, hi = handleRect->anchorMax;
        setAxis(lo, at);
        setAxis(hi, at);
        // The handle's anchors meet along the slide axis and span the whole area across it.
        if (axis == 0)
            lo.y = 0, hi.y = 1;
        else
            lo.x = 0, hi.x = 1;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}
