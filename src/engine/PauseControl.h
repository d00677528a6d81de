// Pausing and resuming the engine: the pause freezes the global time scale; the resume either
// restores it at once or after a three-two-one count-down on real time, so a delivery under way
// can be picked up again.
#pragma once

class GameEngine;

// Cleared by every per-ball reset.
struct PauseState {
    bool aimInputEnabled = false;  // the bowling aim takes input (off while counting down)

    bool operator==(const PauseState&) const = default;
};

class PauseControl {
public:
    explicit PauseControl(GameEngine& engine) : engine(engine) {}

    void GameIsPaused(bool pause);
    void EnablePauseCountDown();
    void ResumeCountdownTwo();
    void ResumeCountdownOne();
    void ResumeAfterPause();
    void ResetResumeCountdown();
    void StopResumeCountDown();

    PauseState state;
    bool gamePaused = false;
    bool CanShowCountDown = false;
    float pauseSavedTimeScale = 0.0f;
    bool countDownRunning = false;  // the three-two-one is on screen
    bool pauseHeld = false;         // time is frozen by a pause that has not been resumed

private:
    // One number of the count-down, then `next` by name on the engine.
    void CountDownStep(class Text* label, void (GameEngine::*next)());

    GameEngine& engine;
};
