// GPU copies of meshes (one vertex array per mesh, reloaded when the mesh's version changes).
// The upload is shared with the merged and per-figure buffers the renderer builds itself.
// Entries unused for a while are freed, so destroyed scenes do not keep their meshes on the GPU.
#pragma once

#include <cstdint>
#include <unordered_map>

class Mesh;

class GlMeshCache {
public:
    struct Entry {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };

    GlMeshCache() = default;
    // Frees every buffer; the GL context must still be current.
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds nothing; returns the entry to draw (indexCount 0 for an empty mesh).
    const Entry& Get(const Mesh& mesh, uint64_t frame);
    // Frees entries not used since `frame` - `age`.
    void Purge(uint64_t frame, uint64_t age);

    // Loads `mesh` into `entry`'s buffers (made on first use). `partIndex`, when given, holds one
    // value per vertex: which matrix of a figure's palette moves it (0 elsewhere).
    static void Upload(Entry& entry, const Mesh& mesh, const float* partIndex = nullptr);
    static void Free(Entry& entry);

private:
    std::unordered_map<uint64_t, Entry> entries;
};
