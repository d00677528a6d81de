// Every object of the "Game" scene the engine works with. The scene builder fills the first
// part; creation checks it against one table (names a broken scene in a single error) and takes
// the rest from it. References are checked handles: an object destroyed during a match reads as
// null instead of dangling.
//
// Sections: [Actors] [Fielders] [Ball and marks] [Contact and limits] [Cameras and review rig]
//           [Stadium screen] [Pause count-down] [Kits] | taken at creation: [Components]
//           [Fielder parts] [Keeper spots] [Home positions]
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class Animation;
class Camera;
class GameObject;
class Image;
class JerseyTextureManager;
class Renderer;
class ReplayCameraMovement;
class SphereCollider;
struct Sprite;
class Text;
class Texture;
class TrailRenderer;

struct EngineScene {
    static constexpr int fielderSlots = 9;
    static constexpr int fieldPresetCount = 25;

    // ---- [Actors] -----------------------------------------------------------------------------
    Ref<GameObject> batsman;
    Ref<GameObject> runner;
    Ref<GameObject> bowler;
    Ref<GameObject> wicketKeeper;
    Ref<GameObject> mainUmpire;
    Ref<GameObject> sideUmpire;
    Ref<GameObject> stump1;
    Ref<GameObject> stump2;
    Ref<GameObject> fielder10;
    Ref<GameObject> fielder10FastInit;
    Ref<GameObject> fielder10SpinInit;
    Ref<Renderer> batsmanSkinRenderer;
    Ref<Renderer> runnerSkinRenderer;
    Ref<Renderer> bowlerSkinRenderer;
    Ref<Renderer> wicketKeeperSkinRenderer;
    Ref<Renderer> mainUmpireSkinRenderer;
    Ref<Renderer> sideUmpireSkinRenderer;
    Ref<Renderer> fielder10SkinRenderer;
    Ref<Renderer> bowlerBall;
    Ref<Renderer> wicketKeeperBall;
    Ref<Renderer> Fielder10BallSkinRendererComponent;
    Ref<Animation> batsmanAnimationComponent;
    Ref<Animation> stump1Animation;
    Ref<Animation> stump2Animation;

    // ---- [Fielders] ---------------------------------------------------------------------------
    Ref<Transform> fieldersParent;
    std::array<Ref<GameObject>, fielderSlots> fielders{};

    // ---- [Ball and marks] ---------------------------------------------------------------------
    Ref<GameObject> ball;
    Ref<GameObject> impactBall;
    // The ball-tracking review's path: red to the pad, blue from the impact on.
    Ref<TrailRenderer> drsRedTrail;
    Ref<TrailRenderer> drsBlueTrail;
    Ref<GameObject> ballTimingOrigin;
    Ref<GameObject> ballTimingFirstBounce;
    Ref<GameObject> ballCatchingSpot;
    Ref<GameObject> ballOriginGO;
    Ref<GameObject> TempBallStartPoint;
    Ref<GameObject> bowlingSpotGO;
    Ref<Renderer> bowlingSpotModel;
    Ref<GameObject> bowlingSpotFullTossGO;
    Ref<GameObject> ballSpotAtStump;
    Ref<GameObject> ballSpotAtCreaseLine;
    Ref<Transform> ballRayCastReferenceGOTransform;
    Ref<GameObject> BallHitEffect;
    Ref<GameObject> groundCenterPoint;

