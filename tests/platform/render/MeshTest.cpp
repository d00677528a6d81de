// The procedural meshes keep the winding rule the renderer culls by (each face's first two
// edges cross to its outward normal), stay in range, and the ground disc's uv is metres.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/ProceduralMesh.h"

namespace {

// Fraction of the non-degenerate triangles whose face normal agrees with their vertex normals.
float OutwardShare(const Mesh& m) {
    int good = 0, total = 0;
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        Vector3 n = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (n.sqrMagnitude() < 1e-14f) continue;
        ++total;
        if (Vector3::Dot(n, m.normals[a] + m.normals[b] + m.normals[c]) > 0) ++good;
    }
    return total ? static_cast<float>(good) / total : 0.0f;
}

bool InRange(const Mesh& m) {
    for (uint32_t i : m.triangles)
        if (i >= m.vertices.size()) return false;
    return m.normals.size() == m.vertices.size() && m.uv.size() == m.vertices.size() &&
           m.triangles.size() % 3 == 0 && !m.triangles.empty();
}

struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
};

TEST(MeshTest, PrimitivesFaceOutwards) {
    StandSpec stand;
    stand.tiers = 3;
    stand.endHeading = 20;
    const Case cases[] = {
        {"box",
         [] {
             return ProceduralMesh::Box({1, 2, 3});
         }},
        {"sphere", [] { return ProceduralMesh::Sphere(0.5f); }},
        {"cylinder", [] { return ProceduralMesh::Cylinder(0.3f, 2); }},
        {"capsule", [] { return ProceduralMesh::Capsule(0.2f, 1); }},
        {"plane", [] { return ProceduralMesh::Plane(3, 24, 2, 12); }},
        {"quad", [] { return ProceduralMesh::Quad(1, 1); }},
        {"disc", [] { return ProceduralMesh::Disc(100, 32); }},
        {"torus", [] { return ProceduralMesh::Torus(90, 0.1f); }},
        {"stand", [&] { return ProceduralMesh::StandTiers(stand); }},
        {"crowd", [&] { return ProceduralMesh::CrowdQuads(stand, 1, 3); }},
    };
    for (const auto& c : cases) {
        auto m = c.make();
        EXPECT_TRUE(InRange(*m)) << c.name;
        EXPECT_EQ(OutwardShare(*m), 1.0f) << c.name;
    }
}

TEST(MeshTest, ShapesHaveTheirSizes) {
    Vector3 lo, hi;
    ProceduralMesh::Capsule(0.25f, 1.5f)->Bounds(lo, hi);
    EXPECT_NEAR(hi.y - lo.y, 1.5f, 1e-4);
    EXPECT_NEAR(hi.x - lo.x, 0.5f, 1e-3);
    ProceduralMesh::Cylinder(0.019f, 0.711f)->Bounds(lo, hi);
    EXPECT_NEAR(lo.y, -0.3555f, 1e-4);
    EXPECT_NEAR(hi.y, 0.3555f, 1e-4);
    // The quad faces a camera looking along +z.
    auto q = ProceduralMesh::Quad(2, 1);
    EXPECT_EQ(q->normals[0], Vector3::back());
}

TEST(MeshTest, GroundDiscUvIsMetres) {
    auto d = ProceduralMesh::Disc(50, 16);
    for (size_t i = 0; i < d->vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(d->uv[i].x, d->vertices[i].x);
        EXPECT_FLOAT_EQ(d->uv[i].y, d->vertices[i].z);
    }
}

TEST(MeshTest, CrowdIsRepeatableAndFollowsFill) {
    StandSpec s;
    s.tiers = 4;
    s.endHeading = 30;
    auto a = ProceduralMesh::CrowdQuads(s, 0.5f, 7), b = ProceduralMesh::CrowdQuads(s, 0.5f, 7);
    EXPECT_EQ(a->vertices, b->vertices);
    auto full = ProceduralMesh::CrowdQuads(s, 1, 7), none = ProceduralMesh::CrowdQuads(s, 0, 7);
    EXPECT_TRUE(none->vertices.empty());
    EXPECT_LT(a->vertices.size(), full->vertices.size());
}

TEST(MeshTest, AppendMirroredKeepsFacesOutward) {
    auto box = ProceduralMesh::Box({1, 1, 1});
    Mesh merged;
    merged.Append(*box, Matrix4x4::TRS({5, 0, 0}, Quaternion::identity(), {-1, 1, 1}));
    merged.Append(*box, Matrix4x4::TRS({0, 2, 0}, Quaternion::Euler(0, 45, 0), {2, 1, 1}));
    EXPECT_TRUE(InRange(merged));
    EXPECT_EQ(OutwardShare(merged), 1.0f);
    uint64_t v = merged.version();
    merged.RecalculateNormals();
    EXPECT_GT(merged.version(), v);
    // Bad indices do not crash normal recalculation.
    merged.triangles.push_back(9999);
    merged.triangles.push_back(0);
    merged.triangles.push_back(1);
    merged.RecalculateNormals();
}

// A part whose triangles point past its own vertices (or ends in a partial triangle) brings
// none of those into the merged mesh: they would otherwise land on another part's vertices.
TEST(MeshTest, AppendDropsTrianglesOutsideThePartAppended) {
    Mesh part;
    part.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    part.triangles = {0, 1, 2, 0, 2, 5, 1, 2};
    Mesh merged;
    merged.Append(part, Matrix4x4{});
    merged.Append(*ProceduralMesh::Box({1, 1, 1}), Matrix4x4{});
    ASSERT_EQ(merged.triangles.size(), 3u + 36u);
    EXPECT_EQ(std::vector<uint32_t>(merged.triangles.begin(), merged.triangles.begin() + 3),
              (std::vector<uint32_t>{0, 1, 2}));
    for (size_t i = 3; i < merged.triangles.size(); ++i)
        EXPECT_GE(merged.triangles[i], 3u);
    Mesh empty;
    merged.Append(empty, Matrix4x4{});
    EXPECT_TRUE(InRange(merged));
    Vector3 lo, hi;
    empty.Bounds(lo, hi);
    EXPECT_EQ(lo, Vector3::zero());
}

// Stand and crowd sizes taken from bad numbers (a span of many turns, no seat spacing, a huge
// radius) give a bounded mesh, not an endless loop or a count past any int.
TEST(MeshTest, StandsAndCrowdsFromBadNumbersStayBounded) {
    struct Bad {
        const char* name;
        void (*spoil)(StandSpec&, float& spacing);
    };
    const Bad cases[] = {
        {"many turns", [](StandSpec& s, float&) { s.endHeading = 1e30f; }},
        {"backwards", [](StandSpec& s, float&) { s.startHeading = 1e30f; }},
        {"no spacing", [](StandSpec&, float& spacing) { spacing = 0; }},
        {"NaN spacing", [](StandSpec&, float& spacing) { spacing = NAN; }},
        {"huge radius", [](StandSpec& s, float&) { s.innerRadius = 1e30f; }},
        {"NaN heading", [](StandSpec& s, float&) { s.endHeading = NAN; }},
        {"no segments", [](StandSpec& s, float&) { s.segmentDegrees = 0; }},
    };
    for (const Bad& c : cases) {
        StandSpec s;
        s.tiers = 2;
        float spacing = 0.7f;
        c.spoil(s, spacing);
        auto stand = ProceduralMesh::StandTiers(s);
        auto crowd = ProceduralMesh::CrowdQuads(s, 1, 3, spacing);
        EXPECT_LT(stand->vertices.size(), 200000u) << c.name;
        EXPECT_LT(crowd->vertices.size(), 200000u) << c.name;
    }
}

}  // namespace
