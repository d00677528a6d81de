// The slowly turning camera behind the scorecards and the end-of-over and target panels: one
// turn of its pivot every 380 s, back and forth, on real time. While it turns it alone films the
// screen; the match cameras it covered come back when it pauses.
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Tween.h"
#include "state/Singleton.h"

class Camera;

class CinematicStandByCamera : public Singleton<CinematicStandByCamera> {
public:
    Ref<Camera> cinematicCam;
    Ref<Transform> pivot;
    Tweener turnTween;

    static constexpr float turnTime = 380.0f;
    // Above every match camera, so that one switched on while a panel shows stays behind it.
    static constexpr float standbyDepth = 10.0f;

    void RotateStandbyCam();
    void PauseTween();

private:
    // The screen cameras switched off for the standby, switched on again when it pauses.
    std::vector<Ref<Camera>> covered;
};
