// Engine operations; bodies follow as each area is built.
#include "engine/GameEngine.h"

#include <cmath>

#include "platform/core/GameObject.h"

void GameEngine::SetUpFielders() {}

void GameEngine::ResetFielders() {}

void GameEngine::SelectSlipFielders() {}

void GameEngine::UpdateFieldPreview() {}

void GameEngine::CreepFieldersIn() {}

float GameEngine::AngleBetweenObjects(const GameObject* a, const GameObject* b) const {
    Vector3 pa = a->transform->position();
    Vector3 pb = b->transform->position();
    float h = 270.0f - std::atan2(pa.x - pb.x, pa.z - pb.z) * radToDeg + 360.0f;
    return std::fmod(h, 360.0f);
}
