// Engine operations; bodies follow as each area is built.
#include "engine/GameEngine.h"

void GameEngine::Awake() {}

void GameEngine::Start() {}

void GameEngine::Update() {}

const MethodTable* GameEngine::Methods() const {
    return nullptr;
}

GameEngine::GameEngine() {}

void GameEngine::CheckSceneReferences() const {}
