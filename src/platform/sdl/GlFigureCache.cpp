/*
 * Get turns a figure's parts into a key, merges and uploads their meshes the first time that key
 * appears, and afterwards only stamps the entry with the frame. Purge drops entries by that stamp,
 * so Get has to be called in the frames a figure is drawn. A returned pointer holds until its
 * entry is purged or the cache destroyed, as map entries do not move.
 */
#include "platform/sdl/GlFigureCache.h"

#include <algorithm>
#include <numeric>

#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/sdl/GlShaders.h"

GlFigureCache::~GlFigureCache() {
    for (auto& [id, f] : figures) {
        GlMeshCache::Free(f.gpu);
        GlMeshCache::Free(f.shadow);
    }
}

const GlFigureCache::Figure* GlFigureCache::Get(const SkinnedMeshRenderer& r, uint64_t frame) {
    const auto& parts = r.parts();
    if (parts.empty() || parts.size() > static_cast<size_t>(GlShaders::maxFigureParts))
        return nullptr;
    // Bones and offsets stay out of the key, so figures that differ only in those share an entry.
    Make make;
    make.reserve(parts.size());
    for (const auto& p : parts)
        make.push_back({p.mesh ? p.mesh->id() : 0, p.mesh ? p.mesh->version() : 0,
                        p.shadowMesh ? p.shadowMesh->id() : 0,
                        p.shadowMesh ? p.shadowMesh->version() : 0,
                        static_cast<uint64_t>(static_cast<uint32_t>(p.materialIndex))});
    auto [it, made] = figures.try_emplace(std::move(make));
    Figure& f = it->second;
    f.lastUsed = frame;
    // An entry without indices is a make that had nothing to draw, remembered from an earlier
    // call.
    if (!made) return f.gpu.indexCount ? &f : nullptr;

    std::vector<size_t> order(parts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorting brings equal slots together so that each becomes one range. Only the order is
    // sorted: vertices are tagged with the index in parts(), so a palette follows that list.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return parts[a].materialIndex < parts[b].materialIndex;
    });
    Mesh merged, shadow;
    std::vector<float> partOf, shadowPartOf;
    f.ranges.clear();
    for (size_t i : order) {
        if (!parts[i].mesh) continue;
        size_t before = merged.triangles.size();
        merged.Append(*parts[i].mesh, Matrix4x4{});
        // resize fills only the vertices just appended, leaving the tags of earlier parts as they
        // are.
        partOf.resize(merged.vertices.size(), static_cast<float>(i));
        shadow.Append(parts[i].shadowMesh ? *parts[i].shadowMesh : *parts[i].mesh, Matrix4x4{});
        shadowPartOf.resize(shadow.vertices.size(), static_cast<float>(i));
        int added = static_cast<int>(merged.triangles.size() - before);
        if (!added) continue;
        // Three parts of 36 indices in slots 0, 1, 0 are merged as parts 0, 2, 1 and give two
        // ranges: slot 0 from 0 with 72, slot 1 from 72 with 36.
        if (f.ranges.empty() || f.ranges.back().materialIndex != parts[i].materialIndex)
            f.ranges.push_back({parts[i].materialIndex, static_cast<int>(before), 0});
        f.ranges.back().count += added;
    }
    if (merged.triangles.empty()) return nullptr;  // kept empty, so it is not remade
    GlMeshCache::Upload(f.gpu, merged, partOf.data());
    GlMeshCache::Upload(f.shadow, shadow, shadowPartOf.data());
    return &f;
}

void GlFigureCache::Purge(uint64_t frame, uint64_t age) {
    for (auto it = figures.begin(); it != figures.end();) {
        // Adding the age avoids an unsigned subtraction that could wrap. With an age of 60, an
        // entry last used in frame 100 survives frame 160 and goes at 161.
        if (it->second.lastUsed + age < frame) {
            GlMeshCache::Free(it->second.gpu);
            GlMeshCache::Free(it->second.shadow);
            it = figures.erase(it);
        } else {
            ++it;
        }
    }
}
