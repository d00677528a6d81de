// Ball flight: the released ball's path, swing and drift, its bounces, the ray cast ahead that
// hands what the ball meets to the contact step, and the wide test. Positions are set directly:
// the ball is kinematic.
#pragma once

#include <string>

#include "platform/core/Math.h"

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
    bool bowlingPanelHidden = false;
    bool keeperLineComputed = false;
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
    float bounceSpinRate = 0.0f;  // drawn at a bounce, reused by the replay

    bool operator==(const FlightRecord&) const = default;
};

// The allowed x of a ball passing the batting crease: a wide lies at or beyond either bound.
struct WideBounds {
    float lower;
    float upper;
    bool IsWide(float x) const { return x >= upper || x <= lower; }
};

class BallFlight {
public:
    explicit BallFlight(GameEngine& engine) : engine(engine) {}

    void BowlingBallMovement();
    // One kinematic step of `dt` seconds; the struck and thrown ball use it too.
    void BallMovement(float dt);
    void ApplySidewaysDrift();
    void CastBallAhead();
    void ReviewCameraShots();
    void MeetRecordedContact();
    void isWideBall();
    // The leg-side extreme of the batsman's feet (zero for a hand that is neither).
    Vector3 GetMaxMinPoint() const;
    void ComputeKeeperLineOffset();
    // The bounds of the wide test for the batsman as he stands now.
    WideBounds WideBoundsNow() const;

    FlightState state;
    FlightRecord record;
    float ballAngle = 0.0f;        // heading, degrees from +x towards +z; set at the release
    float bouncePhaseRate = 0.0f;  // set at the release
    float driftPhaseRate = 0.0f;
    float keeperLineDistance = 0.0f;
    float keeperLineAngle = 0.0f;
    float keeperLineLength = 0.0f;
    float keeperLineOffset = 0.0f;
    Vector3 stepFrom;  // the ball before the last step: the ray cast sweeps from here

    static constexpr float ballGroundHeight = 0.06f;
    static constexpr float rayLength = 0.7f;        // how far ahead of the ball the cast looks
    static constexpr float rayCastFromZ = 2.5f;     // nothing nearer the bowler is reported
    static constexpr float bowledReplayed = -1.0f;  // `contactZ` once a replay has bowled him
    static constexpr float bounceRateGrowth = 1.1f;
    static constexpr float bounceHeightDamping = 0.6f;
    static constexpr float inLineHalfWidth = 0.1f;
    static constexpr float reviewLeadIn = 10.0f;  // the review camera takes over this far out
    static constexpr float creaseWideMargin = 0.18f;

private:
    void Bounce();

    GameEngine& engine;
};
