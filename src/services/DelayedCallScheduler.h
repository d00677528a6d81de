// Runs a callback after a number of scaled or unscaled seconds, ticked once per late frame by
// the ad manager. A call on scaled time stands still while the time scale is 0. A call added
// during a tick is advanced in that same pass; calls due in one frame run in the order they
// were scheduled. A call that throws is logged as an error and removed; the rest still run.
#pragma once

#include <functional>
#include <vector>

#include "services/ScheduledCall.h"

class DelayedCallScheduler {
public:
    DelayedCallScheduler() { calls.reserve(8); }

    void ScheduleCall(std::function<void()> action, float seconds, bool useUnscaledTime);
    // Advances every call by this frame's time (Time::deltaTime / unscaledDeltaTime).
    void TickScheduledCalls();
    void TickScheduledCalls(float scaledDelta, float unscaledDelta);
    int callCount() const { return static_cast<int>(calls.size()); }

private:
    std::vector<ScheduledCall> calls;
};
