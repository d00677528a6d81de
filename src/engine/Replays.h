// Action replays of the ball just played: the delivery is bowled again in replay mode from its
// recorded values, filmed by the replay camera, and ends by itself or by a skip; a skip reports a
// ball whose report waited for its replay, once. The third umpire's stumping and run-out replays
// end either way in his board and verdict. Also the umpire camera before his signals.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Random.h"

class GameEngine;

// Cleared by every per-ball reset.
struct ReplaysState {
    bool replayTurnDone = false;

    bool operator==(const ReplaysState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct ReplaysRecord {
    std::string replayOutcome;
    bool limitReplayCameraHeight = false;

    bool operator==(const ReplaysRecord&) const = default;
};

class Replays {
public:
    explicit Replays(GameEngine& engine) : engine(engine) {}

    // Each frame while a replay runs: the replay controller rides with the ball or the camera
    // looks at it, by `replayCameraMode`.
    void UpdateReplayCamera();
    void ShowReplay();
    void HideReplay();
    void SkipReplay();
    // The Skip button during the third umpire's replays: the replay ends and his board and
    // verdict follow. Nothing while no such replay runs.
    void SkipStumpingReplay();
    void SkipThirdUmpireRunoutReplay();
    // The third umpire's replay has shown the moment he judges: it ends as a skip ends it, so his
    // board, verdict and the ball's one report come the same way whichever ended it.
    void EndUmpireReplay();
    // The report a skipped replay owes, by the ball's outcome tag; nothing for an unknown tag.
    void ReportByOutcome();
    // Before the umpire signals: the umpire camera on, the match cameras and panels away.
    void ShowUmpireCamera();

    ReplaysState state;
    ReplaysRecord record;
    // The ball is being replayed: the reset keeps the delivery's records.
    bool replayMode = false;
    std::string replayCameraMode;
    // Degrees per second the replay controller turns while the ball is on the boundary line;
    // drawn at each replay start.
    float boundaryCameraTurnRate = 5.0f;
    // Which of the third umpire's replays runs, from its start to its end or skip.
    enum class UmpireReplay { none, stumping, runOut };
    UmpireReplay umpireReplay = UmpireReplay::none;
    // The third umpire's replay came to an end in the middle of a step: it ends once the
    // engine's frame is done with the step.
    bool umpireReplayOver = false;

    static constexpr float frameTime = 0.04f;
    static constexpr int framesPerSecond = 25;

private:
    // During a review: the delivery bowled again with no camera change.
    void ReplayDeliveryOnly();
    void SwitchToReplayCamera();
    void PlaceReplayCameras();
    void PlaceReplayCamerasForSide(float s);

    // The generator as the third umpire's replay found it, put back when the replay ends.
    std::optional<Random::State> liveDraws;

    GameEngine& engine;
};
