// Fielding: choosing the fielders for a struck ball, the chase, catches and dives, the pick-up,
// the throw and the boundary collection; the bowler-end fielder (fielder 10). The steps are not
// in the game yet.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

class GameEngine;
class GameObject;

// Cleared by every per-ball reset (the reset then sets the run speed and the throw target).
struct FieldingState {
    std::string fieldingResult;
    bool ballFielded = false;
    bool ballThrown = false;
    float throwTimer = 0.0f;
    float throwDistance = 0.0f;
    Ref<GameObject> throwTarget;  // the keeper unless a run out is on at the bowler's end
    float collectDistance = 1000.0f;
    float catchSpotMargin = 1.0f;
    std::string boundaryFielderClip;
    int boundaryFielderIndex = -1;
    bool fielder10Active = false;
    bool fielder10HasBall = false;
    float fielder10RunSpeed = 5.5f;
    std::vector<int> activeFielders;  // slots of the fielders engaged on this ball

    bool operator==(const FieldingState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct FieldingRecord {
    int recordedPickUpIndex = -1;
    std::string recordedCollectKind;
    std::string runOutCollector;

    bool operator==(const FieldingRecord&) const = default;
};

class Fielding {
public:
    explicit Fielding(GameEngine& engine) : engine(engine) {}

    void CollectInnerRingFielders() {}
    void SetActiveFielders() {}
    void MakeFieldersToCelebrate() {}
    void UpdateFielders() {}
    void MoveThrownBall() {}
    void ShowFielder10(bool /*show*/, bool /*withBall*/) {}

    FieldingState state;
    FieldingRecord record;

    static constexpr float userBowlingFielder10RunSpeed = 5.6f;
    static constexpr float computerBowlingFielder10RunSpeed = 5.5f;

private:
    [[maybe_unused]] GameEngine& engine;
};
