// The game's entry point: reads the options, registers the scenes and runs the frame loop.
#include <cstdio>

#include "app/Demos.h"
#include "app/Options.h"
#include "app/RunBackend.h"
#include "app/Scenes.h"
#include "app/ScreenOpener.h"
#include "platform/core/SceneManager.h"
#include "state/GameState.h"

// Returns 2 for options that do not parse or an unknown screen name, 0 for help, and otherwise
// whatever the demo or the backend returns. A demo is tested before a screen, so it wins when both
// are given.
int main(int argc, char** argv) {
    Options options;
    if (!options.Parse(argc, argv)) {
        Options::PrintUsage();
        return 2;
    }
    if (options.help) {
        Options::PrintUsage();
        return 0;
    }
    if (!options.demo.empty()) return Demos::Run(options, options.demo);
    // ScreenOpener::Register registers the scenes itself, so RegisterScenes runs only when no
    // screen was asked for.
    if (!options.screen.empty()) {
        if (!ScreenOpener::Register(options.screen)) {
            std::fprintf(stderr, "unknown screen '%s'\n", options.screen.c_str());
            return 2;
        }
    } else {
        RegisterScenes();
    }
    if (options.autoplay) GameState::computerPlaysBothSides = true;
    SceneManager::LoadScene(0);
    return RunBackend(options);
}
