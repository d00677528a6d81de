// The frame loop of the window backend. A Render-phase step draws the frame (sky clear, 3D
// scene, widgets) so it shows the objects as they are before the end-of-frame destroys; the
// loop then saves the screenshot if due, swaps and paces to the target frame rate.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/sdl/GlTextureCache.h"
#include "platform/sdl/ImGuiLayer.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WidgetPainter.h"

namespace {

// Textures neither the scene nor the widgets drew for this many frames are freed.
constexpr uint64_t textureIdleFrames = 600;
// A longer stall (a dragged window, a debugger) is not replayed as one huge step.
constexpr float maxStep = 1.0f / 3.0f;

// Everything one run holds, declared in the order it is built and torn down in reverse.
class Session {
public:
    bool Open();
    int Loop(int frames, const std::string& screenshotPath, float fixedStep, int skipFrames,
             int speed);
    ~Session();

private:
    void Draw();
    void Pace(Uint64 frameStart);
    void FollowSleepTimeout();

    SdlLibrary sdl{SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER};
    SdlWindow window;
    ImGuiLayer imgui;
    std::unique_ptr<GlTextureCache> textures;
    std::unique_ptr<SdlEventPump> events;
    std::unique_ptr<WidgetPainter> widgets;
    std::unique_ptr<SceneRenderer> renderer;
    bool audioInstalled = false;
    int drawStep = 0;
    std::optional<int> sleepTimeout;  // the Screen::sleepTimeout last applied
    int width = 0;
    int height = 0;
};

bool Session::Open() {
    if (!sdl.ok()) {
        Debug::LogError(std::string("sdl: cannot start video: ") + SDL_GetError());
        return false;
    }
    if (!window.Open(Application::productName, SdlBackend::defaultWidth, SdlBackend::defaultHeight))
        return false;
    if (!imgui.Open()) return false;
    textures = std::make_unique<GlTextureCache>();
    widgets = std::make_unique<WidgetPainter>(imgui.fonts(), *textures);
    events = std::make_unique<SdlEventPump>(window.handle());
    renderer = SceneRenderer::Create(*textures);
    AudioBackend::Install(std::make_unique<SdlAudio>());
    audioInstalled = true;
    Application::urlOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    drawStep = Runtime::Get().AddSystem(FramePhase::Render, [this] { Draw(); });
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::dpi = dpi;
    FollowSleepTimeout();
    return true;
}

Session::~Session() {
    // The members then go in reverse order, GL objects while the context is still current.
    if (drawStep) Runtime::Get().RemoveSystem(drawStep);
    Application::urlOpener = nullptr;
    if (audioInstalled) AudioBackend::Install(nullptr);
}

void Session::Draw() {
    if (width <= 0 || height <= 0) return;  // minimised
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    const Color sky = RenderSettings::skyColor;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (renderer) {
        renderer->Render(width, height);
        // The widgets go over the whole window, whatever targets the cameras left bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    widgets->Paint(imgui.BeginFrame(width, height, Time::unscaledDeltaTime));
    imgui.EndFrame();
    textures->Purge(static_cast<uint64_t>(Time::frameCount), textureIdleFrames);
}

// SDL keeps the display awake by default; the game's wish decides instead.
void Session::FollowSleepTimeout() {
    if (Screen::sleepTimeout == sleepTimeout) return;
    sleepTimeout = Screen::sleepTimeout;
    if (Screen::sleepTimeout == SleepTimeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Session::Pace(Uint64 frameStart) {
    if (Time::targetFrameRate <= 0) return;
    const double period = 1.0 / Time::targetFrameRate;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
}

int Session::Loop(int frames, const std::string& screenshotPath, float fixedStep, int skipFrames,
                  int speed) {
    Runtime& rt = Runtime::Get();
    const float skipStep = fixedStep > 0.0f ? fixedStep : 1.0f / 60.0f;
    for (int i = 0; i < skipFrames && !rt.quitRequested(); ++i) {
        events->Poll();
        rt.Frame(skipStep, false);
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = 0;
    int ran = 0;
    int exitCode = 0;
    while (!rt.quitRequested() && (frames <= 0 || ran < frames)) {
        // Screen first: the event pump maps positions with it.
        window.DrawableSize(width, height);
        if (width > 0 && height > 0) {
            Screen::width = width;
            Screen::height = height;
        }
        events->Poll();
        // Closing the window still draws and saves a wanted screenshot (this frame is the last).
        if (rt.quitRequested() && screenshotPath.empty()) break;
        Uint64 start = SDL_GetPerformanceCounter();
        float dt = previous ? static_cast<float>((start - previous) / frequency)
                            : 1.0f / std::max(Time::targetFrameRate, 1);
        previous = start;
        if (speed > 1) {
            // The drawn step takes the input just polled (the widgets read it as they paint);
            // the undrawn steps after it see none.
            rt.Frame(skipStep);
            for (int i = 1; i < speed && !rt.quitRequested(); ++i)
                rt.Frame(skipStep, false);
        } else {
            rt.Frame(fixedStep > 0.0f ? fixedStep : std::min(dt, maxStep));
        }
        ++ran;
        bool last = rt.quitRequested() || (frames > 0 && ran >= frames);
        if (last && !screenshotPath.empty() && !Screenshot::Save(screenshotPath, width, height))
            exitCode = 1;
        window.Swap();
        FollowSleepTimeout();
        Pace(start);
    }
    if (ran == 0 && !screenshotPath.empty()) {
        Debug::LogError("screenshot: the game quit before drawing a frame");
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace

int SdlBackend::Run(int frames, const std::string& screenshotPath, float fixedStep, int skipFrames,
                    int speed) {
    Application::isHeadless = false;
    if (!screenshotPath.empty() && !Screenshot::CanWrite(screenshotPath)) return 1;
    Session session;
    if (!session.Open()) return 1;
    return session.Loop(frames, screenshotPath, fixedStep, skipFrames, speed);
}
