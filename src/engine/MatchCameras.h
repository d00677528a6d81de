// Match cameras after the shot: the main camera's climb into a top-down view and its hand-over
// to the follow camera, its drift on slip shots; and the batsman's milestone celebration under
// the slow-motion camera.
#pragma once

#include <string>

#include "platform/core/Math.h"

class GameEngine;

// Cleared by every per-ball reset.
struct CamerasState {
    bool mainCameraOnTopDownView = false;
    float topDownViewStartTime = 0.0f;
    bool followCameraTaken = false;
    bool batsmanClipRestored = false;

    bool operator==(const CamerasState&) const = default;
};

class MatchCameras {
public:
    explicit MatchCameras(GameEngine& engine) : engine(engine) {}

    // Each frame while the ball is live or played.
    void UpdateMainCameraAfterShot();
    // Each frame of the celebration: the slow-motion camera circles the batsman.
    void RotateUltraMotionCameraBatsmanCelebration();
    // "halfcentury" or "century": the batsman's close-up; any other kind still takes the view.
    void BatsmanCelebration(const std::string& kind);
    void PlayMilestoneCelebration(const std::string& kind);
    // The main camera back to its side view after a celebration.
    void DestroyCelebrationBatsman();

    // Heading in degrees of a as seen from b, compass-like: (270 - atan2(dx, dz)) mod 360.
    static float AngleBetweenTwoVector3(Vector3 a, Vector3 b);

    CamerasState state;

    static constexpr float topDownViewDuration = 0.8f;
    static constexpr float batsmanSlowZ = 10.5f;
    static constexpr float slipDriftSpeed = 3.0f;
    // The climb, per second: height, run along z, tilt, widening.
    static constexpr float climbRise = 3.0f;
    static constexpr float climbRun = 28.0f;
    static constexpr float climbTilt = 17.0f;
    static constexpr float climbWiden = 25.0f;
    static constexpr float celebrationTurnRate = 20.0f;  // degrees per second

private:
    void RestoreBatsmanClip();
    void StartTopDownView();
    void DriftOnSlipShot(float dt);
    void ClimbOrHandOver(float dt);

    GameEngine& engine;
};
