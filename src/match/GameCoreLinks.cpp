// The match controller's calls into the engine that carry a rule (a default when the engine is
// absent, or a report that comes back later), and into the computer's field planner. Other engine
// calls are made in place through Engine(); the panels are reached through MatchPanels.
#include "match/GameCore.h"

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/GameEngine.h"
#include "match/AIFieldSetupController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "state/GameState.h"

// ---- engine ------------------------------------------------------------------------------------

GameEngine* GameCore::Engine() {
    return GameEngine::Instance();
}
void GameCore::EngineDressPlayers() {
    if (auto* e = Engine()) {
        e->UpdateBowlingSideJersey();
        e->UpdateTeamUniform();
        e->UpdateBowlerHair();
    }
}
void GameCore::EngineResetNoBallVairables() {
    if (auto* e = Engine())
        e->ResetNoBallVairables();
    else
        GameState::FreeHit = false;  // the part of the reset that lives in the shared state
}
bool GameCore::EngineSkipReplay() {
    auto* e = Engine();
    if (e) e->SkipReplay();
    return e != nullptr;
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
std::string GameCore::EngineLastBowledBall() const {
    auto* e = Engine();
    return e ? e->cycle.ReportedLastBowledBall() : std::string("lineball");
}
bool GameCore::EngineLineFreeHit() const {
    auto* e = Engine();
    return e && e->cycle.ReportedLineFreeHit();
}
std::string GameCore::EngineBallState() const {
    auto* e = Engine();
    return e ? e->flight.state.ballState : std::string();
}
float GameCore::EngineStrikerZ() const {
    auto* e = Engine();
    return e && e->scene.batsman ? e->scene.batsman->transform->position().z : 0.0f;
}

// ---- the computer's field planner -------------------------------------------------------------

void GameCore::AiFieldSetSavedField() {
    if (auto* planner = AIFieldSetupController::Instance()) planner->SetSavedField();
}
void GameCore::AiFieldSaveStrikerDirection() {
    auto* planner = AIFieldSetupController::Instance();
    if (planner && planner->enabled()) planner->SaveStrikerHittingDirections();
}
