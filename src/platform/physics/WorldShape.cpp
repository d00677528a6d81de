/*
 * Solves the geometry behind the physics queries. Sweep treats a moving sphere as a thin ray
 * against the shape grown by the sphere's radius, then steps back from the sphere's centre to the
 * touch point. The ray tests share one Hit and write to it only for a smaller t, so the nearest
 * surface wins. They rely on a unit direction from the caller and on an origin outside the grown
 * shape, which Sweep checks first. Overlaps just compares squared distances.
 */
#include "platform/physics/WorldShape.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Hit {
    float t = kInfinity;
    Vector3 normal;  // in the frame the test ran in
};

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A capsule no taller than its diameter has a == b; this avoids dividing by zero.
    if (len2 < 1e-12f) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// Ray from outside a sphere.
void RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, Hit& best) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = m.sqrMagnitude() - r * r;
    // The origin is inside or on the sphere, or the ray leads away from its centre: no hit ahead.
    if (cc <= 0 || b > 0) return;
    float disc = b * b - cc;
    if (disc < 0) return;
    // The nearer root of t² + 2bt + cc = 0. From z = -5 toward a unit sphere at the origin: b =
    // -5, cc = 24, disc = 1, t = 4.
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t >= best.t) return;
    best.t = t;
    best.normal = r > 0 ? (o + d * t - c) / r : -d;
}

// The side of a finite cylinder around segment a-b, ray from outside it. Its flat ends lie
// inside the end spheres of a capsule, so capsule tests never need them.
void RayCylinderSide(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, Hit& best) {
    Vector3 ba = b - a;
    float baba = ba.sqrMagnitude();
    if (baba < 1e-12f) return;
    Vector3 oa = o - a;
    float bard = Vector3::Dot(ba, d);
    float baoa = Vector3::Dot(ba, oa);
    // The quadratic is scaled by baba, which saves normalising the axis. qa is baba times the
    // squared sine of the angle between ray and axis, so it nears 0 when they are parallel.
    float qa = baba - bard * bard;
    if (qa < 1e-9f * baba) return;  // along the axis: only the ends can be met
    float qb = baba * Vector3::Dot(d, oa) - baoa * bard;
    float qc = baba * oa.sqrMagnitude() - baoa * baoa - r * r * baba;
    float h = qb * qb - qa * qc;
    if (h < 0) return;
    float t = (-qb - std::sqrt(h)) / qa;
    if (t < 0 || t >= best.t) return;
    float y = baoa + t * bard;
    // y is the hit's place along the axis times baba, so 0..baba spans the segment; past it the
    // end spheres take over.
    if (y < 0 || y > baba) return;
    Vector3 onAxis = a + ba * (y / baba);
    best.t = t;
    best.normal = r > 0 ? (o + d * t - onAxis) / r : -d;
}

// Ray from outside an axis-aligned box centred on the origin.
void RayBox(Vector3 o, Vector3 d, Vector3 ext, Hit& best) {
    // Slab method: the ray is in the box while it is between the faces of all three axes, and the
    // axis entered last gives the face hit. From x = -5 along +x with extent 1, t runs from 4 to 6
    // and the normal is -x.
    float tmin = -kInfinity, tmax = kInfinity;
    int hitAxis = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(d[k]) < 1e-12f) {
            // Parallel to these two faces, the ray is either between them for its whole length or
            // misses; dividing by d[k] could give infinity or NaN.
            if (std::fabs(o[k]) > ext[k]) return;
            continue;
        }
        float inv = 1.0f / d[k];
        float t1 = (-ext[k] - o[k]) * inv;
        float t2 = (ext[k] - o[k]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            hitAxis = k;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return;
    }
    if (hitAxis < 0 || tmin < 0 || tmin >= best.t) return;
    best.t = tmin;
    best.normal = Vector3::zero();
    best.normal[hitAxis] = d[hitAxis] > 0 ? -1.0f : 1.0f;
}

