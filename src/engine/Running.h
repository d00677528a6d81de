// Running between the wickets: the non-striker backing up, the run request, both batsmen's ends,
// turning back, the runs of the ball, the Run and Cancel buttons and the run timings the replay
// runs again (Running.cpp).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/core/Object.h"

class Animation;
class GameEngine;
class GameObject;

// Cleared by every per-ball reset.
struct RunningState {
    bool runsPossible = false;
    bool runRequested = false;
    bool runCancelled = false;
    bool runStarted = false;
    int runDirection = 1;
    std::string strikerEndState = "idle";
    std::string bowlerEndState = "idle";
    bool batsmanOutOfGround = false;
    int currentBallNoOfRuns = 0;
    // The two batsmen as they stand at the start of the run under way.
    Ref<GameObject> strikerEndBatsman;
    Ref<GameObject> bowlerEndBatsman;
    Ref<Animation> strikerEndAnimation;
    Ref<Animation> bowlerEndAnimation;
    float strikerEndSpeed = 0.0f;
    float bowlerEndSpeed = 0.0f;
    float strikerEndHeading = 0.0f;
    float bowlerEndHeading = 0.0f;

    bool operator==(const RunningState&) const = default;
};

// The run timings, seconds after the shot, by run (row) and entry; 0 is no entry.
using RunTimingGrid = std::array<std::array<float, 10>, 10>;

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct RunningRecord {
    bool runningStopped = false;
    std::vector<float> runStartList;
    RunTimingGrid runStartTimes{};
    RunTimingGrid turnBackTimes{};
    int recordStartIndex = 0;
    int recordTurnIndex = 0;
    int playbackStartIndex = 0;
    int playbackTurnIndex = 0;

    bool operator==(const RunningRecord&) const = default;
};

class Running {
public:
    explicit Running(GameEngine& engine) : engine(engine) {}

    void RunBetweenWickets();
    void touchCancelRun();
    void TurnRunner();
    void OfferRunOrCancel(bool offerRun);
    // The striker model stands where a call can still be turned back.
    bool InCancelWindow() const;
    // The grids' cell, or nothing beyond their bounds.
    static float* Cell(RunTimingGrid& grid, int row, int column);

    RunningState state;
    RunningRecord record;

    static constexpr float runSpeed = 6.0f;
    static constexpr float cancelWindow = 8.8f;
    static constexpr float strikerHaltZ = 7.28f;
    static constexpr int maxRuns = 4;

private:
    void StartRun();
    void StepBowlerEnd();
    void StepStrikerEnd();
    void Playback();
    void CountRun();
    void AimHeadings();
    void Move(GameObject* who, float speed, float heading);
    bool IsChase() const;
    float SinceShot() const;

    GameEngine& engine;
};
