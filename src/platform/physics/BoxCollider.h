// An oriented box collider: `size` in local units around `center`.
#pragma once

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();

    WorldShape GetWorldShape() const override;
};
