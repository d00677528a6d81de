// Selectable: interactable state through the CanvasGroups above, press tint.
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace {
// Every Selectable that exists, so a destroyed part can be let go of by whoever points to it
// (parts are plain pointers, and need not sit under their widget).
struct Widgets {
    std::vector<Selectable*> all;
    static inline bool alive = false;  // false once destroyed at exit
    Widgets() { alive = true; }
    ~Widgets() { alive = false; }
};
Widgets& AllWidgets() {
    static Widgets widgets;
    return widgets;
}
}  // namespace

Selectable::Selectable() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::Get().AddDestroyListener(PartDestroyed);
    }
    AllWidgets().all.push_back(this);
}

Selectable::~Selectable() {
    if (Widgets::alive) std::erase(AllWidgets().all, this);
}

void Selectable::PartDestroyed(Object* part) {
    if (!dynamic_cast<UiBehaviour*>(part)) return;
    for (Selectable* s : AllWidgets().all)
        s->ForgetPart(part);
}

void Selectable::ForgetPart(const Object* part) {
    if (targetGraphic == part) targetGraphic = nullptr;
}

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
