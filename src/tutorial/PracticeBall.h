// The released practice ball: it flies along its heading at its ground speed on a sine hop
// that lands on the marker, drifts sideways by its swing until the first bounce, turns there,
// and then bounces on in ever lower, quicker arcs for as long as the scene runs. The ball is
// moved by setting its position; it is never struck.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

class TutorialManager;

// The flight as plain numbers, set at the bowling and the release.
struct PracticeFlight {
    float ballSpeed = 22.0f;     // ground speed, units per second
    float ballAngle = 0.0f;      // heading on the ground, degrees from +x towards +z; 90 straight
    float pitchDistance = 0.0f;  // release point to the marker; larger is fuller
    float bouncePhase = 270.0f;  // of the height curve, degrees
    float bouncePhaseRate = 0.0f;
    float bounceHeight = 2.15f;
    int bounceCount = 0;
    float turnAngle = 0.0f;  // added to the heading at the first bounce
    float swingAmount = 0.0f;
    float driftPhase = 0.0f;
    float driftRate = 0.0f;
    float rollRate = 0.0f;  // degrees per second about the ball's forward axis

    static constexpr float ballGroundOffset = 0.06f;  // the ball's centre on the ground
    static constexpr float bounceRateGrowth = 1.1f;
    static constexpr float bounceHeightDamping = 0.6f;

    // The ball at `p` one frame of `dt` seconds later, with its phases, drift and bounces
    // moved on. Always finite for finite `p`.
    Vector3 Step(Vector3 p, float dt, std::string_view bowlerType);

    bool operator==(const PracticeFlight&) const = default;

private:
    void Bounce(std::string_view bowlerType);
};

class PracticeBall {
public:
    explicit PracticeBall(TutorialManager& engine) : engine(engine) {}

    // The timing meter, the flight, and the bowling panel away once the ball passes its spot.
    void BowlingBallMovement();
    void BallMovement();

    PracticeFlight flight;
    bool pauseTheBall = false;  // while set the ball does not move
    bool bowlingPanelHidden = false;

private:
    TutorialManager& engine;
};
