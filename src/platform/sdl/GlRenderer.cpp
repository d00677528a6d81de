/*
 * Draws the scene with OpenGL: it gathers the enabled renderers into lists, fills the sun's shadow
 * map, then draws each camera from those lists. Collect must come before the shadow pass and the
 * cameras, since items, figures and their matrix palettes are rebuilt there and the draws point
 * into them. Within a camera the order is opaque surfaces, sky, decals, see-through items and
 * trails. The current program, its uniform locations and the bound material are remembered between
 * draws to skip repeated GL calls, so code that changes them behind UseSurface or BindMaterial
 * must reset `currentSurface` or `boundMaterial`.
 */
#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/app/QualitySettings.h"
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
#include "platform/sdl/GlFrustum.h"

namespace {

// Shadow box: the ground inside the boards, where the players are.
constexpr float kShadowHalfExtent = 105;

// The callers use the sign alone: below zero means the matrix mirrors, which turns the winding of
// its triangles. A scale of (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1 and counts as
// unmirrored.
float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(2, 1) * m(1, 2)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(2, 0) * m(1, 2)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(2, 0) * m(1, 1));
}

// Inverse transpose of the upper 3x3, column-major for glUniformMatrix3fv.
void NormalMatrix(const Matrix4x4& m, float out[9]) {
    // Column-major output would put inv(r, c) at c * 3 + r; reading inv(c, r) instead does the
    // transpose in the same step. The inverse keeps normals perpendicular under uneven scale: a
    // scale of (2, 1, 1) gives a diagonal of 0.5, 1, 1.
    Matrix4x4 inv = m.Inverse();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            out[c * 3 + r] = inv(c, r);
}

// The backend purges the shared texture cache by the runtime's frame count.
uint64_t TextureFrame() {
    // Clamped first, because a negative count would turn into a huge unsigned frame number. The
    // mesh and figure caches run on this class's own `frame` instead, so the two counts must not
    // be mixed.
    return static_cast<uint64_t>(std::max(Time::frameCount, 0));
}

// Layers outside 0 to 31 have no bit in the mask and count as visible; testing them first also
// keeps the shift in range. A mask of 5 shows layers 0 and 2 but not 1.
bool InMask(int mask, int layer) {
    return layer < 0 || layer > 31 || ((static_cast<unsigned>(mask) >> layer) & 1u);
}

// A rigid part with the same scale along its three axes: its own matrix turns its normals.
bool UniformScale(const Matrix4x4& m) {
    Vector3 x{m(0, 0), m(1, 0), m(2, 0)}, y{m(0, 1), m(1, 1), m(2, 1)},
        z{m(0, 2), m(1, 2), m(2, 2)};
    // Compares squared axis lengths and the dot products between axes, with a tolerance relative
    // to the longest axis, so that large and small parts are judged alike. Axis lengths 2, 2 and
    // 2.01 square to 4, 4 and 4.0401; the tolerance is about 0.004, so the gap of 0.0401 fails.
    float lx = x.sqrMagnitude(), ly = y.sqrMagnitude(), lz = z.sqrMagnitude();
    float tol = 1e-3f * std::max({lx, ly, lz});
    return std::fabs(lx - ly) <= tol && std::fabs(lx - lz) <= tol &&
           std::fabs(Vector3::Dot(x, y)) <= tol && std::fabs(Vector3::Dot(x, z)) <= tol &&
           std::fabs(Vector3::Dot(y, z)) <= tol;
}

// Shadows by quality level: none at the lowest, a small map sampled once at the next, and
// the full map with four filtered taps at the top two.
int ShadowTexels(int level) {
    return level <= 0 ? 0 : level == 1 ? 1024 : GlShadowMap::largest;
}
// Becomes part of the shader variant in UseSurface, where 0 taps stands for a surface without
// shadows.
int ShadowTaps(int level) {
    return level <= 1 ? 1 : 4;
}

}  // namespace

void GlRenderer::Install() {
    // The factory hands back null when the renderer did not come up, so the caller must be ready
    // to get none.
    SceneRenderer::Register([](GlTextureCache& textures) -> std::unique_ptr<SceneRenderer> {
        auto r = std::make_unique<GlRenderer>(textures);
        if (!r->ok()) return nullptr;
        return r;
    });
}

