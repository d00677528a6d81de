// The third umpire's replays on the real match scene, without a match controller: a referred
// stumping or bowler-end run out is bowled again in replay mode, and whether the replay runs to
// the moment he judges or is skipped, his board and verdict follow and the ball is reported once,
// with his verdict.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "engine/BowlerEnd.h"
#include "engine/EngineFixture.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/WicketKeeping.h"
#include "platform/core/Debug.h"
#include "platform/render/Camera.h"

namespace {

using UmpireReplay = Replays::UmpireReplay;

struct Case {
    UmpireReplay kind;
    bool skip;  // else the replay runs to its end
};

class UmpireReplayTest : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    // The seeded sweep's scene, its reports counted.
    void StartSweep() {
        harness = std::make_unique<DeliveryHarness>(
            DeliverySetUp{.seed = 4, .userBats = true, .frameTime = Fielding::frameTime});
        reports = 0;
        boardShown = false;
        counted = harness->engine->cycle.ListenToReports([this](const BallResult&) { ++reports; });
    }

    // Plays the balls of a seeded sweep (as the umpiring sweep does) until the third umpire's
    // replay of `kind` starts. For a run out the first appeal at the bowler's end is made a
    // close call, as a bat a hand short of the crease makes it. False when none came up.
    bool PlayToUmpireReplay(UmpireReplay kind, int maxBalls) {
        static const char* const shots[] = {
            "bt6CoverDrive",    "bt6Defense",   "bt6OnDrive",   "loftOffSide",
            "bt6StraightDrive", "bt6LegGlance", "bt6SquareCut", "frontFootOffSideDefense"};
        DeliveryHarness& b = *harness;
        GameEngine& e = *b.engine;
        for (int n = 0; n < maxBalls; ++n) {
            b.setUp.userBats = n % 3 != 0;
            GameState::BattingTeamIndex = b.setUp.userBats ? 0 : 1;
            GameState::BowlingTeamIndex = b.setUp.userBats ? 1 : 0;
            GameState::bowlerTypeCode = kind == UmpireReplay::stumping ? 1 : n % 4;
            GameState::fielderChangeIndex = GameState::computerFielderChangeIndex = 1 + n % 25;
            if (!b.Deliver(0.2f + 0.1f * static_cast<float>(n % 8))) return false;
            if (kind == UmpireReplay::runOut || n % 2 == 0) {
                b.StrikeAsItArrives(shots[(n / 2) % std::size(shots)],
                                    static_cast<float>((n * 53) % 360));
                e.shot.record.recordedShot = e.shot.state.shotPlayed;  // its replay plays it too
            }
            bool started = false;
            b.RunUntil(
                [&] {
                    if (kind == UmpireReplay::runOut) {
                        b.CallRunWhenOn();
                        if (!e.replays.replayMode &&
                            e.bowlerEnd.state.bowlerEndStatus == "runOutAppeal")
                            e.bowlerEnd.record.runOutCloseCall = true;
                    }
                    started = e.replays.umpireReplay == kind;
                    return started || e.cycle.reported.has_value();
                },
                25 * 90);
            if (started) return true;
        }
        return false;
    }

    // Runs the ball on to its report, noting whether the third umpire's board was up once the
    // replay had ended.
    bool RunToVerdict() {
        GameEngine& e = *harness->engine;
        return harness->RunUntil(
            [&] {
                if (!e.replays.replayMode && e.scene.introCamera->enabled()) boardShown = true;
                return e.cycle.reported.has_value();
            },
            25 * 60);
    }

    std::unique_ptr<DeliveryHarness> harness;
    int reports = 0;
    Subscription counted;
    bool boardShown = false;
};

