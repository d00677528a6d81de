// The standby camera's endless slow turn, and the screen handed to it and back.
#include "match/CinematicStandByCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/TweenFactory.h"
#include "platform/render/Camera.h"

void CinematicStandByCamera::RotateStandbyCam() {
    // Each panel shown starts the turn again: the old turn goes first, or they would pile up.
    turnTween.Kill();
    if (Camera* standby = cinematicCam.get()) {
        // Cameras filming into textures (the stadium screen) go on; those filming the screen
        // would only be drawn over.
        for (Camera* c : Camera::allCameras()) {
            if (c == standby || c->targetTexture) continue;
            c->SetEnabled(false);
            covered.emplace_back(c);
        }
        standby->depth = standbyDepth;
        standby->SetEnabled(true);
    }
    if (!pivot) return;
    pivot->SetEulerAngles({0.0f, 0.0f, 0.0f});
    Transform* turned = pivot.get();
    turnTween = Tweens()
                    .Value(0.0f, 360.0f, turnTime,
                           [turned](float yaw) {
                               turned->SetEulerAngles({0.0f, yaw, 0.0f});
                           })
                    .SetEase(Ease::Linear)  // an even turn, not a settling one
                    .SetLoops(-1, true)
                    .SetRealtime();
}

void CinematicStandByCamera::PauseTween() {
    if (cinematicCam) cinematicCam->SetEnabled(false);
    for (const Ref<Camera>& c : covered)
        if (c) c->SetEnabled(true);
    covered.clear();
    // The next showing starts from rotation zero, so a held turn is never resumed.
    turnTween.Kill();
}
