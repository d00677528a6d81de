// The ball recorder's back-and-forth playback and its bounds, and the small cameras of replays
// and breaks: the chase camera's height and yaw, the boundary camera's follow and its hold at
// the rope, a look with no direction, the standby camera's one turn at a time, and an object
// that stays put while its parent moves.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/StruckBall.h"
#include "match/BallReplayRecorder.h"
#include "match/BattingScorecard.h"
#include "match/BoundaryCamera.h"
#include "match/BowlingScorecard.h"
#include "match/CinematicStandByCamera.h"
#include "match/EndOfOverPanel.h"
#include "match/IgnoreParentMovement.h"
#include "match/ReplayCameraMovement.h"
#include "match/TargetPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "scenes/GameScene.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"

namespace {

// Each test drives a component through its public fields and methods, steps the world with Frames,
// then reads back positions, rotations, tweens or the active cameras. Two fixtures build on this
// one: one holds a ball with its recorder, the other a boundary camera with a target. The playback
// count and the time scale are static, so they outlive a single test and have to be set back
// around it. Tests of the engine's flags or the panels build a game scene without its match
// controller first.
class ReplayCamerasTest : public RuntimeTest {
protected:
    // Two tests stop the clock and leave it stopped. Restoring it here also covers a test that an
    // ASSERT ends early.
    void TearDown() override {
        Time::timeScale = 1.0f;
        RuntimeTest::TearDown();
    }
    // Absorbs float rounding after moves and tweens; a NaN coordinate fails the comparison, so it
    // cannot pass as near.
    static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }
};

// ---- the ball recorder -------------------------------------------------------------------------

class BallRecorderTest : public ReplayCamerasTest {
protected:
    // The count is static, so the turns of an earlier test would add to this one's if it were not
    // zeroed. One frame passes before a test moves the ball or sets canRecord.
    void SetUp() override {
        ReplayCamerasTest::SetUp();
        ball = GameObject::Create("Ball");
        recorder = ball->AddComponent<BallReplayRecorder>();
        BallReplayRecorder::count = 0;
        Frames(1);
    }
    // The ball's position on each of the next n frames.
    std::vector<Vector3> Shown(int n) {
        std::vector<Vector3> seen;
        // Samples after the step, so the first entry is the position one frame after the call.
        // Start the rewind before calling this.
        for (int i = 0; i < n; ++i) {
            Frames(1);
            seen.push_back(ball->transform->position());
        }
        return seen;
    }
    GameObject* ball = nullptr;
    BallReplayRecorder* recorder = nullptr;
};

TEST_F(BallRecorderTest, AThreePointPathPlaysBackwardsForwardsAndBackwards) {
    const Vector3 p1{0, 1, 0}, p2{0, 1, 1}, p3{0, 1, 2};
    recorder->canRecord = true;
    for (Vector3 p : {p1, p2, p3}) {
        // The position is set before the frame runs, so each frame records one point: three frames
        // give p1, p2, p3 in that order.
        ball->transform->SetPosition(p);
        Frames(1);
    }
    recorder->StartRewind();
    // Each pass plays one point a frame; the turn-around frame holds the end it turned at.
    const std::vector<Vector3> expected{p3, p2, p1, p1, p1, p2, p3, p3, p3, p2, p1};
    const std::vector<Vector3> seen = Shown(static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Near(seen[i], expected[i])) << "frame " << i;
    // Frames 0 to 2 go back, frame 3 turns at p1, frames 4 to 6 go forward, frame 7 turns at p3
    // and frames 8 to 10 go back again. That is two turns; the third would come on the next frame.
    EXPECT_EQ(BallReplayRecorder::count, 2);
}

