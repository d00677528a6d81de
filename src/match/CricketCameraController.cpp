// The follow camera's switches and its per-frame look at the ball.
#include "match/CricketCameraController.h"

#include "engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void CricketCameraController::StartFollow() {
    following = true;
}

void CricketCameraController::DisableCamera() {
    if (followCamera) followCamera->SetEnabled(false);
    following = false;
}

void CricketCameraController::EnableCamera() {
    if (followCamera) followCamera->SetEnabled(true);
}

void CricketCameraController::ResetPosition() {
    transform->SetPosition({0.0f, 7.0f, 0.0f});
    transform->SetRotation(Quaternion::identity());
}

void CricketCameraController::LateUpdate() {
    if (!following) return;
    auto* engine = GameEngine::Instance();
    if (!engine || !engine->scene.ball) return;
    transform->LookAt(engine->scene.ball->transform->position());
}
