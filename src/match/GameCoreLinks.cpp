// Every call the match controller makes into the engine and the match panels, one small helper
// each, so the controller reads as its rules and a panel is wired in one line. Helpers whose
// target reports back later return false when the target is not in the scene, and the controller
// then goes on at once (headless play). An empty body is a call whose target is not in the game
// yet.
#include "match/GameCore.h"

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "match/AIFieldSetupController.h"
#include "match/BattingControls.h"
#include "match/BowlingControls.h"
#include "match/FieldSetupPanel.h"
#include "match/PauseGamePanel.h"
#include "match/Scoreboard.h"
#include "match/ScoreboardBallList.h"
#include "match/SixDistanceMeter.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "state/GameState.h"

namespace {
GameEngine* Engine() {
    return GameEngine::Instance();
}
}  // namespace

// ---- engine ------------------------------------------------------------------------------------

bool GameCore::EngineReady() const {
    return Engine() != nullptr;
}
void GameCore::EngineBowlNextBall(const std::string& battingSide, const std::string& bowlingSide) {
    if (auto* e = Engine()) e->BowlNextBall(battingSide, bowlingSide);
}
void GameCore::EngineStartBowling() {
    if (auto* e = Engine()) e->StartBowling();
}
void GameCore::EngineNewOver() {
    if (auto* e = Engine()) e->NewOver();
}
void GameCore::EngineNewInnings() {
    if (auto* e = Engine()) e->NewInnings();
}
void GameCore::EngineResetFielders() {
    if (auto* e = Engine()) e->ResetFielders();
}
void GameCore::EngineRestartBowlerSide(const std::string& side) {
    if (auto* e = Engine()) e->RestartBowlerSide(side);
}
void GameCore::EngineShowPreviewCamera(bool on) {
    if (auto* e = Engine()) e->ShowPreviewCamera(on);
}
void GameCore::EngineDressPlayers() {
    if (auto* e = Engine()) {
        e->UpdateBowlingSideJersey();
        e->UpdateTeamUniform();
        e->UpdateBowlerHair();
    }
}
void GameCore::EngineIntroCompleted() {
    if (auto* e = Engine()) e->IntroCompleted();
}
void GameCore::EngineSetFieldRestriction(bool on) {
    if (auto* e = Engine()) e->cycle.fieldRestriction = on;
}
void GameCore::EngineResetNoBallVairables() {
    if (auto* e = Engine())
        e->ResetNoBallVairables();
    else
        GameState::FreeHit = false;  // the part of the reset that lives in the shared state
}
void GameCore::EngineGameIsPaused(bool paused) {
    if (auto* e = Engine()) e->GameIsPaused(paused);
}
void GameCore::EngineSetCanShowCountDown(bool on) {
    if (auto* e = Engine()) e->pause.CanShowCountDown = on;
}
bool GameCore::EngineSkipReplay() {
    auto* e = Engine();
    if (e) e->SkipReplay();
    return e != nullptr;
}
void GameCore::EngineSkipStumpingReplay() {
    if (auto* e = Engine()) e->SkipStumpingReplay();
}
void GameCore::EngineSkipThirdUmpireRunoutReplay() {
    if (auto* e = Engine()) e->SkipThirdUmpireRunoutReplay();
}
bool GameCore::EngineShowReplay() {
    auto* e = Engine();
    if (e) e->ShowReplay();
    return e != nullptr;
}
bool GameCore::EngineHideReplay() {
    auto* e = Engine();
    if (e) e->HideReplay();
    return e != nullptr;
}
bool GameCore::EngineUpdateBoundaryBall() {
    auto* e = Engine();
    if (e) e->StartCoroutine(e->UpdateBoundaryBall());
    return e != nullptr;
}
void GameCore::EngineBatsmanCelebration(const std::string& /*kind*/) {}  // not wired yet
void GameCore::EngineDestroyCelebrationBatsman() {}                      // not wired yet
void GameCore::EngineShotSelected(bool lofted, int direction) {
    if (auto* e = Engine()) e->ShotSelected(lofted, direction);
}
void GameCore::EngineMoveLeftSide(bool on) {
    if (auto* e = Engine()) e->MoveLeftSide(on);
}
void GameCore::EngineMoveRightSide(bool on) {
    if (auto* e = Engine()) e->MoveRightSide(on);
}
void GameCore::EngineTouchCancelRun() {
    if (auto* e = Engine()) e->touchCancelRun();
}
void GameCore::EngineSetRunRequested(bool on) {
    if (auto* e = Engine()) e->running.state.runRequested = on;
}
void GameCore::EngineBlockBowlerSideChange() {
    if (auto* e = Engine()) e->BlockBowlerSideChange();
}
void GameCore::EngineSetIsNextBall(bool /*on*/) {}  // not wired yet: the engine has no isnextball
void GameCore::EngineSetShotAngle(float angle) {
    if (auto* e = Engine()) e->shot.shotAngle = angle;
}
void GameCore::EngineClearSlipShot() {
    if (auto* e = Engine()) e->struck.state.slipShot = false;
}
bool GameCore::EngineOverStepBall() const {
    auto* e = Engine();
    return e && e->delivery.record.overStepBall;
}
bool GameCore::EngineWideBall() const {
    auto* e = Engine();
    return e && e->flight.record.wideBall;
}
std::string GameCore::EngineLastBowledBall() const {
    auto* e = Engine();
    return e ? e->cycle.lastBowledBall : std::string("lineball");
}
bool GameCore::EngineLineFreeHit() const {
    auto* e = Engine();
    return e && e->cycle.lineFreeHit;
}
std::string GameCore::EngineBallState() const {
    auto* e = Engine();
    return e ? e->flight.state.ballState : std::string();
}
float GameCore::EngineStrikerZ() const {
    auto* e = Engine();
    return e && e->scene.batsman ? e->scene.batsman->transform->position().z : 0.0f;
}
bool GameCore::EngineEdgeReviewDue() const {
    auto* e = Engine();
    return e && e->reviews.EdgeReviewDue();
}
void GameCore::EngineParkResult(const std::array<int, 10>& v, bool isBoundary) {
    auto* e = Engine();
    if (!e) return;
    e->reviews.parked = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], isBoundary};
}

