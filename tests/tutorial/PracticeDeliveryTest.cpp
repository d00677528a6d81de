// The practice delivery from the scene's start to the ball in flight: the camera, the bowling
// panel's hand-over, the timed stance and run-up, the bowler's stands, the release's arithmetic,
// and a scene that lacks what practice needs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BowlerStands.h"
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

// Every side, arm and type puts the release point, the ball, the bowler and the bowler-end
// fielder at the stands of the shared table.
TEST_F(PracticeTest, TheBowlerStandsForHisSideArmAndType) {
    for (const char* side : {"left", "right"})
        for (const char* hand : {"left", "right"})
            for (const char* type : {"fast", "medium", "spin"}) {
                SCOPED_TRACE(std::string(side) + " " + hand + " " + type);
                LoadPractice([&](TutorialManager& e) {
                    e.bowlerSide = side;
                    e.currentBowlerHand = hand;
                    e.currentBowlerType = type;
                });
                ASSERT_TRUE(
                    RunUntil([&] { return engine->action == PracticeAction::bowlingStarted; }, 1));
                const TutorialScene& s = engine->scene;
                const float releaseX = *BowlerStands::ReleaseX(side, hand);
                const BowlerStands::Stand stand = *BowlerStands::For(side, hand, type);
                EXPECT_EQ(s.ballOriginGO->transform->position().x, releaseX);
                EXPECT_EQ(s.ball->transform->position().x, releaseX);
                EXPECT_EQ(s.bowler->transform->position().x, stand.bowlerX);
                Vector3 f = s.fielder10->transform->position();
                EXPECT_EQ(f.x, stand.fielder10.x);
                EXPECT_EQ(f.z, stand.fielder10.z);
                EXPECT_EQ(GameState::BowlerSide, std::optional<std::string>(side));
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