    // ---- [Contact and limits] -----------------------------------------------------------------
    Ref<GameObject> batCollider;
    Ref<GameObject> batCollider2;
    Ref<GameObject> leftLowerLegObject;
    Ref<GameObject> rightLowerLegObject;
    Ref<GameObject> leftUpperLegObject;
    Ref<GameObject> rightUpperLegObject;
    Ref<GameObject> boardCollider;
    Ref<GameObject> stump1Collider;
    Ref<GameObject> stump2Collider;
    Ref<GameObject> stump1Spot;
    Ref<GameObject> stump2Spot;
    Ref<GameObject> stump1Crease;
    Ref<GameObject> stump2Crease;
    Ref<GameObject> batEdgeGO;
    Ref<GameObject> batsmanRightLegEdge;
    Ref<GameObject> batsmanLeftLegEdge;
    Ref<GameObject> batsmanLeftShoeBackEdge;
    Ref<GameObject> batsmanRightShoeBackEdge;
    Ref<GameObject> batsmanLeftLegEdgePoint;
    Ref<GameObject> LHBMaxWideLimit;
    Ref<GameObject> RHBMinWideLimit;
    Ref<GameObject> RHBatsmanInitPos;
    Ref<GameObject> LHBatsmanInitPos;
    Ref<GameObject> RHBatsmanBackwardLimit;
    Ref<GameObject> RHBatsmanForwardLimit;
    Ref<GameObject> LHBatsmanBackwardLimit;
    Ref<GameObject> LHBatsmanForwardLimit;
    Ref<GameObject> shotActivationMinLimit;
    Ref<GameObject> shotActivationMaxLimit;
    Ref<GameObject> RHBatsmanMaxBowlLimitGO;
    Ref<GameObject> RHBatsmanMinBowlLimitGO;
    Ref<GameObject> LHBatsmanMaxBowlLimitGO;
    Ref<GameObject> LHBatsmanMinBowlLimitGO;
    Ref<GameObject> userBowlingMinLimit;
    Ref<GameObject> userBowlingMaxLimit;
    Ref<GameObject> userBowlingFullTossTrigger;
    Ref<GameObject> RHBNonStrikerRunningSpot;
    Ref<GameObject> RHBStrikerRunningSpot;
    Ref<GameObject> runnerStrikerRunningSpot;
    Ref<GameObject> runnerNonStrikerRunningSpot;
    Ref<GameObject> nonStrikerNearCreaseSpot;
    Ref<GameObject> strikerNearCreaseSpot;
    Ref<GameObject> strikerReachSpot;
    Ref<GameObject> nonStrikerReachSpot;
    Ref<GameObject> umpireLeftSideSpot;
    Ref<GameObject> umpireRightSideSpot;
    Ref<GameObject> sideUmpireCameraSpot;
    Ref<GameObject> umpireCameraPivot;
    Ref<GameObject> fielderStraightBallStumping;
    Ref<GameObject> fielderLegSideBallStumping;
    Ref<GameObject> fielderOffSideBallStumping;
    Ref<GameObject> hideBowlingInterfaceSpot;

    // ---- [Cameras and review rig] -------------------------------------------------------------
    Ref<Camera> mainCamera;
    Ref<Camera> previewCamera;
    Ref<Camera> umpireCamera;
    Ref<Camera> introCamera;
    Ref<GameObject> introCameraPivot;
    Ref<Camera> replayCamera;
    Ref<GameObject> replayController;
    Ref<Camera> ultraMotionCamera;
    Ref<GameObject> UltraEdgeCam;
    Ref<GameObject> IrCam;
    Ref<GameObject> SideCam;
    Ref<GameObject> SnickoMeter;
    Ref<GameObject> edgeRefs;
    std::array<Ref<GameObject>, 4> hotspotReference{};
    std::array<Ref<GameObject>, 4> ballPath1{};
    Ref<GameObject> referencePath;
    Ref<GameObject> ultraEdgeImpact;
    Ref<GameObject> waveImg;
    Ref<GameObject> impactImg;
    Ref<Image> snickoStatus;
    std::shared_ptr<Sprite> snickoEdged;
    std::shared_ptr<Sprite> snickoNotEdged;
    Ref<GameObject> previewPanel;  // referenced by the scene, unused

    // ---- [Stadium screen] ---------------------------------------------------------------------
    Ref<GameObject> digitalScreen;
    Ref<Renderer> DigitalScreenRenderer;
    std::array<std::shared_ptr<Texture>, 4> digitalBoardContent{};  // [0] is the default picture

    // ---- [Pause count-down] -------------------------------------------------------------------
    Ref<GameObject> ResumePanel;
    Ref<Text> one;
    Ref<Text> two;
    Ref<Text> three;

