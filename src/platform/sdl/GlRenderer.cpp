#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"

namespace {

// Shadow box: the ground inside the boards, where the players are.
constexpr float kShadowHalfExtent = 105;

float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(2, 1) * m(1, 2)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(2, 0) * m(1, 2)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(2, 0) * m(1, 1));
}

// Inverse transpose of the upper 3x3, column-major for glUniformMatrix3fv.
void NormalMatrix(const Matrix4x4& m, float out[9]) {
    Matrix4x4 inv = m.Inverse();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            out[c * 3 + r] = inv(c, r);
}

// The backend purges the shared texture cache by the runtime's frame count.
uint64_t TextureFrame() {
    return static_cast<uint64_t>(std::max(Time::frameCount, 0));
}

bool InMask(int mask, int layer) {
    return layer < 0 || layer > 31 || ((static_cast<unsigned>(mask) >> layer) & 1u);
}

}  // namespace

void GlRenderer::Install() {
    SceneRenderer::Register([](GlTextureCache& textures) -> std::unique_ptr<SceneRenderer> {
        auto r = std::make_unique<GlRenderer>(textures);
        if (!r->ok()) return nullptr;
        return r;
    });
}

GlRenderer::GlRenderer(GlTextureCache& textureCache) : textures(textureCache) {
    if (!shaders.Build()) return;
    glGenVertexArrays(1, &emptyVao);
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    decalQuad = ProceduralMesh::Quad(1, 1);
    shaders.surface.Use();
    glUniform1i(shaders.surface.Uniform("uTex"), 0);
    glUniform1i(shaders.surface.Uniform("uOverlay"), 1);
    glUniform1i(shaders.surface.Uniform("uShadowMap"), 2);
    RenderDevice::SetCurrent(this);
    ready = true;
}

GlRenderer::~GlRenderer() {
    if (RenderDevice::current() == this) RenderDevice::SetCurrent(nullptr);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (whiteTexture) glDeleteTextures(1, &whiteTexture);
}

void GlRenderer::Collect() {
    items.clear();
    for (auto* r : GameObject::FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || r->IsDestroying()) continue;
        Mesh* mesh = r->mesh();
        Material* mat = r->material();
        if (!mesh || !mat) continue;
        items.push_back({mesh, mat, r->transform->localToWorldMatrix(), r->gameObject->layer,
                         r->shadowCastingMode != ShadowCastingMode::Off,
                         r->shadowCastingMode != ShadowCastingMode::ShadowsOnly,
                         r->receiveShadows});
    }
    for (auto* r : GameObject::FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!r->enabled() || r->IsDestroying()) continue;
        for (const auto& part : r->parts()) {
            Matrix4x4 m;
            Material* mat = r->GetMaterial(part.materialIndex);
            if (!mat) mat = r->material();
            if (!part.mesh || !mat || !r->PartMatrix(part, m)) continue;
            items.push_back({part.mesh.get(), mat, m, r->gameObject->layer,
                             r->shadowCastingMode != ShadowCastingMode::Off,
                             r->shadowCastingMode != ShadowCastingMode::ShadowsOnly,
                             r->receiveShadows});
        }
    }
}

void GlRenderer::ShadowPass() {
    if (shadowFrame == frame) return;
    shadowFrame = frame;
    shadowStrength = 0;
    Light* sun = Light::sun();
    if (!sun || sun->shadows == LightShadows::None) return;
    if (!shadowMap.Begin(sun->transform->forward(), Vector3{}, kShadowHalfExtent)) return;
    shaders.depth.Use();
    int loc = shaders.depth.Uniform("uLightMvp");
    const Matrix4x4& lvp = shadowMap.lightViewProj();
    for (const auto& it : items) {
        if (!it.castShadow) continue;
        const auto& e = meshes.Get(*it.mesh, frame);
        if (!e.indexCount) continue;
        Matrix4x4 mvp = lvp * it.model;
        glUniformMatrix4fv(loc, 1, GL_FALSE, mvp.m);
        glBindVertexArray(e.vao);
        glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    shadowMap.End();
    shadowStrength = Mathf::Clamp01(sun->shadowStrength) * 0.75f;
}

void GlRenderer::BindMaterial(const Material& m, float alpha) {
    GlProgram& p = shaders.surface;
    Color c = m.color();
    glUniform4f(p.Uniform("uColor"), c.r, c.g, c.b, c.a * alpha);
    auto tex = m.mainTexture();
    unsigned id = tex ? textures.Get(*tex, TextureFrame()) : 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id ? id : whiteTexture);
    glUniform1f(p.Uniform("uHasTex"), id ? 1.0f : 0.0f);
    glUniform4f(p.Uniform("uTexST"), m.mainTextureScale.x, m.mainTextureScale.y,
                m.mainTextureOffset.x, m.mainTextureOffset.y);
    auto overlay = m.GetTexture("_OverlayMap");
    unsigned oid = overlay ? textures.Get(*overlay, TextureFrame()) : 0;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, oid ? oid : whiteTexture);
    glUniform1f(p.Uniform("uHasOverlay"), oid ? 1.0f : 0.0f);
    glUniform1f(p.Uniform("uMirrorX"), m.GetFloat("_MirrorX"));
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::DrawItem(const Item& it, const Matrix4x4& viewProj, Vector3 cameraPos, bool lit) {
    (void)viewProj;
    (void)cameraPos;
    const auto& e = meshes.Get(*it.mesh, frame);
    if (!e.indexCount) return;
    GlProgram& p = shaders.surface;
    BindMaterial(*it.material, 1.0f);
    glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, it.model.m);
    float nm[9];
    NormalMatrix(it.model, nm);
    glUniformMatrix3fv(p.Uniform("uNormalMat"), 1, GL_FALSE, nm);
    glUniform1f(p.Uniform("uLit"), lit ? 1.0f : 0.0f);
    glUniform1f(p.Uniform("uShadowStrength"), it.receiveShadow ? shadowStrength : 0.0f);
    if (it.material->doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // Faces are wound clockwise as seen from outside; a mirrored object turns them.
        glFrontFace(Determinant3(it.model) < 0 ? GL_CCW : GL_CW);
    }
    glBindVertexArray(e.vao);
    glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

