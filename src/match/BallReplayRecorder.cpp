// The recorded ball path and its back-and-forth playback.
#include "match/BallReplayRecorder.h"

#include <algorithm>

#include "engine/GameEngine.h"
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
    if (!engine || !engine->ballTransform) return;
    if (canRecord && !rewinding) recordedPositions.push_back(engine->ballTransform->position());
    if (!rewinding || recordedPositions.empty()) return;
    if (tempPositions.empty()) {
        ++passCount;
        backwards = !backwards;
        if (engine->batsmanAnimationComponent && !engine->shotPlayed.empty())
            if (AnimationState* shot =
                    engine->batsmanAnimationComponent->GetState(engine->shotPlayed))
                shot->speed = backwards ? -1.0f : 1.0f;
        BeginPass();
    }
    engine->ballTransform->SetPosition(tempPositions.back());
    tempPositions.pop_back();
}
