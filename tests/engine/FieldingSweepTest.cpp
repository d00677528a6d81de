// A seeded sweep of struck balls played headless from the bowl to the end: each ball hit into
// the field ends reported (fielded and thrown back, or caught) or at the rope, none stays in play.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/BallContact.h"
#include "engine/EngineFixture.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"

namespace {

class FieldingSweepTest : public EngineTest {};

TEST_F(FieldingSweepTest, NoStruckBallIsLeftInPlay) {
    static const char* const shots[] = {"bt6CoverDrive", "bt6OnDrive",  "bt6SquareCut",
                                        "bt6LegGlance",  "loftOffSide", "bt6StraightDrive",
                                        "loftLegSide",   "bt6LateCut",  "bt6Sweep"};
    int inField = 0, fielded = 0;
    // One scene, ball after ball, as a match bowls them.
    DeliveryHarness b({.seed = 7, .userBats = true, .frameTime = Fielding::frameTime});
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        GameState::fielderChangeIndex = 1 + static_cast<int>(seed % 25);
        ASSERT_TRUE(b.Deliver()) << seed;
        GameEngine& e = *b.engine;
        // The bat meets the ball as it reaches the striker, the heading turned round the field.
        b.StrikeAsItArrives(shots[seed % std::size(shots)], static_cast<float>((seed * 47) % 360));
        if (e.action != BallAction::ballPlayed || e.keeper.state.edgeCatch) continue;
        ++inField;
        const bool runs = seed % 2 == 0;
        const bool ended = b.RunUntil(
            [&] {
                if (runs) b.CallRunWhenOn();
                return e.cycle.reported.has_value() || e.struck.state.ballOnboundaryLine;
            },
            25 * 60);
        EXPECT_TRUE(ended) << "seed " << seed << " state " << e.flight.state.ballState;
        if (e.cycle.reported) {
            ++fielded;
            EXPECT_LE(e.cycle.reported->runsScored, Running::maxRuns) << seed;
            EXPECT_GE(e.fielding.GathererSlot(), 0) << seed;
        }
    }
    EXPECT_GE(inField, 20);
    EXPECT_GE(fielded, 5);
}

}  // namespace
