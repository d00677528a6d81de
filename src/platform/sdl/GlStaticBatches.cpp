#include "platform/sdl/GlStaticBatches.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace {

// Frames a moved object must stay put before it merges again.
constexpr int kStillFrames = 30;

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

}  // namespace

GlStaticBatches::~GlStaticBatches() {
    for (auto& [key, b] : batches)
        GlMeshCache::Free(b.gpu);
    GlMeshCache::Free(casterBatch.gpu);
}

bool GlStaticBatches::Refresh(Batch& batch, const std::vector<size_t>& members,
                              const std::vector<GlDrawItem>& items) {
    std::vector<std::pair<uint64_t, uint64_t>> list;
    list.reserve(members.size());
    for (size_t i : members)
        list.emplace_back(items[i].id, items[i].mesh->version());
    if (list == batch.members && batch.gpu.indexCount) return true;
    Mesh merged;
    for (size_t i : members)
        merged.Append(*items[i].mesh, items[i].model);
    if (merged.triangles.empty()) {
        GlMeshCache::Free(batch.gpu);
        batch.members.clear();
        return false;
    }
    GlMeshCache::Upload(batch.gpu, merged);
    batch.members = std::move(list);
    batch.boundsMin = items[members[0]].boundsMin;
    batch.boundsMax = items[members[0]].boundsMax;
    for (size_t i : members) {
        const auto& it = items[i];
        batch.boundsMin = {std::min(batch.boundsMin.x, it.boundsMin.x),
                           std::min(batch.boundsMin.y, it.boundsMin.y),
                           std::min(batch.boundsMin.z, it.boundsMin.z)};
        batch.boundsMax = {std::max(batch.boundsMax.x, it.boundsMax.x),
                           std::max(batch.boundsMax.y, it.boundsMax.y),
                           std::max(batch.boundsMax.z, it.boundsMax.z)};
    }
    return true;
}

void GlStaticBatches::Update(std::vector<GlDrawItem>& items) {
    live.clear();
    for (auto& [id, t] : tracks)
        t.seen = false;
    std::map<Key, std::vector<size_t>> groups;
    std::vector<size_t> casters;
    for (size_t i = 0; i < items.size(); ++i) {
        GlDrawItem& it = items[i];
        it.merged = it.shadowMerged = false;
        if (!enabled || !it.id) continue;
        auto [pos, fresh] = tracks.try_emplace(it.id);
        Track& t = pos->second;
        if (!fresh && t.seen) continue;  // the same renderer twice: leave it alone
        t.seen = true;
        if (fresh) {
            t.model = it.model;
            t.meshId = it.mesh->id();
            t.meshVersion = it.mesh->version();
        } else if (!SameMatrix(t.model, it.model) || t.meshId != it.mesh->id() ||
                   t.meshVersion != it.mesh->version()) {
            t.model = it.model;
            t.meshId = it.mesh->id();
            t.meshVersion = it.mesh->version();
            t.still = false;
            t.stillFor = 0;
        } else if (!t.still && ++t.stillFor >= kStillFrames) {
            t.still = true;
        }
        if (!t.still) continue;
        if (it.castShadow) casters.push_back(i);
        if (it.visible && it.material->shader != ShaderKind::Transparent)
            groups[{it.material, it.layer, it.receiveShadow}].push_back(i);
    }
    for (auto it = tracks.begin(); it != tracks.end();)
        it = it->second.seen ? std::next(it) : tracks.erase(it);

    for (auto it = batches.begin(); it != batches.end();) {
        auto g = groups.find(it->first);
        if (g == groups.end() || g->second.size() < 2) {
            GlMeshCache::Free(it->second.gpu);
            it = batches.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, members] : groups) {
        if (members.size() < 2) continue;
        Batch& b = batches[key];
        b.material = std::get<0>(key);
        b.layer = std::get<1>(key);
        b.receiveShadow = std::get<2>(key);
        if (!Refresh(b, members, items)) continue;
        for (size_t i : members)
            items[i].merged = true;
        live.push_back(&b);
    }
    if (casters.size() >= 2 && Refresh(casterBatch, casters, items)) {
        for (size_t i : casters)
            items[i].shadowMerged = true;
    } else {
        GlMeshCache::Free(casterBatch.gpu);
        casterBatch.members.clear();
    }
}
