// Base of the widget components the widget walk looks for, so it can sort a widget's
// components with one cast each instead of one per kind.
#pragma once

#include "platform/core/Component.h"

class UiBehaviour : public Component {
public:
    enum Role : unsigned {
        RectRole = 1u << 0,
        GraphicRole = 1u << 1,
        GroupRole = 1u << 2,
        LayoutRole = 1u << 3,
        MaskRole = 1u << 4,
        SelectableRole = 1u << 5,
    };
    virtual unsigned uiRoles() const = 0;
};
