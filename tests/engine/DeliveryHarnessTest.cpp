// The scripted-delivery harness the engine's tables run on: a seeded ball replays exactly, the
// engine's report comes back as one BallResult, and a ball that is never reported ends within
// its frame budget.
#include <gtest/gtest.h>

#include <array>

#include "engine/BallFlight.h"
#include "engine/BowlerPlacement.h"
#include "engine/EngineFixture.h"
#include "engine/FieldPlacement.h"
#include "support/DeliveryHarness.h"

namespace {

class DeliveryHarnessTest : public EngineTest {};

// What a seed decides for a ball up to the bowling window.
struct Drawn {
    FlightState flight;
    size_t slips = 0;
    std::array<float, 5> slipWarmUpNumbers{};
    std::vector<int> actions;
    bool operator==(const Drawn&) const = default;
};

Drawn BowlToTheWindow(const DeliverySetUp& setUp) {
    Runtime::Get().Reset();
    DeliveryHarness ball(setUp);
    ball.Bowl();
    EXPECT_TRUE(ball.RunUntil([&] { return ball.engine->placement.record.sideChangeAllowed; }, 60));
    const FieldState& field = ball.engine->field.state;
    return {ball.engine->flight.state, field.slipFielders.size(), field.slipWarmUpNumbers,
            ball.actionsSeen};
}

TEST_F(DeliveryHarnessTest, ASeededBallReplaysExactly) {
    const DeliverySetUp setUp{.seed = 9, .bowlerTypeCode = 0, .field = 3};
    const Drawn first = BowlToTheWindow(setUp);
    EXPECT_EQ(first.actions, (std::vector<int>{BallAction::zoomToBowler}));
    EXPECT_TRUE(BowlToTheWindow(setUp) == first);
    DeliverySetUp other = setUp;
    other.seed = 10;
    EXPECT_NE(BowlToTheWindow(other).flight.ballSpinRateRight, first.flight.ballSpinRateRight);
}

TEST_F(DeliveryHarnessTest, TheEngineReportIsReadBackAndClearedByTheNextBall) {
    DeliveryHarness ball({.seed = 3, .userBats = true});
    ball.Bowl();
    const BallResult four{1, 1, 4, 0, 0, 0, WicketKind::none, 6, 0, 0, true};
    ball.engine->cycle.ReportBall(four);
    std::optional<BallResult> reported = ball.RunBall(5);
    ASSERT_TRUE(reported);
    EXPECT_EQ(*reported, four);
    ball.Bowl();
    EXPECT_FALSE(ball.engine->cycle.reported);
}

TEST_F(DeliveryHarnessTest, ABallNeverReportedEndsWithinItsBudget) {
    DeliveryHarness ball({.seed = 4});
    ball.Bowl();
    EXPECT_FALSE(ball.RunBall(90));
    EXPECT_EQ(Time::frameCount, 91);
}

}  // namespace
