// The slowly turning camera behind the scorecards and the end-of-over and target panels: one
// turn of its pivot every 380 s, back and forth, on real time.
#pragma once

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

    void RotateStandbyCam();
    void PauseTween();
};