GlRenderer::GlRenderer(GlTextureCache& textureCache) : textures(textureCache) {
    // Leaves before any GL object is made here and before `ready` is set; Render, RenderCamera and
    // ReadPixels test that flag first.
    if (!shaders.Build()) return;
    // The sky is drawn without vertex data, but a core profile still wants a vertex array bound
    // for the draw.
    glGenVertexArrays(1, &emptyVao);
    glGenTextures(1, &whiteTexture);
    // One white pixel, bound wherever a material lacks a texture, so that units 0 and 1 do not
    // keep the previous material's image.
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    decalQuad = ProceduralMesh::Quad(1, 1);
    GlProgram& d = shaders.depth;
    // Filled by position, so this order must match the order of the struct's fields.
    du = {d.Uniform("uLightMvp"), d.Uniform("uLightViewProj"), d.Uniform("uParts"),
          d.Uniform("uUseParts")};
    RenderDevice::SetCurrent(this);
    ready = true;
}

GlRenderer::~GlRenderer() {
    // Cleared only while it still points here, so that another device made current in the meantime
    // stays in place.
    if (RenderDevice::current() == this) RenderDevice::SetCurrent(nullptr);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (whiteTexture) glDeleteTextures(1, &whiteTexture);
}

// Collect reads the same switch: when it is off, skinned figures are also drawn part by part
// rather than from one buffer.
void GlRenderer::SetMerging(bool on) {
    batches.SetEnabled(on);
}

// Local bounds are worked out once per mesh version and shared by the items that use the mesh; the
// world box is made anew for every item. The item's mesh and model must be set before the call.
void GlRenderer::Bounds(Item& it) {
    MeshBounds& b = meshBounds[it.mesh->id()];
    if (b.version != it.mesh->version()) {
        it.mesh->Bounds(b.min, b.max);
        b.version = it.mesh->version();
    }
    GlFrustum::Transform(it.model, b.min, b.max, it.boundsMin, it.boundsMax);
}

// True means the figure is dealt with, even if nothing of it shows; false means the caller must
// add its parts as single items. Its matrices are appended to the shared `palettes`, and the paths
// that add no figure item cut the vector back to `base`, so no stray matrices stay behind.
bool GlRenderer::CollectFigure(const SkinnedMeshRenderer& r) {
    const GlFigureCache::Figure* fig = figures.Get(r, frame);
    if (!fig) return false;
    const auto& parts = r.parts();
    size_t base = palettes.size();
    // One slot per part, drawn or not, so that slot numbers keep matching the parts' own order.
    palettes.resize(base + parts.size());
    bool any = false, mirrored = false, first = true;
    Vector3 lo{}, hi{};
    Matrix4x4 hidden;
    // With all sixteen values zero, the part's vertices land on one point and its triangles have
    // no area.
    for (float& v : hidden.m)
        v = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        Matrix4x4& m = palettes[base + i];
        // A part without its bone, mesh or material draws nothing: its matrix folds it away.
        bool drawn = parts[i].mesh && r.PartMatrix(parts[i], m) &&
                     (r.GetMaterial(parts[i].materialIndex) || r.material());
        if (!drawn) {
            m = hidden;
            continue;
        }
        bool flip = Determinant3(m) < 0;
        // The figure is drawn with one front-face setting and with the part matrices also turning
        // the normals. A part that mirrors differently from those before it, or scales unevenly,
        // would therefore come out wrong. The first drawn part has nothing to be compared with and
        // just sets the direction.
        if (!UniformScale(m) || (!first && flip != mirrored)) {
            palettes.resize(base);
            return false;  // drawn part by part instead
        }
        mirrored = flip;
        first = false;
        MeshBounds& b = meshBounds[parts[i].mesh->id()];
        if (b.version != parts[i].mesh->version()) {
            parts[i].mesh->Bounds(b.min, b.max);
            b.version = parts[i].mesh->version();
        }
        Vector3 pmin, pmax;
        GlFrustum::Transform(m, b.min, b.max, pmin, pmax);
        // The first drawn part sets the box and later ones widen it; starting from the zero
        // vectors would pull the world origin into it.
        lo = any ? Vector3{std::min(lo.x, pmin.x), std::min(lo.y, pmin.y), std::min(lo.z, pmin.z)}
                 : pmin;
        hi = any ? Vector3{std::max(hi.x, pmax.x), std::max(hi.y, pmax.y), std::max(hi.z, pmax.z)}
                 : pmax;
        any = true;
    }
    if (!any) {
        palettes.resize(base);
        return true;  // nothing of it shows
    }
    // Stores the palette's start as an index, not a pointer, because `palettes` may move in memory
    // as later figures are added.
    figureItems.push_back({fig, &r, base, static_cast<int>(parts.size()), r.gameObject->layer,
                           r.shadowCastingMode != ShadowCastingMode::Off,
                           r.shadowCastingMode != ShadowCastingMode::ShadowsOnly, r.receiveShadows,
                           mirrored, lo, hi});
    return true;
}

