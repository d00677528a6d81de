// The sun's shadow map: a square depth texture seen from the sun through an orthographic box
// around the ground centre. Its size follows the quality level (2048 texels at most, so
// software GL still keeps up). What stands still is drawn once into a second map and copied
// in each frame before the moving casters, instead of drawing the stands every frame.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

class GlShadowMap {
public:
    static constexpr int largest = 2048;

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Texels along each side; a change remakes the textures at the next Place.
    void SetSize(int texels);
    int size() const { return texels; }
    // Sets the light's box and makes the depth texture on first use; false when the
    // framebuffer cannot be had.
    bool Place(Vector3 sunDirection, Vector3 centre, float halfExtent);
    // True when the still map holds what was drawn under `key` in this same box.
    bool HoldsStill(uint64_t key) const { return stillKey == key && still.fbo; }
    // Starts drawing the still casters, to be kept under `key`; false when that map cannot be
    // had (then draw them with the moving ones).
    bool BeginStill(uint64_t key);
    // Starts the frame's map: a copy of the still map when `withStill`, else cleared.
    void BeginLive(bool withStill);
    void End();
    const Matrix4x4& lightViewProj() const { return viewProj; }
    unsigned texture() const { return live.texture; }

private:
    struct Target {
        unsigned fbo = 0, texture = 0;
    };
    static bool Make(Target& t, int texels);
    static void Free(Target& t);
    void Bind(const Target& t) const;

    Target live, still;
    int texels = largest;
    bool failed = false, stillFailed = false;
    uint64_t stillKey = 0;
    Matrix4x4 viewProj;
};
