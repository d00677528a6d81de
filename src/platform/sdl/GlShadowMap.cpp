/*
 * Keeps two depth maps of equal size: `still` for casters that do not move and `live` for the map
 * the surfaces sample. In a frame Place comes first, since it makes the live map and drops the
 * still key when the box changes. If the key no longer holds, BeginStill and the still casters
 * follow; then BeginLive, the moving casters and End. Textures are made on first use after a size
 * change.
 */
#include "platform/sdl/GlShadowMap.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Debug.h"
#include "platform/render/Camera.h"

GlShadowMap::~GlShadowMap() {
    Free(live);
    Free(still);
}

// Resets the names to 0, so a second call does nothing and the next use makes the target anew.
void GlShadowMap::Free(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.texture) glDeleteTextures(1, &t.texture);
    t = {};
}

bool GlShadowMap::Make(Target& t, int texels) {
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // 16 bits are plenty: the depth bias the surfaces use is far coarser than one step, and
    // the two maps take half the memory of 24-bit ones.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, texels, texels, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns a comparison result instead of a depth; with linear filtering GL can blend
    // neighbouring results, which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.texture, 0);
    // With no colour attachment, draw and read buffers are set to none so that the framebuffer
    // counts as complete on desktop GL.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) Free(t);
    return ok;
}

void GlShadowMap::SetSize(int size) {
    size = std::clamp(size, 64, largest);
    if (size == texels) return;
    Free(live);
    Free(still);
    stillKey = 0;
    texels = size;
}

// After a failure `failed` stays set, so later calls return false at once and the error is logged
// once.
bool GlShadowMap::Place(Vector3 sunDirection, Vector3 centre, float halfExtent) {
    if (failed) return false;
    if (!live.fbo && !Make(live, texels)) {
        Debug::LogError("gl: shadow map framebuffer is incomplete; shadows off");
        failed = true;
        return false;
    }
    Vector3 d = sunDirection.normalized();
    // A unit vector has squared length 1, so less than 0.5 means no usable direction; the sun then
    // shines straight down.
    if (d.sqrMagnitude() < 0.5f) d = Vector3{0, -1, 0};
    const float back = 300;
    Quaternion rot =
        Quaternion::LookRotation(d, std::fabs(d.y) > 0.99f ? Vector3::forward() : Vector3::up());
    // Snap the box to whole texels along the light's axes, so moving centres do not shimmer.
    Matrix4x4 view = Matrix4x4::TRS(Vector3{}, rot, Vector3::one()).Inverse();
    // With a half extent of 64 and 2048 texels, a texel is 0.0625 units, and a centre at x 10.10
    // snaps to 10.0625.
    float texel = 2 * halfExtent / texels;
    Vector3 c = view.MultiplyPoint(centre);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    Vector3 eye = rot * Vector3{c.x, c.y, c.z - back};
    view = Matrix4x4::TRS(eye, rot, Vector3::one()).Inverse();
    Matrix4x4 placed = Camera::Orthographic(halfExtent, 1, 1, 2 * back) * view;
    // A moved sun or box makes what the still map holds stale.
    if (std::memcmp(placed.m, viewProj.m, sizeof placed.m) != 0) stillKey = 0;
    viewProj = placed;
    return true;
}

// Depth clears obey the scissor and the depth mask, so both are set here before the callers clear.
// The polygon offset pushes stored depths away from the sun, against surfaces shadowing
// themselves.
void GlShadowMap::Bind(const Target& t) const {
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, texels, texels);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
}

bool GlShadowMap::BeginStill(uint64_t key) {
    if (stillFailed) return false;
    if (!still.fbo && !Make(still, texels)) {
        Debug::LogWarning("gl: no second shadow map; still casters are drawn every frame");
        stillFailed = true;
        return false;
    }
    Bind(still);
    glClear(GL_DEPTH_BUFFER_BIT);
    stillKey = key;
    return true;
}

void GlShadowMap::BeginLive(bool withStill) {
    if (withStill && still.fbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live.fbo);
        glDisable(GL_SCISSOR_TEST);
        // A depth blit needs matching formats and nearest filtering; Make gives both targets the
        // same format and size.
        glBlitFramebuffer(0, 0, texels, texels, 0, 0, texels, texels, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        Bind(live);
    } else {
        Bind(live);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

// Viewport, culling and depth state stay as Bind left them, so the next pass must set its own.
void GlShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
