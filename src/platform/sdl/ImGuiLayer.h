// Dear ImGui used only as a 2D drawing layer: one context, the OpenGL3 renderer and the fonts.
// Input stays with our own event system; ImGui never sees events and keeps no settings file.
#pragma once

#include "platform/sdl/FontSet.h"

struct ImDrawList;

class ImGuiLayer {
public:
    ImGuiLayer() = default;
    // Shuts ImGui down; the GL context must still be current.
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Needs a current GL 3.3 context; false (logged) when ImGui's renderer cannot start.
    bool Open();
    // Starts a frame over a drawable of `width` x `height` pixels; the returned list draws
    // behind nothing and in front of the 3D scene.
    ImDrawList* BeginFrame(int width, int height, float dt);
    // Draws what the frame's list holds into the bound framebuffer.
    void EndFrame();
    const FontSet& fonts() const { return fontSet; }

private:
    FontSet fontSet;
    bool open = false;
    bool rendererUp = false;
    bool atlasFreed = false;
};
