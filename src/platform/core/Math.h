// Value types for positions, rotations and colours, with the helpers game code expects
// (Lerp, Distance, Euler angles in degrees, LookRotation). Left-handed, y up, z forward.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// lo must not exceed hi; std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// t is held to 0..1, so the result never runs past either end.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Lets t run outside 0..1 to extrapolate: from 0 to 10 at t = 1.5 gives 15.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends return 0 instead of dividing by 0. The ends may be in falling order: from 10 to 0,
// the value 2.5 gives 0.75.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float Abs(float v) {
    return std::fabs(v);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
// floor rounds towards minus infinity, so negative input wraps as well: Repeat(-30, 360) gives
// 330. The clamp absorbs rounding at the edges. length must be greater than 0.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Snaps to the target once it is within reach, so it cannot overshoot. A negative maxDelta moves
// away from the target.
inline float MoveTowards(float cur, float target, float maxDelta) {
    return std::fabs(target - cur) <= maxDelta ? target : cur + Sign(target - cur) * maxDelta;
}
// The tolerance is 0.00001 for values up to 1 and grows with them beyond that: around 1000 it is
// 0.01.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares the components exactly; values that come out of arithmetic may differ in the last
    // bits.
    bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    bool operator==(const Vector3&) const = default;
    // Any index other than 0 and 1 yields z, so callers must keep to 0..2 themselves.
    float& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    // Saves the square root where only a comparison of lengths is needed.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        // Vectors too short to have a reliable direction become zero instead of being divided by
        // almost nothing. Callers can test for that, as LookRotation does.
        return m > 1e-6f ? *this / m : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: up crossed with forward gives right, and swapping
    // them gives left.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    // Without the clamp on t, values outside 0..1 carry on along the same line.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // The length test also prevents a division by 0 when both points coincide. From the origin
        // to (3, 0, 4) with maxDelta 2, the distance is 5 and the result is (1.2, 0, 1.6).
        return m <= maxDelta || m < 1e-6f ? target : cur + d / m * maxDelta;
    }
    static float Angle(Vector3 a, Vector3 b) {
        // One square root serves for both lengths. If either vector is practically zero the angle
        // is reported as 0, and the clamp below keeps rounding from sending acos out of range.
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        return d < 1e-9f ? 0.0f
                         : std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
};
inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Quaternion {
    // The default is the identity rotation, so w starts at 1 and not 0.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion identity() { return {}; }
    // The right-hand rotation applies first: (a * b) * v equals a * (b * v). Swapping the factors
    // generally changes the result.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates with two cross products instead of building a matrix, and expects a unit quaternion.
    // For 90 degrees about y and v = (0, 0, 1), t * w adds (1, 0, 0) and the last term (0, 0, -1),
    // giving (1, 0, 0).
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Negating the vector part is the inverse only for a unit quaternion; no division by the
    // length takes place.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static Quaternion Inverse(const Quaternion& q) { return q.Inverse(); }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 a = axis.normalized();
        // Quaternions store half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation about z, then x, then y (degrees), as scene editors show it.
    static Quaternion Euler(float ex, float ey, float ez) {
        // The rightmost factor acts first, which produces the z, x, y order. eulerAngles relies on
        // this exact order.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) *
               AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    Vector3 eulerAngles() const;
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // For unit quaternions this is the cosine of half the turn between them. Its sign can be
    // negative for equal rotations, since q and -q mean the same.
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Normalize(Quaternion q) {
        float m = std::sqrt(Dot(q, q));
        // A quaternion of practically zero length has no rotation to keep, so the identity is
        // returned.
        return m < 1e-9f ? identity() : Quaternion{q.x / m, q.y / m, q.z / m, q.w / m};
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static float Angle(const Quaternion& a, const Quaternion& b) {
        // fabs treats q and -q as equal, which limits the angle to 0..180 degrees. min guards acos
        // against rounding above 1.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        return 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        float angle = Angle(from, to);
        // Turns the step into a fraction of the way: 30 degrees out of 90 is t = 1/3. The early
        // return avoids dividing by a tiny angle, and Slerp's clamp makes a negative step stay at
        // `from`.
        return angle < 1e-4f ? to : Slerp(from, to, std::min(1.0f, maxDegrees / angle));
    }
};

struct Color {
    // The default colour is opaque black, as alpha starts at 1.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    bool operator==(const Color&) const = default;
    // Alpha is scaled along with the colour channels, which Lerp below depends on.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        // Adding x * -1 stands in for subtraction, which this type does not define. Alpha is
        // blended like the rest.
        return x + (y + x * -1.0f) * t;
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// "#RRGGBB", "RRGGBB", "#RRGGBBAA", "#RGB" or a basic colour name; false when it is neither.
bool TryParseHtmlString(const std::string_view text, Color& out);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : x(x), y(y), width(w), height(h) {}
    bool operator==(const Rect&) const = default;
    bool Contains(Vector2 p) const {
        // The left and top limits belong to the rectangle and the far ones do not, so a point on
        // the shared edge of two neighbours falls in just one. A width or height of 0 contains
        // nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// A half-line from `origin` along `direction` (kept unit length); cameras make them, ray casts
// take them.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();
    constexpr Ray() = default;
    // Normalising makes the argument of GetPoint a true distance. A zero direction stays zero, and
    // every point is then the origin.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Column-major 4x4 matrix (m[col * 4 + row]), as GL expects.
struct Matrix4x4 {
    // Starts as the identity, which is also what Inverse returns for a singular matrix. Elements
    // 12 to 14 hold the translation.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    // The right-hand matrix acts on a point first, so a parent's matrix goes on the left of its
    // child's.
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k)
                    s += (*this)(rr, k) * o(k, c);
                r(rr, c) = s;
            }
        return r;
    }
    Vector3 MultiplyPoint(Vector3 p) const {
        float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        Vector3 r{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                  m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                  m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
        // The division matters only for projections; matrices from TRS give w = 1 and skip it. A w
        // of 0 would divide by zero, so the point is returned undivided.
        return w != 0 && w != 1 ? r / w : r;
    }
    // Leaves out the translation and the bottom row, as suits directions and offsets. The length
    // still changes with the matrix's scale.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    // Each of the first three columns is a scaled axis after rotation, so a point is scaled, then
    // rotated, then moved. With no rotation, scale 2 and t = (5, 0, 0), the point (1, 0, 0) lands
    // on (7, 0, 0).
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Matrix4x4 r;
        Vector3 cx = q * Vector3{s.x, 0, 0}, cy = q * Vector3{0, s.y, 0},
                cz = q * Vector3{0, 0, s.z};
        r.m[0] = cx.x, r.m[1] = cx.y, r.m[2] = cx.z, r.m[3] = 0;
        r.m[4] = cy.x, r.m[5] = cy.y, r.m[6] = cy.z, r.m[7] = 0;
        r.m[8] = cz.x, r.m[9] = cz.y, r.m[10] = cz.z, r.m[11] = 0;
        r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z, r.m[15] = 1;
        return r;
    }
    Matrix4x4 Inverse() const;
};
