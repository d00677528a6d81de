// Clips the widgets below it to its rect, for drawing and for touches (scrolling lists).
#pragma once

#include "platform/core/Component.h"

class RectMask : public Component {};
