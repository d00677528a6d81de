// A triangle mesh as plain vertex arrays, shared by the renderers that draw it. Its version
// changes whenever the arrays are marked modified, so a GPU copy knows when to reload.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Mesh {
public:
    Mesh();

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // Second UV set for overlays (a jersey back); vertices outside [0, 1] show no overlay.
    std::vector<Vector2> uv2;
    // Per-vertex tint (crowd, stand colours); white when empty.
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    uint64_t id() const { return meshId; }
    uint64_t version() const { return meshVersion; }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Call after editing the arrays.
    void MarkModified() { ++meshVersion; }
    // Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
    // Appends `other` transformed by `m`, so many small parts draw as one mesh.
    void Append(const Mesh& other, const Matrix4x4& m);
    // Fills missing optional arrays so every array has one entry per vertex.
    void CompleteArrays();
    // Axis-aligned box of the vertices (min, max); both zero for an empty mesh.
    void Bounds(Vector3& min, Vector3& max) const;

private:
    uint64_t meshId;
    uint64_t meshVersion = 1;
};
