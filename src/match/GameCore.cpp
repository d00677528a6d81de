// GameCore's creation and frame hooks: what it reads at creation, how it starts a new or saved
// match, its scene-loaded listener and the per-frame step.
#include "match/GameCore.h"

#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "state/GameState.h"
#include "state/RewardTable.h"

// Sets up the match controller and runs its frame. Awake prepares the mode, the pitch and the
// shared tables before Start resumes a saved match or begins a new one. Update then routes input
// by action and inputPhase, which the delivery code changes as a ball proceeds. The method table
// holds the names for delayed calls, such as the ClearRunRequest that InitRun schedules.
const MethodTable* GameCore::Methods() const {
    static const MethodTable table = MethodTable::Of<GameCore>({
        {"ShowBatsmamInfoView", &GameCore::ShowBatsmamInfoView},
        {"StoppedExitView", &GameCore::StoppedExitView},
        {"HoldRecordView", &GameCore::HoldRecordView},
        {"ResumeAfterBatsmanEntry", &GameCore::ResumeAfterBatsmanEntry},
        {"BatsmanExitStopped", &GameCore::BatsmanExitStopped},
        {"BatsmanEntryStopped", &GameCore::BatsmanEntryStopped},
        {"NewMatchIntroCompleted", &GameCore::NewMatchIntroCompleted},
        {"OnExitAdClosed", &GameCore::OnExitAdClosed},
        {"AnimationCompleted", &GameCore::AnimationCompleted},
        {"ClearRunRequest", &GameCore::ClearRunRequest},
        {"ReplayCompleted", &GameCore::ReplayCompleted},
        {"SkipReplay", &GameCore::SkipReplay},
    });
    return &table;
}

void GameCore::Awake() {
    Singleton<GameCore>::Awake();
    ReadModeDifficulty();
    SelectPitch();
    firstScorecard = true;
    GameState::matchQuitting = false;
    replayKind = "";
    GameState::matchFinished = false;
    GameState::FillOversTable();
    RewardTable::FillRewardTable();
}

void GameCore::OnEnable() {
    sceneLoadedListener =
        SceneManager::SubscribeSceneLoaded([this](const Scene&) { OnSceneLoaded(); });
}

void GameCore::OnDisable() {
    // The listener captures this, so it must be dropped before the controller goes away.
    sceneLoadedListener.Reset();
}

void GameCore::OnSceneLoaded() {
    GameState::matchStarting = false;
}

void GameCore::Start() {
    if (ActionTxt) ActionTxt->SetActive(false);
    if (SkipBtn) SkipBtn->SetActive(false);
    if (rvPopup) rvPopup->SetActive(false);
    // The time scale is global, so a slowed clock would otherwise carry over into this match.
    Time::timeScale = 1.0f;
    if (GameState::resumeSavedMatch) {
        MatchPanels::LiftBackKeyBlock();
        ResumeSavedMatch();
    } else {
        StartNewMatch();
    }
    SetFlagmenFlags();
}

// ---- per-frame step ----------------------------------------------------------------------------

void GameCore::Update() {
    if (quitting || SkipUpdate || !GameState::gameRunning) return;
    if (action == CoreAction::entryCard || action == CoreAction::exitCard ||
        action == CoreAction::inningsIntro || action == CoreAction::matchIntro)
        MatchPanels::UpdateIntro();
    HandleTapsAndKeys();
    // A finished swipe sets inputPhase to -1 through ShotSelected, so the next frame no longer
    // looks for one.
    if (inputPhase == 11 && UserBats()) DetectBatsmanShot();
    if (inputPhase == 10) DetectBatsmanMove();
    // The button is switched off again every frame outside these three steps and a replay, so code
    // that shows it must set action or replayKind as well.
    if (SkipBtn && action != CoreAction::inningsIntro && action != CoreAction::entryCard &&
        action != CoreAction::exitCard && replayKind.empty())
        SkipBtn->SetActive(false);
    // The stumping replay is tested by its kind, so its caption blinks even while replayInProgress
    // is false.
    if (GameState::replayInProgress || replayKind == "stumpingReplay") BlinkActionReplay();
}
