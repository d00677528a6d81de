// Delivery and marker: the bowler's run-up, the release and the delivery path (speed, turn and
// swing from the panel's values, the crease and stump points, the full-toss path); the bowling
// marker the user aims (or the computer's line and length), its spin, freeze and the full-toss
// mark; the overstep that makes a no-ball.
//
// DeliveryMarker.cpp holds the run-up, the release and the path; DeliveryMarkerAim.cpp the
// marker: where it is placed, the user's aim and the freeze.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"

class GameEngine;

// Cleared by every per-ball reset.
struct DeliveryState {
    bool ballReleased = false;
    bool markerFrozen = false;
    bool overStepApplied = false;
    bool strideReached = false;

    bool operator==(const DeliveryState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct DeliveryRecord {
    bool overStepBall = false;  // this delivery is an overstep (a no-ball)
    float overStepDistance = 0.0f;
    bool fullTossMode = false;  // the marker stands on the full-toss mark
    float turnAngle = 0.0f;     // degrees added to the heading at the first bounce

    bool operator==(const DeliveryRecord&) const = default;
};

class DeliveryMarker {
public:
    explicit DeliveryMarker(GameEngine& engine) : engine(engine) {}

    // ---- run-up, release, path (DeliveryMarker.cpp) ------------------------------------------
    void StartBowling();
    void PlayBatsmanGetReady();
    void PlayBowlerRunUp();
    void TimeDeliveryStride();
    void ReleaseTheBall();
    void ZoomCameraToPitch();
    // The full-toss path: where the ball crosses the full-toss line and at what height.
    void ComputeDeliveryPath();
    // The point with its x replaced by the release x of the bowler's side and arm.
    Vector3 BallTempPos(Vector3 point) const;
    // Keeps the full-toss mark on the pitch and hands the computer's marker back to the normal
    // spot once the ball is short of the full-toss zone.
    void KeepFullTossMarkerOnPitch();
    void ComputerCanNowBowlNoBall();
    // "Tavro_" + type + "PaceBowling0" + variant.
    std::string RunUpClip() const;

    // ---- the marker (DeliveryMarkerAim.cpp) -------------------------------------------------
    void ChooseBowlingSpot();
    void AnimateBowlingMarker();
    void HandleUserBowlingAim();
    void FreezeTheBowlingSpot();
    void HideBowlingMarkerModel();
    void ShowFullTossSpot(bool show);

    DeliveryState state;
    DeliveryRecord record;
    // The delivery's no-ball: set when it is signalled, read when the next ball is asked for.
    bool noBall = false;
    bool freeHit = false;  // the signalled no-ball made the next ball a free hit
    bool noBallSignalled = false;
    float bowlingSpeed = 0.0f;  // the panel's speed level; kept for a bowler of unknown type
    float pitchDistance = 0.0f;
    float stumpHeightEstimate = 0.0f;
    float deliveryStartTime = 0.0f;
    float runUpStartTime = 0.0f;
    float releaseTime = 0.0f;
    float controlFactor = 0.5f;  // how much more the user's swing swerves (a scene value)
    // What the last full-toss step worked out (kept for the review's height estimate).
    float fullTossHeight = 0.0f;
    float fullTossPathLength = 0.0f;
    float fullTossSideShift = 0.0f;
    float fullTossTurn = 0.0f;
    float spotDistance = 0.0f;
    float triggerDistance = 0.0f;
    float releaseHeading = 0.0f;
    float releaseToTriggerLength = 0.0f;
    // The marker.
    std::string markerAnimState = "idle";  // "idle", "spin", "spinToFreeze"
    float markerSpinRate = 360.0f;
    float markerFreezeStart = 0.0f;
    float markerFreezeScale = 1.0f;
    int computerLengthRoll = 0;
    Vector2 lastMousePosition;              // (0, 0) while not dragging
    std::optional<float> markerBaseHeight;  // the marker's height in the scene, taken once

    static constexpr float getReadyDelay = 2.2f;
    static constexpr float runUpDelay = 2.5f;
    static constexpr float markerBaseSpinRate = 360.0f;
    static constexpr float markerFrozenScale = 0.5f;
    static constexpr float markerFreezeDuration = 0.5f;
    static constexpr float computerFullTossZ = 9.8f;  // a computer spot beyond this is a full toss

private:
    void ApplyOverStepShift();
    void ComputeDeliveryPhysics();
    // Moves `point` to the x where the path from `from`, leaning by `offset`, crosses its z.
    void ShiftAlongPath(class Transform* point, Vector3 from, float offset) const;
    void ShowBowlingMarker();
    void ChooseComputerLength();
    void ChooseComputerLine();
    void AIBowlToStump();
    void FreezeSpinMarker();
    void MoveMarkerByPointer(Vector3 delta);
    void ClampMarker();

    GameEngine& engine;
};
