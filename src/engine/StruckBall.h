// The struck ball: where it goes off the bat (heading from the shot, the swipe or the computer's
// aim, the edge to the slips or behind, speed, carry and first hop from the shot kind, the
// timing and the striker's confidence), its hops, roll and the boards, and the boundary scan
// that reports fours and sixes.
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
    bool ballStoppedAtBoards = false;
    int boundaryRuns = 6;  // 4 once the ball has landed inside the rope
    std::string boundaryState;
    bool struckHeading20To90 = false;
    bool slipShot = false;
    bool decelerationChosen = false;
    int sixDistanceShown = 0;
    float contactHeight = 0.0f;
    float shotDistance = 0.0f;  // the carry: contact point to the first landing
    float shotTime = 0.0f;

    bool operator==(const StruckState&) const = default;
};

// The struck ball as the live ball went, set afresh for each delivery by BowlNextBall: the replay
// restores it instead of drawing anew.
struct StruckRecord {
    float recordedBallAngle = 0.0f;
    float recordedBallSpeed = 0.0f;
    float recordedBouncePhase = 0.0f;
    float recordedBouncePhaseRate = 0.0f;
    float recordedBounceHeight = 0.0f;
    bool recordedSlipShot = false;
    bool recordedHeading20To90 = false;
    float recordedShotDistance = 0.0f;

    bool operator==(const StruckRecord&) const = default;
};

class StruckBall {
public:
    explicit StruckBall(GameEngine& engine) : engine(engine) {}

    // ---- off the bat (StruckBallTiming.cpp) ---------------------------------------------------
    void BallTiming();
    // Counts the match's edges behind against their limit.
    bool AllowEdge();
    void SetUmpireFirstDecision();
    void PlaceEdgeCameras();
    void PlaceCatchingSpot();

    // ---- movement and boundaries (StruckBall.cpp) ---------------------------------------------
    void MoveStruckBall();
    void ScanForBoundaryOrSix();
    void CheckSixOverAdBoards();
    void ReboundOffAdBoard();
    // The innings is over with `runsToAdd` more runs or at `wicketsAfter` wickets.
    bool IsInningsDecided(int runsToAdd, int wicketsAfter) const;
    // A four or six off a no-ball, reported after the banner (and the free-hit signal).
    Routine UpdateBoundaryBall();
    static float PickRollDeceleration() { return 10.0f; }
    void DisableRunButtons();

    StruckState state;
    StruckRecord record;
    float ballDeceleration = 0.0f;  // per cent of the speed lost per second on the roll
    int noBallBoundaryRuns = 0;
    // Narrows the user's spread of headings and his chance of edging to the slips.
    float controlFactor = 0.5f;

    static constexpr float adBoardHeight = 1.5f;
    static constexpr float speedThresholdDuringBoundary = 0.5f;
    static constexpr float boundaryRadius = 90.0f;
    static constexpr float adBoardRadius = 100.0f;
    static constexpr float minRollSpeed = 0.4f;
    static constexpr float sixMeterFrom = 31.0f;
    // Floors that keep the hop's arithmetic finite.
    static constexpr float minContactHeight = 0.05f;
    static constexpr float minShotDistance = 0.5f;

private:
    // One frame of the boundary's sub-state; false when the frame stops here.
    bool StepBoundaryState();
    void Report(int validBall, int canCountBall, int runs, int extra, bool boundary);
    void SetArc(float height, float speed);
    float LoftedCarry(float confidence, float& speed);

    GameEngine& engine;
};
