// The main camera after a shot (the climb into the top-down view, the hand-over to the follow
// camera, the slip-shot drift, the ball past the batsman) and the milestone celebration.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "engine/BallContact.h"
#include "engine/Fielding.h"
#include "engine/MatchCameras.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/render/Camera.h"

namespace {

// Drives the after-shot camera step and the celebration camera directly and checks the camera
// positions, flags and enabled cameras that result. Set-up gives the main camera, the ball and the
// follow camera a known start; Step then moves only the clocks and the camera, so the ball stays
// where a test puts it. Tests steer the camera by writing the engine's ball, slip-shot and
// fielding state before stepping. Tests with a table call Fresh at the top of each case, and take
// their scene references after it.
class MatchCamerasTest : public EngineSceneTest {
protected:
    void SetUp() override {
        EngineSceneTest::SetUp();
        Camera* main = engine->scene.mainCamera;
        main->SetEnabled(true);
        main->fieldOfView = 17.0f;
        main->transform->SetPosition({0.0f, 4.0f, -30.0f});
        engine->scene.ball->transform->SetPosition({2.0f, 1.0f, 6.0f});
        follow()->DisableCamera();
    }
    static CricketCameraController* follow() { return CricketCameraController::Instance(); }
    // The camera step alone, on held clocks: `seconds` of 1/60 s frames.
    void Step(float seconds) {
        // The cast truncates, so 0.5 is added first to round to the nearest frame: 0.7 s is 42
        // frames even if the float product falls just below 42.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Time::deltaTime = 1.0f / 60.0f;
            // Both clocks move by the same amount, so code that compares times and code that
            // scales by the frame length agree.
            Time::time += Time::deltaTime;
            engine->cameras.UpdateMainCameraAfterShot();
        }
    }
    // A new scene for each case of a table after the first.
    void Fresh(bool again) {
        // The framework has already set up the first case. Each later one pairs a TearDown with a
        // SetUp, which leaves one set-up for the framework's own final TearDown.
        if (!again) return;
        TearDown();
        SetUp();
    }
    std::string& BallState() { return engine->flight.state.ballState; }
    Camera* Main() { return engine->scene.mainCamera; }
};

