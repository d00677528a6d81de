// The shot: the user's or the computer's choice of shot and footwork, the swipe and the keys,
// the timing window and the execution of the stroke. The steps are not in the game yet.
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset.
struct ShotState {
    std::string shotPlayed;
    bool shotWindowOpen = false;
    bool shotChosen = false;
    bool shotStarted = false;
    bool footworkWindowOpen = false;
    bool footworkClipPlaying = false;
    bool touchDeviceShotInput = false;
    bool upArrowKeyDown = false;
    bool downArrowKeyDown = false;
    bool leftArrowKeyDown = false;
    bool rightArrowKeyDown = false;
    bool powerKeyDown = false;
    bool squareLegKeyShot = false;
    bool squareOffKeyShot = false;
    bool perfectTiming = false;
    bool timingMeterLive = false;
    bool batsmanClipRestored = false;
    float batsmanStartX = 0.0f;  // the striker's stand, taken by the reset

    bool operator==(const ShotState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct ShotRecord {
    bool loftedShot = false;
    bool recordedLofted = false;

    bool operator==(const ShotRecord&) const = default;
};

class ShotPlay {
public:
    explicit ShotPlay(GameEngine& engine) : engine(engine) {}

    void SelectShot() {}
    void ShotSelected(bool /*lofted*/, int /*direction*/) {}
    void MoveLeftSide(bool /*held*/) {}
    void MoveRightSide(bool /*held*/) {}
    void FindBatsmanCanMakeShot() {}
    void PlayShot() {}

    ShotState state;
    ShotRecord record;
    float shotAngle = 0.0f;  // the swipe's heading, from the match controller
    std::string batsmanAnimation;

    static constexpr float footworkStep = 0.3f;
    static constexpr float timingSpeedFactor = 1.0f;
    static constexpr float timingCarryFactor = 1.0f;

private:
    [[maybe_unused]] GameEngine& engine;
};
