// Clips the widgets below it to its rect, for drawing and for touches (scrolling lists).
#pragma once

#include "platform/ui/UiBehaviour.h"

class RectMask : public UiBehaviour {
public:
    unsigned uiRoles() const override { return MaskRole; }
};
