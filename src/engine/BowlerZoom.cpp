// The camera's move to the view behind the bowler that every per-ball reset leads into; when
// it lands the bowling side may be changed and the bowling panel opens.
#include "engine/GameEngine.h"

#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"

void GameEngine::ZoomCameraToBowler() {
    if (zoomToBowlerTime == -1.0f) return;
    if (!(Time::time > zoomToBowlerTime + 0.2f)) return;
    zoomToBowlerTime = -1.0f;
    Vector3 to = currentBowlerType == "fast"     ? fastBowlerZoomOutPosition
                 : currentBowlerType == "medium" ? mediumBowlerZoomOutPosition
                                                 : spinBowlerZoomOutPosition;
    TweenArgs::MoveTo(mainCamera->gameObject,
                      {{"position", to},
                       {"time", 0.0f},
                       {"easetype", std::string("easeInOutSine")},
                       {"oncomplete", std::string("ZoomCameraToBowlerOnComplete")},
                       {"oncompletetarget", gameObject}});
}

void GameEngine::ZoomCameraToBowlerOnComplete() {
    SetContactCollidersActive(false);
    shotWindowOpen = false;
    shotChosen = false;
    sideChangeAllowed = true;
    canShowFCLPowers = true;
    if (auto* core = GameCore::Instance()) core->ShowBowlingInterface(true);
}
