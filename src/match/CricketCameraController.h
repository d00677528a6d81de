// The follow camera: once the ball is bowled it keeps the ball in view from its rig.
#pragma once

#include "state/Singleton.h"

class Camera;

class CricketCameraController : public Singleton<CricketCameraController> {
public:
    Camera* followCamera = nullptr;  // on the rig's child; the rig is this object
    float ballAngle = 0.0f;          // heading of the struck ball
    bool following = false;

    void StartFollow();
    void DisableCamera();
    void EnableCamera();
    // The rig back to (0, 7, 0), unturned.
    void ResetPosition();
    void LateUpdate() override;
};
