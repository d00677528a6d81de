// Bowler-end play and umpiring: the bowler after the delivery, throws to the bowler's end and
// run outs there (the third umpire on close calls), leg-before appeals and the umpire's
// signals. The step is not in the game yet.
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset.
struct BowlerEndState {
    std::string bowlerEndStatus;
    float umpireSignalWait = 0.0f;
    bool umpireTurnPending = true;
    bool runOutGiven = false;
    bool lbwAppeal = false;
    bool lbwOut = false;

    bool operator==(const BowlerEndState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct BowlerEndRecord {
    bool recordedStumpHit = false;
    bool runOutDecision = false;
    int runsAtRunOutAppeal = 0;
    std::string recordedStumpsClip;
    bool runOutCloseCall = false;
    bool runOutVeryClose = false;
    bool runOutReportPending = false;

    bool operator==(const BowlerEndRecord&) const = default;
};

class BowlerEnd {
public:
    explicit BowlerEnd(GameEngine& engine) : engine(engine) {}

    void ActivateBowler() {}

    BowlerEndState state;
    BowlerEndRecord record;
    float stepStartTime = 0.0f;  // when the umpire's current signal began
    int umpireFacingSign = 0;    // 0 facing the batsman, 1 or -1 turned to a side
    // Where the bowler-end fielder takes a throw: "straight", "straightDown", "offSide",
    // "legSide" (chosen by the bowler-end machine).
    std::string fielder10StumpSide = "straight";

private:
    [[maybe_unused]] GameEngine& engine;
};
