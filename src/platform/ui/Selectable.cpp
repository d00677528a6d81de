// Selectable: interactable state through the CanvasGroups above, press tint.
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = transform; t; t = t->parent()) {
        auto* g = t->gameObject->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

Graphic* Selectable::target() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Selectable::UpdateVisuals() {
    Graphic* g = target();
    if (!g) return;
    if (!tintOnPress)
        g->tint = Color::white();
    else if (!IsInteractable())
        g->tint = colors.disabledColor;
    else
        g->tint = pressed ? colors.pressedColor : colors.normalColor;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Selectable::OnDisable() {
    pressed = false;
}
