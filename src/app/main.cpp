// The game's entry point: picks the backend, registers the scenes and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
};

void Usage() {
    std::puts("usage: cricket [--headless] [--frames N] [--screenshot FILE]");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            o.frames = std::atoi(argv[++i]);
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            Usage();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    SceneManager::AddToBuild("Startup", [] {});
    SceneManager::AddToBuild("Home", [] {});
    SceneManager::LoadScene(0);
    int frames = options.frames > 0 ? options.frames : 180;
    int ran = HeadlessBackend::Run(frames);
    std::printf("ran %d frames headless; scene \"%s\"\n", ran,
                SceneManager::GetActiveScene().name.c_str());
    return 0;
}
