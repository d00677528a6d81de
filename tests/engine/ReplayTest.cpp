// Action replays on the real match scene: a seeded ball bowled again in replay mode shows what
// the live ball did and reports nothing more; a skipped replay reports the ball it owes once, by
// its outcome tag; the replay camera films the replay.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/BallContact.h"
#include "engine/BowlerEnd.h"
#include "engine/EngineFixture.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "match/BallReplayRecorder.h"
#include "match/ReplayCameraMovement.h"
#include "platform/core/Debug.h"
#include "platform/render/Camera.h"

namespace {

class ReplayTest : public EngineTest {};

// What a ball showed, live or in its replay.
struct Shown {
    std::string shot;
    std::string contactKind;
    bool struck = false;
    float ballAngle = 0.0f;
    Vector3 leftTheBat;  // where the ball was on the first frame after contact
    bool reachedRope = false;
    int runs = 0;
};

// Watches a ball frame by frame until `done`; false when the frames ran out.
bool Watch(DeliveryHarness& b, Shown& seen, const std::function<bool()>& done, int maxFrames) {
    GameEngine& e = *b.engine;
    return b.RunUntil(
        [&] {
            if (e.action == BallAction::ballPlayed && !seen.struck) {
                seen.struck = true;
                seen.leftTheBat = e.scene.ball->transform->position();
                seen.ballAngle = e.flight.ballAngle;
            }
            seen.reachedRope = seen.reachedRope || e.struck.state.ballOnboundaryLine;
            seen.runs = std::max(seen.runs, e.running.state.currentBallNoOfRuns);
            return done();
        },
        maxFrames);
}

// The balls the match replays (fours, sixes and wickets) from a seeded sweep of shots, each
// bowled again and compared with the live ball.
TEST_F(ReplayTest, ASeededReplayShowsWhatTheLiveBallDidAndReportsNothingMore) {
    int replayed = 0;
    for (uint32_t seed = 100; seed < 124; ++seed) {
        LogCapture log(true);
        Runtime::Get().Reset();
        DeliveryHarness b(
            {.seed = seed, .userBats = true, .bowlerTypeCode = static_cast<int>(seed % 4)});
        GameEngine& e = *b.engine;
        ASSERT_TRUE(b.Deliver()) << seed;
        b.RunUntil([&] { return e.scene.ball->transform->position().z > 0.0f; }, 300);
        e.ShotSelected(seed % 3 == 0, 1 + static_cast<int>(seed % 8));
        Shown live;
        ASSERT_TRUE(Watch(
            b, live, [&] { return e.cycle.reported.has_value(); }, 60 * 60))
            << seed;
        const BallResult report = *e.cycle.reported;
        if (!report.isBoundary && !report.isWicket) continue;
        live.shot = e.shot.state.shotPlayed;
        live.contactKind = e.contact.record.contactKind;
        b.Frames(1);  // the report reaches the controller

        e.ShowReplay();
        ++replayed;
        EXPECT_TRUE(e.replays.replayMode) << seed;
        EXPECT_TRUE(e.scene.replayCamera->enabled()) << seed;
        EXPECT_FALSE(e.scene.mainCamera->enabled()) << seed;
        Shown replay;
        ASSERT_TRUE(Watch(
            b, replay, [&] { return !e.replays.replayMode; }, 60 * 60))
            << seed << ": the replay never ended, action " << e.action << ", ball "
            << e.flight.state.ballState << ", keeper " << e.GetWicketKeeperStatus()
            << ", bowler end " << e.bowlerEnd.state.bowlerEndStatus;
        replay.shot = e.shot.state.shotPlayed;
        replay.contactKind = e.contact.record.contactKind;

        EXPECT_EQ(replay.shot, live.shot) << seed;
        EXPECT_EQ(replay.contactKind, live.contactKind) << seed;
        EXPECT_EQ(replay.struck, live.struck) << seed;
        if (live.struck) {
            EXPECT_NEAR(replay.ballAngle, live.ballAngle, 1e-3f) << seed;
            EXPECT_LT(Vector3::Distance(replay.leftTheBat, live.leftTheBat), 0.5f) << seed;
        }
        EXPECT_EQ(replay.reachedRope, live.reachedRope) << seed;
        EXPECT_EQ(e.action, BallAction::idle) << seed;
        e.SkipReplay();  // a tap that comes as the replay ends
        EXPECT_EQ(e.cycle.reported, report) << seed;
        EXPECT_EQ(log.Count("already reported"), 0) << seed;
    }
    EXPECT_GE(replayed, 3);
}

// A skipped no-ball replay owes the ball's report: one report by the outcome tag, the no-balls
// counted once, however often the skip comes; a tag outside the table reports nothing.
TEST_F(ReplayTest, ASkipReportsTheOwedBallOncePerOutcomeTag) {
    struct Case {
        const char* tag;
        int noBalls;  // 0: no report
        int runsScored;
        int extraRun;
        int canCountBall;
        bool striker_out;
    };
    const Case cases[] = {
        {"wideboundary", 5, 0, 5, 0, false},
        {"cleanbowled", 1, 0, 1, 1, true},
        {"lbwappeal", 1, 0, 1, 1, false},
        {"beatenball", 1, 0, 1, 1, false},
        {"bowlercollectsdotball", 1, 0, 1, 1, false},
        {"keepercollectstheball", 1, 2, 1, 1, false},
        {"bowlercollectstheball", 1, 2, 1, 1, false},
        {"bowlerrunoutappealsandnotout", 1, 2, 1, 1, false},
        {"keeperrunoutappealsandnotout", 1, 3, 1, 1, false},
        {"somethingelse", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        LogCapture log(true);
        Runtime::Get().Reset();
        DeliveryHarness b({.seed = 5, .userBats = true});
        GameEngine& e = *b.engine;
        GameState::StrikerIndex = 3;
        GameState::CurrentBowlerIndex = 7;
        b.Bowl();
        b.Frames(1);
        e.replays.record.replayOutcome = c.tag;
        e.struck.noBallBoundaryRuns = 2;
        e.running.state.currentBallNoOfRuns = 3;
        TeamRecord& batting = GameState::teams[GameState::BattingTeamIndex];
        const int before = batting.currentMatchNoBall;

        e.SkipReplay();
        e.SkipReplay();  // a second tap, or the replay's own end after the skip
        e.HideReplay();
        e.SkipReplay();

        EXPECT_EQ(batting.currentMatchNoBall - before, c.noBalls) << c.tag;
        EXPECT_EQ(e.action, BallAction::idle) << c.tag;
        EXPECT_FALSE(e.replays.replayMode) << c.tag;
        if (!c.noBalls) {
            EXPECT_FALSE(e.cycle.reported) << c.tag;
            continue;
        }
        ASSERT_TRUE(e.cycle.reported) << c.tag;
        const BallResult& r = *e.cycle.reported;
        EXPECT_EQ(r.validBall, 0) << c.tag;
        EXPECT_EQ(r.canCountBall, c.canCountBall) << c.tag;
        EXPECT_EQ(r.runsScored, c.runsScored) << c.tag;
        EXPECT_EQ(r.extraRun, c.extraRun) << c.tag;
        EXPECT_EQ(r.batsmanID, 3) << c.tag;
        EXPECT_EQ(r.bowlerID, 7) << c.tag;
        EXPECT_EQ(r.batsmanOut, c.striker_out ? 3 : 0) << c.tag;
        EXPECT_EQ(log.Count("already reported"), 0) << c.tag;
    }
}

// A replay skipped while it runs puts the ball back, ends replay mode and reports nothing for a
// ball already reported.
TEST_F(ReplayTest, SkippingARunningReplayEndsItWithoutASecondReport) {
    LogCapture log(true);
    DeliveryHarness b({.seed = 107, .userBats = true});
    GameEngine& e = *b.engine;
    ASSERT_TRUE(b.Deliver());
    ASSERT_TRUE(b.RunBall());
    const BallResult report = *e.cycle.reported;
    b.Frames(1);
    e.ShowReplay();
    b.RunUntil([&] { return e.action == BallAction::ballLive; }, 60 * 20);
    e.SkipReplay();
    b.Frames(2);
    EXPECT_FALSE(e.replays.replayMode);
    EXPECT_EQ(e.action, BallAction::idle);
    EXPECT_EQ(e.scene.ball->transform->position(), e.scene.ballInitialPosition);
    EXPECT_EQ(e.cycle.reported, report);
    EXPECT_EQ(log.Count("already reported"), 0);
}

// A recorder left on by one ball stops, its recording gone, when the next ball is bowled.
TEST_F(ReplayTest, TheNextBallStopsARecorderLeftOn) {
    DeliveryHarness b({.seed = 107, .userBats = true});
    auto* recorder = BallReplayRecorder::Instance();
    ASSERT_TRUE(recorder);
    recorder->canRecord = true;
    b.Frames(10);
    EXPECT_FALSE(recorder->positions.empty());
    b.Bowl();
    EXPECT_FALSE(recorder->canRecord);
    EXPECT_TRUE(recorder->positions.empty());
}

// During a review only the delivery is bowled again: the cameras stay as they are.
TEST_F(ReplayTest, DuringAReviewOnlyTheDeliveryIsBowledAgain) {
    DeliveryHarness b({.seed = 107, .userBats = true});
    GameEngine& e = *b.engine;
    ASSERT_TRUE(b.Deliver());
    ASSERT_TRUE(b.RunBall());
    b.Frames(1);
    GameState::replayLocked = true;
    e.ShowReplay();
    EXPECT_TRUE(e.replays.replayMode);
    EXPECT_FALSE(e.scene.replayCamera->enabled());
    e.SkipReplay();  // a skip does nothing while the review runs
    EXPECT_TRUE(e.replays.replayMode);
    GameState::replayLocked = false;
}

}  // namespace
