// Sits on the ball: records its path every frame while allowed, and plays the path back frame by
// frame, backwards, forwards, backwards ..., turning the batter's clip with each pass.
#pragma once

#include <deque>

#include "platform/core/Math.h"
#include "state/Singleton.h"

class BallReplayRecorder : public Singleton<BallReplayRecorder> {
public:
    bool isRewinding = false;
    bool canRecord = false;
    bool canRecordActualPath = false;
    // Turn-arounds since the engine last cleared it; shared, and kept through StopRewind.
    static inline int count = 0;
    std::deque<Vector3> positions;      // newest first; in playback the points still to play
    std::deque<Vector3> tempPositions;  // played in this pass, most recent first
    std::deque<Vector3> forwardPositions;

    // A recorder left on keeps only the newest points: a minute of frames at 60 per second.
    static constexpr std::size_t maxPositions = 3600;

    void StartRewind() { isRewinding = true; }
    void StopRewind();
    // The scene's recorder, when it has one, neither records nor plays back.
    static void Stop();
    void LateUpdate() override;

private:
    void RecordPosition();
    void RewindStep();
    void ReversePlayback();
    void SetBatterClipSpeed(float speed);
};
