/*
 * Merges objects that stand still into shared buffers, so that many of them draw in one call.
 * Update takes the frame's item list, tracks by id which objects have moved, and groups the still
 * ones by material, layer and shadow receiving; still casters form one more batch across
 * materials. Refresh rebuilds a batch's buffer when its member list changes, and SortIntoCells
 * orders the triangles so that a part of the buffer can be drawn or skipped by its bounds. Items
 * taken into a batch are flagged, and `live` lists the batches ready to draw.
 */
#include "platform/sdl/GlStaticBatches.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace {

// Frames a moved object must stay put before it merges again.
constexpr int kStillFrames = 30;

// Compares bytes with no tolerance, so the smallest change of a matrix counts as a move.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

// Cells: the middle of the ground, then sectors of heading around it.
constexpr int kSectors = 16;
constexpr float kMiddleRadius = 60;

// Height plays no part. Cell 0 is the middle, 1 to 16 are the sectors: (100, 0, 0) has heading 0,
// turn 0.5, and falls in cell 9. A heading of exactly PI gives turn 1 and sector 16, which the
// clamp brings back to 15.
int CellOf(Vector3 p) {
    if (p.x * p.x + p.z * p.z < kMiddleRadius * kMiddleRadius) return 0;
    float turn = (std::atan2(p.z, p.x) + Mathf::PI) / (2 * Mathf::PI);
    return 1 + std::clamp(static_cast<int>(turn * kSectors), 0, kSectors - 1);
}

// `merged` reordered cell by cell (each cell with its own copy of the vertices it uses).
Mesh SortIntoCells(const Mesh& merged, std::vector<GlStaticBatches::Cell>& cells) {
    std::vector<std::vector<uint32_t>> byCell(kSectors + 1);
    const auto& v = merged.vertices;
    for (size_t i = 0; i + 2 < merged.triangles.size(); i += 3) {
        const uint32_t* t = &merged.triangles[i];
        // The centroid decides, so a triangle stays whole in one cell and the bounds of
        // neighbouring cells may overlap.
        Vector3 c = (v[t[0]] + v[t[1]] + v[t[2]]) * (1.0f / 3);
        byCell[static_cast<size_t>(CellOf(c))].insert(byCell[static_cast<size_t>(CellOf(c))].end(),
                                                      t, t + 3);
    }
    Mesh out;
    cells.clear();
    std::vector<int64_t> remap(v.size(), -1);
    for (const auto& tris : byCell) {
        if (tris.empty()) continue;
        // The map starts afresh for the next cell: a vertex used by two cells is copied into both,
        // and a cell's bounds cover the whole of its triangles.
        std::fill(remap.begin(), remap.end(), -1);
        GlStaticBatches::Cell cell;
        cell.first = static_cast<int>(out.triangles.size());
        // Starts from a real vertex; starting at zero would stretch the box to the world origin.
        cell.boundsMin = cell.boundsMax = v[tris[0]];
        for (uint32_t i : tris) {
            if (remap[i] < 0) {
                remap[i] = static_cast<int64_t>(out.vertices.size());
                out.vertices.push_back(v[i]);
                out.normals.push_back(merged.normals[i]);
                out.uv.push_back(merged.uv[i]);
                out.uv2.push_back(merged.uv2[i]);
                out.colors.push_back(merged.colors[i]);
                Vector3 p = v[i];
                cell.boundsMin = {std::min(cell.boundsMin.x, p.x), std::min(cell.boundsMin.y, p.y),
                                  std::min(cell.boundsMin.z, p.z)};
                cell.boundsMax = {std::max(cell.boundsMax.x, p.x), std::max(cell.boundsMax.y, p.y),
                                  std::max(cell.boundsMax.z, p.z)};
            }
            out.triangles.push_back(static_cast<uint32_t>(remap[i]));
        }
        cell.count = static_cast<int>(tris.size());
        cells.push_back(cell);
    }
    out.MarkModified();
    return out;
}

}  // namespace

