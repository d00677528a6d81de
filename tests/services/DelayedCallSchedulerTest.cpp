// The delayed-call scheduler on the game's clocks: scaled calls stand still at time scale 0,
// unscaled ones do not; same-frame order; calls added during a tick; a throwing call.
#include "services/DelayedCallScheduler.h"

#include <stdexcept>
#include <vector>

#include "platform/core/Debug.h"
#include "support/RuntimeTest.h"

namespace {

// Drives a DelayedCallScheduler frame by frame and checks when each scheduled call runs, in what
// order, and what is left in the queue afterwards. Run advances the runtime's clocks one frame at
// a time and ticks the scheduler after each, so the scheduler sees time only through those ticks.
// The parameterised suite sets the time scale before scheduling, while the plain tests record
// calls in local vectors or counters that the callbacks capture by reference.
class Scheduler : public RuntimeTest {
protected:
    // Frames of 1/60 s, the scheduler ticked after each as the ad manager does.
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down: 30.1 s
        // gives 1806 frames, and 1.0f / 60.0f gives one frame even if the float product falls just
        // under 1.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frames(1);
            scheduler.TickScheduledCalls();
        }
    }
    DelayedCallScheduler scheduler;
};

struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    float runFor;
    bool runs;
};

class SchedulerClock : public Scheduler, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SchedulerClock, ThirtySecondCallRunsOnlyWhenItsClockMoves) {
    const ClockCase& c = GetParam();
    Time::timeScale = c.timeScale;
    bool ran = false;
    scheduler.ScheduleCall([&] { ran = true; }, 30.0f, c.unscaled);
    Run(c.runFor);
    EXPECT_EQ(ran, c.runs);
    // A call that has run must also have left the queue, and one whose clock stood still must
    // still be waiting in it.
    EXPECT_EQ(scheduler.callCount(), c.runs ? 0 : 1);
}

// At scale 0.3, a run of 30.1 s moves the scaled clock only about 9 s, so the scaled call still
// waits while the unscaled one is done.
INSTANTIATE_TEST_SUITE_P(TimeScales, SchedulerClock,
                         ::testing::Values(ClockCase{"FrozenScaled", 0.0f, false, 40.0f, false},
                                           ClockCase{"FrozenUnscaled", 0.0f, true, 30.1f, true},
                                           ClockCase{"NormalScaledEarly", 1.0f, false, 29.9f,
                                                     false},
                                           ClockCase{"NormalScaled", 1.0f, false, 30.1f, true},
                                           ClockCase{"SlowScaledNotYet", 0.3f, false, 30.1f, false},
                                           ClockCase{"SlowUnscaled", 0.3f, true, 30.1f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scheduler, CallsDueInOneFrameRunInTheOrderScheduledAndZeroRunsAtTheNextTick) {
    std::vector<int> ran;
    scheduler.ScheduleCall([&] { ran.push_back(1); }, 0.5f, false);
    scheduler.ScheduleCall([&] { ran.push_back(2); }, 0.5f, true);
    scheduler.ScheduleCall([&] { ran.push_back(0); }, 0.0f, false);
    Run(1.0f / 60.0f);
    EXPECT_EQ(ran, (std::vector<int>{0}));
    // Thirty more frames bring the total to 31, just past 0.5 s. Calls 1 and 2 use different
    // clocks, but these agree at normal scale, so the order of scheduling decides.
    Run(0.5f);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(Scheduler, ACallScheduledByARunningCallIsAdvancedInTheSamePass) {
    std::vector<char> ran;
    scheduler.ScheduleCall(
        [&] {
            ran.push_back('a');
            scheduler.ScheduleCall([&] { ran.push_back('b'); }, 0.0f, true);
        },
        0.0f, false);
    // This is a single tick, so 'b' can run only if the pass also reaches entries added while it
    // is under way.
    Run(1.0f / 60.0f);
    EXPECT_EQ(ran, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(scheduler.callCount(), 0);
}

TEST_F(Scheduler, AThrowingCallIsLoggedRemovedAndTheOthersStillRun) {
    int after = 0, throws = 0;
    scheduler.ScheduleCall(
        [&] {
            ++throws;
            throw std::logic_error("bad scheduled call");
        },
        0.0f, false);
    scheduler.ScheduleCall([&] { ++after; }, 0.0f, false);
    LogCapture log;
    // The first tick throws; the second shows that the failed call was removed and is not tried
    // again.
    Run(2.0f / 60.0f);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("bad scheduled call"));
    EXPECT_EQ(scheduler.callCount(), 0);
}

}  // namespace
