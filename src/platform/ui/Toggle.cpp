// Toggle: flips on click, keeps its group consistent, shows its mark while on.
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

ToggleGroup* Toggle::group() const {
    return groupRef.get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = groupRef.get()) old->Unregister(this);
    groupRef = g;
    if (g) {
        g->Register(this);
        if (on) g->NotifyOn(this, false);
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = groupRef.get();
    // In a group that must keep one on, the one that is on cannot be switched off directly.
    if (!value && on && g && !g->allowSwitchOff && g->isActiveAndEnabled()) {
        bool another = false;
        for (Toggle* t : g->ActiveToggles())
            another = another || t != this;
        if (!another) return;
    }
    if (on == value) return;
    on = value;
    if (on && g) g->NotifyOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::UpdateVisuals() {
    Selectable::UpdateVisuals();
    if (graphic) graphic->tint = on ? Color::white() : Color::clear();
}

void Toggle::ForgetPart(const Object* part) {
    Selectable::ForgetPart(part);
    if (graphic == part) graphic = nullptr;
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = groupRef.get()) g->Unregister(this);
}
