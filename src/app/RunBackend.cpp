// `--headless`, or a build without the window backend, runs the fixed-step backend; otherwise
// the game opens its window.
#include "app/RunBackend.h"

#include <cstdio>

#include "app/Options.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#ifdef CRICKET_HAS_SDL
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace {
// A headless run with no frame count still ends: three seconds of game time.
constexpr int defaultHeadlessFrames = 180;

int RunHeadless(const Options& options) {
    if (!options.screenshot.empty())
        Debug::LogWarning("--screenshot needs the window; a headless run draws nothing");
    int frames = options.frames > 0 ? options.frames : defaultHeadlessFrames;
    frames += options.skipFrames;  // headless draws nothing: the skipped frames simply run
    if (options.speed > 1) Debug::LogWarning("--speed is for the window; headless runs flat out");
    int ran = HeadlessBackend::Run(frames);
    // On stderr: standard output is the demos' per-ball log.
    std::fprintf(stderr, "ran %d frames headless; scene \"%s\"\n", ran,
                 SceneManager::GetActiveScene().name.c_str());
    return 0;
}
}  // namespace

int RunBackend(const Options& options) {
#ifdef CRICKET_HAS_SDL
    if (!options.headless) {
        GlRenderer::Install();
        return SdlBackend::Run(options.frames, options.screenshot,
                               options.fixedStep ? HeadlessBackend::step : 0.0f, options.skipFrames,
                               options.speed);
    }
#else
    if (!options.headless) Debug::LogWarning("built without the window; running headless");
#endif
    return RunHeadless(options);
}
