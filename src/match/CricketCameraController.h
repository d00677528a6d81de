// The broadcast follow camera: from the release it keeps a chase spot behind and beside the
// ball's travel, leads it a little, frames it off-centre, widens with speed and for lofted shots,
// pulls back near the rope and holds still, looking at the rope, once the ball reaches it.
// The component sits on the camera it drives (else it drives the scene's main camera).
#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class Camera;
class Rigidbody;

// How the chase spot shifts for one direction of travel.
struct DirectionProfile {
    float sideOffset = 0.0f;     // positive: to the right of the ball's travel
    float rearOffset = 0.0f;     // added to the distance term
    float heightOffset = 0.0f;   // added to the base height
    float lookaheadBias = 0.0f;  // added to the look-ahead time
    float fovBias = 0.0f;        // added to the field of view
    float yawBiasDeg = 0.0f;     // carried with the profile, not applied
};

// Directions as they read on the broadcast view from behind the bowler (Up = away from it).
enum class ShotDirection { Down, LeftDown, Left, UpLeft, Up, UpRight, Right, RightDown };

class CricketCameraController : public Singleton<CricketCameraController> {
public:
    // What one follow step aims for, before smoothing.
    struct FollowFrame {
        ShotDirection direction = ShotDirection::Down;
        Vector3 forward;  // ground direction of travel, unit or zero
        Vector3 goal;     // where the camera heads
        Vector3 look;     // where it looks
        float fovGoal = 0.0f;
        bool lofted = false;
    };

    Ref<Transform> ball;
    Ref<Rigidbody> ballRb;  // its velocity drives direction, look-ahead and field of view
    Ref<Transform> batsman;
    Ref<Transform> bowler;
    Ref<Transform> keeper;  // not read by the follow step
    Ref<Transform> pitchCenter;
    float boundaryRadius = 35.0f;
    float baseDistance = 12.0f;
    float baseHeight = 5.0f;
    float posSmooth = 10.0f;
    float rotSmooth = 12.0f;
    float lookaheadSeconds = 0.25f;
    Vector2 fovRange{42.0f, 62.0f};
    float fovSpeedAtMax = 40.0f;
    float loftedHeight = 2.5f;
    float loftedVy = 3.0f;
    float slowSpeed = 6.0f;  // not read by the follow step
    bool useExternalBallAngle = true;
    // Heading of the ball, 0 = +z, 90 = +x (the engine writes it through TakeGroundHeading).
    float ballAngle = 0.0f;
    float ruleOfThirdsX = 0.2f;
    float ruleOfThirdsY = -0.15f;
    // One per ShotDirection, in its order.
    std::array<DirectionProfile, 8> profiles{{
        {0.0f, -2.0f, 1.0f, -0.1f, -2.0f, 0.0f},   // Down
        {-3.5f, -1.0f, 1.0f, 0.0f, 0.0f, -8.0f},   // LeftDown
        {-4.5f, 0.0f, 1.2f, 0.05f, 1.0f, -10.0f},  // Left
        {-3.0f, 0.5f, 1.5f, 0.1f, 1.0f, -6.0f},    // UpLeft
        {0.0f, 1.0f, 1.8f, 0.15f, 1.5f, 0.0f},     // Up
        {3.0f, 0.5f, 1.5f, 0.1f, 1.0f, 6.0f},      // UpRight
        {4.5f, 0.0f, 1.2f, 0.05f, 1.0f, 10.0f},    // Right
        {3.5f, -1.0f, 1.0f, 0.0f, 0.0f, 8.0f},     // RightDown
    }};
    float loftedExtraHeight = 4.0f;
    float loftedReduceSide = 0.5f;
    float loftedFovBonus = 4.0f;
    float boundaryBlend = 0.35f;
    float boundaryStart = 0.8f;
    float boundaryWiden = 6.0f;
    float boundaryHeight = 2.0f;  // not read by the follow step
    bool lockAtBoundary = true;
    float boundaryLockDollyBack = 2.5f;
    float boundaryLockRaise = 0.8f;
    float boundaryLockExtraFov = 2.0f;
    bool lookAtRopeHitPoint = true;
    float unlockInnerFraction = 0.55f;
    float minHeightY = 5.0f;
    float maxHeightY = 10.0f;
    bool canFollow = false;

    void Awake() override;
    void LateUpdate() override;

    void EnableCamera();
    // Off, and following stops; a boundary lock stays.
    void DisableCamera();
    void StartFollow();
    // Back to (0, 7, 0), unturned.
    void ResetPosition();
    // The engine's ground heading (0 square on a right-hander's leg side, 90 towards the keeper)
    // turned into this camera's heading.
    void TakeGroundHeading(float groundHeading);

    // One frame of following (LateUpdate runs it with the frame's scaled time).
    void FollowStep(float dt);
    FollowFrame ComputeFollowFrame(Vector3 p, Vector3 velocity, float heading) const;
    void LockAtBoundary(Vector3 p, Vector3 f);
    // Turns by `fraction` towards looking at `point`; a point on the camera keeps the rotation.
    void TurnTowards(Vector3 point, float fraction);

    // Geometry (ground distances in x and z from `pitchCenter`).
    float HeadingFromVelocity() const;
    static Vector3 DirectionFromHeading(float heading);
    bool IsLofted() const;
    Vector3 RopeHitPoint(Vector3 p) const;
    float BoundaryProximity(Vector3 p) const;
    bool HasReachedBoundary(Vector3 p) const;
    static int HeadingSector(float heading);
    static ShotDirection ClassifyDirection(float heading);
    const DirectionProfile& Profile(ShotDirection d) const {
        return profiles[static_cast<size_t>(d)];
    }

    bool BoundaryLocked() const { return boundaryLocked; }
    Vector3 LockPosition() const { return lockPosition; }
    Camera* FollowCamera() const;

private:
    Vector3 BallVelocity() const;
    float GroundDistanceFromCentre(Vector3 p) const;
    void SmoothDampTo(Vector3 goal, float dt);
    void EaseFieldOfView(float goal, float rate);

    bool boundaryLocked = false;
    Vector3 lockPosition;
    Ref<Camera> followCamera;
    Vector3 followVelocity;
};
