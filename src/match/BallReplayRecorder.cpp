// The recorded ball path and its back-and-forth playback.
#include "match/BallReplayRecorder.h"

#include <algorithm>

#include "engine/GameEngine.h"
#include "engine/ShotPlay.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"

void BallReplayRecorder::StartRewind() {
    rewinding = true;
    backwards = true;
    BeginPass();
}

void BallReplayRecorder::StopRewind() {
    rewinding = false;
    recordedPositions.clear();
    tempPositions.clear();
}

void BallReplayRecorder::BeginPass() {
    tempPositions = recordedPositions;
    // The points are consumed from the back, so a backward pass keeps the recorded order.
    if (!backwards) std::reverse(tempPositions.begin(), tempPositions.end());
}

void BallReplayRecorder::LateUpdate() {
    auto* engine = GameEngine::Instance();
    if (!engine || !engine->scene.ball) return;
    if (canRecord && !rewinding)
        recordedPositions.push_back(engine->scene.ball->transform->position());
    if (!rewinding || recordedPositions.empty()) return;
    if (tempPositions.empty()) {
        ++passCount;
        backwards = !backwards;
        if (engine->scene.batsmanAnimationComponent && !engine->shot.state.shotPlayed.empty())
            if (AnimationState* shot = engine->scene.batsmanAnimationComponent->GetState(
                    engine->shot.state.shotPlayed))
                shot->speed = backwards ? -1.0f : 1.0f;
        BeginPass();
    }
    engine->scene.ball->transform->SetPosition(tempPositions.back());
    tempPositions.pop_back();
}
