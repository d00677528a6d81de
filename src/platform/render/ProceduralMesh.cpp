/*
 * Builds primitive shapes, stadium stands and crowd cards as plain vertex arrays. A builder
 * function makes a new Mesh, adds vertices through Builder, and passes the returned indices on
 * with an outward direction that settles the winding. Shared differs: it keeps one mesh per
 * primitive type and hands the same pointer to every caller. StandTiers and CrowdQuads read the
 * same StandSpec with the same tier formulas, so a change to the layout in one must be made in the
 * other or the crowd leaves its seats.
 */
#include "platform/render/ProceduralMesh.h"

#include <array>
#include <cmath>

#include "platform/render/Mesh.h"

namespace {

// Builds a mesh while keeping the winding rule: each triangle is flipped when needed so that
// its face normal agrees with the outward direction given.
struct Builder {
    // Held by reference, so the mesh must outlive the builder; the functions here keep both as
    // locals.
    Mesh& m;
    // Pushes one entry to each of the four arrays so they stay the same length, and returns the
    // index for Triangle or Quad. The second UV set stays empty.
    uint32_t Vertex(Vector3 p, Vector3 n, Vector2 uv, Color c = Color::white()) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
        m.uv.push_back(uv);
        m.colors.push_back(c);
        return static_cast<uint32_t>(m.vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
        Vector3 n = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // Example: a (0, 0, 0), b (1, 0, 0), c (0, 0, 1) give the normal (0, -1, 0); with outward
        // up the dot product is -1, so b and c change places. A triangle of zero area gives 0 and
        // keeps its order.
        if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
        m.triangles.insert(m.triangles.end(), {a, b, c});
    }
    // Corners in order around the quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, Vector3 outward) {
        // Both halves share the diagonal a to c, so corners given out of order would make
        // overlapping triangles instead of a quad.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // A flat quad with its own four vertices.
    void FlatQuad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 n, Color c,
                  Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 0}, Vector2 uv2 = {1, 1},
                  Vector2 uv3 = {0, 1}) {
        // Corners are not shared with neighbouring faces, which keeps the edges hard and lets each
        // face have its own colour.
        uint32_t a = Vertex(p0, n, uv0, c), b = Vertex(p1, n, uv1, c), cc = Vertex(p2, n, uv2, c),
                 d = Vertex(p3, n, uv3, c);
        Quad(a, b, cc, d, n);
    }
};

// A point on a circle about the y axis: heading 0 lies along +x and 90 along +z, so Heading(90, 2,
// 1) is (0, 1, 2).
Vector3 Heading(float degrees, float radius, float y) {
    float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r) * radius, y, std::sin(r) * radius};
}

// How many pieces a size asks for, from 1 to `most`: a NaN or huge size must not become a
// count past any int (or an endless loop).
int PieceCount(float pieces, int most) {
    // The clamp comes before the cast because converting a float outside int's range is undefined.
    // A fraction is cut off, so 7.9 gives 7; callers that need to round up do so first.
    return std::isnan(pieces)
               ? 1
               : static_cast<int>(Mathf::Clamp(pieces, 1.0f, static_cast<float>(most)));
}

// Small deterministic generator so building a crowd never disturbs the game's Random.
struct Lcg {
    uint32_t s;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on.
        s = s * 1664525u + 1013904223u;
        // Takes the top 24 bits and divides by 2^24. A float holds 24 bits exactly, so the result
        // can be 0 but stays below 1.
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
};

