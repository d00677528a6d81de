// The edge review on the real match scene: a seeded straight drive edged to the keeper, its
// result parked as the match controller parks it, the review taken and its replay run through
// the slow-motion cutscene to the one report of the ball, and everything put back after it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/Reviews.h"
#include "engine/ShotPlay.h"
#include "engine/WicketKeeping.h"
#include "match/BallReplayRecorder.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "state/BallResult.h"

namespace {

// Seeds whose straight drive carries to the keeper off the user's bat.
constexpr uint32_t edgeSeeds[] = {308, 309, 314};

class EdgeReviewTest : public EngineTest {};

// The user's straight drive off a seeded delivery, each side with a review, the umpire's first
// decision and the truth of the edge forced; the live ball run to its report. False when the seed
// gave no edge to the keeper.
bool EdgeToKeeper(DeliveryHarness& b, bool givenOut, bool touched) {
    GameEngine& e = *b.engine;
    for (TeamRecord& team : GameState::teams)
        team.reviewsLeft = 1;
    if (!b.Deliver()) return false;
    b.RunUntil([&] { return e.scene.ball->transform->position().z > 0.0f; }, 300);
    e.reviews.state.edgeOutChance = givenOut ? 100 : 0;
    e.reviews.state.edgeRealChance = touched ? 100 : 0;
    e.ShotSelected(false, 1);  // down alone: the straight drive
    b.RunBall();
    return e.cycle.reported && e.reviews.record.recordedEdgeCatch &&
           e.shot.state.shotPlayed == "bt6StraightDrive" && e.reviews.EdgeReviewDue();
}

// What the review showed and when it reported.
struct Watched {
    std::vector<BallResult> reports;
    float cutsceneEndedAt = -1.0f;
    float reportedAt = -1.0f;
    float slowMotionClipTime = -1.0f;  // the shot clip's time when the slow motion began
    float clipTimeBefore = -1.0f;      // and on the frame before it
    float firstPassEndTime = -1.0f;    // and when the recorder first turned back
    bool slowMotionSeen = false;
    bool verdictShown = false;
};

// The review taken as the offer panel takes it, with the live report parked as the controller
// parks it, and its replay run until the ball is reported again; false when it never was.
bool RunReview(DeliveryHarness& b, int reviewingTeam, Watched& w) {
    GameEngine& e = *b.engine;
    Reviews& r = e.reviews;
    b.Frames(1);  // the live report reaches the controller
    r.parked = *e.cycle.reported;
    Subscription heard = e.cycle.ListenToReports([&](const BallResult& report) {
        w.reports.push_back(report);
        w.reportedAt = Time::time;
    });
    GameState::replayLocked = GameState::replaysEnabled = GameState::replayInProgress = true;
    r.EdgeReviewTaken(reviewingTeam);
    e.ShowReplay();
    auto* recorder = BallReplayRecorder::Instance();
    bool wasReplaying = true;
    float lastClipTime = -1.0f;
    return b.RunUntil(
        [&] {
            AnimationState* clip =
                e.scene.batsmanAnimationComponent->GetState(e.shot.batsmanAnimation);
            if (!w.slowMotionSeen && Time::timeScale == Reviews::edgeTimeScale && clip) {
                w.slowMotionSeen = true;
                w.slowMotionClipTime = clip->time;
                w.clipTimeBefore = lastClipTime;
            }
            if (clip) lastClipTime = clip->time;
            if (w.firstPassEndTime < 0.0f && recorder && recorder->isRewinding && clip)
                w.firstPassEndTime = clip->time;
            w.verdictShown = w.verdictShown || r.verdictStarted;
            if (wasReplaying && !e.replays.replayMode) {
                wasReplaying = false;
                w.cutsceneEndedAt = Time::time;
            }
            return !w.reports.empty();
        },
        60 * 60);
}

}  // namespace

