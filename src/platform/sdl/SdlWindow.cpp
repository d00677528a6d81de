// Window and context creation. The context asks for GL 3.3 core so the renderer's shaders stay
// within what OpenGL ES 3.0 also offers.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/Debug.h"

// Open creates the window and then its context, storing each handle as soon as it exists. A failed
// step returns false and leaves the cleanup to the destructor, which frees whichever handles were
// made. Swap and DrawableSize use the window unchecked, so they need a successful Open first.
SdlWindow::~SdlWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    // SDL reads these attributes while it creates the window and context, so they must be set
    // before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags);
    if (!window) {
        Debug::LogError(std::string("window: cannot open: ") + SDL_GetError());
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Debug::LogError(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    // The swap interval applies to the current context, so this follows SDL_GL_MakeCurrent. A
    // refusal is logged and Open still succeeds.
    if (SDL_GL_SetSwapInterval(1) != 0)
        Debug::Log(std::string("window: no vsync, pacing by timer: ") + SDL_GetError());
    Debug::Log(std::string("window: OpenGL ") +
               reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window, &width, &height);
}
