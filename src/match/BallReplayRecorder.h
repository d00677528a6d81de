// Records the ball's path every frame while allowed, and plays it back and forth for the edge
// review, turning the batsman's shot clip forward and backward with each pass.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "state/Singleton.h"

class BallReplayRecorder : public Singleton<BallReplayRecorder> {
public:
    bool canRecord = false;
    std::vector<Vector3> recordedPositions;
    std::vector<Vector3> tempPositions;  // the pass being played
    bool rewinding = false;
    // Passes played back since the edge review last cleared it.
    static inline int passCount = 0;

    void StartRewind();
    void StopRewind();
    void LateUpdate() override;

private:
    void BeginPass();
    bool backwards = true;
};
