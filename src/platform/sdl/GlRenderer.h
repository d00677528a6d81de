// The forward 3D renderer on OpenGL 3.3 core: every enabled camera by depth (viewport rects,
// render textures), a gradient sky, lit and unlit textured materials with one sun and its
// shadow map, distance fog, decals, trails and transparent surfaces. It is both the window
// backend's scene renderer and the render model's device (Camera::Render, ReadPixels).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderDevice.h"
#include "platform/sdl/GlMeshCache.h"
#include "platform/sdl/GlShaders.h"
#include "platform/sdl/GlShadowMap.h"
#include "platform/sdl/GlTextureCache.h"
#include "platform/sdl/SceneRenderer.h"

class Material;
class Mesh;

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

    // Draw calls issued by the last Render (for the frame benchmark).
    int lastDrawCalls() const { return drawCalls; }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Matrix4x4 model;
        int layer;
        bool castShadow, visible, receiveShadow;
    };
    void Collect();
    void ShadowPass();
    void DrawCamera(Camera& camera);
    void DrawSky(const Matrix4x4& viewProj);
    void DrawItem(const Item& item, const Matrix4x4& viewProj, Vector3 cameraPos, bool lit);
    void DrawTrails(Camera& camera, const Matrix4x4& viewProj);
    void BindMaterial(const Material& m, float alpha);

    bool ready = false;
    GlShaders shaders;
    GlMeshCache meshes;
    GlTextureCache& textures;
    GlShadowMap shadowMap;
    unsigned emptyVao = 0;
    unsigned whiteTexture = 0;
    std::vector<Item> items;
    std::unordered_map<uint64_t, std::shared_ptr<Mesh>> trailMeshes;
    std::shared_ptr<Mesh> decalQuad;
    uint64_t frame = 1;  // for the mesh cache; textures age by Time::frameCount
    uint64_t shadowFrame = 0;
    float shadowStrength = 0;
    int drawCalls = 0;
};
