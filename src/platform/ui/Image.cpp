// Image fills: the visible part of the unit square as a fan polygon, then triangles in pixels.
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kEps = 1e-6f;

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 Exit(Vector2 c, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(r), std::sin(r)};
    float t = 1e9f;
    if (d.x > kEps) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -kEps) t = std::min(t, -c.x / d.x);
    if (d.y > kEps) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -kEps) t = std::min(t, -c.y / d.y);
    if (t > 1e8f) t = 0.0f;
    return {c.x + d.x * t, c.y + d.y * t};
}

// The sector of the square seen from `c` between `start` and `start + sweep` degrees (sweep
// may be negative: clockwise), as a fan: c, the boundary from start to end with its corners.
std::vector<Vector2> Sector(Vector2 c, float start, float sweep) {
    std::vector<Vector2> poly{c, Exit(c, start)};
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Hit {
        float along;
        Vector2 p;
    };
    std::vector<Hit> hits;
    for (Vector2 k : corners) {
        Vector2 d = k - c;
        if (d.magnitude() < kEps) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // How far along the sweep the corner lies, in 0..|sweep|.
        float along = sweep >= 0 ? a - start : start - a;
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        if (along > 1e-3f && along < std::abs(sweep) - 1e-3f) hits.push_back({along, k});
    }
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.along < b.along; });
    for (const auto& h : hits)
        poly.push_back(h.p);
    poly.push_back(Exit(c, start + sweep));
    return poly;
}

// The radial fills by origin: the point swept around, and the angle (degrees, counter-clockwise
// from +x) where the swept span begins.
struct RadialRow {
    Vector2 centre[4];
    float base[4];
    float span;
};
const RadialRow kRadial[3] = {
    {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, -90, 180, 90}, 90},               // Radial90
    {{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}, {0, -90, 180, 90}, 180},  // Radial180
    {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
     {-90, 0, 90, 180},
     360},  // Radial360
};

}  // namespace

void Image::SetFillAmount(float amount) {
    fill = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

std::vector<Vector2> Image::FillPolygon() const {
    const std::vector<Vector2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (type != ImageType::Filled) return whole;
    float a = fill;
    if (a <= 0.0f) return {};
    int o = fillOrigin;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return o == 1 ? std::vector<Vector2>{{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}}
                          : std::vector<Vector2>{{0, 0}, {a, 0}, {a, 1}, {0, 1}};
        case FillMethod::Vertical:
            return o == 1 ? std::vector<Vector2>{{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}}
                          : std::vector<Vector2>{{0, 0}, {1, 0}, {1, a}, {0, a}};
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            if (a >= 1.0f) return whole;
            const RadialRow& row = kRadial[static_cast<int>(fillMethod) - 2];
            int i = std::clamp(o, 0, 3);
            // Clockwise sweeps back from the far edge of the span, counter-clockwise forward.
            return fillClockwise ? Sector(row.centre[i], row.base[i] + row.span, -row.span * a)
                                 : Sector(row.centre[i], row.base[i], row.span * a);
        }
    }
    return whole;
}

void Image::Geometry(const Rect& rect, bool yDown, std::vector<UiVertex>& vertices,
                     std::vector<uint16_t>& indices) const {
    std::vector<Vector2> poly = FillPolygon();
    if (poly.size() < 3) return;
    auto base = static_cast<uint16_t>(vertices.size());
    for (Vector2 p : poly) {
        float y = yDown ? rect.y + (1.0f - p.y) * rect.height : rect.y + p.y * rect.height;
        vertices.push_back({{rect.x + p.x * rect.width, y}, {p.x, 1.0f - p.y}});
    }
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        indices.push_back(base);
        indices.push_back(static_cast<uint16_t>(base + i));
        indices.push_back(static_cast<uint16_t>(base + i + 1));
    }
}
