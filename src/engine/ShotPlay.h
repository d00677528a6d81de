// The shot: the striker's side of a delivery up to the swing. The user's keys, swipe and
// movement buttons (or the computer's flags) choose footwork and one shot clip; the clip is
// started so that its optimal frame meets the ball at the shot's optimal length, and the timing
// meter grades when the choice was made. The rules themselves are in ShotChoice.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

class GameEngine;

// Cleared by every per-ball reset.
struct ShotState {
    std::string shotPlayed;
    bool shotWindowOpen = false;
    bool shotChosen = false;
    bool shotStarted = false;
    bool shotClipPlayed = false;
    bool footworkWindowOpen = false;
    bool footworkClipPlaying = false;
    bool touchDeviceShotInput = false;
    bool upArrowKeyDown = false;
    bool downArrowKeyDown = false;
    bool leftArrowKeyDown = false;  // the striker's off side, whatever his hand
    bool rightArrowKeyDown = false;
    bool powerKeyDown = false;
    bool squareLegKeyShot = false;
    bool squareOffKeyShot = false;
    bool perfectTiming = false;
    bool timingMeterLive = false;
    bool batsmanClipRestored = false;
    bool computerRunDecisionPending = false;
    float batsmanStartX = 0.0f;  // the striker's stand, taken by the reset

    bool operator==(const ShotState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay: the replay plays
// the same footwork and the same shot from the same place.
struct ShotRecord {
    bool loftedShot = false;
    bool recordedLofted = false;
    std::string recordedShot;
    float shotBallZ = 0.0f;
    Vector3 batsmanShotPosition;
    // Seconds after the run-up start at which each movement key went down and up.
    std::vector<float> leftPressTimes, leftReleaseTimes, rightPressTimes, rightReleaseTimes;

    bool operator==(const ShotRecord&) const = default;
};

class ShotPlay {
public:
    explicit ShotPlay(GameEngine& engine) : engine(engine) {}

    // Every frame, before the state's steps: footwork, the forced leave and the choice.
    void SelectShot();
    void MoveBatsmanFeet();
    void GetUserBattingKeyboardInput();
    // The movement buttons and the swipe, from the match controller.
    void MoveLeftSide(bool held);
    void MoveRightSide(bool held);
    void ShotSelected(bool lofted, int direction);
    // The live ball's steps.
    void FindBatsmanCanMakeShot();
    void PlayShot();
    void ShowTimingMeter();
    // The stumping decision's view of the shot clip.
    bool IsShotAtImpactFrame() const;
    float GetShotImpactFrame() const;
    // The live run-up start renews the footwork lists; the marker freeze closes open presses.
    void StartFootworkRecord();
    void CloseFootworkRecord();

    ShotState state;
    ShotRecord record;
    float shotAngle = 0.0f;  // the swipe's heading, from the match controller
    std::string batsmanAnimation;
    float timeToOptimalLength = 0.0f;
    float shotLeadTime = 0.0f;
    float shotStartDelay = 0.0f;
    float shotClipSpeed = 1.0f;
    float shotClipStartTime = 0.0f;
    float footworkStep = slowFootworkStep;
    bool leftKeyHeldBefore = false;
    bool rightKeyHeldBefore = false;
    // The meter's last verdict; these survive from ball to ball.
    float battingTimingMeter = 0.0f;
    bool mistimed = false;
    float timingSpeedFactor = 1.0f;
    float timingCarryFactor = 1.0f;

    static constexpr float slowFootworkStep = 0.3f;
    static constexpr float fastFootworkStep = 1.0f;  // while the finger is down
    static constexpr float frameTime = 0.04f;
    static constexpr float computerLeaveLine = -0.8f;
    static constexpr float forcedMissChance = 0.35f;
    static constexpr float forcedMissLine = 0.1f;
    static constexpr float defenceBatScale = 0.6f;

private:
    void ChooseShot();
    void ForceLeave();
    void ReplayFootwork(float t);
    void RecordFootworkEdges(float t);
    void MoveFeet();
    bool ForcedComputerMiss() const;

    GameEngine& engine;
};
