// A picture laid on the ground (or any surface below it): a quad of `size` (width, height)
// centred on the object, perpendicular to its +z, which should point into the surface. The
// renderer draws it just above the surface with its material, blended.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Material;

class DecalProjector : public Component {
public:
    std::shared_ptr<Material> material;
    Vector3 size{1, 1, 1};
    // 0 .. 1: how strongly the decal shows.
    float fadeFactor = 1;
};