// Lat-long sphere whose upper and lower halves are pushed apart by `stretch` (a capsule when
// stretch > 0).
std::shared_ptr<Mesh> RoundBody(float radius, float stretch, int longitudes, int latitudes) {
    auto mesh = std::make_shared<Mesh>();
    Builder b{*mesh};
    // An odd count goes up by one, so 7 becomes 8. Without a ring at the equator there would be
    // none to double for the capsule's wall.
    latitudes = std::max(2, latitudes + (latitudes & 1));  // even, so there is an equator ring
    longitudes = std::max(3, longitudes);
    std::vector<std::vector<uint32_t>> rings;
    auto addRing = [&](int lat, float yShift) {
        // Runs from -90 degrees at the bottom pole to +90 at the top.
        float phi = -Mathf::PI / 2 + Mathf::PI * lat / latitudes;
        std::vector<uint32_t> ring;
        // The last vertex repeats the first one's position with u = 1; sharing it would squeeze
        // the whole texture backwards into the last strip.
        for (int lon = 0; lon <= longitudes; ++lon) {
            float theta = 2 * Mathf::PI * lon / longitudes;
            Vector3 n{std::cos(phi) * std::sin(theta), std::sin(phi),
                      std::cos(phi) * std::cos(theta)};
            float v = static_cast<float>(lat) / latitudes;
            ring.push_back(b.Vertex(n * radius + Vector3{0, yShift, 0}, n,
                                    {static_cast<float>(lon) / longitudes, v}));
        }
        rings.push_back(ring);
    };
    int half = latitudes / 2;
    for (int lat = 0; lat <= latitudes; ++lat) {
        // The equator is added twice, half the stretch down and half up, and the strip between the
        // two rings is the capsule's straight wall. Four latitudes thus give six rings instead of
        // five. Both copies have v = 0.5, so the wall repeats a single row of the texture.
        if (lat == half && stretch > 0) {
            addRing(lat, -stretch / 2);
            addRing(lat, stretch / 2);
        } else {
            addRing(lat, lat < half ? -stretch / 2 : stretch / 2);
        }
    }
    // Joins each ring to the one above. The triangle a, c, d has its edge on the lower ring, which
    // is a single point at the bottom pole; a, d, e has its edge on the upper ring, a point at the
    // top pole.
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int lon = 0; lon < longitudes; ++lon) {
            uint32_t a = rings[r][lon], c = rings[r][lon + 1], d = rings[r + 1][lon + 1],
                     e = rings[r + 1][lon];
            Vector3 out = (mesh->normals[a] + mesh->normals[d]).normalized();
            // Skip the zero-area triangles at the poles.
            if (r > 0) b.Triangle(a, c, d, out);
            if (r + 2 < rings.size()) b.Triangle(a, d, e, out);
        }
    return mesh;
}

}  // namespace

// The mesh is built on the first request for its type and kept for the life of the program.
// Because callers share it, an edit to its arrays shows on every object that uses it; call the
// builder itself for a mesh to change.
std::shared_ptr<Mesh> ProceduralMesh::Shared(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    // The type's value is the index, so it must stay below the array's size.
    auto& slot = cache[static_cast<size_t>(type)];
    if (slot) return slot;
    switch (type) {
        case PrimitiveType::Cube:
            slot = Box(Vector3::one());
            break;
        case PrimitiveType::Sphere:
            slot = Sphere(0.5f);
            break;
        case PrimitiveType::Cylinder:
            slot = Cylinder(0.5f, 2.0f);
            break;
        case PrimitiveType::Capsule:
            slot = Capsule(0.5f, 2.0f);
            break;
        case PrimitiveType::Quad:
            slot = Quad(1, 1);
            break;
        case PrimitiveType::Plane:
            // Ten cells over ten units each way, so a cell is one unit square.
            slot = Plane(10, 10, 10, 10);
            break;
    }
    return slot;
}

