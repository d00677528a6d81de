// Engine operations; bodies follow as each area is built.
#include "engine/GameEngine.h"

void GameEngine::PlaceBowlerForSide() {}

Routine GameEngine::BowlerSideChange(const std::string& from) {
    return BowlerSideChangeRoutine::Run({this, from});
}

void GameEngine::ActivateBowlerSideChangeViaUI() {}

void GameEngine::RestartBowlerSide(const std::string& /*side*/) {}

Routine GameEngine::BowlerSideChangeRoutine::Run(BowlerSideChangeRoutine) {
    co_return;
}
