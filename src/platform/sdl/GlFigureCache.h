// One buffer per jointed figure: all of a SkinnedMeshRenderer's part meshes in one vertex
// array, ordered by material slot, each vertex tagged with its part. The renderer then draws a
// figure with one call per material, moving each part with a palette of part matrices. The
// shadow pass draws a second buffer of the parts' coarser shadow meshes (the meshes where a
// part has none) in one call. Figures made of the same meshes in the same slots (every player
// of a role) share their buffers; a figure whose parts or meshes change gets the buffers of
// its new make, and buffers no figure has drawn for a while are freed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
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
    // A figure's make: per part its mesh's id and version, its shadow mesh's, and its slot.
    using Make = std::vector<std::array<uint64_t, 5>>;
    std::map<Make, Figure> figures;
};
