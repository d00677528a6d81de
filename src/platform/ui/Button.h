// A tappable widget: onClick fires on release over the button when it is interactable.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Button : public Selectable {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};
