// Meshes made from numbers: the primitives (box, sphere, cylinder, capsule, plane, torus), the
// round ground, stand tiers and crowd quads. Faces are wound so that the cross product of their
// first two edges points out of the surface; headings on the ground follow the match
// convention (a heading h points along (cos h, 0, sin h)).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

class Mesh;

// One sector of terraced seating around the ground centre.
struct StandSpec {
    float innerRadius = 105;  // front wall of the stand
    float baseHeight = 2.5f;  // front wall height under the first tier
    int tiers = 16;
    float tierDepth = 0.9f;
    float tierRise = 0.5f;
    float startHeading = 0;  // degrees
    float endHeading = 90;
    float segmentDegrees = 2;
    Color seatColor{0.55f, 0.55f, 0.6f};
    Color riserColor{0.75f, 0.75f, 0.72f};
    Color wallColor{0.35f, 0.36f, 0.4f};
};

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Quad, Plane };

class ProceduralMesh {
public:
    // Unit primitives, one shared mesh each (cube 1 m, sphere and cylinder 1 m across,
    // cylinder and capsule 2 m / 1 m high as noted below, quad 1 m facing -z, plane 10 m).
    static std::shared_ptr<Mesh> Shared(PrimitiveType type);

    static std::shared_ptr<Mesh> Box(Vector3 size);
    static std::shared_ptr<Mesh> Sphere(float radius, int longitudes = 24, int latitudes = 16);
    // Along y, centred: from -height/2 to +height/2.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    // Along y, centred, total height (caps included) at least 2 x radius.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16);
    // In x/z at y = 0, facing +y; uv spans 0..1.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int xSegments = 1,
                                       int zSegments = 1);
    // A quad in x/y facing -z (towards a camera looking along +z); uv spans 0..1.
    static std::shared_ptr<Mesh> Quad(float width, float height);
    // The round ground: a disc at y = 0 facing +y whose uv is the ground position in metres.
    static std::shared_ptr<Mesh> Disc(float radius, int segments = 96);
    // A ring lying flat at y = 0 (boundary rope), tube around the circle of `radius`.
    static std::shared_ptr<Mesh> Torus(float radius, float tubeRadius, int segments = 128,
                                       int sides = 6);
    static std::shared_ptr<Mesh> StandTiers(const StandSpec& stand);
    // Seated spectators on the tiers of `stand`: a body quad and a head quad each, facing the
    // centre, coloured per vertex. `fill` (0..1) is the share of seats taken; the same seed
    // gives the same crowd.
    static std::shared_ptr<Mesh> CrowdQuads(const StandSpec& stand, float fill, uint32_t seed,
                                            float seatSpacing = 0.7f);
};