void GlRenderer::Collect() {
    items.clear();
    figureItems.clear();
    palettes.clear();
    for (auto* r : GameObject::FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || r->IsDestroying()) continue;
        Mesh* mesh = r->mesh();
        Material* mat = r->material();
        // A renderer without a mesh or material is left out here, so the drawing code can use both
        // pointers unchecked.
        if (!mesh || !mat) continue;
        items.push_back({mesh, mat, r->transform->localToWorldMatrix(), r->gameObject->layer,
                         r->shadowCastingMode != ShadowCastingMode::Off,
                         r->shadowCastingMode != ShadowCastingMode::ShadowsOnly, r->receiveShadows,
                         r->GetInstanceID()});
        Bounds(items.back());
    }
    for (auto* r : GameObject::FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!r->enabled() || r->IsDestroying()) continue;
        // Parts become single items when merging is off or the figure cannot be drawn as one.
        if (batches.isEnabled() && CollectFigure(*r)) continue;
        for (const auto& part : r->parts()) {
            Matrix4x4 m;
            Material* mat = r->GetMaterial(part.materialIndex);
            if (!mat) mat = r->material();
            if (!part.mesh || !mat || !r->PartMatrix(part, m)) continue;
            items.push_back({part.mesh.get(), mat, m, r->gameObject->layer,
                             r->shadowCastingMode != ShadowCastingMode::Off,
                             r->shadowCastingMode != ShadowCastingMode::ShadowsOnly,
                             r->receiveShadows});
            Bounds(items.back());
        }
    }
    // Runs last because it needs the complete list. The items are not added to or moved after
    // this, which the pointers DrawCamera takes into the list depend on.
    batches.Update(items);
}

// Must come before ShadowPass, which reads `shadowsOn` and draws into the map at the size chosen
// here. At level 0 the map keeps its size and is simply not drawn.
void GlRenderer::ApplyQuality() {
    int level = QualitySettings::GetQualityLevel();
    int texels = ShadowTexels(level);
    shadowsOn = texels > 0;
    if (shadowsOn) shadowMap.SetSize(texels);
    shadowTaps = ShadowTaps(level);
}