GlStaticBatches::~GlStaticBatches() {
    for (auto& [key, b] : batches)
        GlMeshCache::Free(b.gpu);
    GlMeshCache::Free(casterBatch.gpu);
}

// True when the batch has a buffer to draw. `members` must not be empty, and the items' bounds
// must already be set, as the batch bounds are their union.
bool GlStaticBatches::Refresh(Batch& batch, const std::vector<size_t>& members,
                              const std::vector<GlDrawItem>& items) {
    std::vector<std::pair<uint64_t, uint64_t>> list;
    list.reserve(members.size());
    // The matrix is not part of the list. It need not be: a moved object leaves its group in
    // Update for a while, which changes the list when it goes and again when it returns.
    for (size_t i : members)
        list.emplace_back(items[i].id, items[i].mesh->version());
    if (list == batch.members && batch.gpu.indexCount) return true;
    Mesh merged;
    for (size_t i : members)
        merged.Append(*items[i].mesh, items[i].model);
    // SortIntoCells reads a normal, both uvs and a colour for each vertex it copies, so these
    // arrays must have full length by now.
    merged.CompleteArrays();
    if (merged.triangles.empty()) {
        GlMeshCache::Free(batch.gpu);
        batch.members.clear();
        batch.cells.clear();
        return false;
    }
    GlMeshCache::Upload(batch.gpu, SortIntoCells(merged, batch.cells));
    ++batch.built;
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

// Clears `live` first, because its pointers lead into `batches`, where entries may be erased
// below. Pointers from an earlier call are therefore not to be kept.
void GlStaticBatches::Update(std::vector<GlDrawItem>& items) {
    live.clear();
    for (auto& [id, t] : tracks)
        t.seen = false;
    std::map<Key, std::vector<size_t>> groups;
    std::vector<size_t> casters;
    for (size_t i = 0; i < items.size(); ++i) {
        GlDrawItem& it = items[i];
        it.merged = it.shadowMerged = false;
        // Without an id an object cannot be followed from frame to frame, so it stays unmerged.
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
            // A new matrix, another mesh or a new mesh version restarts the wait. An object last
            // changed in frame 100 counts 1 in frame 101 and reaches 30 in frame 130, where it
            // merges again.
            t.still = false;
            t.stillFor = 0;
        } else if (!t.still && ++t.stillFor >= kStillFrames) {
            t.still = true;
        }
        if (!t.still) continue;
        // Visibility is not asked here, so an object that is not drawn itself can still cast a
        // shadow.
        if (it.castShadow) casters.push_back(i);
        // Transparent surfaces are left out because blending depends on the draw order between
        // objects, which a merged buffer would fix.
        if (it.visible && it.material->shader != ShaderKind::Transparent)
            groups[{it.material, it.layer, it.receiveShadow}].push_back(i);
    }
    // Forgets objects absent from this frame's list; one that comes back is tracked as new.
    for (auto it = tracks.begin(); it != tracks.end();)
        it = it->second.seen ? std::next(it) : tracks.erase(it);

    // Drops batches whose group is gone or down to one object, where merging saves no draw call.
    // This also empties the map when merging is switched off.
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
        // With no triangles to draw, the members keep `merged` false and the batch stays out of
        // `live`.
        if (!Refresh(b, members, items)) continue;
        for (size_t i : members)
            items[i].merged = true;
        live.push_back(&b);
    }
    // Casters can merge across materials because the depth pass reads positions and no colours or
    // textures.
    if (casters.size() >= 2 && Refresh(casterBatch, casters, items)) {
        for (size_t i : casters)
            items[i].shadowMerged = true;
    } else {
        GlMeshCache::Free(casterBatch.gpu);
        // An empty member list makes the next Refresh build the batch again.
        casterBatch.members.clear();
        casterBatch.cells.clear();
    }
}
