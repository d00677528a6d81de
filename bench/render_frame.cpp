// Frame cost of the 3D renderer: the ground with 22 animated players drawn from the broadcast
// camera, against an empty clear-and-swap frame in the same run and window, at each quality
// level. The ground benchmark reports the ratio as its "vs_empty" counter, and the CPU time of
// all threads per frame ("all_threads_cpu_ms"): a software driver shades on worker threads, so
// on a busy machine the frame follows that total, not this thread's time. The start-up
// benchmark (run first, so the GL driver is loaded cold) says where the time to the first
// frame and the memory go: window and context, shader programs, the scene build (meshes,
// clips), the first update, the first render (merging, uploads and the driver's shader
// compiles), and the resident memory after each with its anonymous (our data, GL buffers and
// textures) and file-backed (driver code) parts. Needs a display.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlTextureCache.h"
#include "scenes/GroundBuilder.h"
#include "scenes/GroundLayout.h"
#include "scenes/PlayerBuilder.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Swings the limbs when no clips are installed, so the bones still move every frame.
class Sway : public Component {
public:
    void Update() override {
        float t = Time::time * 4 + phase;
        for (const char* bone :
             {"pelvis/upperLeg_L", "pelvis/upperLeg_R", "pelvis/spine/chest/upperArm_L",
              "pelvis/spine/chest/upperArm_R"}) {
            if (Transform* b = transform->Find(bone))
                b->SetLocalEulerAngles({25 * std::sin(t), 0, 0});
            t += 3.14159f;
        }
    }
    float phase = 0;
};

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool Open() {
        if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window =
            SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return false;
        context = SDL_GL_CreateContext(window);
        if (!context) return false;
        SDL_GL_SetSwapInterval(0);  // measure the work, not the display's pace
        Screen::width = kWidth;
        Screen::height = kHeight;
        return true;
    }
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void EmptyFrame(Window& w) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.5f, 0.7f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    SDL_GL_SwapWindow(w.window);
}

void BuildScene() {
    GroundBuilder::Build(GroundLayout::Load());
    PlayerKit batting, fielding;
    fielding.shirt = {0.1f, 0.55f, 0.3f};
    for (int i = 0; i < 22; ++i) {
        bool bats = i < 11;
        PlayerRole role = i == 0    ? PlayerRole::Batsman
                          : i == 11 ? PlayerRole::Bowler
                          : i == 12 ? PlayerRole::Keeper
                                    : PlayerRole::Fielder;
        GameObject* p =
            PlayerBuilder::Build("Player" + std::to_string(i), role, bats ? batting : fielding);
        float h = i * 360.0f / 22 * 3.14159f / 180;
        float r = 8 + (i % 5) * 9;
        p->transform->localPosition = {std::cos(h) * r, 0, std::sin(h) * r};
        auto* anim = p->AddComponent<Animation>();
        const char* set = role == PlayerRole::Batsman  ? "batsman"
                          : role == PlayerRole::Bowler ? "bowler"
                          : role == PlayerRole::Keeper ? "keeper"
                                                       : "fielder";
        if (anim->LoadClipSet(set) > 0) {
            for (const char* clip : {"idle", "Drumsel_FielderIdle01", "Drumsel_BatsmanIdle",
                                     "Tavro_fastIdle", "Drumsel_KeeperPreIdle01"})
                if (anim->GetClip(clip)) {
                    (*anim)[clip].wrapMode = WrapMode::Loop;
                    anim->Play(clip);
                    break;
                }
        } else {
            p->AddComponent<Sway>()->phase = static_cast<float>(i);
        }
    }
}

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM", "RssAnon", "RssFile"); 0 elsewhere.
double StatusMiB(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string k;
    double kb = 0;
    while (in >> k) {
        if (k == key + ":") {
            in >> kb;
            return kb / 1024;
        }
        std::getline(in, k);
    }
    return 0;
}

// CPU time of every thread in the process: the driver's raster threads as well as this one.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double MsSince(std::chrono::steady_clock::time_point& t) {
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - t).count();
    t = now;
    return ms;
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        Window w;
        if (!w.Open()) {
            state.SkipWithError("no display for a GL window");
            return;
        }
        glFinish();
        state.counters["window_ms"] = MsSince(t);
        state.counters["window_mib"] = StatusMiB("VmRSS");
        Runtime::Get().Reset();
        {
            GlTextureCache textures;
            GlRenderer renderer(textures);
            if (!renderer.ok()) {
                state.SkipWithError("renderer did not start");
                return;
            }
            state.counters["shaders_ms"] = MsSince(t);
            BuildScene();
            state.counters["scene_ms"] = MsSince(t);
            state.counters["scene_mib"] = StatusMiB("VmRSS");
            Runtime::Get().Frame(1.0f / 60);
            state.counters["first_update_ms"] = MsSince(t);
            renderer.Render(kWidth, kHeight);
            glFinish();
            SDL_GL_SwapWindow(w.window);
            state.counters["first_render_ms"] = MsSince(t);
            state.counters["frame_mib"] = StatusMiB("VmRSS");
            state.counters["anon_mib"] = StatusMiB("RssAnon");
            state.counters["file_mib"] = StatusMiB("RssFile");
            state.counters["peak_mib"] = StatusMiB("VmHWM");
            textures.Purge(~0ull, 0);
        }
        Runtime::Get().Reset();
    }
}
// First, and once: later runs would find the driver warm.
BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

double SecondsPerEmptyFrame(Window& w, int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        EmptyFrame(w);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_EmptyFrame(benchmark::State& state) {
    Window w;
    if (!w.Open()) {
        state.SkipWithError("no display for a GL window");
        return;
    }
    for (auto _ : state)
        EmptyFrame(w);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_GroundFrame(benchmark::State& state) {
    Window w;
    if (!w.Open()) {
        state.SkipWithError("no display for a GL window");
        return;
    }
    Runtime::Get().Reset();
    QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    {
        GlTextureCache textures;
        GlRenderer renderer(textures);
        if (!renderer.ok()) {
            state.SkipWithError("renderer did not start");
            return;
        }
        BuildScene();
        double empty = SecondsPerEmptyFrame(w, 30);
        // Warm the caches so the first upload is not counted.
        Runtime::Get().Frame(1.0f / 60);
        renderer.Render(kWidth, kHeight);
        double total = 0;
        int frames = 0;
        double cpuStart = ProcessCpuSeconds();
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            Runtime::Get().Frame(1.0f / 60);
            renderer.Render(kWidth, kHeight);
            glFinish();
            SDL_GL_SwapWindow(w.window);
            total +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
        }
        double cpu = ProcessCpuSeconds() - cpuStart;
        state.counters["draw_calls"] = renderer.lastDrawCalls();
        state.counters["all_threads_cpu_ms"] = frames ? cpu / frames * 1000 : 0;
        state.counters["empty_ms"] = empty * 1000;
        state.counters["vs_empty"] = frames && empty > 0 ? total / frames / empty : 0;
        textures.Purge(~0ull, 0);
    }
    Runtime::Get().Reset();
}
BENCHMARK(BM_GroundFrame)
    ->ArgName("quality")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