// The third umpire's replay bowls the delivery again on the replay camera (for a stumping, on his
// close view of the crease). Run to the moment he judges or skipped while the ball is on its
// way, it gives way to his board; his verdict is then the one report of the ball, and a late
// tap on Skip changes nothing.
TEST_P(UmpireReplayTest, EndsInTheVerdictWhetherItRunsOutOrIsSkipped) {
    const Case c = GetParam();
    const bool stumping = c.kind == UmpireReplay::stumping;
    LogCapture log(true);
    StartSweep();
    DeliveryHarness& b = *harness;
    GameEngine& e = *b.engine;
    ASSERT_TRUE(PlayToUmpireReplay(c.kind, 120));
    EXPECT_TRUE(e.replays.replayMode);
    EXPECT_TRUE(e.scene.replayCamera->enabled());
    if (stumping) {
        EXPECT_EQ(e.replays.replayCameraMode, "StumpingLookAt");
    }
    EXPECT_FALSE(e.cycle.reported) << "the ball waits for the third umpire";
    const bool out = stumping ? e.keeper.record.recordedStumped : e.bowlerEnd.record.runOutDecision;
    const int runs = e.bowlerEnd.record.runsAtRunOutAppeal;
    reports = 0;
    auto skip = [&] {
        if (stumping)
            e.SkipStumpingReplay();
        else
            e.SkipThirdUmpireRunoutReplay();
    };
    auto onBoard = [&] {
        return stumping ? e.GetWicketKeeperStatus() == "waitFor3rdUmpireResult"
                        : e.bowlerEnd.state.bowlerEndStatus == "waitFor3rdUmpireResultForRunout";
    };

    ASSERT_TRUE(b.RunUntil([&] { return e.action == BallAction::ballLive; }, 60 * 20));
    if (c.skip) {
        skip();
        EXPECT_FALSE(e.replays.replayMode) << "the skip ends the replay at once";
    } else {
        bool appealShown = false;  // the replay shows the stumps broken again
        ASSERT_TRUE(b.RunUntil(
            [&] {
                appealShown =
                    appealShown || (stumping ? e.GetWicketKeeperStatus() == "stumpingAppeal"
                                             : e.bowlerEnd.state.bowlerEndStatus == "runOutAppeal");
                return !e.replays.replayMode;
            },
            60 * 60))
            << "keeper " << e.GetWicketKeeperStatus() << ", bowler end "
            << e.bowlerEnd.state.bowlerEndStatus;
        EXPECT_TRUE(appealShown);
    }
    EXPECT_TRUE(onBoard()) << "his board follows the replay's end as it follows a skip";
    EXPECT_EQ(e.flight.state.ballSpeed, 0.0f);
    EXPECT_FALSE(e.cycle.reported);
    skip();  // a late tap
    EXPECT_TRUE(onBoard());
    ASSERT_TRUE(RunToVerdict());
    EXPECT_TRUE(boardShown);
    EXPECT_FALSE(e.replays.replayMode);
    b.Frames(60 * 3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(e.cycle.reported->isWicket, out ? 1 : 0);
    if (out) {
        EXPECT_EQ(e.cycle.reported->wicketType,
                  stumping ? WicketKind::stumped : WicketKind::runOut);
    } else if (!stumping) {
        EXPECT_EQ(e.cycle.reported->runsScored, runs);
    }
    EXPECT_EQ(log.Count("already reported"), 0);
    EXPECT_EQ(log.Count("ended in a report of its own"), 0) << "the replay ended where he judges";
}

INSTANTIATE_TEST_SUITE_P(
    ThirdUmpire, UmpireReplayTest,
    testing::Values(Case{UmpireReplay::stumping, false}, Case{UmpireReplay::stumping, true},
                    Case{UmpireReplay::runOut, false}, Case{UmpireReplay::runOut, true}),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(info.param.kind == UmpireReplay::stumping ? "Stumping" : "RunOut") +
               (info.param.skip ? "Skipped" : "RunToItsEnd");
    });

class UmpireReplayDrawsTest : public EngineTest {};

// The replay draws its own camera and crowd values; the rest of the ball and the match draw
// what they would have drawn had the third umpire gone straight to his board.
TEST_F(UmpireReplayDrawsTest, TheReplayLeavesTheLaterDrawsAsTheyWere) {
    DeliveryHarness b({.seed = 107, .userBats = true, .bowlerTypeCode = 1});
    GameEngine& e = *b.engine;
    ASSERT_TRUE(b.Deliver());
    ASSERT_TRUE(b.RunBall());
    b.Frames(1);
    GameState::thirdUmpireView = true;
    const Random::State atStart = Random::GetState();
    e.ShowReplay();
    ASSERT_TRUE(b.RunUntil([&] { return e.action == BallAction::ballLive; }, 60 * 20));
    e.SkipStumpingReplay();
    const float next = Random::value();
    Random::SetState(atStart);
    EXPECT_EQ(Random::value(), next);
}

}  // namespace
