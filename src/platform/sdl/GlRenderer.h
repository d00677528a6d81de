// The forward 3D renderer on OpenGL 3.3 core: every enabled camera by depth (viewport rects,
// render textures), a gradient sky, lit and unlit textured materials with one sun and its
// shadow map, distance fog, decals, trails and transparent surfaces. It is both the window
// backend's scene renderer and the render model's device (Camera::Render, ReadPixels).
// Still objects merge by material (GlStaticBatches), a figure draws once per material
// (GlFigureCache), objects outside a camera's view are skipped, each draw takes the surface
// program its material needs (a software renderer pays for every branch of a shader on every
// pixel), and the quality level sets the shadow map (off at the lowest level).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderDevice.h"
#include "platform/sdl/GlDrawItem.h"
#include "platform/sdl/GlFigureCache.h"
#include "platform/sdl/GlMeshCache.h"
#include "platform/sdl/GlShaders.h"
#include "platform/sdl/GlShadowMap.h"
#include "platform/sdl/GlStaticBatches.h"
#include "platform/sdl/GlTextureCache.h"
#include "platform/sdl/SceneRenderer.h"

class Material;
class Mesh;
class GlFrustum;
class SkinnedMeshRenderer;

class GlRenderer : public SceneRenderer, public RenderDevice {
public:
    // Borrows the backend's texture cache, shared with the widgets.
    explicit GlRenderer(GlTextureCache& textures);
    ~GlRenderer() override;

    // Registers this renderer as the window backend's scene renderer.
    static void Install();
    bool ok() const { return ready; }

    void Render(int width, int height) override;
    void RenderCamera(Camera& camera) override;
    bool ReadPixels(const RenderTexture& source, int x, int y, int width, int height,
                    std::vector<Color32>& out) override;

    // Draw calls issued by the last Render or RenderCamera (for the frame benchmark and tests).
    int lastDrawCalls() const { return drawCalls; }
    // Objects and merged groups left out of the last camera's pass as outside its view.
    int lastCulled() const { return culled; }
    // Off: every object draws on its own, as a reference for the merged picture.
    void SetMerging(bool on);

private:
    using Item = GlDrawItem;
    // A figure drawn through its one buffer: its part palette lives in `palettes`.
    struct FigureItem {
        const GlFigureCache::Figure* figure;
        const SkinnedMeshRenderer* renderer;
        size_t palette;
        int parts;
        int layer;
        bool castShadow, visible, receiveShadow, mirrored;
        Vector3 boundsMin, boundsMax;
    };
    // Uniform locations of the surface and depth programs, looked up once.
    struct SurfaceUniforms {
        int color, hasTex, texST, hasOverlay, mirrorX, model, normalMat, lit, shadowStrength,
            viewProj, lightViewProj, shadowTexel, cameraPos, sunDir, sunColor, ambient, fogColor,
            fogDensity, parts, useParts;
    };
    // A surface program variant with its uniform locations and what it was last given.
    struct SurfaceProgram {
        GlProgram* program = nullptr;
        SurfaceUniforms u{};
        uint64_t pass = 0;  // the camera pass whose uniforms it holds
        bool useParts = false;
    };
    struct DepthUniforms {
        int mvp, lightViewProj, parts, useParts;
    };
    void Collect();
    bool CollectFigure(const SkinnedMeshRenderer& r);
    void Bounds(Item& item);
    void ShadowPass();
    void ApplyQuality();
    void DrawCamera(Camera& camera);
    void DrawSky(const Matrix4x4& viewProj);
    void DrawItem(const Item& item);
    void DrawFigure(const FigureItem& f);
    void DrawBatch(const GlStaticBatches::Batch& b, const GlFrustum& frustum);
    void DrawTrails(Camera& camera);
    SurfaceProgram* Surface(GlShaders::SurfaceVariant variant);
    // Makes the program for this material current (and `su` its uniforms).
    void UseSurface(const Material& m, bool receiveShadow, bool figureParts);
    void SetPassUniforms(SurfaceProgram& s);
    void BindMaterial(const Material& m, float alpha);
    void SetCulling(const Material& m, bool mirrored);

    bool ready = false;
    GlShaders shaders;
    GlMeshCache meshes;
    GlTextureCache& textures;
    GlShadowMap shadowMap;
    GlStaticBatches batches;
    GlFigureCache figures;
    std::array<SurfaceProgram, GlShaders::SurfaceVariant::count> surfaces;
    SurfaceProgram* currentSurface = nullptr;
    SurfaceUniforms su{};  // the current surface program's
    Matrix4x4 passViewProj;
    Vector3 passEye;
    uint64_t passStamp = 0;
    DepthUniforms du{};
    unsigned emptyVao = 0;
    unsigned whiteTexture = 0;
    std::vector<Item> items;
    std::vector<FigureItem> figureItems;
    std::vector<Matrix4x4> palettes;
    struct MeshBounds {
        uint64_t version = 0;
        Vector3 min, max;
    };
    std::unordered_map<uint64_t, MeshBounds> meshBounds;
    const Material* boundMaterial = nullptr;  // what BindMaterial set last in this pass
    float boundAlpha = 1;
    bool shadowsOn = true;
    int shadowTaps = 4;
    std::unordered_map<uint64_t, std::shared_ptr<Mesh>> trailMeshes;
    std::shared_ptr<Mesh> decalQuad;
    uint64_t frame = 1;  // for the mesh cache; textures age by Time::frameCount
    uint64_t shadowFrame = 0;
    float shadowStrength = 0;
    int drawCalls = 0;
    int culled = 0;
};
