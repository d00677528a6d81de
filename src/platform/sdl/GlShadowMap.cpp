#include "platform/sdl/GlShadowMap.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/render/Camera.h"

GlShadowMap::~GlShadowMap() {
    Release();
}

void GlShadowMap::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (depthTexture) glDeleteTextures(1, &depthTexture);
    fbo = depthTexture = 0;
}

void GlShadowMap::SetSize(int size) {
    size = std::clamp(size, 64, largest);
    if (size == texels) return;
    Release();
    texels = size;
}

bool GlShadowMap::Begin(Vector3 sunDirection, Vector3 centre, float halfExtent) {
    if (failed) return false;
    if (!fbo) {
        glGenTextures(1, &depthTexture);
        glBindTexture(GL_TEXTURE_2D, depthTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Debug::LogError("gl: shadow map framebuffer is incomplete; shadows off");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            failed = true;
            return false;
        }
    }
    Vector3 d = sunDirection.normalized();
    if (d.sqrMagnitude() < 0.5f) d = Vector3{0, -1, 0};
    const float back = 300;
    Quaternion rot =
        Quaternion::LookRotation(d, std::fabs(d.y) > 0.99f ? Vector3::forward() : Vector3::up());
    // Snap the box to whole texels along the light's axes, so moving centres do not shimmer.
    Matrix4x4 view = Matrix4x4::TRS(Vector3{}, rot, Vector3::one()).Inverse();
    float texel = 2 * halfExtent / texels;
    Vector3 c = view.MultiplyPoint(centre);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    Vector3 eye = rot * Vector3{c.x, c.y, c.z - back};
    view = Matrix4x4::TRS(eye, rot, Vector3::one()).Inverse();
    viewProj = Camera::Orthographic(halfExtent, 1, 1, 2 * back) * view;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, texels, texels);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    return true;
}

void GlShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
