// The practice delivery from the scene's start to the ball in flight: the camera, the bowling
// panel's hand-over, the timed stance and run-up, the bowler's stands, the release's arithmetic,
// and a scene that lacks what practice needs.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"
#include "tutorial/PracticeFixture.h"
#include "tutorial/TutorialFlowManager.h"

namespace {

TEST_F(PracticeTest, TheComputerBowlsOneDeliveryToTheUser) {
    ASSERT_TRUE(LoadPractice()->sceneReady);
    EXPECT_EQ(engine->action, PracticeAction::cameraToBowler);
    // The user's team bats.
    EXPECT_EQ(GameState::myTeamIndex, GameState::BattingTeamIndex);
    EXPECT_FALSE(engine->scene.fielder10->activeSelf());

    // The camera lands behind the bowler and the panel hands the delivery over at once.
    ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::bowlingStarted; }, 1));
    const float started = Time::time;
    EXPECT_EQ(engine->scene.mainCamera->transform->position().z,
              engine->scene.fastBowlerZoomOutPosition.z);
    EXPECT_EQ(TutorialFlowManager::Instance()->bowlingControl, 2);
    EXPECT_GE(GameState::userBowlSpeed, 1);
    EXPECT_LE(GameState::userBowlSpeed, 10);

    // The stance at 2.2 s, the run-up at 2.5 s; the bowler stands still until then.
    const Vector3 bowlerAtMark = engine->scene.bowler->transform->position();
    ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::batsmanReady; }, 3));
    EXPECT_NEAR(Time::time - started, PracticeDelivery::getReadyDelay, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::runUp; }, 1));
    EXPECT_NEAR(Time::time - started, PracticeDelivery::runUpDelay, 0.02f);
    EXPECT_EQ(engine->scene.bowler->transform->position().z, bowlerAtMark.z);
    EXPECT_TRUE(engine->scene.bowlerAnimation->IsPlaying(PracticeDelivery::runUpClip));
    EXPECT_TRUE(engine->scene.bowlingSpotModel->enabled());

    // The clip's release event lets the ball go along the path worked out then.
    EXPECT_FALSE(engine->scene.ballRenderer->enabled()) << "still in the bowler's hand";
    ASSERT_TRUE(RunToRelease());
    EXPECT_TRUE(engine->ballReleased);
    EXPECT_TRUE(engine->scene.ballRenderer->enabled());
    EXPECT_FALSE(engine->scene.bowlerBall->enabled());
    const float z0 = BallZ();
    Frames(10);
    EXPECT_GT(BallZ(), z0);
}

TEST_F(PracticeTest, TheBowlerStandsForHisSideArmAndType) {
    struct Case {
        const char* side;
        const char* hand;
        const char* type;
        float releaseX;
        float bowlerX;
        Vector3 fielder;
    };
    const Case cases[] = {
        {"right", "left", "fast", 0.7f, 0.7f, {1.32f, 0, -3.55f}},
        {"right", "right", "spin", 0.91f, 0.23f, {0.725f, 0, -7.86f}},
        {"left", "right", "medium", -0.7f, -0.95f, {-0.77f, 0, -6.11f}},
        {"left", "left", "fast", -0.89f, -0.93f, {-0.31f, 0, -3.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + c.hand + " " + c.type);
        LoadPractice([&](TutorialManager& e) {
            e.bowlerSide = c.side;
            e.currentBowlerHand = c.hand;
            e.currentBowlerType = c.type;
        });
        ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::bowlingStarted; }, 1));
        const TutorialScene& s = engine->scene;
        EXPECT_EQ(s.ballOriginGO->transform->position().x, c.releaseX);
        EXPECT_EQ(s.ball->transform->position().x, c.releaseX);
        EXPECT_EQ(s.bowler->transform->position().x, c.bowlerX);
        Vector3 f = s.fielder10->transform->position();
        EXPECT_EQ(f.x, c.fielder.x);
        EXPECT_EQ(f.z, c.fielder.z);
        EXPECT_EQ(GameState::BowlerSide, std::optional<std::string>(c.side));
    }
}

