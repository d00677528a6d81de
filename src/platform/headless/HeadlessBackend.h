// Runs the runtime without a window: a fixed 1/60 s step, no drawing, as many frames as asked.
#pragma once

#include <functional>

class HeadlessBackend {
public:
    static constexpr float step = 1.0f / 60.0f;

    // Runs `frames` frames (or until quit); returns how many ran.
    static int Run(int frames);
    // Runs until `done` is true or `maxFrames` ran; returns whether `done` became true.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // Runs `seconds` of real time in fixed steps.
    static void RunSeconds(float seconds);
};
