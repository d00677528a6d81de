// The follow camera: its chase geometry (pull-back near the rope, the lock at it, heights,
// field of view, heading sectors), the engine's headings, a look with no direction, and that a
// followed ball stays in view from behind and above.
#include "match/CricketCameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/RuntimeTest.h"

namespace {

class CricketCameraControllerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        GameObject* go = GameObject::Create("CricketCamera");
        camera = go->AddComponent<Camera>();
        follow = go->AddComponent<CricketCameraController>();
        ballObject = GameObject::Create("Ball");
        follow->ball = ballObject->transform;
        centre = GameObject::Create("groundCenterPoint");
        follow->pitchCenter = centre->transform;
        follow->ResetPosition();
    }
    void PlaceBall(Vector3 p) { ballObject->transform->SetPosition(p); }
    // The frame goal for a ball at p with no body (direction from the heading).
    CricketCameraController::FollowFrame At(Vector3 p, float heading) {
        PlaceBall(p);
        return follow->ComputeFollowFrame(p, Vector3::zero(), heading);
    }

    Camera* camera = nullptr;
    CricketCameraController* follow = nullptr;
    GameObject* ballObject = nullptr;
    GameObject* centre = nullptr;
};

TEST_F(CricketCameraControllerTest, DrivesTheCameraOnItsOwnObject) {
    EXPECT_EQ(follow->FollowCamera(), camera);
    follow->StartFollow();
    follow->EnableCamera();
    follow->DisableCamera();
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(follow->canFollow);
}

