// The game's one window and its OpenGL 3.3 core context (through libepoxy). Owning both keeps
// their order right: the context goes before the window, and nothing GL outlives them.
#pragma once

#include <string>

struct SDL_Window;

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens a resizable window of `width` x `height` with vsync; false (logged) when the display
    // or the GL context cannot be had.
    bool Open(const std::string& title, int width, int height);
    void Swap();
    // The size of the GL drawable in pixels (differs from the window size on high-DPI screens).
    void DrawableSize(int& width, int& height) const;
    SDL_Window* handle() const { return window; }
    void* glContext() const { return context; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
