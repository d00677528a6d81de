// Pausing and resuming the engine: the pause freezes the global time scale; the resume either
// restores it at once or after a three-two-one count-down on real time, so a delivery under way
// can be picked up again. Also the one-line switches called at fixed points of a ball.
#include "engine/GameEngine.h"

#include "match/Scoreboard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {
// One number of the count-down: it grows for 0.8 s, then fades out over 0.2 s.
TweenSequence CountDownStep(Text* label, GameEngine* engine, void (GameEngine::*next)()) {
    TweenSequence seq = Tween::Sequence();
    seq.Append(Tween::Scale(label->transform, Vector3::one(), 0.8f));
    seq.Insert(0.8f, Tween::To([label] { return label->color.a; },
                               [label](float a) { label->color.a = a; }, 0.0f, 0.2f, label));
    seq.SetRealtime().SetTarget(engine).SetId("ResumeCountDown");
    seq.OnComplete([engine, next] { (engine->*next)(); });
    return seq;
}
}  // namespace

void GameEngine::GameIsPaused(bool pause) {
    if (pause) {
        // Only the first pause saves the running time scale: pausing again, or during the
        // count-down (time is frozen then too), must not save the frozen 0 as the one to resume.
        if (countDownRunning) {
            StopResumeCountDown();
        } else if (!pauseHeld) {
            pauseSavedTimeScale = Time::timeScale;
        }
        pauseHeld = true;
        Time::timeScale = 0.0f;
        SetContactCollidersActive(false);
        return;
    }
    gamePaused = true;
    if (!GameState::matchQuitting) {
        if (countDownRunning) {
            // One count-down at a time; the running one ends the pause.
        } else if (CanShowCountDown) {
            EnablePauseCountDown();
        } else {
            ResumeAfterPause();
        }
    }
    SetContactCollidersActive(true);
}

void GameEngine::EnablePauseCountDown() {
    countDownRunning = true;
    if (auto* strip = Scoreboard::Instance(); strip && strip->pauseBtn)
        strip->pauseBtn->interactable = false;
    ResumePanel->SetActive(true);
    CountDownStep(three, this, &GameEngine::ResumeCountdownTwo);
    aimInputEnabled = false;
}

void GameEngine::ResumeCountdownTwo() {
    CountDownStep(two, this, &GameEngine::ResumeCountdownOne);
}

void GameEngine::ResumeCountdownOne() {
    CountDownStep(one, this, &GameEngine::ResumeAfterPause);
}

void GameEngine::ResumeAfterPause() {
    float scale = gamePaused ? pauseSavedTimeScale : 1.0f;
    // Resuming always returns to play, whatever scale a stray pause may have saved.
    Time::timeScale = scale > 0.0f ? scale : 1.0f;
    gamePaused = false;
    pauseHeld = false;
    countDownRunning = false;
    ResetResumeCountdown();
}

void GameEngine::StopResumeCountDown() {
    Tween::KillById("ResumeCountDown");
    countDownRunning = false;
    ResetResumeCountdown();
    aimInputEnabled = false;
}

void GameEngine::ResetResumeCountdown() {
    if (auto* strip = Scoreboard::Instance(); strip && strip->pauseBtn)
        strip->pauseBtn->interactable = true;
    ResumePanel->SetActive(false);
    for (Text* label : {one, two, three}) {
        label->transform->localScale = {0.0f, 0.0f, 1.0f};
        label->color.a = 1.0f;
    }
    aimInputEnabled = true;
}

void GameEngine::SetComputerFieldNumber(int n) {
    // The field stays locked for the striker who faces a free hit.
    if (GameState::BIndex == GameState::StrikerIndex && lineFreeHit) return;
    GameState::computerFielderChangeIndex = n;
}

void GameEngine::ResetNoBallVairables() {
    lastBowledBall = "lineball";
    GameState::FreeHit = false;
    lineFreeHit = false;
}

void GameEngine::ComputerCanNowBowlNoBall() {
    if (replayMode) return;
    overStepBall = true;
    overStepDistance = Random::Range(0.25f, 0.29f);
}

void GameEngine::BlockBowlerSideChange() {
    sideChangeAllowed = false;
}
