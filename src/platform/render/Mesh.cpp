/*
 * Gives each constructed mesh its id and does the work on its arrays: normals, filling, merging
 * and bounds. RecalculateNormals and Append mark the mesh modified themselves; CompleteArrays does
 * not, so a caller that uses it alone must do so.
 */
#include "platform/render/Mesh.h"

#include <atomic>

namespace {
// Atomic, so meshes constructed on different threads still get different ids.
std::atomic<uint64_t> nextMeshId{1};
}

Mesh::Mesh() : meshId(nextMeshId++) {}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The cross product is left unnormalized: its length is twice the triangle's area, which
        // gives large faces more weight in the sum.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals)
        n = n.normalized();
    MarkModified();
}

// An array that is too long is cut to the vertex count, and one that is too short keeps its
// entries and gets defaults only at the end.
void Mesh::CompleteArrays() {
    size_t n = vertices.size();
    if (normals.size() != n) normals.resize(n, Vector3::up());
    if (uv.size() != n) uv.resize(n, Vector2{});
    if (uv2.size() != n) uv2.resize(n, Vector2{-1, -1});
    if (colors.size() != n) colors.resize(n, Color::white());
}

void Mesh::Append(const Mesh& other, const Matrix4x4& m) {
    // The arrays must be level before the loop pushes one entry to each, or the new normals and
    // colours would belong to the wrong vertices.
    CompleteArrays();
    uint32_t base = static_cast<uint32_t>(vertices.size());
    // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
    Matrix4x4 inv = m.Inverse();
    for (size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(m.MultiplyPoint(other.vertices[i]));
        Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3::up();
        // Reading inv with row and column swapped applies the transpose. With scale (2, 1, 1) a
        // normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        Vector3 tn{inv(0, 0) * n.x + inv(1, 0) * n.y + inv(2, 0) * n.z,
                   inv(0, 1) * n.x + inv(1, 1) * n.y + inv(2, 1) * n.z,
                   inv(0, 2) * n.x + inv(1, 2) * n.y + inv(2, 2) * n.z};
        normals.push_back(tn.normalized());
        uv.push_back(i < other.uv.size() ? other.uv[i] : Vector2{});
        uv2.push_back(i < other.uv2.size() ? other.uv2[i] : Vector2{-1, -1});
        colors.push_back(i < other.colors.size() ? other.colors[i] : Color::white());
    }
    // A mirroring transform turns the faces inside out; swap the winding back.
    float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(2, 1) * m(1, 2)) -
                m(0, 1) * (m(1, 0) * m(2, 2) - m(2, 0) * m(1, 2)) +
                m(0, 2) * (m(1, 0) * m(2, 1) - m(2, 0) * m(1, 1));
    const size_t n = other.vertices.size();
    for (size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
        // An index past the part's own vertices would land on another part's.
        if (other.triangles[i] >= n || other.triangles[i + 1] >= n || other.triangles[i + 2] >= n)
            continue;
        // With 4 vertices already here, the part's index 2 becomes 6.
        triangles.push_back(base + other.triangles[i]);
        if (det < 0) {
            triangles.push_back(base + other.triangles[i + 2]);
            triangles.push_back(base + other.triangles[i + 1]);
        } else {
            triangles.push_back(base + other.triangles[i + 1]);
            triangles.push_back(base + other.triangles[i + 2]);
        }
    }
    MarkModified();
}

void Mesh::Bounds(Vector3& min, Vector3& max) const {
    if (vertices.empty()) {
        min = max = Vector3{};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    min = max = vertices[0];
    for (const auto& v : vertices) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
}
