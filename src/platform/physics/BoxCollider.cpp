/*
 * Builds the oriented world box that queries test.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/WorldShape.h"

WorldShape BoxCollider::GetWorldShape() const {
    Frame f = WorldFrame();
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.center = f.origin;
    for (int k = 0; k < 3; ++k) {
        s.axis[k] = f.axis[k];
        // A negative size counts by its magnitude: size -2 at scale 3 gives half extent 3.
        s.halfExtents[k] = std::fabs(size[k]) * 0.5f * f.scale[k];
    }
    return s;
}
