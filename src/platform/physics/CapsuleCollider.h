// A capsule collider: `height` end to end (caps included) along local axis `direction`
// (0 x, 1 y, 2 z); its radius follows the larger of the two other axes' scales.
#pragma once

#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    WorldShape GetWorldShape() const override;
};