void GlRenderer::DrawSky(const Matrix4x4& viewProj) {
    shaders.sky.Use();
    Matrix4x4 inv = viewProj.Inverse();
    glUniformMatrix4fv(shaders.sky.Uniform("uInvViewProj"), 1, GL_FALSE, inv.m);
    Color z = RenderSettings::skyColor, h = RenderSettings::skyHorizonColor;
    glUniform3f(shaders.sky.Uniform("uZenith"), z.r, z.g, z.b);
    glUniform3f(shaders.sky.Uniform("uHorizon"), h.r, h.g, h.b);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void GlRenderer::DrawTrails(Camera& camera, const Matrix4x4& viewProj) {
    Vector3 eye = camera.transform->position();
    for (auto* trail : GameObject::FindObjectsOfType<TrailRenderer>()) {
        if (!trail->enabled() || trail->positionCount() < 2) continue;
        auto& mesh = trailMeshes[trail->GetInstanceID()];
        if (!mesh) mesh = std::make_shared<Mesh>();
        mesh->vertices.clear();
        mesh->normals.clear();
        mesh->uv.clear();
        mesh->uv2.clear();
        mesh->colors.clear();
        mesh->triangles.clear();
        const auto& pts = trail->Points();
        int n = static_cast<int>(pts.size());
        for (int i = 0; i < n; ++i) {
            Vector3 p = pts[i].position;
            Vector3 tangent =
                pts[std::min(i + 1, n - 1)].position - pts[std::max(i - 1, 0)].position;
            Vector3 side = Vector3::Cross(tangent, eye - p).normalized();
            float age =
                trail->time > 0 ? Mathf::Clamp01((Time::time - pts[i].time) / trail->time) : 0;
            float w = trail->WidthAt(age) * 0.5f;
            Color c = trail->ColorAt(age);
            for (float s : {-1.0f, 1.0f}) {
                mesh->vertices.push_back(p + side * (w * s));
                mesh->normals.push_back((eye - p).normalized());
                mesh->uv.push_back({1 - age, s < 0 ? 0.0f : 1.0f});
                mesh->uv2.push_back({-1, -1});
                mesh->colors.push_back(c);
            }
            if (i > 0) {
                uint32_t a = 2 * (i - 1);
                mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            }
        }
        mesh->MarkModified();
        static const Material fallback(Color::white(), ShaderKind::Transparent);
        const Material* mat = trail->material() ? trail->material() : &fallback;
        Item it{mesh.get(), mat, Matrix4x4{}, trail->gameObject->layer, false, true, false};
        if (!InMask(camera.cullingMask, it.layer)) continue;
        glDisable(GL_CULL_FACE);
        const auto& e = meshes.Get(*mesh, frame);
        if (!e.indexCount) continue;
        BindMaterial(*mat, 1.0f);
        GlProgram& p = shaders.surface;
        glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, it.model.m);
        float nm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        glUniformMatrix3fv(p.Uniform("uNormalMat"), 1, GL_FALSE, nm);
        glUniform1f(p.Uniform("uLit"), 0.0f);
        glUniform1f(p.Uniform("uShadowStrength"), 0.0f);
        glUniform4f(p.Uniform("uTexST"), 1, 1, 0, 0);
        glBindVertexArray(e.vao);
        glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    (void)viewProj;
}

void GlRenderer::DrawCamera(Camera& camera) {
    int tw = camera.targetWidth(), th = camera.targetHeight();
    if (camera.targetTexture) {
        const auto& t = textures.GetTarget(*camera.targetTexture, TextureFrame());
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        tw = t.width;
        th = t.height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    Rect r = camera.pixelRect();
    int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
    w = std::min(w, tw - x);
    h = std::min(h, th - y);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);

    Matrix4x4 view = camera.worldToCameraMatrix();
    Matrix4x4 viewProj = camera.projectionMatrix() * view;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(viewProj);
            break;
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    if (camera.targetTexture) camera.targetTexture->clearedColor = camera.backgroundColor;

    Vector3 eye = camera.transform->position();
    GlProgram& p = shaders.surface;
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniformMatrix4fv(p.Uniform("uLightViewProj"), 1, GL_FALSE, shadowMap.lightViewProj().m);
    glUniform2f(p.Uniform("uShadowTexel"), 1.0f / GlShadowMap::size, 1.0f / GlShadowMap::size);
    glUniform3f(p.Uniform("uCameraPos"), eye.x, eye.y, eye.z);
    Light* sun = Light::sun();
    Vector3 dir = sun ? sun->transform->forward() : Vector3{0, -1, 0};
    Color sc = sun ? sun->color * sun->intensity : Color::black();
    glUniform3f(p.Uniform("uSunDir"), dir.x, dir.y, dir.z);
    glUniform3f(p.Uniform("uSunColor"), sc.r, sc.g, sc.b);
    Color a = RenderSettings::ambientLight;
    glUniform3f(p.Uniform("uAmbient"), a.r, a.g, a.b);
    Color f = RenderSettings::fogColor;
    glUniform3f(p.Uniform("uFogColor"), f.r, f.g, f.b);
    glUniform1f(p.Uniform("uFogDensity"), RenderSettings::fog ? RenderSettings::fogDensity : 0.0f);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    std::vector<const Item*> transparent;
    for (const auto& it : items) {
        if (!it.visible || !InMask(camera.cullingMask, it.layer)) continue;
        if (it.material->shader == ShaderKind::Transparent) {
            transparent.push_back(&it);
            continue;
        }
        DrawItem(it, viewProj, eye, it.material->shader == ShaderKind::Lit);
    }

    // Decals and see-through surfaces: blended, not writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    for (auto* d : GameObject::FindObjectsOfType<DecalProjector>()) {
        if (!d->enabled() || !d->material || !InMask(camera.cullingMask, d->gameObject->layer))
            continue;
        Vector3 fwd = d->transform->forward();
        Matrix4x4 m = Matrix4x4::TRS(d->transform->position() - fwd * 0.01f,
                                     d->transform->rotation(), {d->size.x, d->size.y, 1});
        const auto& e = meshes.Get(*decalQuad, frame);
        BindMaterial(*d->material, Mathf::Clamp01(d->fadeFactor));
        glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, m.m);
        float nm[9];
        NormalMatrix(m, nm);
        glUniformMatrix3fv(p.Uniform("uNormalMat"), 1, GL_FALSE, nm);
        glUniform1f(p.Uniform("uLit"), d->material->shader == ShaderKind::Unlit ? 0.0f : 1.0f);
        glUniform1f(p.Uniform("uShadowStrength"), shadowStrength);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(e.vao);
        glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    std::sort(transparent.begin(), transparent.end(), [&](const Item* a, const Item* b) {
        Vector3 pa{a->model.m[12], a->model.m[13], a->model.m[14]};
        Vector3 pb{b->model.m[12], b->model.m[13], b->model.m[14]};
        return (pa - eye).sqrMagnitude() > (pb - eye).sqrMagnitude();
    });
    for (const Item* it : transparent)
        DrawItem(*it, viewProj, eye, true);
    DrawTrails(camera, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    if (camera.targetTexture) camera.targetTexture->MarkDrawn();
}

void GlRenderer::Render(int width, int height) {
    if (!ready) return;
    drawCalls = 0;
    ++frame;
    Collect();
    ShadowPass();
    for (Camera* cam : Camera::allCameras())
        DrawCamera(*cam);
    // Leave the default framebuffer bound and whole, as the widgets expect it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    if (frame % 120 == 0) {
        meshes.Purge(frame, 600);
        for (auto it = trailMeshes.begin(); it != trailMeshes.end();)
            it = Object::IsAlive(it->first) ? std::next(it) : trailMeshes.erase(it);
    }
}

void GlRenderer::RenderCamera(Camera& camera) {
    if (!ready) return;
    Collect();
    ShadowPass();
    DrawCamera(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glUseProgram(0);
}

bool GlRenderer::ReadPixels(const RenderTexture& source, int x, int y, int width, int height,
                            std::vector<Color32>& out) {
    if (!ready) return false;
    const auto* t = textures.FindTarget(source);
    if (!t || width <= 0 || height <= 0) return false;
    out.assign(static_cast<size_t>(width) * height, Color32{});
    // Errors an earlier call left pending are not this read's; only its own should fail it.
    // (Bounded: a lost context may keep reporting.)
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}
