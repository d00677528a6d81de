// The delayed-call scheduler's tick.
#include "services/DelayedCallScheduler.h"

#include <exception>
#include <utility>

#include "platform/core/Time.h"
#include "services/LogTag.h"
#include "services/TaggedLog.h"

void DelayedCallScheduler::ScheduleCall(std::function<void()> action, float seconds,
                                        bool useUnscaledTime) {
    calls.push_back(ScheduledCall{std::move(action), seconds, useUnscaledTime});
}

void DelayedCallScheduler::TickScheduledCalls() {
    TickScheduledCalls(Time::deltaTime, Time::unscaledDeltaTime);
}

void DelayedCallScheduler::TickScheduledCalls(float scaledDelta, float unscaledDelta) {
    // By index, re-reading the size: a running call may schedule more (they join this pass).
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i].Advance(scaledDelta, unscaledDelta)) continue;
        // Out of the list before it runs, so the call may schedule others freely.
        std::function<void()> action = std::move(calls[i].scheduledAction);
        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        if (!action) continue;
        TaggedLog::RunLogged(LogTag::Dispatcher, action, "A scheduled call");
    }
}