TEST_F(PracticeTest, AnUnknownSideMovesNobody) {
    LoadPractice([](TutorialManager& e) { e.bowlerSide = "middle"; });
    const Vector3 release = engine->scene.ballOriginGO->transform->position();
    const Vector3 bowler = engine->scene.bowler->transform->position();
    ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::bowlingStarted; }, 1));
    EXPECT_EQ(engine->scene.ballOriginGO->transform->position().x, release.x);
    EXPECT_EQ(engine->scene.bowler->transform->position().x, bowler.x);
}

// The speed comes from the panel's level; the hop and the drift each sweep their arc exactly
// over the way to the marker.
TEST_F(PracticeTest, TheReleaseTurnsTheLevelAndTheMarkerIntoTheBallsPath) {
    for (auto [level, speed] : {std::pair{10, 21.0f}, {1, 19.2f}, {6, 20.2f}}) {
        LoadPractice();
        ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::runUp; }, 4));
        GameState::userBowlSpeed = level;
        engine->StartBowling();  // the level taken again, and the marker set by hand
        engine->action = PracticeAction::runUp;
        engine->scene.bowlingSpotGO->transform->SetPosition({0.3f, 0.02f, 5.0f});
        engine->ReleaseTheBall();
        const PracticeFlight& f = engine->ball.flight;
        EXPECT_NEAR(f.ballSpeed, speed, 1e-5f) << level;
        Vector3 origin = engine->scene.ballOriginGO->transform->position();
        float d = Vector3::Distance(origin, {0.3f, 0.02f, 5.0f});
        EXPECT_NEAR(f.pitchDistance, d, 1e-4f);
        EXPECT_NEAR(f.bouncePhaseRate, 90.0f / d * speed, 1e-3f);
        EXPECT_NEAR(f.driftRate, 180.0f / d * speed, 1e-3f);
        // Heading straight at the marker.
        float heading = std::atan2(5.0f - origin.z, 0.3f - origin.x) * 57.29578f;
        EXPECT_NEAR(f.ballAngle, heading, 1e-3f);
    }
}

TEST_F(PracticeTest, DegenerateMarkersStillGiveAFinitePath) {
    const Vector3 markers[] = {{0.7f, 2.1f, -8.8f},  // on the release point
                               {NAN, 0.02f, 5.0f},
                               {40.0f, 0.02f, -8.8f}};  // square to the pitch
    for (Vector3 m : markers) {
        LoadPractice();
        ASSERT_TRUE(RunUntil([&] { return engine->action == PracticeAction::runUp; }, 4));
        engine->scene.ballOriginGO->transform->SetPosition({0.7f, 2.1f, -8.8f});
        engine->scene.bowlingSpotGO->transform->SetPosition(m);
        engine->ReleaseTheBall();
        const PracticeFlight& f = engine->ball.flight;
        EXPECT_GT(f.pitchDistance, 0.0f);
        for (float v : {f.ballAngle, f.bouncePhaseRate, f.driftRate})
            EXPECT_TRUE(std::isfinite(v)) << m.x << " " << m.z;
        Frames(30);
        Vector3 crease = engine->scene.ballSpotAtCreaseLine->transform->position();
        Vector3 ball = engine->scene.ball->transform->position();
        for (float v : {crease.x, crease.z, ball.x, ball.y, ball.z})
            EXPECT_TRUE(std::isfinite(v)) << m.x << " " << m.z;
    }
}

TEST_F(PracticeTest, ASceneWithoutWhatPracticeNeedsIsReportedOnceAndStaysIdle) {
    LogCapture log;
    GameObject* holder = GameObject::Create("Practice");
    auto* bare = holder->AddComponent<TutorialManager>();
    Frames(120);
    EXPECT_FALSE(bare->sceneReady);
    EXPECT_EQ(bare->action, PracticeAction::idle);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("batsman"));
    EXPECT_TRUE(log.Contains("stump2Collider"));
    // The run-up's events and the panel's hand-over find nothing to do.
    bare->StartBowling();
    bare->ZoomCameraToPitch();
    bare->FreezeTheBowlingSpot();
    bare->ReleaseTheBall();
    bare->SetContactColliders(true);
    Frames(5);
    EXPECT_EQ(bare->action, PracticeAction::idle);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