TEST_F(CricketCameraControllerTest, PullsBackNearTheRopeAndLocksOnIt) {
    // Heading 0 travels along +z; the pull-back is measured against the same ball with no
    // centre to pull back from.
    struct Case {
        float distance;
        float pullBack;
    };
    const Case cases[] = {{20.0f, 0.0f}, {28.0f, 0.0f}, {31.5f, 1.05f}, {34.9f, 2.07f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        follow->pitchCenter = centre->transform;
        Vector3 near = At({0, 0, c.distance}, 0.0f).goal;
        follow->pitchCenter = nullptr;
        Vector3 free = At({0, 0, c.distance}, 0.0f).goal;
        EXPECT_NEAR(free.z - near.z, c.pullBack, 0.01f);
        EXPECT_FLOAT_EQ(free.x, near.x);
    }

    follow->pitchCenter = centre->transform;
    follow->StartFollow();
    PlaceBall({0, 0, 34.9f});
    follow->FollowStep(1.0f / 60.0f);
    EXPECT_FALSE(follow->BoundaryLocked());
    PlaceBall({0, 0, 35.0f});
    const Vector3 before = follow->transform->position();
    follow->FollowStep(1.0f / 60.0f);
    EXPECT_TRUE(follow->BoundaryLocked());
    EXPECT_FALSE(follow->canFollow);
    // The locked spot backs away from the rope point and rises.
    const Vector3 after = follow->transform->position();
    const Vector3 lock = follow->LockPosition();
    EXPECT_NEAR(lock.y - after.y, 0.8f, 1e-4f);
    EXPECT_LT(lock.z, after.z);
    EXPECT_LT(before.z, 35.0f);

    // Back at the pitch the next follow releases the lock at once.
    follow->StartFollow();
    PlaceBall({0, 0.5f, 0});
    follow->FollowStep(1.0f / 60.0f);
    EXPECT_FALSE(follow->BoundaryLocked());
    EXPECT_TRUE(follow->canFollow);
}

TEST_F(CricketCameraControllerTest, HeightsAndFieldOfViewStayInTheirBands) {
    struct Case {
        const char* name;
        float heading;
        float ballY;
        float speed;
        float loftedFovBonus;
        float height;
        float fov;
    };
    const Case cases[] = {
        {"down, at rest: the bias never goes below the range", 180.0f, 0.0f, 0.0f, 4.0f, 6.0f,
         42.0f},
        {"up along the ground at full speed", 0.0f, 0.0f, 40.0f, 4.0f, 6.8f, 63.5f},
        {"lofted: capped at the top of the band", 0.0f, 3.0f, 20.0f, 4.0f, 10.0f, 57.5f},
        {"a huge bonus still stops at the range's top plus 6", 0.0f, 3.0f, 80.0f, 30.0f, 10.0f,
         68.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        follow->loftedFovBonus = c.loftedFovBonus;
        Vector3 p{0, c.ballY, 5};
        PlaceBall(p);
        Vector3 v = CricketCameraController::DirectionFromHeading(c.heading) * c.speed;
        auto frame = follow->ComputeFollowFrame(p, v, c.heading);
        EXPECT_NEAR(frame.goal.y, c.height, 1e-4f);
        EXPECT_NEAR(frame.fovGoal, c.fov, 1e-3f);
    }
    // A band given upside down still clamps between its two ends.
    follow->minHeightY = 10.0f;
    follow->maxHeightY = 5.0f;
    EXPECT_NEAR(At({0, 0, 5}, 0.0f).goal.y, 6.8f, 1e-4f);
}

TEST_F(CricketCameraControllerTest, HeadingsFallInTheNearestSectorHalvesToEven) {
    const struct {
        float heading;
        int sector;
        ShotDirection direction;
    } cases[] = {
        {0.0f, 0, ShotDirection::Up},      {22.5f, 0, ShotDirection::Up},
        {67.5f, 2, ShotDirection::Right},  {90.0f, 2, ShotDirection::Right},
        {112.5f, 2, ShotDirection::Right}, {180.0f, 4, ShotDirection::Down},
        {270.0f, 6, ShotDirection::Left},  {337.5f, 0, ShotDirection::Up},
        {359.0f, 0, ShotDirection::Up},    {315.0f, 7, ShotDirection::UpLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(CricketCameraController::HeadingSector(c.heading), c.sector);
        EXPECT_EQ(CricketCameraController::ClassifyDirection(c.heading), c.direction);
    }
}

TEST_F(CricketCameraControllerTest, TakesTheEnginesGroundHeadings) {
    // The engine's 0 is +x (a right-hander's leg side), its 90 +z (towards the keeper).
    const struct {
        float ground;
        float camera;
    } cases[] = {{0.0f, 90.0f}, {90.0f, 0.0f}, {180.0f, 270.0f}, {270.0f, 180.0f}, {45.0f, 45.0f}};
    for (const auto& c : cases) {
        follow->TakeGroundHeading(c.ground);
        EXPECT_NEAR(follow->ballAngle, c.camera, 1e-4f);
        const float g = c.ground * 0.017453292f;
        const Vector3 d = CricketCameraController::DirectionFromHeading(follow->ballAngle);
        EXPECT_NEAR(d.x, std::cos(g), 1e-5f);
        EXPECT_NEAR(d.z, std::sin(g), 1e-5f);
    }
}

TEST_F(CricketCameraControllerTest, ALookWithNoDirectionKeepsTheLastRotation) {
    const Quaternion turned = Quaternion::Euler(20.0f, 130.0f, 0.0f);
    follow->transform->SetRotation(turned);
    follow->TurnTowards(follow->transform->position(), 0.5f);
    const Quaternion now = follow->transform->rotation();
    for (float c : {now.x, now.y, now.z, now.w})
        EXPECT_FALSE(std::isnan(c));
    EXPECT_LT(Quaternion::Angle(now, turned), 1e-3f);

    // Locked on the rope point itself with no travel: a finite spot straight above.
    follow->transform->SetPosition({0, 0.6f, 35.0f});
    follow->LockAtBoundary({0, 0, 35.0f}, Vector3::zero());
    const Vector3 lock = follow->LockPosition();
    EXPECT_FLOAT_EQ(lock.x, 0.0f);
    EXPECT_NEAR(lock.y, 1.4f, 1e-5f);
    EXPECT_FLOAT_EQ(lock.z, 35.0f);
}

TEST_F(CricketCameraControllerTest, AFollowedBallStaysInViewFromBehindAndAbove) {
    // A kinematic ball driven along a shot towards the off side; its body gives the speed.
    follow->ballRb = ballObject->AddComponent<Rigidbody>();
    follow->useExternalBallAngle = true;
    follow->TakeGroundHeading(200.0f);
    const Vector3 travel =
        Vector3{std::cos(200.0f * 0.017453292f), 0, std::sin(200.0f * 0.017453292f)};
    PlaceBall({0, 0.5f, 8.0f});
    follow->StartFollow();
    follow->EnableCamera();
    for (int i = 0; i < 60; ++i) {
        PlaceBall(ballObject->transform->position() + travel * (25.0f / 60.0f));
        Frames(1);
    }
    const Vector3 cam = follow->transform->position();
    const Vector3 ballAt = ballObject->transform->position();
    EXPECT_FALSE(follow->BoundaryLocked()) << "no rope this close";
    EXPECT_GT(cam.y, 4.0f);
    EXPECT_LT(Vector3::Dot(cam - ballAt, travel), -5.0f) << "behind the ball's travel";
    const Vector3 toBall = (ballAt - cam).normalized();
    EXPECT_GT(Vector3::Dot(follow->transform->forward(), toBall), 0.97f) << "the ball in view";
    EXPECT_GT(follow->transform->up().y, 0.5f) << "upright";
    EXPECT_GT(camera->fieldOfView, 50.0f) << "widened with the ball's speed";
}

}  // namespace
