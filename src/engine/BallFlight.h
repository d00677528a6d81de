// Ball flight: the released ball's path, swing and drift, its bounces and the wide test. The
// step is not in the game yet.
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset (the reset then draws the spin rates).
struct FlightState {
    std::string ballState;  // "bowling", "shotSuccess", "bowled" ... the ball's own state
    float ballSpeed = 18.0f;
    float bouncePhase = 270.0f;
    float bounceHeight = 2.15f;
    int bounceCount = 0;
    float driftPhase = 0.0f;
    float swingAmount = 0.0f;
    bool pitchedInLine = false;
    bool heavyDamping = false;
    bool wideTested = false;
    bool pauseTheBall = false;
    float ballSpinRateRight = 0.0f;
    float ballSpinRateForward = 0.0f;

    bool operator==(const FlightState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay: the replay flies
// the same ball.
struct FlightRecord {
    bool wideBall = false;
    float recordedSpinRateRight = 0.0f;
    float recordedSpinRateForward = 0.0f;

    bool operator==(const FlightRecord&) const = default;
};

class BallFlight {
public:
    explicit BallFlight(GameEngine& engine) : engine(engine) {}

    void BowlingBallMovement() {}

    FlightState state;
    FlightRecord record;
    float bouncePhaseRate = 0.0f;  // set at the release
    float driftPhaseRate = 0.0f;

    static constexpr float ballGroundHeight = 0.06f;

private:
    [[maybe_unused]] GameEngine& engine;
};
