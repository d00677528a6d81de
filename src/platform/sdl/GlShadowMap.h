// The sun's shadow map: a square depth texture seen from the sun through an orthographic box
// around the ground centre. Its size follows the quality level (2048 texels at most, so
// software GL still keeps up).
#pragma once

#include "platform/core/Math.h"

class GlShadowMap {
public:
    static constexpr int largest = 2048;

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Texels along each side; a change remakes the texture at its next Begin.
    void SetSize(int texels);
    int size() const { return texels; }
    // Makes the depth texture on first use; false when the framebuffer cannot be had.
    bool Begin(Vector3 sunDirection, Vector3 centre, float halfExtent);
    void End();
    const Matrix4x4& lightViewProj() const { return viewProj; }
    unsigned texture() const { return depthTexture; }

private:
    void Release();

    unsigned fbo = 0, depthTexture = 0;
    int texels = largest;
    bool failed = false;
    Matrix4x4 viewProj;
};
