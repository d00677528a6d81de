// Batting on the real match scene: what the ball meets (bat, stumps, pads, boards), leg-before
// thresholds, the struck ball's arithmetic guards, the rope (four or six) and the boards, the
// footwork record and a seeded ball replaying exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/BallContact.h"
#include "engine/BallReset.h"
#include "engine/BowlerEnd.h"
#include "engine/EngineFixture.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "platform/animation/Animation.h"
#include "platform/core/Prefs.h"

namespace {

class BattingTest : public EngineSceneTest {
protected:
    EngineScene& S() { return engine->scene; }
    void PutBall(Vector3 at) { S().ball->transform->SetPosition(at); }
    // The live ball, untouched, in the striker's half.
    void LiveBall() {
        engine->action = BallAction::ballLive;
        engine->flight.state.ballState = "bowling";
    }
    // A struck ball heading `heading` at `speed`, `height` above the ground on a flat hop.
    void StruckBallAt(Vector3 at, float heading, float speed) {
        engine->action = BallAction::ballPlayed;
        engine->flight.state.ballState = "shotSuccess";
        engine->flight.ballAngle = heading;
        engine->flight.state.ballSpeed = speed;
        PutBall(at);
    }
};

TEST_F(BattingTest, StumpsClipsFollowTheBallsXAndTheBowler) {
    struct Case {
        const char* type;
        float x;
        const char* clip;
    };
    const Case cases[] = {
        {"fast", 0.02f, "fastMidStump"},    {"fast", 0.04f, "allThreeStumps"},
        {"fast", -0.07f, "fastOffStump"},   {"fast", 0.07f, "fastLegStump"},
        {"medium", 0.0f, "fastMidStump"},   {"spin", 0.08f, "spinLegStump"},
        {"spin", -0.06f, "allThreeStumps"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BallContact::StumpsClipFor(c.type, c.x), c.clip) << c.type << " " << c.x;
}

TEST_F(BattingTest, TheContactRowFollowsTheObjectMet) {
    // The striker's stumps bowl him.
    LiveBall();
    PutBall({0.02f, 0.3f, 10.0f});
    engine->contact.OnBallContact(S().stump1Collider);
    EXPECT_EQ(engine->flight.state.ballState, "bowled");
    EXPECT_EQ(engine->contact.record.contactKind, "bowled");
    EXPECT_EQ(engine->bowlerEnd.record.recordedStumpsClip, "fastMidStump");

    // Nothing else reacts to a ball already bowled; an unknown object changes nothing.
    engine->contact.OnBallContact(S().leftLowerLegObject);
    EXPECT_EQ(engine->flight.state.ballState, "bowled");
    engine->pause.CanShowCountDown = true;
    engine->contact.OnBallContact(S().groundCenterPoint);
    EXPECT_EQ(engine->flight.state.ballState, "bowled");
    EXPECT_FALSE(engine->pause.CanShowCountDown);

    // The boards turn back only a struck ball.
    StruckBallAt({0, 0.5f, 99.0f}, 90.0f, 30.0f);
    GameObject* board = GameObject::Create("AdBoard");
    engine->contact.OnBallContact(board);
    EXPECT_TRUE(engine->struck.state.ballStoppedAtBoards);
    EXPECT_NEAR(engine->flight.state.ballSpeed, 6.0f, 1e-4f);
    float turned = std::fmod(engine->flight.ballAngle - 90.0f + 360.0f, 360.0f);
    EXPECT_GE(turned, 160.0f);
    EXPECT_LT(turned, 200.0f);
}

// The pads: an appeal below 0.7 with the line at the stumps within 0.2; out below 0.6 within
// 0.12, having pitched in line (or struck on the full within 0.1 of the middle).
TEST_F(BattingTest, LegBeforeAppealAndOutThresholds) {
    struct Case {
        float height;
        float ballX;
        float stumpLineX;
        int bounces;
        bool appeal;
        bool out;
    };
    const Case cases[] = {
        {0.65f, 0.05f, 0.1f, 0, true, false},  // appeal, too high for out
        {0.5f, 0.05f, 0.1f, 0, true, true},    // on the full, in line
        {0.5f, 0.15f, 0.1f, 0, true, false},   // on the full, outside the line
        {0.5f, 0.05f, 0.15f, 0, true, false},  // missing by the stump line
        {0.75f, 0.0f, 0.0f, 0, false, false},  // over the stumps
        {0.4f, 0.0f, 0.25f, 1, false, false},  // wide of the stumps
    };
    for (const Case& c : cases) {
        engine->bowlerEnd.state = {};
        engine->flight.state = {};
        LiveBall();
        engine->flight.state.bounceCount = c.bounces;
        engine->flight.state.ballSpeed = 20.0f;
        PutBall({c.ballX, c.height, 8.8f});
        S().ballSpotAtStump->transform->SetPositionX(c.stumpLineX);
        engine->contact.OnBallContact(S().rightLowerLegObject);
        EXPECT_EQ(engine->flight.state.ballState, "onPads");
        EXPECT_EQ(engine->bowlerEnd.state.lbwAppeal, c.appeal) << c.height << " " << c.stumpLineX;
        EXPECT_EQ(engine->bowlerEnd.state.lbwOut, c.out) << c.height << " " << c.ballX;
        EXPECT_EQ(engine->reviews.record.recordedUmpiresCall, c.out);
        // The ball dies off the pads at a twentieth of its speed.
        EXPECT_NEAR(engine->flight.state.ballSpeed, 1.0f, 1e-4f);
    }
}

// A ball met at the ground, or a carry planned at nothing, still leaves the bat on a finite
// arc.
TEST_F(BattingTest, TheStruckBallsArcIsFiniteForDegenerateContacts) {
    for (bool lofted : {false, true})
        for (float height : {0.0f, -0.2f, 3.0f}) {
            engine->shot.state.shotPlayed = lofted ? "loftStraight" : "bt6CoverDrive";
            engine->shot.record.loftedShot = lofted;
            engine->struck.state.contactHeight = height;
            engine->struck.BallTiming();
            const FlightState& f = engine->flight.state;
            EXPECT_TRUE(std::isfinite(f.bouncePhase)) << lofted << " " << height;
            EXPECT_TRUE(std::isfinite(engine->flight.bouncePhaseRate)) << lofted << " " << height;
            EXPECT_TRUE(std::isfinite(f.bounceHeight)) << lofted << " " << height;
            EXPECT_GT(engine->struck.state.shotDistance, 0.0f);
        }
}

// Four or six at the rope: a ball that lands inside is worth four, one that crosses on the
// full six; over the boards above 1.5 it flies on, below it comes back.
TEST_F(BattingTest, FourOrSixAtTheRopeAndTheBoards) {
    struct Case {
        bool landsInside;
        float height;
        int runs;
        bool overBoards;
    };
    for (const Case& c : {Case{true, 0.5f, 4, false}, Case{false, 5.0f, 6, true}}) {
        ball->Bowl();
        ball->Frames(1);
        engine->reset.ResetGamePlay();
        StruckBallAt({0, 0.5f, 80.0f}, 90.0f, 30.0f);
        if (c.landsInside) {
            engine->flight.state.bouncePhase = 359.9f;  // lands this frame, inside the rope
            engine->flight.bouncePhaseRate = 90.0f;
        } else {
            engine->flight.state.bouncePhase = 270.0f;
            engine->flight.bouncePhaseRate = 0.0f;  // stays up past the boards
        }
        engine->flight.state.bounceHeight = c.landsInside ? 0.3f : 20.0f;
        ball->RunUntil([&] { return engine->struck.state.ballOnboundaryLine; }, 120);
        EXPECT_EQ(engine->running.state.currentBallNoOfRuns, c.runs);
        EXPECT_EQ(engine->struck.state.boundaryState, "boundary");
        ball->RunUntil(
            [&] {
                return At(S().ball).z > StruckBall::adBoardRadius + 1.0f ||
                       engine->struck.state.ballStoppedAtBoards;
            },
            120);
        EXPECT_EQ(engine->struck.state.ballOverAdBoards, c.overBoards) << c.runs;
        EXPECT_EQ(engine->struck.state.ballStoppedAtBoards, !c.overBoards) << c.runs;
    }
}

TEST_F(BattingTest, TheEdgeLimitComesFromTheOversChoice) {
    struct Case {
        int choice;
        int limit;
    };
    GameState::oversTable = {1, 5, 10};
    for (Case c : {Case{0, 2}, Case{1, 4}, Case{-1, 4}, Case{100, 4}}) {
        Prefs::DeleteAll();
        GameState::oversSelectedIndex = c.choice;
        int allowed = 0;
        for (int i = 0; i < 6; ++i)
            allowed += engine->struck.AllowEdge() ? 1 : 0;
        EXPECT_EQ(allowed, c.limit) << c.choice;
    }
    EXPECT_EQ(Prefs::GetInt("newUserEdgeCount"), 4);
}

TEST_F(BattingTest, AConfidenceLossWithoutOversChangesNothing) {
    UserBowls();
    PlayerRecord& striker = GameState::teams[GameState::BattingTeamIndex].players[0];
    GameState::StrikerIndex = 0;
    striker.ConfidenceVal = 5.0f;
    striker.confidenceGainLow = 1.0f;
    GameState::matchOvers = 0;
    engine->contact.ReducePlayerStat();
    EXPECT_FLOAT_EQ(striker.ConfidenceVal, 5.0f);
    GameState::matchOvers = 5;  // r = 2: 1 x 2 / 5
    engine->contact.ReducePlayerStat();
    EXPECT_FLOAT_EQ(striker.ConfidenceVal, 4.6f);
}

// The replay plays the footwork back from the run-up's record; a press still open when the
// window closed was closed with it, and one that has no release counts as held.
TEST_F(BattingTest, FootworkRecordedLiveIsPlayedBackInTheReplay) {
    ShotPlay& shot = engine->shot;
    shot.StartFootworkRecord();
    shot.record.leftPressTimes = {0.2f};
    shot.record.rightPressTimes = {0.5f};
    shot.record.rightReleaseTimes = {0.7f};
    engine->delivery.runUpStartTime = Time::time - 1.0f;
    shot.CloseFootworkRecord();
    ASSERT_EQ(shot.record.leftReleaseTimes.size(), 1u);
    EXPECT_NEAR(shot.record.leftReleaseTimes[0], 1.0f, 1e-3f);
    EXPECT_EQ(shot.record.rightReleaseTimes.size(), 1u);

    // A record that lost its release (an older ball's) still reads as held.
    shot.record.leftReleaseTimes.clear();
    engine->replays.replayMode = true;
    shot.state.footworkWindowOpen = true;
    engine->cycle.currentBatsmanHand = "right";
    engine->delivery.runUpStartTime = Time::time - 0.6f;
    shot.MoveBatsmanFeet();
    EXPECT_TRUE(shot.state.leftArrowKeyDown);
    EXPECT_TRUE(shot.state.rightArrowKeyDown);
    engine->delivery.runUpStartTime = Time::time - 5.0f;
    shot.MoveBatsmanFeet();
    EXPECT_TRUE(shot.state.leftArrowKeyDown);
    EXPECT_FALSE(shot.state.rightArrowKeyDown);
    engine->replays.replayMode = false;
}

// The user's ball, a swipe straight down the ground as the ball passes mid-pitch: the same seed
// gives the same shot, verdict, contact and heading.
TEST_F(BattingTest, ASeededBallReplaysItsShotExactly) {
    auto play = [](uint32_t seed) {
        DeliveryHarness b({.seed = seed, .userBats = true});
        EXPECT_TRUE(b.Deliver());
        GameEngine& e = *b.engine;
        b.RunUntil([&] { return e.scene.ball->transform->position().z > 0.0f; }, 300);
        e.ShotSelected(false, 1);
        b.RunUntil(
            [&] {
                return e.action == BallAction::ballPlayed ||
                       e.scene.ball->transform->position().z > 12.0f;
            },
            300);
        return std::tuple(e.shot.state.shotPlayed, e.shot.battingTimingMeter,
                          e.contact.state.firstMet, e.flight.ballAngle, e.action);
    };
    auto first = play(107);
    EXPECT_EQ(play(107), first);
    EXPECT_FALSE(std::get<0>(first).empty());
}

}  // namespace
