// The boundary camera's turn towards its target and its re-aimed follow move.
#include "match/BoundaryCamera.h"

#include "engine/GameEngine.h"
#include "engine/StruckBall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TweenFactory.h"

bool BoundaryCamera::BallOnBoundaryLine() {
    auto* engine = GameEngine::Instance();
    return engine && engine->struck.state.ballOnboundaryLine;
}

void BoundaryCamera::StartFollowTarget() {
    if (!target) return;
    followOffset = transform->position() - target->position();
    MoveTo(target->position() + followOffset);
    canMove = true;
}

void BoundaryCamera::ResetCamera() {
    moveTween.Kill();
    canMove = false;
}

void BoundaryCamera::MoveTo(Vector3 goal) {
    // A fresh move from where the camera stands replaces the old one, as a re-aimed restart.
    moveTween.Kill();
    moveTween = Tweens().Move(transform, goal, moveTime);
    lastEndPosition = goal;
}

void BoundaryCamera::Update() {
    if (!target || BallOnBoundaryLine()) return;
    const Vector3 along = target->position() - transform->position();
    // On the target itself there is no direction to turn to: the camera keeps its rotation.
    if (along.sqrMagnitude() > 1e-12f)
        transform->SetRotation(Quaternion::Slerp(
            transform->rotation(), Quaternion::LookRotation(along), Time::deltaTime * damping));
    if (!canMove) return;
    const Vector3 goal = target->position() + followOffset;
    if ((goal - lastEndPosition).sqrMagnitude() < 1e-10f) return;
    MoveTo(goal);
}
