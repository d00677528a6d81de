// The recorded ball path and its back-and-forth playback.
#include "match/BallReplayRecorder.h"

#include "engine/GameEngine.h"
#include "engine/ShotPlay.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"

// Keeps the ball's path in two deques and moves points between them to play it. While recording,
// LateUpdate pushes each position to the front of positions; while rewinding, it takes one point a
// frame from there and stacks it on tempPositions. When positions runs dry, ReversePlayback
// refills it in the opposite order and the batter's clip changes direction. Clearing both deques
// here means the next playback needs a new recording.
void BallReplayRecorder::StopRewind() {
    isRewinding = false;
    tempPositions.clear();
    positions.clear();
}

void BallReplayRecorder::Stop() {
    if (auto* recorder = Instance()) {
        recorder->canRecord = false;
        recorder->StopRewind();
    }
}

void BallReplayRecorder::LateUpdate() {
    if (!canRecord) return;
    if (isRewinding)
        RewindStep();
    else
        RecordPosition();
}

void BallReplayRecorder::RecordPosition() {
    positions.push_front(transform->position());
    if (positions.size() > maxPositions) positions.pop_back();
}

void BallReplayRecorder::RewindStep() {
    if (!positions.empty()) {
        transform->SetPosition(positions.front());
        tempPositions.push_front(positions.front());
        positions.pop_front();
        return;
    }
    // The pass is over: turn around, with the batter's clip in step with the ball.
    const int c = count;
    // The first pass runs backwards, so its end (c = 0) sets the clip forwards; the next end (c =
    // 1, count = 2) sets it backwards again.
    count = c + 1;
    if (c % 2 == 0) SetBatterClipSpeed(1.0f);
    if (count > 0 && count % 2 == 0) SetBatterClipSpeed(-1.0f);
    ReversePlayback();
}

void BallReplayRecorder::ReversePlayback() {
    // After a recording A, B, C is played as C, B, A, tempPositions holds A, B, C; pushing from
    // its back leaves A in front, so the next pass runs forwards.
    for (auto it = tempPositions.rbegin(); it != tempPositions.rend(); ++it)
        positions.push_front(*it);
    tempPositions.clear();
    // Nothing recorded: the ball stays where it is.
    if (!positions.empty()) transform->SetPosition(positions.front());
}

void BallReplayRecorder::SetBatterClipSpeed(float speed) {
    auto* engine = GameEngine::Instance();
    if (!engine || !engine->sceneReady) return;
    Animation* batter = engine->scene.batsmanAnimationComponent;
    if (!batter) return;
    if (AnimationState* clip = batter->GetState(engine->shot.batsmanAnimation)) clip->speed = speed;
}