// ---- score strip and ball list ------------------------------------------------------------------

void GameCore::StripHideStrip(bool /*hide*/) {}  // not wired yet
void GameCore::StripHide(bool hide) {
    if (auto* strip = Scoreboard::Instance()) strip->Hide(hide);
}
void GameCore::StripHidePause(bool hide) {
    if (auto* strip = Scoreboard::Instance()) strip->HidePause(hide);
}
void GameCore::StripUpdateScorecard() {
    if (auto* strip = Scoreboard::Instance()) strip->UpdateScorecard();
}
void GameCore::StripNewOver() {
    // The strip empties the over's ball texts when it starts a new over.
    if (TeamRecord* batting = BattingTeam())
        for (auto& text : batting->ballUpdate)
            text = "";
}
void GameCore::StripShowTargetScreen(bool /*show*/) {}  // not wired yet
void GameCore::StripTargetToWin() {}                    // not wired yet
void GameCore::BallListAdd(const std::string& /*text*/, const std::string& /*kind*/) {
}  // not wired yet
void GameCore::BallListSave() {
    if (auto* list = ScoreboardBallList::Instance()) list->SaveBallList();
}

// ---- scorecards (not wired yet) ----------------------------------------------------------------

void GameCore::BattingCardSetInnings(int /*innings*/) {}
void GameCore::BattingCardUpdate() {}
void GameCore::BattingCardRestartGame() {}
void GameCore::BattingCardReset() {}
void GameCore::BattingCardUpdateWicket(int /*batsmanIndex*/) {}
void GameCore::BattingCardShow(bool /*show*/) {}
void GameCore::BattingCardTeamNameOpaque() {}
void GameCore::BowlingCardUpdate() {}
void GameCore::BowlingCardReset() {}
void GameCore::BowlingCardRestartGame() {}
void GameCore::BowlingCardInningsCompleted() {}
void GameCore::BowlingCardOverCompleted() {}
bool GameCore::BowlingCardShow() {
    return false;
}
void GameCore::BowlingCardContinue() {}
void GameCore::BowlingCardContinueSelected() {}
void GameCore::BowlingCardTeamNameOpaque() {}