void GlRenderer::ShadowPass() {
    // Done once per frame number. Render advances the number and RenderCamera does not, so a
    // RenderCamera call after Render reuses the map and strength of that frame.
    if (shadowFrame == frame) return;
    shadowFrame = frame;
    // Zero until the map is finished, so each early return below leaves the surfaces on the
    // variant without shadows.
    shadowStrength = 0;
    Light* sun = Light::sun();
    if (!shadowsOn || !sun || sun->shadows == LightShadows::None) return;
    if (!shadowMap.Place(sun->transform->forward(), Vector3{}, kShadowHalfExtent)) return;
    shaders.depth.Use();
    const Matrix4x4& lvp = shadowMap.lightViewProj();
    glUniformMatrix4fv(du.lightViewProj, 1, GL_FALSE, lvp.m);
    glUniform1f(du.useParts, 0.0f);
    // The merged casters are already in world space, so the light's matrix alone places them;
    // single items put their own product here further down.
    glUniformMatrix4fv(du.mvp, 1, GL_FALSE, lvp.m);
    // The still casters go into the kept map when they (or the sun) changed; every frame then
    // starts from a copy of it.
    const auto* still = batches.casters();
    // Three outcomes: the kept map already holds this build and nothing is drawn; it is started
    // afresh and the still casters are drawn into it; or it cannot be started, `kept` is false and
    // they are drawn straight into the live map below.
    bool kept = still && (shadowMap.HoldsStill(still->built) || [&] {
                    if (!shadowMap.BeginStill(still->built)) return false;
                    glBindVertexArray(still->gpu.vao);
                    glDrawElements(GL_TRIANGLES, still->gpu.indexCount, GL_UNSIGNED_INT, nullptr);
                    ++drawCalls;
                    return true;
                }());
    shadowMap.BeginLive(kept);
    if (still && !kept) {
        glBindVertexArray(still->gpu.vao);
        glDrawElements(GL_TRIANGLES, still->gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    for (const auto& it : items) {
        // Merged casters were drawn with the still ones above, so drawing them here would repeat
        // the work.
        if (!it.castShadow || it.shadowMerged) continue;
        const auto& e = meshes.Get(*it.mesh, frame);
        if (!e.indexCount) continue;
        Matrix4x4 mvp = lvp * it.model;
        glUniformMatrix4fv(du.mvp, 1, GL_FALSE, mvp.m);
        glBindVertexArray(e.vao);
        glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    // From here the vertices are placed by the palette. The flag stays set in the program after
    // the pass, which is why each pass starts by setting it back to 0.
    if (!figureItems.empty()) glUniform1f(du.useParts, 1.0f);
    // A figure's parts are closed, so only the faces towards the sun can set the nearest
    // depth: the others are culled before they cost anything.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const auto& f : figureItems) {
        if (!f.castShadow) continue;
        // Front faces wind clockwise, as in SetCulling, and a mirrored figure swaps them; with the
        // wrong setting the faces towards the sun would be the ones culled.
        glFrontFace(f.mirrored ? GL_CCW : GL_CW);
        if (!f.figure->shadow.indexCount) continue;
        glUniformMatrix4fv(du.parts, f.parts, GL_FALSE, palettes[f.palette].m);
        glBindVertexArray(f.figure->shadow.vao);
        glDrawElements(GL_TRIANGLES, f.figure->shadow.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    shadowMap.End();
    // Set after the map is complete. The clamp and factor keep it between 0 and 0.75: a sun
    // strength of 0.8 gives 0.6, and 2 gives 0.75.
    shadowStrength = Mathf::Clamp01(sun->shadowStrength) * 0.75f;
}

// Looks up each variant's program and uniform locations on first use and keeps them in its slot.
// If a variant has no program, the default one stands in; if the default has none either, the
// result is null, which also ends the recursion.
GlRenderer::SurfaceProgram* GlRenderer::Surface(GlShaders::SurfaceVariant v) {
    auto& slot = surfaces[static_cast<size_t>(v.Index())];
    if (slot.program) return &slot;
    GlProgram* p = shaders.Surface(v);
    if (!p) return v.Index() == GlShaders::SurfaceVariant{}.Index() ? nullptr : Surface({});
    slot.program = p;
    // Filled by position: a uniform added here needs its field at the same place in the struct.
    slot.u = {
        p->Uniform("uColor"),      p->Uniform("uHasTex"),        p->Uniform("uTexST"),
        p->Uniform("uHasOverlay"), p->Uniform("uMirrorX"),       p->Uniform("uModel"),
        p->Uniform("uNormalMat"),  p->Uniform("uLit"),           p->Uniform("uShadowStrength"),
        p->Uniform("uViewProj"),   p->Uniform("uLightViewProj"), p->Uniform("uShadowTexel"),
        p->Uniform("uCameraPos"),  p->Uniform("uSunDir"),        p->Uniform("uSunColor"),
        p->Uniform("uAmbient"),    p->Uniform("uFogColor"),      p->Uniform("uFogDensity"),
        p->Uniform("uParts"),      p->Uniform("uUseParts")};
    // Sampler values stay with the program, so they are set once. Units 0 and 1 are filled by
    // BindMaterial and unit 2 by DrawCamera.
    p->Use();
    glUniform1i(p->Uniform("uTex"), 0);
    glUniform1i(p->Uniform("uOverlay"), 1);
    glUniform1i(p->Uniform("uShadowMap"), 2);
    // The Use above replaced the bound program, so UseSurface must not take the old one as still
    // current.
    currentSurface = nullptr;
    return &slot;
}

// Call this before BindMaterial and before setting anything through `su`: it may switch programs,
// and `su` then holds the new one's locations. The variant follows from the shadow taps and from
// which of the two textures the material has.
void GlRenderer::UseSurface(const Material& m, bool receiveShadow, bool figureParts) {
    // An unlit material never reads its shadow; nor does anything while the map is off.
    bool shadowed = receiveShadow && shadowStrength > 0 && m.shader != ShaderKind::Unlit;
    SurfaceProgram* s = Surface({shadowed ? shadowTaps : 0, m.mainTexture() != nullptr,
                                 m.GetTexture("_OverlayMap") != nullptr});
    if (!s) return;
    if (s != currentSurface) {
        s->program->Use();
        su = s->u;
        currentSurface = s;
        boundMaterial = nullptr;  // material uniforms belong to each program
        // Each program receives the camera's uniforms at most once per pass, and programs that no
        // draw uses cost nothing.
        if (s->pass != passStamp) SetPassUniforms(*s);
    }
    // Remembered per program, as the uniform itself is, so the value still holds after switching
    // away and back.
    if (s->useParts != figureParts) {
        glUniform1f(su.useParts, figureParts ? 1.0f : 0.0f);
        s->useParts = figureParts;
    }
}

// Writes to the bound program, so `s` must be in use already. `shadowMap`, `passViewProj` and
// `passEye` must hold the current pass's values by then.
void GlRenderer::SetPassUniforms(SurfaceProgram& s) {
    s.pass = passStamp;
    const SurfaceUniforms& u = s.u;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, passViewProj.m);
    glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, shadowMap.lightViewProj().m);
    // The step from one shadow texel to the next in texture coordinates: 1/1024 for a 1024 map.
    float texel = 1.0f / static_cast<float>(shadowMap.size());
    glUniform2f(u.shadowTexel, texel, texel);
    glUniform3f(u.cameraPos, passEye.x, passEye.y, passEye.z);
    Light* sun = Light::sun();
    // Without a sun the light points straight down and is black, so it adds no colour.
    Vector3 dir = sun ? sun->transform->forward() : Vector3{0, -1, 0};
    Color sc = sun ? sun->color * sun->intensity : Color::black();
    glUniform3f(u.sunDir, dir.x, dir.y, dir.z);
    glUniform3f(u.sunColor, sc.r, sc.g, sc.b);
    Color a = RenderSettings::ambientLight;
    glUniform3f(u.ambient, a.r, a.g, a.b);
    Color f = RenderSettings::fogColor;
    glUniform3f(u.fogColor, f.r, f.g, f.b);
    glUniform1f(u.fogDensity, RenderSettings::fog ? RenderSettings::fogDensity : 0.0f);
}

// Needs the right program bound, since the colours and flags go into it. The shortcut compares
// address and alpha, so the same decal material at another fade is sent again.
void GlRenderer::BindMaterial(const Material& m, float alpha) {
    // Consecutive draws of one material keep its state (its properties cannot change mid-pass).
    if (boundMaterial == &m && boundAlpha == alpha) return;
    boundMaterial = &m;
    boundAlpha = alpha;
    Color c = m.color();
    // The extra alpha scales the material's own: 0.8 at a fade of 0.5 is sent as 0.4.
    glUniform4f(su.color, c.r, c.g, c.b, c.a * alpha);
    // Both looked up before either is bound: a look-up that uploads binds on the active unit.
    auto tex = m.mainTexture();
    unsigned id = tex ? textures.Get(*tex, TextureFrame()) : 0;
    auto overlay = m.GetTexture("_OverlayMap");
    unsigned oid = overlay ? textures.Get(*overlay, TextureFrame()) : 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id ? id : whiteTexture);
    glUniform1f(su.hasTex, id ? 1.0f : 0.0f);
    glUniform4f(su.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, oid ? oid : whiteTexture);
    glUniform1f(su.hasOverlay, oid ? 1.0f : 0.0f);
    glUniform1f(su.mirrorX, m.GetFloat("_MirrorX"));
    // Back to unit 0, the unit that texture uploads between draws are left to use.
    glActiveTexture(GL_TEXTURE0);
    // Unlit materials skip the sun; see-through ones are lit like the rest.
    glUniform1f(su.lit, m.shader == ShaderKind::Unlit ? 0.0f : 1.0f);
}

// Sets which side is the front but not which side is culled; that stays GL_BACK, as the shadow
// pass also sets it.
void GlRenderer::SetCulling(const Material& m, bool mirrored) {
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // Faces are wound clockwise as seen from outside; a mirrored object turns them.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
}

// Shared by the opaque and see-through lists; blending and depth writes are whatever DrawCamera
// has set. An empty mesh leaves before any state changes.
void GlRenderer::DrawItem(const Item& it) {
    const auto& e = meshes.Get(*it.mesh, frame);
    if (!e.indexCount) return;
    UseSurface(*it.material, it.receiveShadow, false);
    BindMaterial(*it.material, 1.0f);
    glUniformMatrix4fv(su.model, 1, GL_FALSE, it.model.m);
    float nm[9];
    NormalMatrix(it.model, nm);
    glUniformMatrix3fv(su.normalMat, 1, GL_FALSE, nm);
    glUniform1f(su.shadowStrength, it.receiveShadow ? shadowStrength : 0.0f);
    // The matrix's sign is tested for every item, because a negative scale on one axis would
    // otherwise show the object's inside.
    SetCulling(*it.material, Determinant3(it.model) < 0);
    glBindVertexArray(e.vao);
    glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

// Draws the visible index ranges of a merged group. Cells (0, 30), (30, 12) and (60, 9), given as
// first and count, become runs (0, 42) and (60, 9) when all are in view. If the middle one is out
// of view, (0, 30) and (60, 9) stay separate.
void GlRenderer::DrawBatch(const GlStaticBatches::Batch& b, const GlFrustum& frustum) {
    // The cells in view, neighbours joined into one draw.
    std::vector<std::pair<int, int>> runs;
    for (const auto& c : b.cells) {
        if (!frustum.Intersects(c.boundsMin, c.boundsMax)) {
            ++culled;
            continue;
        }
        // Joins only when this cell starts exactly where the last run ends, so a skipped cell
        // breaks the run.
        if (!runs.empty() && runs.back().first + runs.back().second == c.first)
            runs.back().second += c.count;
        else
            runs.emplace_back(c.first, c.count);
    }
    if (runs.empty()) return;
    UseSurface(*b.material, b.receiveShadow, false);
    BindMaterial(*b.material, 1.0f);
    const Matrix4x4 identity;
    // The vertices were merged in world space, so the model and normal matrices are identity.
    glUniformMatrix4fv(su.model, 1, GL_FALSE, identity.m);
    const float nm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix3fv(su.normalMat, 1, GL_FALSE, nm);
    glUniform1f(su.shadowStrength, b.receiveShadow ? shadowStrength : 0.0f);
    SetCulling(*b.material, false);  // merging already turned mirrored faces back
    glBindVertexArray(b.gpu.vao);
    for (auto [first, count] : runs) {
        // The last argument is a byte offset into the bound index buffer: a first index of 30
        // becomes 120.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
        ++drawCalls;
    }
}

// Draws the figure's index ranges, each with its material, from one vertex array. Ranges whose
// material is missing fall back to the renderer's own, and are skipped if that is missing too.
void GlRenderer::DrawFigure(const FigureItem& f) {
    glBindVertexArray(f.figure->gpu.vao);
    const SurfaceProgram* given = nullptr;  // the program that holds this figure's palette
    for (const auto& range : f.figure->ranges) {
        const Material* mat = f.renderer->GetMaterial(range.materialIndex);
        if (!mat) mat = f.renderer->material();
        if (!mat) continue;
        UseSurface(*mat, f.receiveShadow, true);
        // Uniforms belong to a program, so the palette is sent again whenever a range switches to
        // another. Starting from null forces it for the first range, where the program may still
        // hold the previous figure's palette.
        if (given != currentSurface) {
            glUniformMatrix4fv(su.parts, f.parts, GL_FALSE, palettes[f.palette].m);
            glUniform1f(su.shadowStrength, f.receiveShadow ? shadowStrength : 0.0f);
            given = currentSurface;
        }
        BindMaterial(*mat, 1.0f);
        SetCulling(*mat, f.mirrored);
        glDrawElements(
            GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(range.first) * sizeof(uint32_t)));
        ++drawCalls;
    }
}

void GlRenderer::DrawSky(const Matrix4x4& viewProj) {
    shaders.sky.Use();
    // The inverse leads from screen positions back into the world, giving the shader a view
    // direction for each pixel.
    Matrix4x4 inv = viewProj.Inverse();
    glUniformMatrix4fv(shaders.sky.Uniform("uInvViewProj"), 1, GL_FALSE, inv.m);
    Color z = RenderSettings::skyColor, h = RenderSettings::skyHorizonColor;
    glUniform3f(shaders.sky.Uniform("uZenith"), z.r, z.g, z.b);
    glUniform3f(shaders.sky.Uniform("uHorizon"), h.r, h.g, h.b);
    // At the far plane, behind everything drawn: only the pixels nothing covered are shaded.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth equals the far plane, so "less than" would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    // Three vertices without any buffer: the shader has to make the positions itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    glDepthMask(GL_TRUE);
}

// Builds a ribbon for each trail that turns its flat side to this camera, which is why the mesh is
// rebuilt for every camera. It relies on DrawCamera having blending on and depth writes off.
void GlRenderer::DrawTrails(Camera& camera) {
    Vector3 eye = camera.transform->position();
    for (auto* trail : GameObject::FindObjectsOfType<TrailRenderer>()) {
        if (!trail->enabled() || trail->positionCount() < 2) continue;
        // Kept by instance id, so the mesh and its GPU entry are reused from frame to frame;
        // Render drops those whose trail is gone.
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
            // The direction runs from the previous point to the next, clamped at the ends. With
            // three points, the first uses p1 - p0, the middle p2 - p0 and the last p2 - p1.
            Vector3 tangent =
                pts[std::min(i + 1, n - 1)].position - pts[std::max(i - 1, 0)].position;
            Vector3 side = Vector3::Cross(tangent, eye - p).normalized();
            // Age runs from 0 when new to 1 at the end of the trail's time; a time of zero counts
            // as new and avoids the division. A point 0.5 s old in a 2 s trail has age 0.25 and a
            // texture u of 0.75.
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
                // Each point adds two vertices, so `a` is the first one of the previous point. For
                // i = 1 the triangles are 0, 1, 3 and 0, 3, 2; for i = 2 they are 2, 3, 5 and 2,
                // 5, 4.
                uint32_t a = 2 * (i - 1);
                mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            }
        }
        // Raises the mesh's version, which makes meshes.Get below upload the new points.
        mesh->MarkModified();
        static const Material fallback(Color::white(), ShaderKind::Transparent);
        const Material* mat = trail->material() ? trail->material() : &fallback;
        Item it{mesh.get(), mat, Matrix4x4{}, trail->gameObject->layer, false, true, false};
        if (!InMask(camera.cullingMask, it.layer)) continue;
        glDisable(GL_CULL_FACE);
        const auto& e = meshes.Get(*mesh, frame);
        if (!e.indexCount) continue;
        UseSurface(*mat, false, false);
        BindMaterial(*mat, 1.0f);
        // BindMaterial would otherwise take the material as still bound and skip restoring those
        // values for the next draw.
        boundMaterial = nullptr;  // the trail's own uLit and uTexST below
        glUniformMatrix4fv(su.model, 1, GL_FALSE, it.model.m);
        float nm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        glUniformMatrix3fv(su.normalMat, 1, GL_FALSE, nm);
        glUniform1f(su.lit, 0.0f);
        glUniform1f(su.shadowStrength, 0.0f);
        glUniform4f(su.texST, 1, 1, 0, 0);
        glBindVertexArray(e.vao);
        glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
}

