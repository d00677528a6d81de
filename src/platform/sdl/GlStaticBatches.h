// Still meshes merged into a few buffers: the ground's many boards, stands, roofs and lines
// share a handful of materials, and each draw costs the driver far more than its triangles.
// Every frame the renderer hands over what it collected; objects that have not moved (or that
// are new, since most of a scene is built once and stays) are grouped by material, layer and
// shadow flags, and each group of two or more draws as one merged mesh. The same still objects
// that cast shadows merge into one caster mesh for the shadow pass. A group is rebuilt when
// its members change; an object that moves leaves its group and comes back after it has been
// still for a while, so a moving object never rebuilds a group every frame. Each merged mesh
// is sorted into cells (the middle of the ground and sectors around it), so a camera skips the
// stands behind it. Only the render path sees any of this: the scene's objects stay as they
// are.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/GlDrawItem.h"
#include "platform/sdl/GlMeshCache.h"

class GlStaticBatches {
public:
    // A run of the batch's indices whose triangles lie in one cell of the ground.
    struct Cell {
        int first = 0, count = 0;
        Vector3 boundsMin{}, boundsMax{};
    };
    struct Batch {
        const Material* material = nullptr;
        int layer = 0;
        bool receiveShadow = true;
        GlMeshCache::Entry gpu;
        Vector3 boundsMin{}, boundsMax{};
        std::vector<Cell> cells;                             // in order of the index buffer
        std::vector<std::pair<uint64_t, uint64_t>> members;  // (renderer id, mesh version)
        uint64_t built = 0;  // counts rebuilds, so a cache of what it drew knows it is stale
    };

    GlStaticBatches() = default;
    // Frees the buffers; the GL context must still be current.
    ~GlStaticBatches();
    GlStaticBatches(const GlStaticBatches&) = delete;
    GlStaticBatches& operator=(const GlStaticBatches&) = delete;

    // Off: every object draws on its own (to compare the two).
    void SetEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

    // Marks the items that draw through a batch this frame and brings the batches up to date.
    void Update(std::vector<GlDrawItem>& items);
    // The batches for the main passes this frame.
    const std::vector<const Batch*>& opaque() const { return live; }
    // The merged shadow casters, or null when there are none.
    const Batch* casters() const { return casterBatch.gpu.indexCount ? &casterBatch : nullptr; }

private:
    using Key = std::tuple<const Material*, int, bool>;
    struct Track {
        Matrix4x4 model;
        uint64_t meshId = 0, meshVersion = 0;
        int stillFor = 0;
        bool still = true;
        bool seen = false;
    };
    bool Refresh(Batch& batch, const std::vector<size_t>& members,
                 const std::vector<GlDrawItem>& items);

    bool enabled = true;
    std::unordered_map<uint64_t, Track> tracks;
    std::map<Key, Batch> batches;
    Batch casterBatch;
    std::vector<const Batch*> live;
};