// ---- field set-up, panels, cards and intro ------------------------------------------------------

void GameCore::FieldPanelHide(bool hide) {
    if (auto* panel = FieldSetupPanel::Instance()) panel->Hide(hide);
}
void GameCore::FieldPanelSetFieldPreview() {}
void GameCore::FieldPanelHideAlert() {}
void GameCore::FieldPanelShowButtons(bool /*show*/) {}
void GameCore::AiFieldSetSavedField() {
    if (auto* planner = AIFieldSetupController::Instance()) planner->SetSavedField();
}
void GameCore::AiFieldSaveStrikerDirection() {
    auto* planner = AIFieldSetupController::Instance();
    if (planner && planner->enabled()) planner->SaveStrikerHittingDirections();
}
bool GameCore::TargetPanelShow() {
    return false;
}
bool GameCore::MatchSummaryShow() {
    return false;
}
bool GameCore::EndOfOverPanelShow() {
    return false;
}
void GameCore::ExitCardFill(int /*teamIndex*/, int /*batsmanIndex*/) {}
void GameCore::ExitCardShow(bool /*show*/) {}
void GameCore::EntryCardFill(int /*teamIndex*/, int /*batsmanIndex*/) {}
void GameCore::EntryCardShow(bool /*show*/) {}
bool GameCore::IntroStartNewMatch() {
    return false;
}
bool GameCore::IntroBatsmanExit() {
    return false;
}
bool GameCore::IntroBatsmanEntry() {
    return false;
}
void GameCore::IntroUpdate() {}
bool GameCore::AdShowExitOverlay() {
    return false;
}

// ---- controls, pause menu, banner, review, sound ------------------------------------------------

void GameCore::BattingControlsLoftMeterFill(int /*batsmanIndex*/) {}
void GameCore::BattingControlsHide(bool hide) {
    if (auto* panel = BattingControls::Instance()) panel->HidePanel(hide);
}
void GameCore::BattingControlsEnableShot(bool /*on*/) {}
void GameCore::BattingControlsRunRoutine(bool /*on*/) {}
void GameCore::BattingControlsCancelButton(bool /*on*/) {}
bool GameCore::BattingControlsLofted() const {
    auto* panel = BattingControls::Instance();
    return panel ? panel->lofted : GameState::loftedShots;
}
void GameCore::BowlingControlsHide(bool hide) {
    if (auto* panel = BowlingControls::Instance()) panel->Hide(hide);
}
void GameCore::BowlingControlsActivate() {
    if (auto* panel = BowlingControls::Instance()) panel->ActivateBowlingControls();
}
void GameCore::PauseMenuHide(bool hide) {
    if (auto* menu = PauseGamePanel::Instance()) menu->Hide(hide);
}
void GameCore::PauseMenuShowBackground() {}
void GameCore::SixMeterHide() {
    if (auto* meter = SixDistanceMeter::Instance()) meter->ShowDistance(false);
}
bool GameCore::BannerStart(int /*kind*/) {
    return false;
}
void GameCore::BannerHide() {}
bool GameCore::ReviewShowUltraEdge() {
    return false;
}
void GameCore::SoundCommentary(const std::string& /*key*/) {}
void GameCore::SoundEffect(const std::string& /*key*/) {}
void GameCore::SoundRemoveGameSounds() {}

// ---- scenes, back key, league, flags and pitch (not wired yet) ---------------------------------

void GameCore::BackKeyLiftBlock() {}
void GameCore::BackKeyEnable() {}
void GameCore::BackKeyClear() {}
void GameCore::LoadHomeScene() {
    SceneManager::LoadScene("Home");  // straight, until the scene-loading panel takes it over
}
bool GameCore::TournamentFailedShow() {
    return false;
}
void GameCore::LeagueProgressLoad() {}
void GameCore::FlagmenApply(const std::vector<Ref<GameObject>>& /*flagmen*/,
                            const std::string& /*abbr*/) {}
void GameCore::PitchApplyTexture(const std::string& /*texture*/) {}
