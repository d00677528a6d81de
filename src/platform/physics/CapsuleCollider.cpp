/*
 * Builds the world capsule as a core segment plus a radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/WorldShape.h"

WorldShape CapsuleCollider::GetWorldShape() const {
    Frame f = WorldFrame();
    int k = Mathf::Clamp(direction, 0, 2);
    int i = (k + 1) % 3, j = (k + 2) % 3;
    WorldShape s;
    s.kind = WorldShape::Kind::Capsule;
    s.center = f.origin;
    s.radius = std::fabs(radius) * std::max(f.scale[i], f.scale[j]);
    // Both caps are part of the height: height 2 and radius 0.5 at scale 1 leave half = 0.5. A
    // height below the diameter leaves a sphere.
    float half = std::max(0.0f, std::fabs(height) * f.scale[k] * 0.5f - s.radius);
    s.a = f.origin - f.axis[k] * half;
    s.b = f.origin + f.axis[k] * half;
    return s;
}
