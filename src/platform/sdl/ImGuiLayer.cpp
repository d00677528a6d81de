// ImGui set-up. The GLSL version string picks GLSL ES 300 on phones and GLSL 330 on desktops.
#include "platform/sdl/ImGuiLayer.h"

#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>

#include <algorithm>

#include "platform/core/Debug.h"

namespace {
#if defined(__ANDROID__)
constexpr const char* glslVersion = "#version 300 es";
#else
constexpr const char* glslVersion = "#version 330 core";
#endif
}  // namespace

ImGuiLayer::~ImGuiLayer() {
    if (rendererUp) ImGui_ImplOpenGL3_Shutdown();
    if (open) ImGui::DestroyContext();
}

bool ImGuiLayer::Open() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    open = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    fontSet.Load();
    if (!ImGui_ImplOpenGL3_Init(glslVersion)) {
        Debug::LogError("widgets: ImGui's OpenGL renderer did not start");
        return false;
    }
    rendererUp = true;
    return true;
}

ImDrawList* ImGuiLayer::BeginFrame(int width, int height, float dt) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = std::max(dt, 1e-4f);  // ImGui asserts on a zero step
    ImGui_ImplOpenGL3_NewFrame();
    // The first NewFrame uploads the font atlas; its CPU pixels (tens of MiB for all the bake
    // sizes) are not needed after that.
    if (!atlasFreed) {
        io.Fonts->ClearTexData();
        atlasFreed = true;
    }
    ImGui::NewFrame();
    return ImGui::GetBackgroundDrawList();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}
