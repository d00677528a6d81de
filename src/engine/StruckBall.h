// The struck ball: its movement off the bat, roll and deceleration, and the boundary and six
// scan. The steps are not in the game yet.
#pragma once

#include <string>

#include "platform/core/Routine.h"

class GameEngine;

// Cleared by every per-ball reset.
struct StruckState {
    float rollDistance = 0.0f;
    float reboundHeight = 0.0f;
    bool ballOnboundaryLine = false;
    bool ballOverAdBoards = false;
    int boundaryRuns = 6;
    std::string boundaryState;
    bool struckHeading20To90 = false;
    bool slipShot = false;
    bool decelerationChosen = false;

    bool operator==(const StruckState&) const = default;
};

class StruckBall {
public:
    explicit StruckBall(GameEngine& engine) : engine(engine) {}

    void MoveStruckBall() {}
    void ScanForBoundaryOrSix() {}
    Routine UpdateBoundaryBall();

    StruckState state;
    float ballAngle = 0.0f;  // heading of the struck ball
    float ballDeceleration = 0.0f;
    int noBallBoundaryRuns = 0;

    static constexpr float adBoardHeight = 1.5f;
    static constexpr float speedThresholdDuringBoundary = 0.5f;
    static constexpr float boundaryRadius = 90.0f;
    static constexpr float adBoardRadius = 100.0f;

private:
    [[maybe_unused]] GameEngine& engine;
};
