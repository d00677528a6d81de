// One mesh to draw this frame, as the renderer collects it from the scene: what, with which
// material, where, and the bounds that culling tests.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

class Material;
class Mesh;

struct GlDrawItem {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 model;
    int layer;
    bool castShadow, visible, receiveShadow;
    uint64_t id = 0;                   // the renderer's instance id; 0 for parts of a figure
    bool merged = false;               // drawn in the main pass through a merged batch this frame
    bool shadowMerged = false;         // drawn in the shadow pass through the merged casters
    Vector3 boundsMin{}, boundsMax{};  // world space
};