std::shared_ptr<Mesh> ProceduralMesh::Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    Builder b{*mesh};
    Vector3 h = size * 0.5f;
    struct Face {
        Vector3 n, u, v;
    };
    // Each face has its normal and the two axes that span it. Only the order around the quad
    // matters here, since FlatQuad fixes the winding from the normal.
    const Face faces[] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                          {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& f : faces) {
        // Scaled by the half size, the three vectors give the corners directly. For size (2, 4, 6)
        // the first face has c = (1, 0, 0), u = (0, 0, 3) and v = (0, 2, 0), so its corners are at
        // x = 1, y = ±2, z = ±3.
        Vector3 c = Vector3::Scale(f.n, h), u = Vector3::Scale(f.u, h), v = Vector3::Scale(f.v, h);
        b.FlatQuad(c - u - v, c + u - v, c + u + v, c - u + v, f.n, Color::white());
    }
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::Sphere(float radius, int longitudes, int latitudes) {
    auto mesh = RoundBody(radius, 0, longitudes, latitudes);
    mesh->name = "Sphere";
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::Capsule(float radius, float height, int segments) {
    // The height includes both round ends: radius 0.5 and height 2 leave a stretch of 1, and the
    // tips lie at y = ±1. A height below the diameter leaves 0 and gives a plain sphere. The
    // integer division rounds the latitudes down to an even number.
    auto mesh = RoundBody(radius, std::max(0.0f, height - 2 * radius), segments, segments / 2 * 2);
    mesh->name = "Capsule";
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    Builder b{*mesh};
    segments = std::max(3, segments);
    float hy = height / 2;
    // Each side panel has its own four vertices, but their normals point straight out from the
    // axis, so neighbouring panels agree at the edge and the wall shades as round.
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::PI * i / segments, a1 = 2 * Mathf::PI * (i + 1) / segments;
        Vector3 n0{std::sin(a0), 0, std::cos(a0)}, n1{std::sin(a1), 0, std::cos(a1)};
        float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        uint32_t p = b.Vertex(n0 * radius + Vector3{0, -hy, 0}, n0, {u0, 0});
        uint32_t q = b.Vertex(n1 * radius + Vector3{0, -hy, 0}, n1, {u1, 0});
        uint32_t r = b.Vertex(n1 * radius + Vector3{0, hy, 0}, n1, {u1, 1});
        uint32_t s = b.Vertex(n0 * radius + Vector3{0, hy, 0}, n0, {u0, 1});
        b.Quad(p, q, r, s, (n0 + n1).normalized());
    }
    // The caps get new vertices with vertical normals; reusing the wall's would smear the shading
    // over the rim. Their texture coordinates cut a circle out of the middle of the picture.
    for (float sign : {1.0f, -1.0f}) {
        Vector3 n{0, sign, 0};
        uint32_t centre = b.Vertex({0, sign * hy, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i < segments; ++i) {
            float a0 = 2 * Mathf::PI * i / segments, a1 = 2 * Mathf::PI * (i + 1) / segments;
            uint32_t p = b.Vertex({std::sin(a0) * radius, sign * hy, std::cos(a0) * radius}, n,
                                  {0.5f + std::sin(a0) / 2, 0.5f + std::cos(a0) / 2});
            uint32_t q = b.Vertex({std::sin(a1) * radius, sign * hy, std::cos(a1) * radius}, n,
                                  {0.5f + std::sin(a1) / 2, 0.5f + std::cos(a1) / 2});
            b.Triangle(centre, p, q, n);
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::Plane(float width, float depth, int xSegments,
                                            int zSegments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    Builder b{*mesh};
    xSegments = std::max(1, xSegments);
    zSegments = std::max(1, zSegments);
    for (int j = 0; j <= zSegments; ++j)
        for (int i = 0; i <= xSegments; ++i) {
            float u = static_cast<float>(i) / xSegments, v = static_cast<float>(j) / zSegments;
            b.Vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3::up(), {u, v});
        }
    // Vertices lie row by row, one more than the cells in each. With 10 cells across, a row is 11,
    // and the cell at i = 2, j = 1 has the corners 13, 14, 25 and 24.
    int row = xSegments + 1;
    for (int j = 0; j < zSegments; ++j)
        for (int i = 0; i < xSegments; ++i) {
            uint32_t a = j * row + i;
            b.Quad(a, a + 1, a + 1 + row, a + row, Vector3::up());
        }
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    Builder b{*mesh};
    float w = width / 2, h = height / 2;
    b.FlatQuad({-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}, Vector3::back(), Color::white());
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::Disc(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Ground";
    Builder b{*mesh};
    segments = std::max(3, segments);
    // Rings keep the triangles small enough for per-vertex fog and shadows on a wide ground.
    const int rings = 8;
    uint32_t centre = b.Vertex({0, 0, 0}, Vector3::up(), {0, 0});
    std::vector<uint32_t> prev;
    for (int r = 1; r <= rings; ++r) {
        // A radius of 40 puts the rings at 5, 10 and so on up to 40.
        float rad = radius * r / rings;
        std::vector<uint32_t> ring;
        for (int i = 0; i < segments; ++i) {
            Vector3 p = Heading(360.0f * i / segments, rad, 0);
            // The texture coordinates are the position itself, so the picture keeps its scale
            // whatever the radius.
            ring.push_back(b.Vertex(p, Vector3::up(), {p.x, p.z}));
        }
        for (int i = 0; i < segments; ++i) {
            // The last piece joins back to vertex 0. No doubled seam is needed, because
            // coordinates taken from the position match there.
            int n = (i + 1) % segments;
            if (r == 1)
                b.Triangle(centre, ring[i], ring[n], Vector3::up());
            else
                b.Quad(prev[i], ring[i], ring[n], prev[n], Vector3::up());
        }
        prev = ring;
    }
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::Torus(float radius, float tubeRadius, int segments,
                                            int sides) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Torus";
    Builder b{*mesh};
    segments = std::max(3, segments);
    sides = std::max(3, sides);
    // Both loops go one step past the full turn, so the seams have their own vertices with a
    // texture coordinate of 1.
    for (int i = 0; i <= segments; ++i) {
        float h = 360.0f * i / segments;
        Vector3 dir = Heading(h, 1, 0);
        for (int s = 0; s <= sides; ++s) {
            float a = 2 * Mathf::PI * s / sides;
            // The tube's circle lies in the plane of dir and up. At a = 0 the point is radius +
            // tubeRadius from the axis, at half a turn radius - tubeRadius.
            Vector3 n = dir * std::cos(a) + Vector3::up() * std::sin(a);
            b.Vertex(dir * radius + n * tubeRadius, n,
                     {static_cast<float>(i) / segments, static_cast<float>(s) / sides});
        }
    }
    int row = sides + 1;
    for (int i = 0; i < segments; ++i)
        for (int s = 0; s < sides; ++s) {
            uint32_t a = i * row + s;
            // Two opposite corners' normals average to the outward direction of the face, which on
            // the inner side of the ring points towards the axis.
            b.Quad(a, a + row, a + row + 1, a + 1,
                   (mesh->normals[a] + mesh->normals[a + row + 1]).normalized());
        }
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::StandTiers(const StandSpec& s) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Stand";
    Builder b{*mesh};
    // A full turn in the finest segments at most.
    int steps = PieceCount(
        std::ceil((s.endHeading - s.startHeading) / std::max(0.25f, s.segmentDegrees)), 1440);
    float outer = s.innerRadius + s.tiers * s.tierDepth;
    float top = s.baseHeight + s.tiers * s.tierRise;
    // Both edges are computed from i, not summed up, so a segment ends where the next begins and
    // no cracks open. A sector from 0 to 90 with segments of 8 degrees asks for 11.25, gets 12
    // steps, and each covers 7.5.
    for (int i = 0; i < steps; ++i) {
        float h0 = s.startHeading + (s.endHeading - s.startHeading) * i / steps;
        float h1 = s.startHeading + (s.endHeading - s.startHeading) * (i + 1) / steps;
        Vector3 inward = -Heading((h0 + h1) / 2, 1, 0);
        // Front wall under the first tier.
        b.FlatQuad(Heading(h0, s.innerRadius, 0), Heading(h1, s.innerRadius, 0),
                   Heading(h1, s.innerRadius, s.baseHeight),
                   Heading(h0, s.innerRadius, s.baseHeight), inward, s.wallColor);
        // Each tier is an upright riser at its front radius and a flat tread from there to the
        // next tier. With inner radius 50, depth 1, base height 2 and rise 0.5, tier 2 has its
        // riser at radius 52 from y = 3 to 3.5 and its tread from 52 to 53 at 3.5.
        for (int t = 0; t < s.tiers; ++t) {
            float r0 = s.innerRadius + t * s.tierDepth, r1 = r0 + s.tierDepth;
            float y0 = s.baseHeight + t * s.tierRise, y1 = y0 + s.tierRise;
            b.FlatQuad(Heading(h0, r0, y0), Heading(h1, r0, y0), Heading(h1, r0, y1),
                       Heading(h0, r0, y1), inward, s.riserColor);
            // Every second tier is a little darker, so the rows can be told apart.
            Color seat = (t % 2) ? s.seatColor * 0.9f : s.seatColor;
            // Alpha is set to 1 whatever the seat colour or the factor brought in.
            seat.a = 1;
            b.FlatQuad(Heading(h0, r0, y1), Heading(h1, r0, y1), Heading(h1, r1, y1),
                       Heading(h0, r1, y1), Vector3::up(), seat);
        }
        // Back wall, seen from outside the ground.
        b.FlatQuad(Heading(h0, outer, 0), Heading(h1, outer, 0), Heading(h1, outer, top),
                   Heading(h0, outer, top), -inward, s.wallColor);
    }
    // End walls close the sector.
    for (float h : {s.startHeading, s.endHeading}) {
        // Heading h + 90 points the way headings grow. The start wall faces against it and the end
        // wall along it, both away from the seats.
        Vector3 side = Heading(h + 90, 1, 0) * (h == s.startHeading ? -1.0f : 1.0f);
        for (int t = 0; t < s.tiers; ++t) {
            float r0 = s.innerRadius + t * s.tierDepth;
            float y1 = s.baseHeight + (t + 1) * s.tierRise;
            // Each strip runs from its tier's front to the back wall and from the ground to its
            // tread. The strips overlap in one plane and one colour, and together they form the
            // stepped outline.
            b.FlatQuad(Heading(h, r0, 0), Heading(h, outer, 0), Heading(h, outer, y1),
                       Heading(h, r0, y1), side, s.wallColor);
        }
    }
    return mesh;
}

// The same spec, fill, seed and spacing give the same crowd, since the generator is local and
// starts from the seed.
std::shared_ptr<Mesh> ProceduralMesh::CrowdQuads(const StandSpec& s, float fill, uint32_t seed,
                                                 float seatSpacing) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Crowd";
    Builder b{*mesh};
    static const Color shirts[] = {
        {0.9f, 0.9f, 0.92f},  {0.1f, 0.25f, 0.7f},  {0.85f, 0.15f, 0.15f},
        {0.95f, 0.75f, 0.1f}, {0.1f, 0.55f, 0.25f}, {0.2f, 0.2f, 0.22f},
        {0.3f, 0.6f, 0.9f},   {0.95f, 0.5f, 0.15f}, {0.6f, 0.2f, 0.6f}};
    static const Color skins[] = {
        {0.95f, 0.8f, 0.65f}, {0.8f, 0.6f, 0.45f}, {0.55f, 0.38f, 0.26f}, {0.36f, 0.24f, 0.16f}};
    // The multiplication sets neighbouring seeds far apart, so stands numbered 1, 2, 3 do not
    // start from nearly the same state.
    Lcg rng{seed * 2654435761u + 1};
    fill = Mathf::Clamp01(fill);
    for (int t = 0; t < s.tiers; ++t) {
        // People stand just behind the middle of the tread; y is the same tread height that
        // StandTiers uses.
        float r = s.innerRadius + t * s.tierDepth + s.tierDepth * 0.55f;
        float y = s.baseHeight + (t + 1) * s.tierRise;
        float arc = (s.endHeading - s.startHeading) * Mathf::Deg2Rad * r;
        // The arc length over the spacing gives the seats: 90 degrees at radius 50 is about 78.5,
        // which at a spacing of 0.5 makes 157. Outer tiers are longer and get more.
        int seats = PieceCount(arc / seatSpacing, 4096);
        for (int i = 0; i < seats; ++i) {
            // The number drawn is below 1, so a fill of 1 takes every seat and 0 none. An empty
            // seat uses one number and a taken one five, so a new draw or another fill changes the
            // people who follow.
            if (rng.Next() >= fill) continue;
            // The half puts a person in the middle of the seat's share of the arc, clear of the
            // end walls.
            float h = s.startHeading + (s.endHeading - s.startHeading) * (i + 0.5f) / seats;
            Vector3 base = Heading(h, r, y);
            Vector3 inward = -Heading(h, 1, 0);
            Vector3 side = Heading(h + 90, 1, 0);
            float w = 0.42f + rng.Next() * 0.08f, bodyH = 0.55f + rng.Next() * 0.15f;
            // The factor and the modulus are the length of the colour table, so a colour added to
            // it needs both changed; the same holds for the skins.
            Color shirt = shirts[static_cast<size_t>(rng.Next() * 9) % 9];
            Color skin = skins[static_cast<size_t>(rng.Next() * 4) % 4];
            Vector3 sw = side * (w / 2);
            b.FlatQuad(base - sw, base + sw, base + sw + Vector3{0, bodyH, 0},
                       base - sw + Vector3{0, bodyH, 0}, inward, shirt);
            // The head is a second card, 0.22 wide and 0.24 high, starting 0.02 above the body.
            Vector3 hb = base + Vector3{0, bodyH + 0.02f, 0}, hw = side * 0.11f;
            b.FlatQuad(hb - hw, hb + hw, hb + hw + Vector3{0, 0.24f, 0},
                       hb - hw + Vector3{0, 0.24f, 0}, inward, skin);
        }
    }
    return mesh;
}
