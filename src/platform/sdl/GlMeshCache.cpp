/*
 * Packs a mesh's separate vertex arrays into one interleaved buffer plus an index buffer, and
 * keeps the result per mesh id. Get uploads again when the stored version differs from the mesh's
 * and stamps the entry with the caller's frame; Purge frees entries by that stamp. Upload and Free
 * work on whatever entry they are handed, so buffers held outside the map go through the same
 * code.
 */
#include "platform/sdl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/render/Mesh.h"

namespace {

constexpr int kFloats = 15;  // position 3, normal 3, uv 2, uv2 2, colour 4, part 1

}  // namespace

void GlMeshCache::Free(Entry& e) {
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.ebo) glDeleteBuffers(1, &e.ebo);
    // Clearing the names makes a second Free harmless and lets a later Upload create new ones.
    e = {};
}

void GlMeshCache::Upload(Entry& e, const Mesh& m, const float* partIndex) {
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ebo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
        const int sizes[] = {3, 3, 2, 2, 4, 1};
        size_t offset = 0;
        for (int i = 0; i < 6; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kFloats * sizeof(float),
                                  reinterpret_cast<void*>(offset * sizeof(float)));
            offset += sizes[i];
        }
    } else {
        // The vertex array remembers the attribute layout and the index buffer, but not the
        // GL_ARRAY_BUFFER binding, so that one is bound again before glBufferData.
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    size_t n = m.vertices.size();
    std::vector<float> data(n * kFloats);
    for (size_t i = 0; i < n; ++i) {
        float* d = &data[i * kFloats];
        Vector3 p = m.vertices[i];
        // Arrays shorter than the vertex list are filled with defaults per vertex; a given
        // `partIndex` must cover all n vertices.
        Vector3 nn = i < m.normals.size() ? m.normals[i] : Vector3::up();
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
        Vector2 uv2 = i < m.uv2.size() ? m.uv2[i] : Vector2{-1, -1};
        Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        float part = partIndex ? partIndex[i] : 0.0f;
        float v[kFloats] = {p.x,   p.y,   p.z, nn.x, nn.y, nn.z, uv.x, uv.y,
                            uv2.x, uv2.y, c.r, c.g,  c.b,  c.a,  part};
        std::copy(v, v + kFloats, d);
    }
    // Indices past the vertex arrays would read outside the buffer; drop those triangles.
    std::vector<uint32_t> indices;
    indices.reserve(m.triangles.size());
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3)
        if (m.triangles[i] < n && m.triangles[i + 1] < n && m.triangles[i + 2] < n)
            indices.insert(indices.end(), {m.triangles[i], m.triangles[i + 1], m.triangles[i + 2]});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    e.indexCount = static_cast<int>(indices.size());
    e.version = m.version();
}

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries)
        Free(e);
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh, uint64_t frame) {
    Entry& e = entries[mesh.id()];
    if (e.version != mesh.version()) Upload(e, mesh);
    e.lastUsed = frame;
    return e;
}

void GlMeshCache::Purge(uint64_t frame, uint64_t age) {
    for (auto it = entries.begin(); it != entries.end();) {
        // With an age of 600, an entry last used in frame 100 stays at frame 700 and goes at 701.
        if (it->second.lastUsed + age < frame) {
            Free(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}