// Draws one camera into its texture or the window, using the lists and shadow map made beforehand.
// State is set explicitly at the start, because the previous camera or the widgets may have left
// something else.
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
    // Cuts the rectangle to the target: at x = 600 in a target 800 wide, a width of 300 becomes
    // 200. If nothing is left, the camera ends here without marking its texture as drawn.
    w = std::min(w, tw - x);
    h = std::min(h, th - y);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the
    // camera's own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Clears obey the write masks too; with depth writes off the old depth would survive.
    glDepthMask(GL_TRUE);

    Matrix4x4 view = camera.worldToCameraMatrix();
    Matrix4x4 viewProj = camera.projectionMatrix() * view;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky goes in after the opaque surfaces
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
    // Each surface program takes the pass's uniforms when a draw first uses it.
    passViewProj = viewProj;
    passEye = eye;
    // The new stamp makes every program's pass uniforms out of date, so each takes this camera's
    // values at its next use.
    ++passStamp;
    currentSurface = nullptr;
    boundMaterial = nullptr;
    // Unit 2 keeps the shadow map for the whole pass; the material textures use units 0 and 1.
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    const GlFrustum frustum(viewProj);
    culled = 0;
    // Tests the layer before the box, so `culled` counts what lies out of view and not what the
    // mask hides.
    auto sees = [&](int layer, Vector3 lo, Vector3 hi) {
        if (!InMask(camera.cullingMask, layer)) return false;
        if (frustum.Intersects(lo, hi)) return true;
        ++culled;
        return false;
    };
    // Opaque draws near to far, so hidden fragments fail the depth test before shading:
    // figures first, then single objects, then the big merged groups.
    std::vector<const Item*> opaque, transparent;
    for (const auto& it : items) {
        // Merged items are left to the batches below; drawing them here as well would paint them
        // twice.
        if (!it.visible || it.merged || !sees(it.layer, it.boundsMin, it.boundsMax)) continue;
        (it.material->shader == ShaderKind::Transparent ? transparent : opaque).push_back(&it);
    }
    for (const auto& fig : figureItems)
        if (fig.visible && sees(fig.layer, fig.boundsMin, fig.boundsMax)) DrawFigure(fig);
    std::vector<std::pair<float, const Item*>> byDistance;
    byDistance.reserve(opaque.size());
    for (const Item* it : opaque) {
        // Distance goes to the nearest point of the box, not its centre, so a large floor under
        // the camera counts as near. With the eye at x = 5 and a box from 8 to 12, x clamps to 8
        // and adds 3; an eye inside the box gives 0.
        Vector3 nearest{std::clamp(eye.x, it->boundsMin.x, it->boundsMax.x),
                        std::clamp(eye.y, it->boundsMin.y, it->boundsMax.y),
                        std::clamp(eye.z, it->boundsMin.z, it->boundsMax.z)};
        byDistance.emplace_back((nearest - eye).sqrMagnitude(), it);
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < opaque.size(); ++i)
        opaque[i] = byDistance[i].second;
    for (const Item* it : opaque)
        DrawItem(*it);
    // The whole group is tested first, then DrawBatch tests its cells one by one.
    for (const auto* b : batches.opaque())
        if (sees(b->layer, b->boundsMin, b->boundsMax)) DrawBatch(*b, frustum);
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        // Must come before the blended surfaces: they write no depth, so a later sky would paint
        // over them. DrawSky binds its own program, hence the reset after it.
        DrawSky(viewProj);
        currentSurface = nullptr;
    }

    // Decals and see-through surfaces: blended, not writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the decals slightly towards the viewer in depth, so they win against
    // the surface they lie on instead of flickering with it.
    glPolygonOffset(-1.0f, -4.0f);
    for (auto* d : GameObject::FindObjectsOfType<DecalProjector>()) {
        if (!d->enabled() || !d->material || !InMask(camera.cullingMask, d->gameObject->layer))
            continue;
        Vector3 fwd = d->transform->forward();
        // Scales the 1 by 1 quad to the decal's width and height and moves it 0.01 back against
        // its facing direction, just off the surface.
        Matrix4x4 m = Matrix4x4::TRS(d->transform->position() - fwd * 0.01f,
                                     d->transform->rotation(), {d->size.x, d->size.y, 1});
        const auto& e = meshes.Get(*decalQuad, frame);
        UseSurface(*d->material, true, false);
        BindMaterial(*d->material, Mathf::Clamp01(d->fadeFactor));
        glUniformMatrix4fv(su.model, 1, GL_FALSE, m.m);
        float nm[9];
        NormalMatrix(m, nm);
        glUniformMatrix3fv(su.normalMat, 1, GL_FALSE, nm);
        glUniform1f(su.shadowStrength, shadowStrength);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(e.vao);
        glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Far to near, because blending needs what lies behind to be there already. The distance goes
    // to the object's origin, the translation held in elements 12 to 14: one 5 away (25) is drawn
    // before one 3 away (9).
    std::sort(transparent.begin(), transparent.end(), [&](const Item* a, const Item* b) {
        Vector3 pa{a->model.m[12], a->model.m[13], a->model.m[14]};
        Vector3 pb{b->model.m[12], b->model.m[13], b->model.m[14]};
        return (pa - eye).sqrMagnitude() > (pb - eye).sqrMagnitude();
    });
    for (const Item* it : transparent)
        DrawItem(*it);
    DrawTrails(camera);
    // Depth writes, blending and scissor go back, so that the next camera or the widgets are not
    // limited by this one.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    if (camera.targetTexture) camera.targetTexture->MarkDrawn();
}

