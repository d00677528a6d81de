// `--demo NAME`: small scenes that show one part of the game on its own. "ground" shows the
// cricket ground from the broadcast camera with both sides in place and the bowler running in;
// "ads" shows the stand-in ad placeholders (banner, then interstitials); "practice" the practice
// scene with a scripted swipe.
#pragma once

#include <string_view>

struct Options;

class Demos {
public:
    static bool Exists(std::string_view name);
    // Builds the demo scene and runs it on the backend the options choose; the exit code.
    static int Run(const Options& options, std::string_view name);
    // Registers the demo's scene builder without running it (tests, benchmarks).
    static bool Register(std::string_view name);
};
