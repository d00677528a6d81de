// The real backend: a window, real time, the 3D scene and the widgets drawn each frame, sound
// through SDL_mixer and input from the window's events.
#pragma once

#include <string>

class SdlBackend {
public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 720;

    // Runs frames in real time until the game quits or, when `frames` > 0, that many ran. With
    // a `screenshotPath`, the last frame drawn is saved there as PNG. A `fixedStep` above 0
    // steps the game by that much each frame whatever the time taken, as the headless run does,
    // so a frame count lands on the same moment on any machine. Returns the exit code: 0, or 1
    // when the window cannot open or the screenshot cannot be written.
    // `skipFrames` frames of the fixed step (1/60 s without one) are run undrawn first. A
    // `speed` above 1 runs that many steps of the fixed step for every frame drawn.
    static int Run(int frames, const std::string& screenshotPath, float fixedStep = 0.0f,
                   int skipFrames = 0, int speed = 1);
};
