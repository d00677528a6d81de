// One buffer per jointed figure: all of a SkinnedMeshRenderer's part meshes in one vertex
// array, ordered by material slot, each vertex tagged with its part. The renderer then draws a
// figure with one call per material, moving each part with a palette of part matrices. The
// shadow pass draws a second buffer of the parts' coarser shadow meshes (the meshes where a
// part has none) in one call. Rebuilt when the parts or their meshes change; figures not
// drawn for a while are freed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/GlMeshCache.h"

class SkinnedMeshRenderer;

class GlFigureCache {
public:
    struct Range {
        int materialIndex = 0;
        int first = 0, count = 0;  // in indices
    };
    struct Figure {
        GlMeshCache::Entry gpu;
        GlMeshCache::Entry shadow;  // positions and part tags of the shadow meshes
        std::vector<Range> ranges;
        // Per part: mesh id and version, then the shadow mesh's.
        std::vector<std::pair<uint64_t, uint64_t>> signature;
        std::vector<int> materialIndices;
        uint64_t lastUsed = 0;
    };

    GlFigureCache() = default;
    ~GlFigureCache();
    GlFigureCache(const GlFigureCache&) = delete;
    GlFigureCache& operator=(const GlFigureCache&) = delete;

    // The figure's buffer, or null when it has more parts than the palette holds (or none).
    const Figure* Get(const SkinnedMeshRenderer& renderer, uint64_t frame);
    void Purge(uint64_t frame, uint64_t age);

private:
    std::unordered_map<uint64_t, Figure> figures;
};
