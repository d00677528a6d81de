// A sphere collider; under non-uniform scale its radius follows the largest axis.
#pragma once

#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    WorldShape GetWorldShape() const override;
};
