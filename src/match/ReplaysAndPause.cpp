// After a four, six or wicket: the banner, then a replay or none, then the match goes on. Also
// pausing and resuming for the pause menu, and the match's commentary and effect sounds.
#include "match/GameCore.h"

#include "engine/GameEngine.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

void GameCore::InitAnimation(int kind) {
    // Kind 5 comes only with the engine's no-ball signal, which moves the match on itself.
    replayOfSignal = kind == 5;
    CanPauseGame = false;
    MatchPanels::HidePause(true);
    if (GameState::thirdUmpireView || GameState::runOutReviewPending) {
        finishAfterReplay = true;
        ReplayIsNotShown();
    } else if (kind != 5 && GameState::gameMode != GameMode::arcadeSixes && canShowAnimation) {
        // Without a banner in the scene its end comes on the next step.
        if (!MatchPanels::StartBanner(kind)) Invoke("AnimationCompleted", 0.0f);
    } else if (!((kind == 0 || kind == 1) && ballWasNoBall && EngineUpdateBoundaryBall())) {
        AnimationCompleted();
    }
    stateVar = kind;
}

void GameCore::AnimationCompleted() {
    MatchPanels::HideSixDistance();
    if (!EngineHideReplay()) ReplayCompleted();
    if (!canShowAnimation) return;  // a rebowl offer holds the ball
    finishAfterReplay = true;
    if (stateVar == 5 && GameState::replaysEnabled) {
        SkipReplay();
        stateVar = -1;
    } else if (GameState::replaysEnabled) {
        GameIsOnReplay();
        if (!EngineShowReplay()) ReplayIsNotShown();
    } else {
        ReplayIsNotShown();
    }
}

void GameCore::SetReplayCompletedVariable() {
    finishAfterReplay = true;
}

void GameCore::ReplayIsNotShown() {
    replayKind = "replay";
    GameState::replayInProgress = true;
    SkipReplay();
}

void GameCore::SkipReplay() {
    if (replayKind == "replay") {
        // Without an engine the replay ends at once, as the engine's skip would end it.
        if (!EngineSkipReplay()) {
            SetReplayCompletedVariable();
            ReplayCompleted();
        }
    } else if (replayKind == "stumpingReplay") {
        if (auto* e = Engine()) e->SkipStumpingReplay();
    } else if (replayKind == "thirdUmpireRunoutReplay") {
        if (auto* e = Engine()) e->SkipThirdUmpireRunoutReplay();
    }
}

// Score strip, field panel, both control panels and the pause menu make way for a replay.
void GameCore::HidePanelsForReplay() {
    MatchPanels::HideScoreStrip(true);
    MatchPanels::HideFieldPanel(true);
    MatchPanels::HideBowlingControls(true);
    MatchPanels::HideBattingControls(true);
    MatchPanels::HidePauseMenu(true);
}

void GameCore::GameIsOnReplay() {
    CanPauseGame = false;
    GameState::replayInProgress = true;
    HidePanelsForReplay();
    if (SkipBtn) {
        SetCaptionColour(false);
        if (ActionTxt) ActionTxt->SetActive(true);
        SkipBtn->SetActive(true);
        replayKind = "replay";
        lastBlinkTime = ReplayStartTime = Time::time;
        blinkStatus = 0;
    }
}

void GameCore::GameIsOnThirdUmpireRunoutReplay() {
    CanPauseGame = false;
    GameState::replayInProgress = true;
    HidePanelsForReplay();
    SetCaptionColour(false);
    if (ActionTxt) ActionTxt->SetActive(true);
    if (SkipBtn) SkipBtn->SetActive(true);
    replayKind = "thirdUmpireRunoutReplay";
}

void GameCore::GameIsOnStumpingReplay() {
    GameState::replayInProgress = true;
    MatchPanels::HideFieldPanel(true);
    MatchPanels::HideScoreStrip(true);
    CanPauseGame = false;
    SetCaptionColour(false);
    if (ActionTxt) ActionTxt->SetActive(true);
    if (SkipBtn) SkipBtn->SetActive(true);
    replayKind = "stumpingReplay";
}

void GameCore::GameIsNotOnStumpingReplay() {
    if (!SkipBtn) return;
    if (ActionTxt) ActionTxt->SetActive(false);
    SkipBtn->SetActive(false);
    replayKind = "";
    HidePanelsForReplay();
}

