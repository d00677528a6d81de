// Keeps the replay camera `distance` behind the ball along its path and looking at it.
#include "match/ReplayCameraMovement.h"

#include <cmath>

#include "engine/GameEngine.h"
#include "engine/BallFlight.h"
#include "platform/core/GameObject.h"

void ReplayCameraMovement::LateUpdate() {
    auto* engine = GameEngine::Instance();
    if (!engine || !engine->scene.ball) return;
    Vector3 ball = engine->scene.ball->transform->position();
    float h = engine->flight.ballAngle * GameEngine::degToRad;
    Vector3 behind{ball.x - std::cos(h) * distance, ball.y + height,
                   ball.z - std::sin(h) * distance};
    transform->SetPosition(behind);
    transform->LookAt(ball);
}
