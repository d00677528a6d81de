// The computer batsman: its shot against each delivery, where it aims and when it runs. The
// step is not in the game yet.
#pragma once

class GameEngine;

// Cleared by every per-ball reset.
struct ComputerBatsmanState {
    bool computerRunLooked = false;

    bool operator==(const ComputerBatsmanState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall.
struct ComputerBatsmanRecord {
    bool computerAimsGap = true;

    bool operator==(const ComputerBatsmanRecord&) const = default;
};

class ComputerBatsman {
public:
    explicit ComputerBatsman(GameEngine& engine) : engine(engine) {}

    void LookForRunByComputerBatsman() {}
    void ChooseComputerShot() {}  // at the release

    ComputerBatsmanState state;
    ComputerBatsmanRecord record;
    float aimedGapAngle = 0.0f;  // the heading it aims at, when it aims
    int runsToWin = 0;           // target minus the batting side's runs, taken at the release

private:
    [[maybe_unused]] GameEngine& engine;
};
