/*
 * Builds the world sphere that queries test.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/WorldShape.h"

WorldShape SphereCollider::GetWorldShape() const {
    Frame f = WorldFrame();
    WorldShape s;
    s.kind = WorldShape::Kind::Sphere;
    s.center = f.origin;
    // Radius 0.5 under scales 1, 2, 3 gives 1.5; a negative radius counts by its magnitude.
    s.radius = std::fabs(radius) * std::max({f.scale.x, f.scale.y, f.scale.z});
    return s;
}
