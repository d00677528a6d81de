// Match cameras after the shot (the top-down view, the follow camera) and the batsman's
// celebrations. The steps are not in the game yet.
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset.
struct CamerasState {
    bool mainCameraOnTopDownView = false;
    bool followCameraTaken = false;
    bool celebrationStarted = false;
    int sixDistanceShown = 0;

    bool operator==(const CamerasState&) const = default;
};

class MatchCameras {
public:
    explicit MatchCameras(GameEngine& engine) : engine(engine) {}

    void UpdateMainCameraAfterShot() {}
    void RotateUltraMotionCameraBatsmanCelebration() {}
    void BatsmanCelebration(const std::string& /*kind*/) {}
    void DestroyCelebrationBatsman() {}
    void PlayMilestoneCelebration() {}

    CamerasState state;

    static constexpr float topDownViewDuration = 0.8f;
    static constexpr float batsmanSlowZ = 10.5f;

private:
    [[maybe_unused]] GameEngine& engine;
};
