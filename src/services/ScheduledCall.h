// One entry of the delayed-call scheduler: a callback, the seconds left before it runs and
// which clock counts them down (unscaled time runs while the game is frozen).
#pragma once

#include <functional>

struct ScheduledCall {
    std::function<void()> scheduledAction;
    float secondsLeft = 0.0f;
    bool useUnscaledTime = false;

    // Counts this frame's time off; true when the call is due (the caller then runs it).
    bool Advance(float scaledDelta, float unscaledDelta);
};