// Whatever the umpire first said, a touch is caught behind and no touch is not out; a call
// that stands is reported a second after the cutscene, a reversed one after four with the
// review given back.
TEST_F(EdgeReviewTest, TheEdgeDecidesAndAReversedCallKeepsTheReview) {
    struct Case {
        bool givenOut;
        bool touched;
        bool wicket;
        float reportDelay;
        int reviewsAfter;  // the reviewing side had one, spent when it asked
    };
    const Case cases[] = {
        {true, true, true, 1.0f, 0},
        {false, true, true, 4.0f, 1},
        {true, false, false, 4.0f, 1},
        {false, false, false, 1.0f, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const uint32_t seed = edgeSeeds[n++ % std::size(edgeSeeds)];
        LogCapture log(true);
        Runtime::Get().Reset();
        Prefs::DeleteAll();
        DeliveryHarness b({.seed = seed, .userBats = true});
        GameEngine& e = *b.engine;
        ASSERT_TRUE(EdgeToKeeper(b, c.givenOut, c.touched)) << seed;
        // The side the call went against asks: the user's when given out.
        const int team = c.givenOut ? GameState::myTeamIndex : GameState::opponentTeamIndex;
        GameState::teams[team].reviewsLeft = 0;  // one review, spent on asking

        Watched w;
        ASSERT_TRUE(RunReview(b, team, w)) << c.givenOut << c.touched;
        ASSERT_EQ(w.reports.size(), 1u);
        const BallResult& r = w.reports.front();
        EXPECT_EQ(r.isWicket, c.wicket ? 1 : 0);
        EXPECT_EQ(r.wicketType, c.wicket ? WicketKind::caughtBehind : 0);
        EXPECT_EQ(r.batsmanID, e.reviews.parked.batsmanID);
        EXPECT_EQ(r.bowlerID, e.reviews.parked.bowlerID);
        EXPECT_TRUE(w.verdictShown);
        EXPECT_NEAR(w.reportedAt - w.cutsceneEndedAt, c.reportDelay, 0.05f);
        EXPECT_EQ(GameState::teams[team].reviewsLeft, c.reviewsAfter);
        EXPECT_FALSE(e.reviews.UltraEdgeCutscenePlaying);
        EXPECT_FALSE(e.reviews.edgeTouched);
        EXPECT_EQ(log.Count("already reported"), 0);
        // Nothing reports the ball again later.
        b.Frames(300);
        EXPECT_EQ(w.reports.size(), 1u);
    }
}

// The straight drive's edge window: the slow motion starts 0.45 s into the clip and the first
// pass turns back at 0.5 s, whatever window the last shot left.
TEST_F(EdgeReviewTest, TheStraightDrivesWindowIsFromNought45ToNought5) {
    DeliveryHarness b({.seed = edgeSeeds[0], .userBats = true});
    GameEngine& e = *b.engine;
    ASSERT_TRUE(EdgeToKeeper(b, true, true));
    e.reviews.StartingFrame = 0.2f;
    e.reviews.EndingFrame = 0.7f;
    Watched w;
    ASSERT_TRUE(RunReview(b, GameState::myTeamIndex, w));
    ASSERT_TRUE(w.slowMotionSeen);
    // It starts on the first frame the clip is past 0.45 s, taking the clip back there; each
    // within a frame of the clip at full speed (the turn within one of the slow motion).
    EXPECT_GE(w.clipTimeBefore, 0.45f);
    EXPECT_LT(w.clipTimeBefore, 0.47f);
    EXPECT_NEAR(w.slowMotionClipTime, 0.45f, 0.02f);
    EXPECT_NEAR(w.firstPassEndTime, 0.5f, 0.002f);
}

// After the cutscene every object it moved is home again, the game runs at full speed and the
// recorder is stopped with its passes cleared, ready for the next ball.
TEST_F(EdgeReviewTest, TheTeardownPutsEverythingBack) {
    DeliveryHarness b({.seed = edgeSeeds[1], .userBats = true});
    GameEngine& e = *b.engine;
    ASSERT_TRUE(EdgeToKeeper(b, false, true));
    Watched w;
    ASSERT_TRUE(RunReview(b, GameState::opponentTeamIndex, w));
    const EngineScene& s = e.scene;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.hotspotReference[i]->transform->localPosition, s.hotspotHomes[i]) << i;
        EXPECT_EQ(s.ballPath1[i]->transform->localPosition, s.ballPathHomes[i]) << i;
    }
    EXPECT_EQ(s.edgeRefs->transform->localPosition, s.edgeRefsHome);
    EXPECT_EQ(s.ball->transform->position(), s.ballInitialPosition);
    EXPECT_EQ(Time::timeScale, 1.0f);
    auto* recorder = BallReplayRecorder::Instance();
    EXPECT_FALSE(recorder->canRecord);
    EXPECT_FALSE(recorder->isRewinding);
    EXPECT_EQ(BallReplayRecorder::count, 0);
    EXPECT_FALSE(e.replays.replayMode);
    EXPECT_FALSE(GameState::replayLocked);
    EXPECT_FALSE(GameState::replaysEnabled);
    EXPECT_FALSE(s.SnickoMeter->activeSelf());
    EXPECT_FALSE(s.UltraEdgeCam->activeSelf());
    EXPECT_FALSE(e.reviews.animStarted);
    EXPECT_TRUE(e.reviews.edgeCutsceneArmed);
    EXPECT_EQ(e.reviews.state.edgeOutChance, 50);
    EXPECT_EQ(e.reviews.state.edgeRealChance, 50);
}

// With no recorder to play the passes back and forth the review cannot hang: the umpire answers
// at once and the ball is reported once.
TEST_F(EdgeReviewTest, WithoutTheRecorderTheReviewStillEnds) {
    DeliveryHarness b({.seed = edgeSeeds[2], .userBats = true});
    GameEngine& e = *b.engine;
    ASSERT_TRUE(EdgeToKeeper(b, true, false));
    Object::Destroy(BallReplayRecorder::Instance());
    b.Frames(1);
    ASSERT_EQ(BallReplayRecorder::Instance(), nullptr);
    Watched w;
    ASSERT_TRUE(RunReview(b, GameState::myTeamIndex, w));
    ASSERT_EQ(w.reports.size(), 1u);
    EXPECT_EQ(w.reports.front().isWicket, 0);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(e.reviews.UltraEdgeCutscenePlaying);
}
