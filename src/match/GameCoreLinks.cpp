// Every call the match controller makes into the engine and the computer's field planner, one
// small helper each, so the controller reads as its rules. Helpers whose target reports back
// later return false when the target is not in the scene, and the controller then goes on at once
// (headless play). An empty body is a call whose target is not in the game yet. The panels are
// reached through MatchPanels.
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
#include "platform/core/GameObject.h"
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

// ---- the computer's field planner -------------------------------------------------------------

void GameCore::AiFieldSetSavedField() {
    if (auto* planner = AIFieldSetupController::Instance()) planner->SetSavedField();
}
void GameCore::AiFieldSaveStrikerDirection() {
    auto* planner = AIFieldSetupController::Instance();
    if (planner && planner->enabled()) planner->SaveStrikerHittingDirections();
}
