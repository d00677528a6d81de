// A seeded sweep of whole balls played headless, as they come in a match: every bowler type,
// the user batting and bowling, the ball struck into the field, defended, edged, padded or left
// alone. Each ends with one report whatever happened to it, none hangs, a wicket's report fits
// what happened, and every kind of dismissal comes up.
#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "engine/BallContact.h"
#include "engine/BowlerEnd.h"
#include "engine/EngineFixture.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"

namespace {

class UmpiringSweepTest : public EngineTest {};

// A wicket's report fits what happened on the field: who is out, and at which end a run out
// fell (1 the bowler's end, 0 the keeper's, read from who took the throw).
void ExpectDismissalFits(GameEngine& e, const BallResult& r, uint32_t n) {
    if (!r.isWicket) return;
    const int striker = GameState::StrikerIndex;
    switch (r.wicketType) {
        case WicketKind::bowled:
            EXPECT_EQ(e.contact.record.contactKind, "bowled") << n;
            EXPECT_EQ(r.batsmanOut, striker) << n;
            break;
        case WicketKind::legBefore:
            EXPECT_EQ(e.contact.record.contactKind, "onPads") << n;
            EXPECT_EQ(r.batsmanOut, striker) << n;
            break;
        case WicketKind::caught:
            EXPECT_EQ(e.fielding.state.fieldingResult, "wicket") << n;
            break;
        case WicketKind::runOut:
            EXPECT_EQ(r.catcherID, e.fielding.record.runOutCollector == "Fielder10" ? 1 : 0) << n;
            EXPECT_TRUE(r.batsmanOut == striker || r.batsmanOut == GameState::NonStrikerIndex) << n;
            break;
        case WicketKind::caughtBehind:
            EXPECT_TRUE(e.keeper.state.edgeCatch) << n;
            EXPECT_EQ(r.batsmanOut, striker) << n;
            break;
        case WicketKind::stumped:
            EXPECT_EQ(e.cycle.currentBowlerType, "spin") << n;
            EXPECT_EQ(r.batsmanOut, striker) << n;
            break;
        default:
            ADD_FAILURE() << "ball " << n << " reports wicket kind " << r.wicketType;
    }
}

TEST_F(UmpiringSweepTest, EveryBallEndsWithOneReport) {
    static const char* const shots[] = {
        "bt6CoverDrive",    "bt6Defense",   "bt6OnDrive",   "loftOffSide",
        "bt6StraightDrive", "bt6LegGlance", "bt6SquareCut", "frontFootOffSideDefense"};
    LogCapture log(true);
    DeliveryHarness b({.seed = 4, .userBats = true, .frameTime = Fielding::frameTime});
    GameEngine& e = *b.engine;
    std::map<std::string, int> outcomes;
    for (uint32_t n = 0; n < 240; ++n) {
        b.setUp.userBats = n % 3 != 0;
        GameState::BattingTeamIndex = b.setUp.userBats ? 0 : 1;
        GameState::BowlingTeamIndex = b.setUp.userBats ? 1 : 0;
        GameState::bowlerTypeCode = static_cast<int>(n % 4);
        GameState::fielderChangeIndex = GameState::computerFielderChangeIndex =
            1 + static_cast<int>(n % 25);
        ASSERT_TRUE(b.Deliver(0.2f + 0.1f * static_cast<float>(n % 8))) << n;
        // Half the balls are struck as they reach the striker, the rest take their own course.
        if (n % 2 == 0)
            b.StrikeAsItArrives(shots[(n / 2) % std::size(shots)],
                                static_cast<float>((n * 53) % 360));
        const bool runs = n % 4 == 0;
        const bool ended = b.RunUntil(
            [&] {
                if (runs) b.CallRunWhenOn();
                return e.cycle.reported.has_value();
            },
            25 * 90);
        ASSERT_TRUE(ended) << "ball " << n << " hangs: ball " << e.flight.state.ballState
                           << ", keeper " << e.GetWicketKeeperStatus() << ", bowler end "
                           << e.bowlerEnd.state.bowlerEndStatus << ", boundary "
                           << e.struck.state.boundaryState << ", action " << e.action;
        const BallResult& r = *e.cycle.reported;
        EXPECT_LE(r.runsScored, 6) << n;
        ExpectDismissalFits(e, r, n);
        ++outcomes[r.isWicket    ? "wicket " + std::to_string(r.wicketType)
                   : r.validBall ? "legal"
                                 : "extra"];
    }
    for (const auto& [kind, count] : outcomes)
        std::printf("%s: %d\n", kind.c_str(), count);
    EXPECT_GT(outcomes["legal"], 0);
    EXPECT_GT(outcomes["extra"], 0);
    for (int kind = WicketKind::bowled; kind <= WicketKind::stumped; ++kind)
        EXPECT_GT(outcomes["wicket " + std::to_string(kind)], 0) << "no wicket of kind " << kind;
    EXPECT_EQ(log.Count("already reported"), 0);
}

}  // namespace
