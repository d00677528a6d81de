// The computer batsman: at the release it sets the striker's direction and lofted flags from the
// delivery's line and length, the pressure of the innings and the difficulty, on some balls aims
// at a gap between the inner-ring fielders (ComputerBatsman.cpp); after the shot it calls the
// runs (ComputerRunCall.cpp). The rules themselves are in ComputerShotRules and FieldGaps.
#pragma once

#include <vector>

#include "platform/core/Object.h"

class GameEngine;
class GameObject;

// Cleared by every per-ball reset.
struct ComputerBatsmanState {
    bool computerRunLooked = false;  // stopped looking for runs on this ball
    std::vector<Ref<GameObject>> innerRingFielders;
    std::vector<float> fielderHeadings;  // from the striker, ascending
    std::vector<float> gapBounds;        // ascending

    bool operator==(const ComputerBatsmanState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct ComputerBatsmanRecord {
    bool computerAimsGap = false;

    bool operator==(const ComputerBatsmanRecord&) const = default;
};

class ComputerBatsman {
public:
    explicit ComputerBatsman(GameEngine& engine) : engine(engine) {}

    void ChooseComputerShot();  // at the release
    void CollectInnerRingFielders();
    void FindFieldGaps();
    void SortGapAngles();
    void PickGapAngle();
    void PickRandomGap();
    void DetermineAIShot();
    void AIShotSelected(int direction);
    // Every frame after the shot.
    void LookForRunByComputerBatsman();

    ComputerBatsmanState state;
    ComputerBatsmanRecord record;
    float aimedGapAngle = 0.0f;  // the heading it aims at, in the striker's frame, when it aims
    int runsToWin = 0;           // target minus the batting side's runs, taken at the release

    static constexpr float runCallDelay = 1.0f;        // seconds after the shot clip starts
    static constexpr float runCallMinCollect = 35.0f;  // the ball must be collected further out
    static constexpr float ballBackReach = 45.0f;      // fielded this near the throw's target
    static constexpr float ballBackReachTestMatch = 50.0f;

private:
    GameEngine& engine;
};