void GlRenderer::Render(int width, int height) {
    if (!ready) return;
    drawCalls = 0;
    // Raised before anything is collected, because the caches stamp their entries with it and
    // ShadowPass uses it to tell a new frame.
    ++frame;
    ApplyQuality();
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
    // The sweep runs every 120 frames, after the draws, since the figure items point into the
    // cache. At frame 1200 a mesh last used in 599 is freed, and one last used in 600 stays.
    if (frame % 120 == 0) {
        meshes.Purge(frame, 600);
        figures.Purge(frame, 600);
        for (auto it = trailMeshes.begin(); it != trailMeshes.end();)
            it = Object::IsAlive(it->first) ? std::next(it) : trailMeshes.erase(it);
    }
}

// Draws a single camera outside the regular frame. It collects the scene again but neither
// advances `frame` nor purges, so cache ages still count calls to Render.
void GlRenderer::RenderCamera(Camera& camera) {
    if (!ready) return;
    drawCalls = 0;
    ApplyQuality();
    Collect();
    ShadowPass();
    DrawCamera(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glUseProgram(0);
}

// Copies a rectangle of a render texture into `out`, in GL's order with the lowest row first. It
// returns false without touching `out` if the texture has no GL target yet or the size is not
// positive; after a failed read `out` still has its full size.
bool GlRenderer::ReadPixels(const RenderTexture& source, int x, int y, int width, int height,
                            std::vector<Color32>& out) {
    if (!ready) return false;
    const auto* t = textures.FindTarget(source);
    if (!t || width <= 0 || height <= 0) return false;
    // Widened before multiplying, so a large area does not overflow int.
    out.assign(static_cast<size_t>(width) * height, Color32{});
    // Errors an earlier call left pending are not this read's; only its own should fail it.
    // (Bounded: a lost context may keep reporting.)
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    // Rows are packed without padding, to match the tightly filled vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}