TEST_F(BallRecorderTest, WithNothingRecordedEveryFrameTurnsRoundAndTheBallStays) {
    const Vector3 at{3, 0.5f, -2};
    ball->transform->SetPosition(at);
    recorder->canRecord = true;
    // No frame runs between switching recording on and this call, so the recording is empty. A
    // pass with no points ends at once, which makes four frames count four turns.
    recorder->StartRewind();
    for (Vector3 p : Shown(4))
        EXPECT_TRUE(Near(p, at));
    EXPECT_EQ(BallReplayRecorder::count, 4);

    // A stop mid-pass discards the recording; the count is the engine's to clear.
    recorder->StopRewind();
    ball->transform->SetPosition({0, 1, 5});
    Frames(3);
    recorder->StartRewind();
    // The ball is moved away from the place where the last three frames ran. If any point from
    // there survived the stop, playback would pull the ball back to z = 5 and the check would
    // fail.
    ball->transform->SetPosition(at);
    // Read instead of assumed, because neither StopRewind nor StartRewind clears it. Two frames on
    // an empty recording must then add exactly two.
    const int before = BallReplayRecorder::count;
    recorder->StopRewind();
    recorder->StartRewind();
    for (Vector3 p : Shown(2))
        EXPECT_TRUE(Near(p, at));
    EXPECT_EQ(BallReplayRecorder::count, before + 2);
}

TEST_F(BallRecorderTest, ARecorderLeftOnKeepsOnlyItsNewestPoints) {
    recorder->canRecord = true;
    // Runs 50 frames past the limit, with z holding the frame number, so a point's z tells when it
    // was recorded.
    const int frames = static_cast<int>(BallReplayRecorder::maxPositions) + 50;
    for (int i = 0; i < frames; ++i) {
        ball->transform->SetPosition({0, 0, static_cast<float>(i)});
        Frames(1);
    }
    // Must hold before front and back are read, since both need a list that is not empty. The
    // newest point sits at the front; z = 0 to 49 have been dropped, so the oldest one left is z =
    // 50.
    ASSERT_EQ(recorder->positions.size(), BallReplayRecorder::maxPositions);
    EXPECT_EQ(recorder->positions.front().z, static_cast<float>(frames - 1));
    EXPECT_EQ(recorder->positions.back().z, 50.0f);
}

// ---- the chase camera of replays ---------------------------------------------------------------

