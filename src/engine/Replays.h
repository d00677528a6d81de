// Action replays of the ball just played: the replay camera, slow motion and the stumping and
// third-umpire run-out replays. Ending and skipping a replay are built (the skip reports a ball
// whose report waited for its replay); the re-simulated replay itself is not in the game yet,
// so a replay asked for ends at once, as if skipped.
#pragma once

#include <string>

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

    void UpdateReplayCamera() {}
    void ShowReplay();
    void HideReplay();
    void SkipReplay();
    void SkipStumpingReplay();
    void SkipThirdUmpireRunoutReplay();
    // The report a skipped replay owes, by the ball's outcome tag; nothing for an unknown tag.
    void ReportByOutcome();
    // Before the umpire signals: the umpire camera on, the match cameras and panels away.
    void ShowUmpireCamera();

    ReplaysState state;
    ReplaysRecord record;
    // The ball is being replayed: the reset keeps the delivery's records.
    bool replayMode = false;
    std::string replayCameraMode;

    static constexpr float frameTime = 0.04f;
    static constexpr int framesPerSecond = 25;

private:
    GameEngine& engine;
};
