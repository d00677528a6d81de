// The review camera's shots during a ball-tracking replay: along the pitch from behind the
// stumps, the freeze at impact, the views of the stumps or the view from above the pitch, and
// the clean-up when the review is over. Each shot plays once per review.
#pragma once

#include "platform/core/Math.h"
#include "state/Singleton.h"

class Camera;
class GameObject;

class DRSCameraMovement : public Singleton<DRSCameraMovement> {
public:
    Camera* reviewCamera = nullptr;  // on this object
    bool stumpViewShown = false;
    bool impactsShown = false;
    bool renderersHidden = false;
    bool pitchTopShown = false;
    bool hitStumpStarted = false;
    float timeInterval = 4.0f;  // seconds per stump view
    GameObject* LBWINlineIndicator = nullptr;

    void Awake() override;
    void MoveCameraToTopOfPitch();
    void DisableAllRenderers();
    void FixAtStump2Crease();
    void HitStump(float delay);
    void ShowStumpImpacts();
    void MoveCameraToBackOfStump();
    void MoveCameraToTopOfStump();
    void DRSCompleted();

    const MethodTable* Methods() const override;

private:
    Vector3 Centre() const;
    void MoveTo(Vector3 position, Vector3 angles, float fov, float seconds);
};
