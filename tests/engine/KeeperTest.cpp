// The keeper on the real match scene: the take clip by the ball's line, caught or missed at the
// limit of his reach, gathering a throw only once it is six frames away, his end's run out, an
// edge he missed still bringing him to his stumps, and a stumping judged on the return.
#include <gtest/gtest.h>

#include <string>

#include "engine/BallContact.h"
#include "engine/BowlerEnd.h"
#include "engine/EngineFixture.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "platform/animation/Animation.h"
#include "platform/core/Tween.h"

namespace {

class KeeperTest : public EngineSceneTest {
protected:
    EngineScene& S() { return engine->scene; }
    WicketKeeping& K() { return engine->keeper; }
    // The ball `distance` in front of the keeper (towards the bowler), at `speed`.
    void BallBeforeKeeper(float distance, float speed) {
        const Vector3 k = S().wicketKeeper->transform->position();
        S().ball->transform->SetPosition({k.x, 0.5f, k.z - distance});
        engine->flight.state.ballSpeed = speed;
    }
};

TEST_F(KeeperTest, TheTakeByTheBallsLineAndSide) {
    struct Case {
        float offset;
        bool right, appeal, spinHip;
        const char* clip;
        float frames;
    } cases[] = {
        {0.2f, true, false, false, "chestCatch", 4},
        {0.2f, false, true, false, "chestCatchAppeal", 7},
        {0.29f, true, false, true, "spinHipCatch", 4},
        {0.1f, true, true, true, "spinHipCatchAppeal", 6},
        {0.3f, true, false, true, "rightShortCatch", 6},
        {0.79f, true, true, false, "rightCatchAppeal", 11},
        {0.8f, true, false, false, "rightSideCatch", 10},
        {1.5f, true, true, false, "diveRightAppeal", 14},
        {1.5f, true, false, false, "extremeRightJump2", 8},
        {1.8f, true, true, false, "extremeRightJump2", 18},
        {0.5f, false, false, false, "leftShortCatch", 6},
        {0.5f, false, true, false, "spinLeftShortAppeal", 8},
        {1.0f, false, false, false, "leftSideCatch", 10},
        {1.0f, false, true, false, "spinLeftAppeal", 12},
        {1.7f, false, true, false, "diveCatchLeftAppeal", 16},
        {1.75f, false, true, false, "extremeLeftJump", 18},
    };
    for (const Case& c : cases) {
        const WicketKeeping::Take t =
            WicketKeeping::TakeFor(c.offset, c.right, c.appeal, c.spinHip);
        EXPECT_EQ(std::string(t.clip), c.clip) << c.offset << " " << c.right << " " << c.appeal;
        EXPECT_EQ(t.frames, c.frames) << c.clip;
    }
}

// Level with the keeper, a ball within his reach is taken, one beyond it runs on for byes.
TEST_F(KeeperTest, CaughtWithinReachMissedBeyondIt) {
    for (float offset : {1.74f, 1.75f, 1.76f}) {
        engine->action = BallAction::ballLive;
        engine->flight.state.keeperLineComputed = true;
        engine->flight.keeperLineOffset = offset;
        engine->flight.state.ballState = "bowling";
        engine->struck.state.boundaryRuns = 6;
        K().state = {};
        K().state.keeperTakeChosen = true;
        K().state.wicketKeeperStatus = "catchAttempt";
        BallBeforeKeeper(0.2f, 20.0f);
        K().ResolveCatchOrStumping();
        const bool taken = offset <= WicketKeeping::keeperReach;
        EXPECT_EQ(K().state.wicketKeeperStatus, taken ? "catchEnd" : "catchMissed") << offset;
        EXPECT_EQ(engine->struck.state.boundaryRuns, taken ? 6 : 4) << offset;
        EXPECT_EQ(engine->flight.state.pauseTheBall, taken) << offset;
        engine->flight.state.pauseTheBall = false;
    }
}

// The keeper waits at his stumps until the throw is less than six frames of travel away, then
// stands to take it, or breaks the stumps when a batsman is short of his ground.
TEST_F(KeeperTest, TheThrowIsTakenOnlySixFramesOut) {
    const float speed = 24.0f;
    const float gate = 6.0f * WicketKeeping::frameTime * speed;
    struct Case {
        bool thrown;
        float distance;
        bool short_;
        const char* status;
    } cases[] = {
        {true, gate + 0.2f, false, "waitToCollect"},
        {false, gate - 0.2f, false, "waitToCollect"},
        {true, gate - 0.2f, false, "collectTheThrow"},
        {true, gate - 0.2f, true, "collectTheThrowAndStump"},
    };
    for (const Case& c : cases) {
        engine->action = BallAction::ballPlayed;
        K().state.wicketKeeperStatus = "waitToCollect";
        engine->fielding.state.ballThrown = c.thrown;
        engine->running.state.batsmanOutOfGround = c.short_;
        engine->running.state.runsPossible = true;
        BallBeforeKeeper(c.distance, speed);
        K().UpdateWicketKeeper();
        EXPECT_EQ(K().state.wicketKeeperStatus, c.status) << c.distance << " " << c.thrown;
        if (std::string(c.status) != "waitToCollect") {
            EXPECT_FALSE(engine->running.state.runsPossible);
            EXPECT_EQ(engine->fielding.record.recordedCollectKind, c.status);
        }
    }
}

// A run out at the keeper's end is reported with that end (0); turned down with no controller
// the ball still ends instead of waiting at the decision for ever.
TEST_F(KeeperTest, TheKeepersEndRunOut) {
    GameState::StrikerIndex = 1;
    GameState::NonStrikerIndex = 6;
    for (bool given : {true, false}) {
        engine->cycle.reported.reset();
        engine->action = BallAction::ballPlayed;
        K().state.wicketKeeperStatus = "waitForResult";
        engine->bowlerEnd.state.runOutGiven = given;
        engine->bowlerEnd.record.runsAtRunOutAppeal = 1;
        engine->running.state.currentBallNoOfRuns = 1;
        engine->bowlerEnd.stepStartTime = Time::time - 10.0f;
        S().batsman->transform->SetPosition({0.0f, 0.0f, -5.0f});  // the striker got through
        K().UpdateWicketKeeper();
        EXPECT_NE(K().state.wicketKeeperStatus, "waitForResult") << given;
        ASSERT_TRUE(engine->cycle.reported) << given;
        const BallResult& r = *engine->cycle.reported;
        EXPECT_EQ(r.isWicket, given ? 1 : 0);
        EXPECT_EQ(r.runsScored, 1);
        if (given) {
            EXPECT_EQ(r.wicketType, WicketKind::runOut);
            EXPECT_EQ(r.catcherID, 0);
            EXPECT_EQ(r.batsmanOut, 6);
        }
    }
}

// An edge the keeper cannot reach sends the fielders after it and him to his stumps, and his
// collecting steps run although the ball is still an edge.
TEST_F(KeeperTest, AMissedEdgeStillBringsTheBallBack) {
    engine->action = BallAction::ballPlayed;
    engine->flight.state.ballState = "shotSuccess";
    engine->flight.state.keeperLineComputed = true;
    engine->flight.keeperLineOffset = 1.9f;
    K().state.edgeCatch = true;
    K().state.edgeToKeeper = true;
    K().state.keeperTakeChosen = true;
    K().state.wicketKeeperStatus = "catchAttempt";
    K().keeperStumpSide = "straight";
    BallBeforeKeeper(0.1f, 20.0f);
    K().ResolveCatchOrStumping();
    EXPECT_EQ(K().state.wicketKeeperStatus, "catchMissed");
    EXPECT_FALSE(K().state.edgeToKeeper);
    EXPECT_GT(TweenArgs::Count(S().wicketKeeper), 0) << "he runs to his stumps";

    K().state.wicketKeeperStatus = "waitToCollect";
    engine->fielding.state.ballThrown = true;
    engine->flight.state.ballState = "throw";
    BallBeforeKeeper(1.0f, 24.0f);
    ball->Frames(1);
    EXPECT_EQ(K().state.wicketKeeperStatus.rfind("collectTheThrow", 0), 0u)
        << K().state.wicketKeeperStatus;
}

// Off the return to the crease: stumped unless the bat is grounded behind the line after the
// first 0.36 s of the clip, or a foot is behind it.
TEST_F(KeeperTest, StumpedOnTheReturnUnlessGrounded) {
    Animation* anim = S().batsmanAnimationComponent;
    anim->Play("ReturnToCrease2");
    struct Case {
        float clipTime, bat, foot;
        bool stumped;
    } cases[] = {
        {0.4f, 8.8f, 8.0f, false},  {0.3f, 8.8f, 8.0f, true},   {0.4f, 8.6f, 8.0f, true},
        {0.1f, 8.0f, 8.75f, false}, {0.4f, -8.7f, 8.0f, false}, {0.1f, 8.0f, 8.7f, true},
    };
    for (const Case& c : cases) {
        (*anim)["ReturnToCrease2"].time = c.clipTime;
        auto z = [](GameObject* o, float v) {
            Vector3 p = o->transform->position();
            o->transform->SetPosition({p.x, p.y, v});
        };
        z(S().batEdgeGO, c.bat);
        z(S().batsmanLeftLegEdge, 8.0f);
        z(S().batsmanRightLegEdge, 8.0f);
        z(S().batsmanLeftShoeBackEdge, 8.0f);
        z(S().batsmanRightShoeBackEdge, c.foot);
        EXPECT_EQ(K().IsStumpedOnReturn(), c.stumped)
            << c.clipTime << " " << c.bat << " " << c.foot;
    }
}

}  // namespace