void GameCore::ReplayCompleted() {
    if (!GameState::replayInProgress) return;
    if (ActionTxt) ActionTxt->SetActive(false);
    if (SkipBtn) SkipBtn->SetActive(false);
    replayKind = "";
    GameState::replayInProgress = false;
    MatchPanels::HideScoreStrip(false);
    MatchPanels::HideFieldPanel(false);
    // A pending no-ball or free-hit signal holds back only the signal's own replay: a ball's
    // replay that ends while the flag is still up goes on, or the match would stop there.
    const bool signalHolds =
        replayOfSignal && (GameState::noBallSignalled || GameState::freeHitSignalled);
    if (IsWicketBall) {
        ShowBatsmanExit();
    } else if (finishAfterReplay && !signalHolds) {
        finishAfterReplay = false;
        FinishBall();
        return;
    }
    finishAfterReplay = false;
}

void GameCore::SetCaptionColour(bool red) {
    if (!ActionTxt) return;
    if (auto* caption = ActionTxt->GetComponent<Text>())
        caption->color = red ? Color{1, 0.15f, 0.15f, 1} : Color::white();
}

void GameCore::BlinkActionReplay() {
    if (Time::time - lastBlinkTime >= 0.5f) {
        blinkStatus = blinkStatus == 0 ? 1 : 0;  // caption white, then red
        SetCaptionColour(blinkStatus == 1);
        lastBlinkTime = Time::time;
    }
    if (ReplayStartTime > 0.0f && Time::time - ReplayStartTime >= 2.0f) ReplayStartTime = -1.0f;
}

// ---- pause -------------------------------------------------------------------------------------

void GameCore::GamePaused(bool paused) {
    if (paused) {
        CanPauseGame = false;
        CanResumeGame = true;
        MatchPanels::ShowEntryCard(false);
        MatchPanels::HideBanner();
        MatchPanels::ShowExitCard(false);
        MatchPanels::HideScoreStrip(true);
        MatchPanels::HideFieldPanel(true);
        MatchPanels::HideBowlingControls(true);
        MatchPanels::HideBattingControls(true);
        MatchPanels::HidePauseMenu(false);
        MatchPanels::HidePause(true);
        isGamePaused = true;
        if (auto* e = Engine()) e->GameIsPaused(true);
        return;
    }
    isGamePaused = false;
    if (auto* e = Engine()) e->GameIsPaused(false);
    if (quitting) return;
    CanPauseGame = true;
    MatchPanels::HideBanner();
    switch (action) {
        case CoreAction::entryCard:
            MatchPanels::ShowEntryCard(true);
            if (SkipBtn) SkipBtn->SetActive(true);
            break;
        case CoreAction::exitCard:
            MatchPanels::ShowExitCard(true);
            if (SkipBtn) SkipBtn->SetActive(true);
            break;
        case CoreAction::userBowling:
            MatchPanels::HideBowlingControls(false);
            MatchPanels::HideScoreStrip(false);
            MatchPanels::HideFieldPanel(false);
            break;
        case CoreAction::userShot:
            MatchPanels::HideFieldPanel(false);
            MatchPanels::HideBowlingControls(false);
            MatchPanels::HideBattingControls(false);
            MatchPanels::HideScoreStrip(false);
            break;
        case CoreAction::runningAllowed:
        case CoreAction::none:
            MatchPanels::HideScoreStrip(false);
            MatchPanels::HideFieldPanel(false);
            break;
        default:
            // Nothing of the match comes back here, so no pause button over an empty screen:
            // whatever runs next (a card, the summary) brings its own controls.
            CanPauseGame = false;
            MatchPanels::HidePause(true);
            break;
    }
}

void GameCore::GamePauseMenuSelected() {
    CanResumeGame = false;
}

void GameCore::AgainToGamePauseScreen() {
    CanResumeGame = true;
}

// ---- sounds ------------------------------------------------------------------------------------

void GameCore::PlayComentary(const std::string& key) {
    if (quitting || !GameState::soundController) return;
    MatchPanels::PlayCommentary(key);
}

void GameCore::PlayGameSound(const std::string& key) {
    if (quitting || !GameState::soundController) return;
    MatchPanels::PlayEffect(key);
}