    // ---- [Kits] -------------------------------------------------------------------------------
    std::vector<std::shared_ptr<Texture>> bowlerHairsSkins;
    Ref<JerseyTextureManager> jerseyTextureManager;

    // ======== Taken at creation, from the references above ====================================

    // ---- [Components] -------------------------------------------------------------------------
    Ref<Renderer> ballRenderer;
    Ref<SphereCollider> ballCollider;
    Ref<TrailRenderer> ballTrail;
    Ref<Animation> runnerAnimation;
    Ref<Animation> bowlerAnimation;
    Ref<Animation> keeperAnimation;
    Ref<Animation> mainUmpireAnimation;
    Ref<Animation> sideUmpireAnimation;
    Ref<Animation> fielder10Animation;
    Ref<ReplayCameraMovement> replayCameraMovement;

    // ---- [Fielder parts] ----------------------------------------------------------------------
    std::array<Ref<Transform>, fielderSlots> fieldersTransform{};
    std::array<Ref<Renderer>, fielderSlots> fieldersRenderer{};
    std::array<Ref<Animation>, fielderSlots> fieldersAnimation{};
    std::array<Ref<GameObject>, fielderSlots> fieldersBallInHand{};
    std::array<Ref<GameObject>, fielderSlots> fieldersBallRef{};
    std::array<Ref<Transform>, fielderSlots> fieldersBallRefTransform{};
    std::array<Ref<GameObject>, fielderSlots> fielderChasePoints{};
    // Preset n (1 .. 25) is fieldPresets[n - 1]; one point per fielder slot.
    std::array<std::array<Vector3, fielderSlots>, fieldPresetCount> fieldPresets{};

    // ---- [Keeper spots] -----------------------------------------------------------------------
    Ref<GameObject> keeperStraightStumpingSpot;
    Ref<GameObject> keeperLegSideStumpingSpot;
    Ref<GameObject> keeperOffSideStumpingSpot;
    Ref<GameObject> fielder10FocusObject;  // made by the engine, the fielder's look-at point

    // ---- [Home positions] ---------------------------------------------------------------------
    Vector3 ballInitialPosition;
    Vector3 RHBatsmanInitialPosition;
    Vector3 LHBatsmanInitialPosition;
    Vector3 runnerInitialPosition;
    Vector3 mainUmpireInitialPosition;
    Vector3 replayCameraInitialPosition;
    Vector3 wicketKeeperInitPosRHBFast;
    Vector3 wicketKeeperInitPosLHBFast;
    Vector3 wicketKeeperInitPosRHBSpin;
    Vector3 wicketKeeperInitPosLHBSpin;
    Vector3 edgeRefsHome;
    std::array<Vector3, 4> hotspotHomes{};
    std::array<Vector3, 4> ballPathHomes{};
    Vector3 snickoMeterHome;
    Vector3 irCamHomePosition;
    Vector3 irCamHomeAngles;
    Vector3 sideCamHomePosition;
    Vector3 sideCamHomeAngles;

    // Every reference the builder must fill, and every object creation looks up by name, that is
    // missing: the names of the fields and objects. Empty for a complete scene.
    std::vector<std::string> Missing() const;
    // Takes components, fielder parts, spots and home positions from a complete scene.
    void TakeFromScene();

    // Objects creation finds by name, which the scene builder names alike.
    // The mark that holds preset `preset` (1 .. 25) of fielder slot `slot`.
    static std::string PresetMarkName(int preset, int slot);
    // The point a fielder in `slot` runs to when he chases.
    static std::string ChasePointName(int slot);
    // The keeper's four stands (right- and left-hander, pace and spin) and three stumping spots.
    static constexpr const char* keeperStandNames[] = {
        "WicketKeeperInitPos4RHBFast", "WicketKeeperInitPos4LHBFast", "WicketKeeperInitPos4RHBSpin",
        "WicketKeeperInitPos4LHBSpin"};
    static constexpr const char* stumpingSpotNames[] = {"WicketKeeperStraightBallStumpingPos",
                                                        "WicketKeeperLegSideBallStumpingPos",
                                                        "WicketKeeperOffSideBallStumpingPos"};
};
