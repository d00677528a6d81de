// Delivery and marker: the bowler's run-up, the release and the delivery path; the bowling
// marker the user aims (or the computer's line and length), its spin, freeze and the full-toss
// mark; the overstep that makes a no-ball. The steps are not in the game yet: they leave the
// ball where it stands.
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset.
struct DeliveryState {
    bool ballReleased = false;
    bool bowlingPanelHidden = false;
    bool markerFrozen = false;
    bool overStepApplied = false;
    bool strideReached = false;

    bool operator==(const DeliveryState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct DeliveryRecord {
    bool overStepBall = false;  // this delivery is an overstep (a no-ball)
    float overStepDistance = 0.0f;
    bool fullTossMode = false;  // the marker stands on the full-toss mark

    bool operator==(const DeliveryRecord&) const = default;
};

class DeliveryMarker {
public:
    explicit DeliveryMarker(GameEngine& engine) : engine(engine) {}

    void StartBowling() {}
    void PlayBatsmanGetReady() {}
    void PlayBowlerRunUp() {}
    void AnimateBowlingMarker() {}
    void HandleUserBowlingAim() {}
    void TimeDeliveryStride() {}
    void ReleaseTheBall() {}
    void ZoomCameraToPitch() {}
    void FreezeTheBowlingSpot() {}
    // Keeps the full-toss mark on the pitch and hands the computer's marker back to the normal
    // spot once the ball is short of the full-toss zone.
    void KeepFullTossMarkerOnPitch();
    void ComputerCanNowBowlNoBall();

    DeliveryState state;
    DeliveryRecord record;
    // The delivery's no-ball: set when it is signalled, read when the next ball is asked for.
    bool noBall = false;
    bool freeHit = false;  // the signalled no-ball made the next ball a free hit
    bool noBallSignalled = false;
    std::string markerAnimState = "idle";
    float markerSpinRate = 360.0f;
    float pitchDistance = 0.0f;

    static constexpr float getReadyDelay = 2.2f;
    static constexpr float runUpDelay = 2.5f;
    static constexpr float markerBaseSpinRate = 360.0f;
    static constexpr float markerFrozenScale = 0.5f;
    static constexpr float markerFreezeDuration = 0.5f;

private:
    GameEngine& engine;
};
