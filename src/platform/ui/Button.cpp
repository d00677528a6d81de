// Button: a click while interactable fires onClick.
#include "platform/ui/Button.h"

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}
