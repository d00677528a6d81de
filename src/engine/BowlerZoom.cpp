// The camera's move to the view behind the bowler that every per-ball reset leads into; when it
// lands the bowling side may be changed and the bowling panel opens.
#include "engine/BowlerZoom.h"

#include "engine/BallCycle.h"
#include "engine/BallReset.h"
#include "engine/BowlerPlacement.h"
#include "engine/GameEngine.h"
#include "engine/ShotPlay.h"
#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"

// Any type other than "fast" or "medium" gets the spinner's view.
Vector3 BowlerZoom::ZoomOutPosition() const {
    const std::string& type = engine.cycle.currentBowlerType;
    return type == "fast"     ? fastBowlerZoomOutPosition
           : type == "medium" ? mediumBowlerZoomOutPosition
                              : spinBowlerZoomOutPosition;
}

void BowlerZoom::PlaceCameraForBowlerType() {
    Transform* cam = engine.scene.mainCamera->transform;
    cam->SetPosition(ZoomOutPosition());
    cam->SetEulerAngles(mainCameraInitRotation);
}

// Meant to be polled: it does nothing until more than 0.2 seconds after the stored time, so a
// clock started at 10.0 fires on the first call past 10.2.
void BowlerZoom::ZoomCameraToBowler() {
    if (state.zoomToBowlerTime == -1.0f) return;
    if (!(Time::time > state.zoomToBowlerTime + zoomDelay)) return;
    // Cleared before the move starts, so later calls do not start it again.
    state.zoomToBowlerTime = -1.0f;
    // The landing step is named as text, so a rename of ZoomCameraToBowlerOnComplete must be made
    // in this string too.
    TweenArgs::MoveTo(engine.scene.mainCamera->gameObject,
                      {{"position", ZoomOutPosition()},
                       {"time", 0.0f},
                       {"easetype", std::string("easeInOutSine")},
                       {"oncomplete", std::string("ZoomCameraToBowlerOnComplete")},
                       {"oncompletetarget", engine.gameObject}});
}

// Shuts the last shot's window and choice before the bowling panel opens, so the new ball starts
// with no shot chosen.
void BowlerZoom::ZoomCameraToBowlerOnComplete() {
    engine.reset.SetContactCollidersActive(false);
    engine.shot.state.shotWindowOpen = false;
    engine.shot.state.shotChosen = false;
    engine.placement.record.sideChangeAllowed = true;
    state.canShowFCLPowers = true;
    if (auto* core = GameCore::Instance()) core->ShowBowlingInterface(true);
}
