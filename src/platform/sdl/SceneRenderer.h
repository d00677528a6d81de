// The seam between the window backend and the 3D renderer. The renderer registers a factory;
// the backend builds the renderer once the GL context exists, calls Render every frame before
// the widgets are drawn, and destroys it while the context is still current.
//
// The backend owns the one GlTextureCache that the renderer and the widgets share (so a render
// texture a camera draws into can be shown by a widget) and purges it once a frame after both
// have drawn; the renderer only borrows it and never outlives it.
#pragma once

#include <functional>
#include <memory>

class GlTextureCache;

class SceneRenderer {
public:
    using Factory = std::function<std::unique_ptr<SceneRenderer>(GlTextureCache& textures)>;

    virtual ~SceneRenderer() = default;
    // Draws the scene into the bound default framebuffer of `width` x `height` pixels. The
    // backend has cleared colour (to the sky colour) and depth; viewport covers the drawable.
    virtual void Render(int width, int height) = 0;

    // One slot: the last factory registered is the one the backend uses. Without one the
    // backend shows only the sky colour behind the widgets.
    static void Register(Factory factory);
    static std::unique_ptr<SceneRenderer> Create(GlTextureCache& textures);
};
