// Practice line and length: the computer's bowling marker (the pitching point) inside the line
// limits of the batsman's hand, sometimes on a straight line or the stumps; a marker beyond the
// batting crease made into a full toss; the marker's spin and freeze; and at the release the
// ball's heading, pitch distance, speed, rates and the point where it crosses the batsman's
// crease.
#pragma once

#include <string>

#include "platform/core/Math.h"

class TutorialManager;

struct MarkerMotion {
    std::string markerState = "idle";  // "idle", "spin", "spinToFreeze"
    float markerSpinRate = 360.0f;
    float markerFreezeStart = 0.0f;
    float markerStartScale = 1.0f;

    bool operator==(const MarkerMotion&) const = default;
};

class PracticeLine {
public:
    explicit PracticeLine(TutorialManager& engine) : engine(engine) {}

    // Once, at the run-up.
    void PlaceComputerMarker();
    void ConvertToFullToss();
    // At the release.
    void ComputeDelivery();
    void AIBowlToStump();
    Vector3 BallTempPos(Vector3 point) const;
    // Every frame of a full toss: the mark stays on the pitch; a marker back inside the
    // batting crease is a normal ball again.
    void KeepFullTossPointOnPitch();
    void AnimateMarker();  // every frame of the run-up
    void FreezeMarker();

    MarkerMotion marker;
    bool fullTossMode = false;  // once set, for the visit
    int lengthDraw = 0;
    // The straight and stump balls of this visit. They stay here: the match's per-over counts
    // in the preference store belong to a match, which practice must never touch.
    int straightBalls = 0;
    int stumpBalls = 0;

    static constexpr float markerSpinStartRate = 360.0f;
    static constexpr float markerFreezeScale = 0.5f;
    static constexpr float markerFreezeTime = 0.5f;

private:
    void ChooseStraightBall();
    void ShiftCreaseSpot();

    TutorialManager& engine;
};
