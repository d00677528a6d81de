/*
 * Holds the longer rotation, colour and matrix routines behind the value types. LookRotation
 * builds three perpendicular axes and converts them to a quaternion, eulerAngles takes a
 * quaternion back to degrees, and Slerp hands nearly equal rotations to Lerp. Degenerate input
 * gets a defined answer instead of NaN: a zero direction or a singular matrix yields the identity.
 * Colour parsing reports failure through its return value. Everything works on its arguments
 * alone.
 */
#include "platform/core/Math.h"

#include <cctype>
#include <string>
#include <string_view>

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): y, then x, then z.
    Quaternion q = Normalize(*this);
    float sinx = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value slightly past 1, and asin would then return NaN.
    sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
    float ex = std::asin(sinx);
    float ey, ez;
    // Within about 0.8 degrees of looking straight up or down, y and z turn about the same axis
    // and cannot be told apart. The whole turn is given to y, and z is set to 0.
    if (std::fabs(sinx) > 0.9999f) {
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    } else {
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        // Results lie from 0 up to but not including 360, so -90 comes back as 270. The second
        // loop also catches a tiny negative angle that rounds to exactly 360 after the addition.
        while (d < 0)
            d += 360.0f;
        while (d >= 360.0f)
            d -= 360.0f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // normalized() returns either a unit vector or zero, so this catches a forward too short to
    // have a direction.
    if (f.sqrMagnitude() < 1e-9f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // When up is parallel to forward the cross product vanishes, so the z axis stands in for up.
    // Looking along (0, 1, 0) with the default up gives r = (-1, 0, 0).
    if (r.sqrMagnitude() < 1e-9f) r = Vector3::Cross(Vector3::forward(), f).normalized();
    // Needed when forward and up both lie along z, where the second attempt is zero as well.
    if (r.sqrMagnitude() < 1e-9f) r = Vector3::right();
    // f and r are perpendicular unit vectors, so u is already of unit length.
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by a root taken from the largest usable term, which keeps s well away
    // from 0. For a half turn about y the diagonal is -1, 1, -1: the trace is negative, the m11
    // branch gives s = 4, and y becomes 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        // q and -q are the same rotation; flipping one makes the path take the shorter way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) is close to 0 and the division below would lose
    // precision. Over so small an arc the straight blend is practically the same.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    // theta is half the turn between the rotations. For a 90 degree turn at t = 0.5, theta is 45
    // degrees and both weights are about 0.541.
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    // The straight blend cuts inside the unit sphere, so it is normalised again. The turning speed
    // is therefore not quite even, unlike Slerp's.
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// Tries the names first, then hex digits. On false, `out` keeps the value it had.
bool TryParseHtmlString(std::string_view text, Color& out) {
    struct Named {
        const char* name;
        Color color;
    };
    // These colours differ from some of Color's own constants: "green" is half bright here, "lime"
    // is the full one, and "yellow" has a green part of 1 rather than 0.92.
    static const Named names[] = {
        {"red", Color::red()},          {"green", {0, 0.5f, 0, 1}},  {"blue", Color::blue()},
        {"white", Color::white()},      {"black", Color::black()},   {"yellow", {1, 1, 0, 1}},
        {"gray", Color::gray()},        {"grey", Color::gray()},     {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}}, {"lime", {0, 1, 0, 1}},      {"navy", {0, 0, 0.5f, 1}},
        {"maroon", {0.5f, 0, 0, 1}},    {"teal", {0, 0.5f, 0.5f, 1}}};
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : names) {
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    }
    std::string_view hex = text;
    // Only the hex form drops the '#', so "#red" does not match a name and fails on 'r'.
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // All digits are checked first because the helpers below use HexDigit without looking for -1.
    for (char c : hex)
        if (HexDigit(c) < 0) return false;
    auto byte = [&](size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88, so "#888" equals
    // "#888888".
    auto nibble = [&](size_t i) { return HexDigit(hex[i]) * 17 / 255.0f; };
    switch (hex.size()) {
        case 3:
            out = {nibble(0), nibble(1), nibble(2), 1};
            return true;
        case 4:
            out = {nibble(0), nibble(1), nibble(2), nibble(3)};
            return true;
        case 6:
            out = {byte(0), byte(2), byte(4), 1};
            return true;
        case 8:
            out = {byte(0), byte(2), byte(4), byte(6)};
            return true;
        default:
            return false;
    }
}

// Fills inv with the matrix of cofactors, already transposed, then divides it by the determinant.
Matrix4x4 Matrix4x4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses four finished cofactors: the first column of the matrix times the first row of inv.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A singular matrix gives the identity, so callers get no failure signal. The limit is
    // absolute: a uniform scale of 0.00005 has a determinant of about 1.25e-13 and counts as
    // singular.
    if (std::fabs(det) < 1e-12f) return r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}