// The box grown by r in every direction (rounded edges and corners), in the box's own frame.
void RayRoundedBox(Vector3 o, Vector3 d, Vector3 h, float r, Hit& best) {
    // Three boxes, each stretched by r along one axis, supply the flat faces; the edge cylinders
    // and corner spheres below supply the rounding. With r = 0 the boxes are enough.
    for (int k = 0; k < 3; ++k) {
        Vector3 ext = h;
        ext[k] += r;
        RayBox(o, d, ext, best);
    }
    if (r <= 0) return;
    for (int k = 0; k < 3; ++k) {
        // The four edges parallel to axis k; the signs choose their place on the other two axes.
        int i = (k + 1) % 3, j = (k + 2) % 3;
        for (float si : {-1.0f, 1.0f})
            for (float sj : {-1.0f, 1.0f}) {
                Vector3 a, b;
                a[i] = b[i] = si * h[i];
                a[j] = b[j] = sj * h[j];
                a[k] = -h[k];
                b[k] = h[k];
                RayCylinderSide(o, d, a, b, r, best);
            }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                RaySphere(o, d, {sx * h.x, sy * h.y, sz * h.z}, r, best);
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A shape with a NaN or infinite number in it (a broken transform, a bad size) is nowhere:
// its comparisons would otherwise read as a touch at distance 0 or an overlap with anything.
bool Finite(const WorldShape& s) {
    return Finite(s.center) && Finite(s.axis[0]) && Finite(s.axis[1]) && Finite(s.axis[2]) &&
           Finite(s.halfExtents) && Finite(s.a) && Finite(s.b) && std::isfinite(s.radius);
}

}  // namespace

bool WorldShape::Sweep(Vector3 origin, Vector3 dir, float sweepRadius, float maxDistance,
                       Contact& out) const {
    if (!Finite(*this) || !Finite(origin)) return false;
    Hit best;
    Vector3 normal;
    switch (kind) {
        case Kind::Sphere: {
            float r = radius + sweepRadius;
            if ((origin - center).sqrMagnitude() <= r * r) return false;
            RaySphere(origin, dir, center, r, best);
            normal = best.normal;
            break;
        }
        case Kind::Capsule: {
            float r = radius + sweepRadius;
            if ((origin - ClosestOnSegment(origin, a, b)).sqrMagnitude() <= r * r) return false;
            RayCylinderSide(origin, dir, a, b, r, best);
            RaySphere(origin, dir, a, r, best);
            RaySphere(origin, dir, b, r, best);
            normal = best.normal;
            break;
        }
        case Kind::Box: {
            Vector3 rel = origin - center;
            // Into the box's own axes. The frame is orthonormal, so lengths, and with them t, stay
            // in world units.
            Vector3 lo{Vector3::Dot(rel, axis[0]), Vector3::Dot(rel, axis[1]),
                       Vector3::Dot(rel, axis[2])};
            Vector3 ld{Vector3::Dot(dir, axis[0]), Vector3::Dot(dir, axis[1]),
                       Vector3::Dot(dir, axis[2])};
            // The box point nearest to the origin: for local (3, 0, 0) and half extents of 1 it is
            // (1, 0, 0), at distance 2.
            Vector3 inside{Mathf::Clamp(lo.x, -halfExtents.x, halfExtents.x),
                           Mathf::Clamp(lo.y, -halfExtents.y, halfExtents.y),
                           Mathf::Clamp(lo.z, -halfExtents.z, halfExtents.z)};
            if ((lo - inside).sqrMagnitude() <= sweepRadius * sweepRadius) return false;
            RayRoundedBox(lo, ld, halfExtents, sweepRadius, best);
            normal = axis[0] * best.normal.x + axis[1] * best.normal.y + axis[2] * best.normal.z;
            break;
        }
    }
    // A miss leaves t infinite, which an infinite maxDistance would let through without the first
    // test.
    if (!std::isfinite(best.t) || !(best.t <= maxDistance)) return false;
    out.distance = best.t;
    out.normal = normal.normalized();
    // best.t places the sphere's centre; the surface is one radius against the normal. A centre at
    // x = -1.5 with radius 0.5 and normal -x touches at x = -1.
    out.point = origin + dir * best.t - out.normal * sweepRadius;
    return true;
}

bool WorldShape::Overlaps(Vector3 point, float sphereRadius) const {
    if (!Finite(*this) || !Finite(point) || std::isnan(sphereRadius)) return false;
    switch (kind) {
        case Kind::Sphere: {
            float r = radius + sphereRadius;
            return (point - center).sqrMagnitude() <= r * r;
        }
        case Kind::Capsule: {
            float r = radius + sphereRadius;
            return (point - ClosestOnSegment(point, a, b)).sqrMagnitude() <= r * r;
        }
        case Kind::Box: {
            Vector3 rel = point - center;
            float d2 = 0;
            for (int k = 0; k < 3; ++k) {
                float p = Vector3::Dot(rel, axis[k]);
                // How far the point lies beyond the faces on this axis, 0 between them. Half
                // extents of 1 and local point (2, 3, 0) give d2 = 1 + 4 = 5.
                float excess = std::max(0.0f, std::fabs(p) - halfExtents[k]);
                d2 += excess * excess;
            }
            return d2 <= sphereRadius * sphereRadius;
        }
    }
    return false;
}
