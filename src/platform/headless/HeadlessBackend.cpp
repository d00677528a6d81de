/*
 * Drives Runtime::Frame in a plain loop with the fixed step, stopping early once quit is
 * requested.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Runtime.h"

int HeadlessBackend::Run(int frames) {
    Application::isHeadless = true;
    auto& rt = Runtime::Get();
    int n = 0;
    for (; n < frames && !rt.quitRequested(); ++n)
        rt.Frame(step);
    return n;
}

// Tests `done` before each frame and once after the last, so maxFrames 0 still tests it.
bool HeadlessBackend::RunUntil(const std::function<bool()>& done, int maxFrames) {
    Application::isHeadless = true;
    auto& rt = Runtime::Get();
    for (int n = 0; n < maxFrames && !rt.quitRequested(); ++n) {
        if (done()) return true;
        rt.Frame(step);
    }
    return done();
}

// Part steps round up: 0.51 s is 30.6 steps, so 31 frames. The 1e-4 keeps float error from turning
// 30 into 31.
void HeadlessBackend::RunSeconds(float seconds) {
    Run(static_cast<int>(std::ceil(seconds / step - 1e-4f)));
}
