// Engine operations; bodies follow as each area is built.
#include "engine/GameEngine.h"

void GameEngine::ResetGamePlay() {}

void GameEngine::ShowBall(bool /*show*/) {}

void GameEngine::ShowBowler(bool /*show*/) {}

void GameEngine::EnableFielders(bool /*enable*/) {}

void GameEngine::ShowAllPlayers() {}

void GameEngine::EnableAllSkinRenderers(bool /*enable*/) {}

void GameEngine::InitializeMatchIntro() {}

void GameEngine::InitBatsmanExit() {}

void GameEngine::IntroCompleted() {}

void GameEngine::ShowPreviewCamera(bool /*show*/) {}

void GameEngine::SetContactCollidersActive(bool /*active*/) {}

void GameEngine::SetFieldersVisible(bool /*visible*/) {}

void GameEngine::SetEdgeCamerasActive(bool /*active*/) {}

void GameEngine::PlaceCameraForBowlerType() {}

void GameEngine::PlayFielderWarmUps() {}

void GameEngine::StartFielderIdleRoutine() {}

Routine GameEngine::FielderIdleRoutine::Run(FielderIdleRoutine) {
    co_return;
}

void GameEngine::PlaceFielder10(float, float, bool) {}

void GameEngine::SetMirror(Renderer*, int, float) {}
