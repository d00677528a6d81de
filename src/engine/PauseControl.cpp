// Pausing and resuming: the pause freezes the global time scale; the resume restores it at once
// or after a three-two-one count-down on real time.
#include "engine/PauseControl.h"

#include "engine/BallReset.h"
#include "engine/GameEngine.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenFactory.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {
constexpr const char* countDownId = "ResumeCountDown";
}  // namespace

// One number of the count-down: it grows for 0.8 s, then fades out over 0.2 s.
void PauseControl::CountDownStep(Text* label, void (GameEngine::*next)()) {
    // Owned by the engine: the count-down ends with it.
    GameEngine* e = &engine;
    TweenFactory tweens = engine.Tweens();
    TweenSequence seq = tweens.Sequence();
    seq.Append(tweens.Scale(label->transform, Vector3::one(), 0.8f));
    seq.Insert(0.8f, tweens
                         .To([label] { return label->color.a; },
                             [label](float a) { label->color.a = a; }, 0.0f, 0.2f)
                         .SetTarget(label));
    seq.SetRealtime().SetId(countDownId);
    seq.OnComplete([e, next] { (e->*next)(); });
}

void PauseControl::GameIsPaused(bool paused) {
    if (paused) {
        // Only the first pause saves the running time scale: pausing again, or during the
        // count-down (time is frozen then too), must not save the frozen 0 as the one to resume.
        if (countDownRunning) {
            StopResumeCountDown();
        } else if (!pauseHeld) {
            pauseSavedTimeScale = Time::timeScale;
        }
        pauseHeld = true;
        Time::timeScale = 0.0f;
        engine.reset.SetContactCollidersActive(false);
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
    engine.reset.SetContactCollidersActive(true);
}

void PauseControl::EnablePauseCountDown() {
    countDownRunning = true;
    MatchPanels::SetPauseButtonInteractable(false);
    engine.scene.ResumePanel->SetActive(true);
    CountDownStep(engine.scene.three, &GameEngine::ResumeCountdownTwo);
    state.aimInputEnabled = false;
}

void PauseControl::ResumeCountdownTwo() {
    CountDownStep(engine.scene.two, &GameEngine::ResumeCountdownOne);
}

void PauseControl::ResumeCountdownOne() {
    CountDownStep(engine.scene.one, &GameEngine::ResumeAfterPause);
}

void PauseControl::ResumeAfterPause() {
    float scale = gamePaused ? pauseSavedTimeScale : 1.0f;
    // Resuming always returns to play, whatever scale a stray pause may have saved.
    Time::timeScale = scale > 0.0f ? scale : 1.0f;
    gamePaused = false;
    pauseHeld = false;
    countDownRunning = false;
    ResetResumeCountdown();
}

void PauseControl::StopResumeCountDown() {
    Tween::KillById(countDownId);
    countDownRunning = false;
    ResetResumeCountdown();
    state.aimInputEnabled = false;
}

void PauseControl::ResetResumeCountdown() {
    MatchPanels::SetPauseButtonInteractable(true);
    EngineScene& s = engine.scene;
    s.ResumePanel->SetActive(false);
    for (Text* label : {s.one.get(), s.two.get(), s.three.get()}) {
        label->transform->localScale = {0.0f, 0.0f, 1.0f};
        label->color.a = 1.0f;
    }
    state.aimInputEnabled = true;
}