TEST_F(ReplayCamerasTest, TheChaseCameraTakesTheShorterWayRound) {
    // The plain difference is 10 - 350 = -340; going the other way through 360 gives +20.
    EXPECT_FLOAT_EQ(ReplayCameraMovement::YawStep(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(ReplayCameraMovement::YawStep(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(ReplayCameraMovement::YawStep(90.0f, 90.0f), 0.0f);
    // Both ways round are equally long here, and the tie is expected to come out as +180, not
    // -180.
    EXPECT_FLOAT_EQ(ReplayCameraMovement::YawStep(0.0f, 180.0f), 180.0f);
}

TEST_F(ReplayCamerasTest, TheChaseCameraRisesAboveItsTargetUnlessTheEngineHoldsItLow) {
    GameEngine* engine = GameScene::Build({.withMatchController = false});
    Frames(1);
    ReplayCameraMovement* chase = engine->scene.replayCameraMovement;
    Transform* target = chase->target;
    ASSERT_TRUE(target);
    // The wanted height is worked out as frames run, so the camera is enabled here and a frame is
    // stepped before each check.
    chase->SetEnabled(true);
    target->SetPosition({0, 3, 0});
    for (bool limited : {false, true}) {
        // Free first, then limited: with the target at y = 3 the wanted height goes from 8 to 6
        // within a single frame, so the flag has to be read anew and not kept from the start.
        engine->replays.record.limitReplayCameraHeight = limited;
        Frames(1);
        EXPECT_FLOAT_EQ(chase->wantedHeight, limited ? 6.0f : 8.0f) << limited;
    }
}

// ---- the boundary camera -----------------------------------------------------------------------

class BoundaryCameraTest : public ReplayCamerasTest {
protected:
    void SetUp() override {
        ReplayCamerasTest::SetUp();
        cam = GameObject::Create("BoundaryCamera")->AddComponent<BoundaryCamera>();
        // The target is created at the origin, so this position is also the camera's offset from
        // it. Following is left for each test to start.
        cam->transform->SetPosition({0, 5, -10});
        targetObject = GameObject::Create("Target");
        cam->target = targetObject->transform;
    }
    BoundaryCamera* cam = nullptr;
    GameObject* targetObject = nullptr;
};

TEST_F(BoundaryCameraTest, AStillTargetIsFollowedByOneMoveUntilItMoves) {
    cam->StartFollowTarget();
    EXPECT_TRUE(Near(cam->followOffset, {0, 5, -10}));
    // The tween's data serves as its identity: the same value later means the same move is still
    // in place, a different one means a new move was started.
    const auto first = cam->moveTween.Data();
    Frames(30);
    EXPECT_EQ(cam->moveTween.Data(), first);  // the same place: no new move
    targetObject->transform->SetPosition({4, 0, 0});
    Frames(1);
    EXPECT_NE(cam->moveTween.Data(), first);
    // The end point is the target plus the kept offset, {4, 0, 0} + {0, 5, -10}. It is known after
    // one frame, while the camera itself is only checked there after 90 more.
    EXPECT_TRUE(Near(cam->lastEndPosition, {4, 5, -10}));
    Frames(90);
    EXPECT_TRUE(Near(cam->transform->position(), {4, 5, -10}));

    cam->ResetCamera();
    EXPECT_FALSE(cam->canMove);
    EXPECT_FALSE(cam->moveTween.IsActive());
}

TEST_F(BoundaryCameraTest, ALookWithNoDirectionKeepsTheLastRotation) {
    const Quaternion turned = Quaternion::Euler(10, 40, 0);
    cam->transform->SetRotation(turned);
    // Target and camera share one point, so the vector between them is zero and defines no
    // heading. A rotation built from it would lose the turn set above.
    targetObject->transform->SetPosition(cam->transform->position());
    Frames(3);
    EXPECT_LT(Quaternion::Angle(cam->transform->rotation(), turned), 1e-3f);

    // The chase camera standing on its target keeps its rotation too.
    auto* chase = GameObject::Create("Chase")->AddComponent<ReplayCameraMovement>();
    chase->target = targetObject->transform;
    // Zero distance and height make the place the camera wants the target's own position, which
    // gives the same zero look vector.
    chase->distance = 0.0f;
    chase->height = 0.0f;
    chase->heightDamping = 100.0f;
    chase->transform->SetPosition(targetObject->transform->position());
    chase->transform->SetRotation(turned);
    Frames(3);
    EXPECT_LT(Quaternion::Angle(chase->transform->rotation(), turned), 1e-3f);
}

TEST_F(BoundaryCameraTest, AtTheRopeTheCameraNeitherTurnsNorMoves) {
    GameEngine* engine = GameScene::Build({.withMatchController = false});
    Frames(1);
    targetObject->transform->SetPosition({20, 0, 20});
    // The follow starts before the rope flag is set, so there is a move to compare with. No frame
    // runs until the rotation and the move have been noted.
    cam->StartFollowTarget();
    engine->struck.state.ballOnboundaryLine = true;
    const Quaternion before = cam->transform->rotation();
    const auto move = cam->moveTween.Data();
    // Away from the rope, a target that moves like this gets a new move on the next frame, as the
    // follow test shows; here the old one must stay.
    targetObject->transform->SetPosition({30, 0, 30});
    Frames(5);
    EXPECT_LT(Quaternion::Angle(cam->transform->rotation(), before), 1e-3f);
    EXPECT_EQ(cam->moveTween.Data(), move);
}

// ---- the standby camera and the parent-ignoring object -----------------------------------------

TEST_F(ReplayCamerasTest, TheStandbyCameraTurnsOnceAtATimeOnRealTime) {
    GameObject* pivot = GameObject::Create("StandbyPivot");
    auto* standby = pivot->AddComponent<CinematicStandByCamera>();
    standby->pivot = pivot->transform;
    standby->cinematicCam =
        GameObject::Create("StandbyCam", pivot->transform)->AddComponent<Camera>();
    // Counts are compared with this baseline, so tweens that were already running do not matter.
    const int idle = Tween::ActiveCount();
    for (int shown = 0; shown < 4; ++shown) {  // the scorecards, the over's end, the target
        standby->RotateStandbyCam();
        Frames(1);
    }
    EXPECT_EQ(Tween::ActiveCount(), idle + 1);
    EXPECT_TRUE(standby->cinematicCam->enabled());

    // A full turn every 380 s: 38 s of real time make 36 degrees, with the game's clock held.
    standby->RotateStandbyCam();
    Time::timeScale = 0.0f;
    // 380 steps of 0.1 s make the 38 s. The four short frames above add well under 0.1 degree,
    // which the tolerance of 0.5 covers. A tween on game time would not move at all here.
    Frames(38 * 10, 0.1f);
    EXPECT_NEAR(pivot->transform->eulerAngles().y, 36.0f, 0.5f);

    standby->PauseTween();
    EXPECT_FALSE(standby->cinematicCam->enabled());
    EXPECT_EQ(Tween::ActiveCount(), idle);
}

// Behind each of its panels the standby camera alone films the screen and turns with the game's
// clock held; when the panel goes the match cameras it covered film again. Hiding a card that
// was not up leaves it turning behind the panel that is.
TEST_F(ReplayCamerasTest, BehindItsPanelsTheStandbyCameraAloneFilmsTheScreen) {
    GameEngine* engine = GameScene::Build({.withMatchController = false});
    Frames(1);
    auto* standby = CinematicStandByCamera::Instance();
    ASSERT_TRUE(standby && standby->cinematicCam && standby->pivot);
    engine->scene.mainCamera->SetEnabled(true);
    // A camera with a target texture draws into that texture and not onto the screen, so it is
    // left out. The lists are compared as vectors, so the cameras must also come back in the same
    // order.
    auto screenCameras = [] {
        std::vector<Camera*> out;
        for (Camera* c : Camera::allCameras())
            if (!c->targetTexture) out.push_back(c);
        return out;
    };
    const std::vector<Camera*> match = screenCameras();
    // With no camera to cover, the check that they return would pass without proving anything.
    ASSERT_FALSE(match.empty());
    const std::vector<Camera*> standbyOnly = {standby->cinematicCam.get()};
    const int idle = Tween::ActiveCount();

    struct Panel {
        const char* name;
        std::function<void()> show, hide;
    };
    // Hide(false) is what shows a card and Hide(true) what puts it away. Each lambda fetches its
    // panel when called.
    const Panel panels[] = {
        {"batting card", [] { BattingScorecard::Instance()->Hide(false); },
         [] { BattingScorecard::Instance()->Hide(true); }},
        {"bowling card", [] { BowlingScorecard::Instance()->Hide(false); },
         [] { BowlingScorecard::Instance()->Hide(true); }},
        {"end of over", [] { EndOfOverPanel::Instance()->ShowMe(); },
         [] { EndOfOverPanel::Instance()->ClosePanel(); }},
        {"target", [] { TargetPanel::Instance()->Hide(false); },
         [] { TargetPanel::Instance()->Hide(true); }},
    };
    for (const Panel& p : panels) {
        p.show();
        Frames(1);
        EXPECT_EQ(screenCameras(), standbyOnly) << p.name;
        EXPECT_EQ(Tween::ActiveCount(), idle + 1) << p.name;
        // No frame runs between hiding and the checks, so the cameras must be back and the turn
        // ended by the time the call returns.
        p.hide();
        EXPECT_EQ(screenCameras(), match) << p.name;
        EXPECT_EQ(Tween::ActiveCount(), idle) << p.name;
    }

    EndOfOverPanel::Instance()->ShowMe();
    BattingScorecard::Instance()->Hide(true);  // not up
    EXPECT_EQ(screenCameras(), standbyOnly);
    Time::timeScale = 0.0f;
    Frames(38 * 10, 0.1f);
    EXPECT_NEAR(standby->pivot->eulerAngles().y, 36.0f, 0.5f);
    EndOfOverPanel::Instance()->ClosePanel();
    EXPECT_EQ(screenCameras(), match);
}

TEST_F(ReplayCamerasTest, AChildThatIgnoresItsParentStaysWhereItIs) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform);
    // Placed before the component is added, so this is the world position it has to hold.
    child->transform->SetPosition({1, 2, 3});
    child->AddComponent<IgnoreParentMovement>();
    parent->transform->SetPosition({5, 0, -5});
    Frames(1);
    // The parent moved by {5, 0, -5}; an ordinary child would now be at {6, 2, -2}. The second
    // move shows that the hold is not a one-time correction.
    EXPECT_TRUE(Near(child->transform->position(), {1, 2, 3}));
    parent->transform->SetPosition({-2, 1, 8});
    Frames(1);
    EXPECT_TRUE(Near(child->transform->position(), {1, 2, 3}));
}

}  // namespace
