// The sun's shadow map: a square depth texture seen from the sun through an orthographic box
// around the ground centre. Modest on purpose (2048 texels), so software GL still keeps up.
#pragma once

#include "platform/core/Math.h"

class GlShadowMap {
public:
    static constexpr int size = 2048;

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Makes the depth texture on first use; false when the framebuffer cannot be had.
    bool Begin(Vector3 sunDirection, Vector3 centre, float halfExtent);
    void End();
    const Matrix4x4& lightViewProj() const { return viewProj; }
    unsigned texture() const { return depthTexture; }

private:
    unsigned fbo = 0, depthTexture = 0;
    bool failed = false;
    Matrix4x4 viewProj;
};
