// Running between the wickets: the run request, both batsmen's ends, turning back and the
// runs of the ball. The step is not in the game yet.
#pragma once

#include <array>
#include <string>

class GameEngine;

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

    bool operator==(const RunningState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct RunningRecord {
    bool runningStopped = false;

    bool operator==(const RunningRecord&) const = default;
};

class Running {
public:
    explicit Running(GameEngine& engine) : engine(engine) {}

    void RunBetweenWickets() {}
    void touchCancelRun() {}

    RunningState state;
    RunningRecord record;
    // Turn-back and start times by the two batsmen's running stages.
    std::array<std::array<float, 10>, 10> turnBackTimes{};
    std::array<std::array<float, 10>, 10> runStartTimes{};

private:
    [[maybe_unused]] GameEngine& engine;
};
