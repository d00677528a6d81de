// The six planes of a view-projection's clip volume, to skip boxes that cannot show.
#pragma once

#include <cmath>

#include "platform/core/Math.h"

class GlFrustum {
public:
    explicit GlFrustum(const Matrix4x4& viewProj) {
        const Matrix4x4& m = viewProj;
        for (int i = 0; i < 3; ++i)
            for (int s = 0; s < 2; ++s) {
                float sign = s ? -1.0f : 1.0f;
                float* p = planes[i * 2 + s];
                for (int c = 0; c < 4; ++c)
                    p[c] = m(3, c) + sign * m(i, c);
            }
    }
    // False when the world box lies wholly outside one plane.
    bool Intersects(Vector3 min, Vector3 max) const {
        for (const auto& p : planes) {
            float x = p[0] > 0 ? max.x : min.x;
            float y = p[1] > 0 ? max.y : min.y;
            float z = p[2] > 0 ? max.z : min.z;
            if (p[0] * x + p[1] * y + p[2] * z + p[3] < 0) return false;
        }
        return true;
    }
    // The world box of a local box under `m`.
    static void Transform(const Matrix4x4& m, Vector3 min, Vector3 max, Vector3& outMin,
                          Vector3& outMax) {
        Vector3 c = (min + max) * 0.5f, e = (max - min) * 0.5f;
        Vector3 wc = m.MultiplyPoint(c);
        Vector3 we{std::fabs(m(0, 0)) * e.x + std::fabs(m(0, 1)) * e.y + std::fabs(m(0, 2)) * e.z,
                   std::fabs(m(1, 0)) * e.x + std::fabs(m(1, 1)) * e.y + std::fabs(m(1, 2)) * e.z,
                   std::fabs(m(2, 0)) * e.x + std::fabs(m(2, 1)) * e.y + std::fabs(m(2, 2)) * e.z};
        outMin = wc - we;
        outMax = wc + we;
    }

private:
    float planes[6][4];
};
