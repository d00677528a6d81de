// Every object of the "Tutorial" scene the practice engine works with. The scene builder fills
// the first part; creation checks it against one table (a broken scene is named in a single
// error and the engine stays idle) and takes the rest from it. References are checked handles.
#pragma once

#include <string>
#include <vector>

#include "engine/BowlerZoom.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class Animation;
class Camera;
class GameObject;
class Renderer;
class SphereCollider;
class TrailRenderer;

struct TutorialScene {
    // ---- Players and objects ------------------------------------------------------------------
    Ref<GameObject> batsman;
    Ref<GameObject> bowler;
    Ref<GameObject> fielder10;  // the bowler-end fielder, kept hidden in practice
    Ref<GameObject> ball;
    Ref<Renderer> bowlerBall;  // the ball in the bowler's hand
    Ref<Camera> mainCamera;
    Ref<GameObject> batsmanInitPosition;

    // ---- Camera stands: the match's, unless the scene changes them ----------------------------
    Vector3 fastBowlerZoomOutPosition = BowlerZoom::fastBowlerZoomOutPosition;
    Vector3 mediumBowlerZoomOutPosition = BowlerZoom::mediumBowlerZoomOutPosition;
    Vector3 spinBowlerZoomOutPosition = BowlerZoom::spinBowlerZoomOutPosition;
    Vector3 mainCameraZoomInPosition = BowlerZoom::mainCameraZoomInPosition;

    // ---- Delivery spots -----------------------------------------------------------------------
    Ref<GameObject> ballOriginGO;
    Ref<GameObject> bowlingSpotGO;
    Ref<Renderer> bowlingSpotModel;
    Ref<GameObject> bowlingSpotFullTossGO;
    Ref<GameObject> ballSpotAtCreaseLine;
    Ref<GameObject> TempBallStartPoint;
    Ref<GameObject> userBowlingFullTossTrigger;
    Ref<GameObject> hideBowlingInterfaceSpot;
    Ref<GameObject> shotActivationMinLimit;
    Ref<GameObject> shotActivationMaxLimit;

    // ---- Computer line limits and footwork limits ---------------------------------------------
    Ref<GameObject> RHBatsmanMaxBowlLimitGO;
    Ref<GameObject> RHBatsmanMinBowlLimitGO;
    Ref<GameObject> LHBatsmanMaxBowlLimitGO;
    Ref<GameObject> LHBatsmanMinBowlLimitGO;
    Ref<GameObject> RHBatsmanForwardLimit;
    Ref<GameObject> RHBatsmanBackwardLimit;
    Ref<GameObject> LHBatsmanForwardLimit;
    Ref<GameObject> LHBatsmanBackwardLimit;

    // ---- Contact colliders --------------------------------------------------------------------
    Ref<GameObject> batCollider;
    Ref<GameObject> batCollider2;
    Ref<GameObject> leftLowerLegObject;
    Ref<GameObject> rightLowerLegObject;
    Ref<GameObject> leftUpperLegObject;
    Ref<GameObject> rightUpperLegObject;
    Ref<GameObject> stump1Collider;
    Ref<GameObject> stump2Collider;

    // ======== Taken at creation, from the references above ====================================
    Ref<Renderer> ballRenderer;
    Ref<SphereCollider> ballCollider;
    Ref<TrailRenderer> ballTrail;
    Ref<Animation> batsmanAnimation;
    Ref<Animation> bowlerAnimation;
    Ref<Animation> fielder10Animation;
    Vector3 ballStartPosition;

    // The names of every reference the builder must fill, and of every component creation
    // takes, that is missing. Empty for a complete scene.
    std::vector<std::string> Missing() const;
    // Takes the components and the ball's start from a complete scene.
    void TakeFromScene();
};