TEST_F(MatchCamerasTest, AStruckBallClimbsForPointEightSecondsThenHandsOverOnce) {
    struct Case {
        const char* name;
        bool slipShot;
        const char* stateMidClimb;  // set 0.4 s in, or null
        bool topDown;
        bool handOver;
    };
    // The second case expects a climb already begun to finish although the ball state changed, but
    // without the hand-over. The third expects neither.
    const Case cases[] = {
        {"clean shot", false, nullptr, true, true},
        {"state changes during the climb", false, "bowled", true, false},
        {"slip shot", true, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The address equals the start of the array only for the first case. This relies on c
        // being a reference; a copy would never match.
        Fresh(&c != cases);
        BallState() = "shotSuccess";
        engine->struck.state.slipShot = c.slipShot;
        const Vector3 start = Main()->transform->position();

        Step(0.4f);
        if (c.stateMidClimb) BallState() = c.stateMidClimb;
        Step(0.3f);
        EXPECT_EQ(engine->cameras.state.mainCameraOnTopDownView, c.topDown);
        EXPECT_FALSE(engine->cameras.state.followCameraTaken) << "still climbing at 0.7 s";
        EXPECT_TRUE(Main()->enabled());
        Step(0.3f);
        // Taken 1.0 s in (0.4 + 0.3 + 0.3). That is past the end of the climb, so the next 0.5 s
        // must not move a climbing camera, and a slip-shot drift of 3 per second reads as 3.
        const Vector3 end = Main()->transform->position();
        Step(0.5f);

        EXPECT_EQ(engine->cameras.state.followCameraTaken, c.handOver);
        EXPECT_EQ(follow()->FollowCamera()->enabled(), c.handOver);
        EXPECT_EQ(Main()->enabled(), !c.handOver);
        if (c.topDown) {
            // 0.8 s of climbing: 3 up and 28 along z per second, over the ball's x, wider.
            EXPECT_NEAR(end.y - start.y, 2.4f, 0.1f);
            // One frame more or less is 28 / 60 = 0.47 along z, so the tolerance of 0.6 allows a
            // single frame of slack at the 0.8 s limit but not two.
            EXPECT_NEAR(end.z - start.z, 22.4f, 0.6f);
            EXPECT_FLOAT_EQ(end.x, 2.0f);
            EXPECT_NEAR(Main()->fieldOfView, 17.0f + 20.0f, 0.5f);
            EXPECT_EQ(Main()->transform->position(), end) << "the climb stops at 0.8 s";
        } else {
            // Towards the slips while the ball is loose, the same height, the view on the ball.
            EXPECT_NEAR(end.z - start.z, 3.0f, 0.1f);
            EXPECT_FLOAT_EQ(end.y, start.y);
            EXPECT_FLOAT_EQ(Main()->fieldOfView, 17.0f);
        }
    }
}

TEST_F(MatchCamerasTest, ASlipShotDriftsBackOnceFielded) {
    BallState() = "shotSuccess";
    engine->struck.state.slipShot = true;
    engine->fielding.state.ballFielded = true;
    // The reference point is kept well away from the ball at (2, 1, 6). A camera still facing the
    // ball would score about 0.994 in the dot product below and fail the 0.999 limit.
    engine->scene.ballRayCastReferenceGOTransform->SetPosition({-3.0f, 0.5f, 20.0f});
    const Vector3 start = Main()->transform->position();
    Step(1.0f);
    // Fielding the ball reverses the drift: minus 3 in one second, against plus 3 while the ball
    // is loose.
    EXPECT_NEAR(Main()->transform->position().z - start.z, -3.0f, 0.1f);
    const Vector3 toRef =
        (Vector3{-3.0f, 0.5f, 20.0f} - Main()->transform->position()).normalized();
    EXPECT_GT(Vector3::Dot(Main()->transform->forward(), toRef), 0.999f);
}

TEST_F(MatchCamerasTest, ABallPastTheBatsmanRestoresHisClipAndCostsAComputerStrikerOnce) {
    engine->cycle.computerBatting = true;
    GameState::matchOvers = 5;
    PlayerRecord* striker = GameCore::BattingPlayer(GameState::StrikerIndex);
    ASSERT_NE(striker, nullptr);
    striker->ConfidenceVal = 5.0f;
    striker->confidenceGainLow = 1.0f;
    engine->shot.batsmanAnimation = "bt6CoverDrive";
    Animation* bat = engine->scene.batsmanAnimationComponent;
    bat->Play("bt6CoverDrive");
    // Slowed on purpose, so that a speed of 1 afterwards shows the clip was restored and not
    // merely left alone.
    bat->GetState("bt6CoverDrive")->speed = 0.3f;

    BallState() = "bowling";
    Step(0.2f);
    EXPECT_FALSE(engine->cameras.state.batsmanClipRestored) << "not past him yet";
    // Step never moves the ball, so it stayed at z = 6 from the set-up until this line carries it
    // past the batsman.
    engine->scene.ball->transform->SetPosition({0.0f, 0.5f, 11.0f});
    Step(0.5f);

    EXPECT_TRUE(engine->cameras.state.batsmanClipRestored);
    EXPECT_FLOAT_EQ(bat->GetState("bt6CoverDrive")->speed, 1.0f);
    // The cost is 2 divided by the match's 5 overs, 0.4, leaving 4.6. The half second above is 30
    // frames, so a cost charged on each of them would have taken 12.
    EXPECT_FLOAT_EQ(striker->ConfidenceVal, 5.0f - 2.0f / 5.0f);
}

TEST_F(MatchCamerasTest, ACelebrationOfAnyKindTakesTheSlowMotionView) {
    struct Case {
        const char* kind;
        const char* clip;  // the batsman's clip, or null
    };
    // The last kind has no clip of its own: it must still take the view while neither celebration
    // clip plays.
    const Case cases[] = {
        {"halfcentury", "FiftyCelebration"},
        {"century", "HundredCelebration"},
        {"fiftytwo", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Fresh(&c != cases);
        EngineScene& s = engine->scene;
        // The follow camera is running beforehand, so finding it off and not following below
        // proves that the celebration stopped it.
        follow()->EnableCamera();
        follow()->StartFollow();
        s.batsmanAnimationComponent->Play("Drumsel_BatsmanIdle");

        engine->BatsmanCelebration(c.kind);

        EXPECT_EQ(engine->action, BallAction::celebration);
        EXPECT_TRUE(s.ultraMotionCamera->enabled());
        for (Camera* cam : {s.mainCamera.get(), s.umpireCamera.get(), s.introCamera.get(),
                            s.replayCamera.get(), s.previewCamera.get(), follow()->FollowCamera()})
            EXPECT_FALSE(cam->enabled()) << cam->gameObject->name;
        EXPECT_FALSE(follow()->canFollow);
        EXPECT_TRUE(s.mainUmpireAnimation->IsPlaying("Idle"));
        EXPECT_TRUE(s.sideUmpireAnimation->IsPlaying("Idle"));
        for (const char* clip : {"FiftyCelebration", "HundredCelebration"})
            EXPECT_EQ(s.batsmanAnimationComponent->IsPlaying(clip),
                      c.clip && std::string(c.clip) == clip);
        // A right-hander is seen from x = -9, low, level with him, and turned to face it.
        const Vector3 cam = s.ultraMotionCamera->transform->position();
        const Vector3 batsman = s.batsman->transform->position();
        EXPECT_FLOAT_EQ(cam.x, -9.0f);
        EXPECT_FLOAT_EQ(cam.y, 1.0f);
        EXPECT_FLOAT_EQ(cam.z, batsman.z);
        // A turn of 270 degrees about y points him along negative x, the side on which the camera
        // stands.
        EXPECT_NEAR(s.batsman->transform->eulerAngles().y, 270.0f, 0.01f);

        // Each frame of state -11 circles him at the same distance, looking at him.
        const float radius = std::hypot(cam.x - batsman.x, cam.z - batsman.z);
        for (int i = 0; i < 30; ++i) {
            Time::deltaTime = 1.0f / 60.0f;
            engine->RotateUltraMotionCameraBatsmanCelebration();
        }
        const Vector3 now = s.ultraMotionCamera->transform->position();
        EXPECT_NEAR(std::hypot(now.x - batsman.x, now.z - batsman.z), radius, 0.01f);
        // A camera that never moved would also keep its radius, so the distance travelled is
        // checked as well.
        EXPECT_GT(Vector3::Distance(now, cam), 1.0f);
        // The aim is one unit above his position, and 0.99 allows the view to be about 8 degrees
        // off it.
        const Vector3 toHim = (batsman + Vector3::up() - now).normalized();
        EXPECT_GT(Vector3::Dot(s.ultraMotionCamera->transform->forward(), toHim), 0.99f);
    }
}

// The expected values are the angle, in the x-z plane from positive x towards positive z, of the
// line from the first point to the second. From (0, 0, 1) that line runs along negative z, hence
// 270.
TEST(MatchCamerasAngle, IsACompassHeadingOfTheFirstPointFromTheSecond) {
    const struct {
        Vector3 a;
        float heading;
    } cases[] = {{{0, 0, 1}, 270.0f}, {{1, 0, 0}, 180.0f}, {{0, 0, -1}, 90.0f}, {{-1, 0, 0}, 0.0f}};
    // The second point is 5 higher, which must not change the heading.
    for (const auto& c : cases)
        EXPECT_NEAR(MatchCameras::AngleBetweenTwoVector3(c.a, {0, 5, 0}), c.heading, 1e-4f);
}

}  // namespace
