// A collider's shape placed in the world (scale and mirroring applied) and the two questions the
// queries ask of it: where a sphere moving along a line first touches it (radius 0: a ray), and
// whether a sphere overlaps it.
#pragma once

#include "platform/core/Math.h"

struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };

    struct Contact {
        float distance = 0;
        Vector3 point;
        Vector3 normal;
    };

    Kind kind = Kind::Sphere;
    Vector3 center;       // box and sphere
    Vector3 axis[3];      // box: orthonormal frame of its faces
    Vector3 halfExtents;  // box, along axis[0..2]
    Vector3 a, b;         // capsule: ends of its core segment
    float radius = 0;     // sphere and capsule

    // A sphere of `sweepRadius` leaving `origin` along unit `dir`: its first touch within
    // `maxDistance`. A shape the sphere already touches at the start is not met, so a cast from
    // inside a collider passes out of it.
    bool Sweep(Vector3 origin, Vector3 dir, float sweepRadius, float maxDistance,
               Contact& out) const;
    bool Overlaps(Vector3 point, float sphereRadius) const;
};
