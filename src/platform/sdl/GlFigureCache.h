// One buffer per jointed figure: all of a SkinnedMeshRenderer's part meshes in one vertex
// array, ordered by material slot, each vertex tagged with its part. The renderer then draws a
// figure with one call per material (and one in the shadow pass), moving each part with a
// palette of part matrices. Rebuilt when the parts or their meshes change; figures not drawn
// for a while are freed.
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
        std::vector<Range> ranges;
        std::vector<std::pair<uint64_t, uint64_t>> signature;  // per part: mesh id, version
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
