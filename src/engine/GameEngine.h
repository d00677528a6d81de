// The match engine: one component of the "Game" scene that owns the players, the ball and the
// match cameras and simulates each delivery through its ball state `action`. Every area of the
// engine is one source file in this folder; all of them share the fields declared here.
//
// Sections: [Routines] [Actors] [Fielders] [Ball and marks] [Contact and limits]
//           [Captured positions] [Cameras and review rig] [Stadium screen] [This ball]
//           [Ball state] [Parked result] [Kits] [Pause] [Keys] [Reviews] [Working values]
//           [Per-area working values] [Operations by area]
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "state/Singleton.h"

class Animation;
class Camera;
class Collider;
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
class Transform;

class GameEngine : public Singleton<GameEngine> {
public:
    static constexpr int fielderSlots = 9;
    static constexpr int fieldPresetCount = 25;

    // ---- [Routines] -------------------------------------------------------------------------
    // Each routine keeps its step, what it waits on and the engine; Run owns a copy of it.
    struct BowlerSideChangeRoutine {
        GameEngine* engine = nullptr;
        std::string from;  // "left", "right" or "key"
        float fadeInOutTime = 0.2f;
        int step = 0;
        float waitingOn = 0.0f;
        static Routine Run(BowlerSideChangeRoutine r);
    };
    struct FielderIdleRoutine {
        GameEngine* engine = nullptr;
        int step = 0;
        float waitingOn = 0.0f;
        static Routine Run(FielderIdleRoutine r);
    };
    struct NoBallSignalRoutine {
        GameEngine* engine = nullptr;
        int step = 0;
        float waitingOn = 0.0f;
        static Routine Run(NoBallSignalRoutine r);
    };
    struct EdgeCutsceneEndRoutine {
        GameEngine* engine = nullptr;
        int step = 0;
        float waitingOn = 0.0f;
    };
    struct ReplaySlowMotionRoutine {
        GameEngine* engine = nullptr;
        int step = 0;
        float waitingOn = 0.0f;
    };
    struct BoundaryBallRoutine {
        GameEngine* engine = nullptr;
        int step = 0;
        float waitingOn = 0.0f;
    };
    struct ReviewEndRoutine {
        GameEngine* engine = nullptr;
        int step = 0;
        float waitingOn = 0.0f;
    };

    GameEngine();

    // ---- [Actors] (scene references) --------------------------------------------------------
    GameObject* batsman = nullptr;
    GameObject* runner = nullptr;
    GameObject* bowler = nullptr;
    GameObject* wicketKeeper = nullptr;
    GameObject* mainUmpire = nullptr;
    GameObject* sideUmpire = nullptr;
    GameObject* stump1 = nullptr;
    GameObject* stump2 = nullptr;
    GameObject* fielder10 = nullptr;
    GameObject* fielder10FastInit = nullptr;
    GameObject* fielder10SpinInit = nullptr;
    Transform* fieldersParent = nullptr;
    Renderer* batsmanSkinRenderer = nullptr;
    Renderer* runnerSkinRenderer = nullptr;
    Renderer* bowlerSkinRenderer = nullptr;
    Renderer* wicketKeeperSkinRenderer = nullptr;
    Renderer* mainUmpireSkinRenderer = nullptr;
    Renderer* sideUmpireSkinRenderer = nullptr;
    Renderer* fielder10SkinRenderer = nullptr;
    Renderer* bowlerBall = nullptr;
    Renderer* wicketKeeperBall = nullptr;
    Renderer* Fielder10BallSkinRendererComponent = nullptr;
    Animation* batsmanAnimationComponent = nullptr;
    Animation* stump1Animation = nullptr;
    Animation* stump2Animation = nullptr;
    // Filled at creation.
    Transform* batsmanTransform = nullptr;
    Transform* runnerTransform = nullptr;
    Transform* keeperTransform = nullptr;
    Transform* mainUmpireTransform = nullptr;
    Transform* fielder10Transform = nullptr;
    Animation* runnerAnimation = nullptr;
    Animation* bowlerAnimation = nullptr;
    Animation* keeperAnimation = nullptr;
    Animation* mainUmpireAnimation = nullptr;
    Animation* sideUmpireAnimation = nullptr;
    Animation* fielder10Animation = nullptr;

    // ---- [Fielders] -------------------------------------------------------------------------
    int fielderCount = 9;
    std::array<GameObject*, fielderSlots> fielders{};
    std::array<Transform*, fielderSlots> fieldersTransform{};
    std::array<Renderer*, fielderSlots> fieldersRenderer{};
    std::array<Animation*, fielderSlots> fieldersAnimation{};
    std::array<GameObject*, fielderSlots> fieldersBallInHand{};
    std::array<GameObject*, fielderSlots> fieldersBallRef{};
    std::array<GameObject*, fielderSlots> fielderChasePoints{};
    std::array<Transform*, fielderSlots> fieldersBallRefTransform{};
    // Preset n (1 .. 25) is fieldPresets[n - 1]; one point per fielder slot.
    std::array<std::array<Vector3, fielderSlots>, fieldPresetCount> fieldPresets{};
    std::vector<bool> fielderTurnedToBall;
    std::vector<GameObject*> slipFielders;
    std::array<float, 5> slipWarmUpNumbers{};
    bool showShadows = true;

    // ---- [Ball and marks] -------------------------------------------------------------------
    GameObject* ball = nullptr;
    Transform* ballTransform = nullptr;
    Renderer* ballRenderer = nullptr;
    SphereCollider* ballCollider = nullptr;
    TrailRenderer* ballTrail = nullptr;
    Vector3 ballInitialPosition;
    GameObject* impactBall = nullptr;
    int ballLayerMask = 0;
    GameObject* ballTimingOrigin = nullptr;
    GameObject* ballTimingFirstBounce = nullptr;
    GameObject* ballCatchingSpot = nullptr;
    GameObject* ballOriginGO = nullptr;
    GameObject* TempBallStartPoint = nullptr;
    GameObject* bowlingSpotGO = nullptr;
    Renderer* bowlingSpotModel = nullptr;
    GameObject* bowlingSpotFullTossGO = nullptr;
    GameObject* ballSpotAtStump = nullptr;
    GameObject* ballSpotAtCreaseLine = nullptr;
    Transform* ballRayCastReferenceGOTransform = nullptr;
    GameObject* BallHitEffect = nullptr;
    GameObject* groundCenterPoint = nullptr;

    // ---- [Contact and limits] ---------------------------------------------------------------
    GameObject* batCollider = nullptr;
    GameObject* batCollider2 = nullptr;
    GameObject* leftLowerLegObject = nullptr;
    GameObject* rightLowerLegObject = nullptr;
    GameObject* leftUpperLegObject = nullptr;
    GameObject* rightUpperLegObject = nullptr;
    GameObject* boardCollider = nullptr;
    GameObject* stump1Collider = nullptr;
    GameObject* stump2Collider = nullptr;
    GameObject* stump1Spot = nullptr;
    GameObject* stump2Spot = nullptr;
    GameObject* stump1Crease = nullptr;
    GameObject* stump2Crease = nullptr;
    GameObject* batEdgeGO = nullptr;
    GameObject* batsmanRightLegEdge = nullptr;
    GameObject* batsmanLeftLegEdge = nullptr;
    GameObject* batsmanLeftShoeBackEdge = nullptr;
    GameObject* batsmanRightShoeBackEdge = nullptr;
    GameObject* batsmanLeftLegEdgePoint = nullptr;
    GameObject* LHBMaxWideLimit = nullptr;
    GameObject* RHBMinWideLimit = nullptr;
    GameObject* RHBatsmanInitPos = nullptr;
    GameObject* LHBatsmanInitPos = nullptr;
    GameObject* RHBatsmanBackwardLimit = nullptr;
    GameObject* RHBatsmanForwardLimit = nullptr;
    GameObject* LHBatsmanBackwardLimit = nullptr;
    GameObject* LHBatsmanForwardLimit = nullptr;
    GameObject* shotActivationMinLimit = nullptr;
    GameObject* shotActivationMaxLimit = nullptr;
    GameObject* RHBatsmanMaxBowlLimitGO = nullptr;
    GameObject* RHBatsmanMinBowlLimitGO = nullptr;
    GameObject* LHBatsmanMaxBowlLimitGO = nullptr;
    GameObject* LHBatsmanMinBowlLimitGO = nullptr;
    GameObject* userBowlingMinLimit = nullptr;
    GameObject* userBowlingMaxLimit = nullptr;
    GameObject* userBowlingFullTossTrigger = nullptr;
    GameObject* RHBNonStrikerRunningSpot = nullptr;
    GameObject* RHBStrikerRunningSpot = nullptr;
    GameObject* runnerStrikerRunningSpot = nullptr;
    GameObject* runnerNonStrikerRunningSpot = nullptr;
    GameObject* nonStrikerNearCreaseSpot = nullptr;
    GameObject* strikerNearCreaseSpot = nullptr;
    GameObject* strikerReachSpot = nullptr;
    GameObject* nonStrikerReachSpot = nullptr;
    GameObject* umpireLeftSideSpot = nullptr;
    GameObject* umpireRightSideSpot = nullptr;
    GameObject* sideUmpireCameraSpot = nullptr;
    GameObject* umpireCameraPivot = nullptr;
    GameObject* fielderStraightBallStumping = nullptr;
    GameObject* fielderLegSideBallStumping = nullptr;
    GameObject* fielderOffSideBallStumping = nullptr;
    GameObject* hideBowlingInterfaceSpot = nullptr;

    // ---- [Captured positions] (at creation) -------------------------------------------------
    Vector3 RHBatsmanInitialPosition;
    Vector3 LHBatsmanInitialPosition;
    Vector3 runnerInitialPosition;
    Vector3 mainUmpireInitialPosition;
    Vector3 wicketKeeperInitPosRHBFast;
    Vector3 wicketKeeperInitPosLHBFast;
    Vector3 wicketKeeperInitPosRHBSpin;
    Vector3 wicketKeeperInitPosLHBSpin;
    GameObject* keeperStraightStumpingSpot = nullptr;
    GameObject* keeperLegSideStumpingSpot = nullptr;
    GameObject* keeperOffSideStumpingSpot = nullptr;
    GameObject* fielder10FocusObject = nullptr;
    Vector3 edgeRefsHome;
    std::array<Vector3, 4> hotspotHomes{};
    std::array<Vector3, 4> ballPathHomes{};
    Vector3 snickoMeterHome;
    Vector3 irCamHomePosition;
    Vector3 irCamHomeAngles;
    Vector3 sideCamHomePosition;
    Vector3 sideCamHomeAngles;

    // ---- [Cameras and review rig] -----------------------------------------------------------
    Camera* mainCamera = nullptr;
    Camera* previewCamera = nullptr;
    Camera* umpireCamera = nullptr;
    Camera* introCamera = nullptr;
    GameObject* introCameraPivot = nullptr;
    Camera* replayCamera = nullptr;
    GameObject* replayController = nullptr;
    ReplayCameraMovement* replayCameraMovement = nullptr;
    Camera* ultraMotionCamera = nullptr;
    GameObject* UltraEdgeCam = nullptr;
    GameObject* IrCam = nullptr;
    GameObject* SideCam = nullptr;
    GameObject* SnickoMeter = nullptr;
    GameObject* edgeRefs = nullptr;
    std::array<GameObject*, 4> hotspotReference{};
    std::array<GameObject*, 4> ballPath1{};
    GameObject* referencePath = nullptr;
    GameObject* ultraEdgeImpact = nullptr;
    GameObject* waveImg = nullptr;
    GameObject* impactImg = nullptr;
    Image* snickoStatus = nullptr;
    Sprite* snickoEdged = nullptr;
    Sprite* snickoNotEdged = nullptr;
    bool limitReplayCameraHeight = false;
    GameObject* previewPanel = nullptr;  // referenced by the scene, unused

    // ---- [Stadium screen] -------------------------------------------------------------------
    GameObject* digitalScreen = nullptr;
    Renderer* DigitalScreenRenderer = nullptr;
    std::array<std::shared_ptr<Texture>, 4> digitalBoardContent{};  // [0] is the default picture
    Vector3 digitalScreenHomeScale{23.3f, 12.68f, 0.2f};

    // ---- [This ball] (set by BowlNextBall) --------------------------------------------------
    std::string battingController;  // "user" or "computer"
    std::string bowlingController;
    std::string currentBowlerType = "fast";  // "fast", "medium", "spin"
    std::string currentBowlerHand = "left";
    std::string currentBatsmanHand = "right";
    std::string bowlerSide = "right";  // side of the stumps the bowler runs in from
    int spinDirection = 2;
    int runUpVariant = 1;
    int computerBowlerTypeRoll = 0;
    bool computerBatting = false;
    bool fieldRestriction = true;
    std::string lastBowledBall = "lineball";  // "overstep": the next ball is a free hit
    bool lineFreeHit = false;
    bool bundlesPrimed = false;
    bool isnextball = false;  // the match controller has opened the batsman's movement

    // ---- [Ball state] -----------------------------------------------------------------------
    int action = -10;
    std::string ballState;
    std::string wicketKeeperStatus;
    std::string replayOutcome;
    std::string bowlerEndStatus;
    std::string batsmanAnimation;
    std::string shotPlayed;
    bool noBall = false;
    bool freeHit = false;
    bool overStepBall = false;
    bool noBallSignalled = false;
    bool wideBall = false;
    bool ballReleased = false;
    bool edgeCatch = false;
    bool replayMode = false;
    bool pauseTheBall = false;
    bool ballOnboundaryLine = false;
    int currentBallNoOfRuns = 0;
    float ballSpeed = 22.0f;
    float bouncePhase = 270.0f;
    float bouncePhaseRate = 0.0f;
    float bounceHeight = 2.15f;
    int bounceCount = 0;
    float ballAngle = 0.0f;
    float shotAngle = 0.0f;

    // ---- [Parked result] (written by the match controller for an edge review) ---------------
    int validBall = 0;
    int canCountBall = 0;
    int runsScored = 0;
    int extraRun = 0;
    int batsmanID = 0;
    int isWicket = 0;
    int wicketType = 0;
    int bowlerID = 0;
    int catcherID = 0;
    int batsmanOut = 0;
    bool isBoundary = false;

    // ---- [Kits] -----------------------------------------------------------------------------
    Color battingTeamJersey;
    Color bowlingTeamJersey;
    std::vector<std::shared_ptr<Texture>> bowlerHairsSkins;
    JerseyTextureManager* jerseyTextureManager = nullptr;

    // ---- [Pause] ----------------------------------------------------------------------------
    bool gamePaused = false;
    bool CanShowCountDown = false;
    GameObject* ResumePanel = nullptr;
    Text* one = nullptr;
    Text* two = nullptr;
    Text* three = nullptr;
    float pauseSavedTimeScale = 0.0f;
    bool aimInputEnabled = false;
    bool countDownRunning = false;  // the three-two-one is on screen
    bool pauseHeld = false;         // time is frozen by a pause that has not been resumed

    // ---- [Keys] -----------------------------------------------------------------------------
    bool touchDeviceShotInput = false;
    bool upArrowKeyDown = false;
    bool downArrowKeyDown = false;
    bool leftArrowKeyDown = false;
    bool rightArrowKeyDown = false;
    bool powerKeyDown = false;

    // ---- [Reviews] --------------------------------------------------------------------------
    int drsCount = 0;
    bool canAiGoForDRS = false;
    bool bDRSPitchingOutsideLeg = false;
    int drsCalledByBattingTeam = -1;
    int drsCalledByUser = -1;
    bool canShowDRS = false;
    bool impactOffSideWithAttemptedShot = false;
    std::string UmpireInitialDecision;
    bool umpireAnimationPlayed = false;
    bool UltraEdgeCutscenePlaying = false;
    bool UserCanAskReview = false;
    bool AiCanAskReview = false;
    bool ShowNotOutAnim = false;
    bool animStarted = false;
    float StartingFrame = 0.45f;
    float EndingFrame = 0.5f;
    float midFrame = 0.0f;
    float ballTimeSaved = 0.0f;
    float elapsedTime = 0.0f;
    bool changedBallMovement = false;
    bool customBallMovement = false;
    float travelTime = 0.08f;

    // ---- [Working values] shared by several areas -------------------------------------------
    bool runsPossible = false;
    bool runRequested = false;
    float stepStartTime = 0.0f;
    float umpireSignalWait = 0.0f;
    int umpireFacingSign = 0;
    bool fullTossMode = false;
    float pitchDistance = 0.0f;
    bool sideChangeAllowed = false;
    std::string contactKind;
    bool pitchedInLine = false;
    bool loftedShot = false;
    bool lbwAppeal = false;
    GameObject* throwTarget = nullptr;
    bool ballThrown = false;
    bool ballFielded = false;
    std::string fieldingResult;
    float rollDistance = 0.0f;
    int noBallBoundaryRuns = 0;
    std::string strikerEndState;
    std::string bowlerEndState;
    bool batsmanOutOfGround = false;
    bool runOutGiven = false;
    bool runOutDecision = false;
    int runsAtRunOutAppeal = 0;
    bool runningStopped = false;
    bool runOutReportPending = false;
    std::string replayCameraMode;
    std::string keeperStumpSide;
    bool footworkWindowOpen = false;

    // ---- [Per-area working values] ----------------------------------------------------------
    // Tuning defaults.
    float adBoardHeight = 1.5f;
    float speedThresholdDuringBoundary = 0.5f;
    int boundaryFielderIndex = -1;
    float keeperReach = 1.75f;
    float getReadyDelay = 2.2f;
    float runUpDelay = 2.5f;
    Vector3 spinBowlerZoomOutPosition{0.0f, 6.8f, -60.0f};
    Vector3 mediumBowlerZoomOutPosition{0.0f, 6.8f, -60.0f};
    Vector3 fastBowlerZoomOutPosition{0.0f, 6.8f, -68.0f};
    Vector3 mainCameraZoomInPosition{0.0f, 6.8f, -45.0f};
    Vector3 mainCameraInitRotation{7.5f, 0.0f, 0.0f};
    float markerBaseSpinRate = 360.0f;
    float markerSpinRate = 360.0f;
    float markerFrozenScale = 0.5f;
    float markerFreezeDuration = 0.5f;
    std::string markerAnimState = "idle";
    float footworkStep = 0.3f;
    int runDirection = 1;
    std::array<std::array<float, 10>, 10> turnBackTimes{};
    std::array<std::array<float, 10>, 10> runStartTimes{};
    float fielder10RunSpeed = 7.0f;
    float timingSpeedFactor = 1.0f;
    float timingCarryFactor = 1.0f;
    float degToRad = 0.017453292f;
    float radToDeg = 57.295776f;
    float creaseLineZ = 8.73f;
    bool umpireTurnPending = true;
    int edgeOutChance = 50;
    int edgeRealChance = 50;
    float topDownViewDuration = 0.8f;
    float batsmanSlowZ = 10.5f;
    float boundaryRadius = 90.0f;
    float adBoardRadius = 100.0f;
    int boundaryRuns = 6;
    float ballGroundHeight = 0.06f;
    float frameTime = 0.04f;
    int framesPerSecond = 25;
    bool trackingVerdictFlag = true;
    int recordedPickUpIndex = -1;
    bool edgeCutsceneArmed = true;
    bool impactPlaced = true;
    float edgeWaveStep = 0.025f;
    float edgeWaveOffset = 0.1f;
    float edgeWaveOffsetLarge = 0.13f;
    std::string boundaryState;

    // Per-ball records cleared by BowlNextBall.
    bool computerAimsGap = false;
    float contactZ = 0.0f;
    bool recordedStumpHit = false;
    bool recordedUmpiresCall = false;
    std::string recordedCollectKind;
    std::string runOutCollector;
    std::string recordedStumpsClip;
    int batsmanTurnedForStumping = 0;
    bool recordedLofted = false;
    bool recordedStumped = false;
    bool wideSignalledBeforeStumping = false;
    bool runOutCloseCall = false;
    bool runOutVeryClose = false;
    float turnAngle = 0.0f;

    // Cleared or set by the per-ball reset.
    float recordedSpinRateRight = 0.0f;
    float recordedSpinRateForward = 0.0f;
    float ballSpinRateRight = 0.0f;
    float ballSpinRateForward = 0.0f;
    bool fielder10Active = false;
    bool overStepApplied = false;
    bool strideReached = false;
    bool batContactMade = false;
    float throwTimer = 0.0f;
    bool canShowFCLPowers = false;
    bool decelerationChosen = false;
    std::string boundaryFielderClip;
    float reboundHeight = 0.0f;
    bool runCancelled = false;
    bool replayTurnDone = false;
    bool perfectTiming = false;
    bool edgeToKeeper = false;
    int sixDistanceShown = 0;
    bool timingMeterLive = false;
    bool computerRunLooked = false;
    bool hotspotPlaced = false;
    float driftPhase = 0.0f;
    float driftPhaseRate = 0.0f;
    float swingAmount = 0.0f;
    bool struckHeading20To90 = false;
    bool slipShot = false;
    float catchSpotMargin = 0.0f;
    bool heavyDamping = false;
    bool lbwOut = false;
    bool wideTested = false;
    float collectDistance = 0.0f;
    bool ballOverAdBoards = false;
    float throwDistance = 0.0f;
    bool celebrationStarted = false;
    bool padBallSwapDone = false;
    bool keeperTakeChosen = false;
    float overStepDistance = 0.0f;
    bool recordedEdgeCatch = false;
    float batsmanStartX = 0.0f;
    bool squareLegKeyShot = false;
    bool squareOffKeyShot = false;
    bool bowlingPanelHidden = false;
    bool markerFrozen = false;
    bool shotWindowOpen = false;
    bool shotChosen = false;
    bool footworkClipPlaying = false;
    bool shotStarted = false;
    bool keeperLineComputed = false;
    bool fielder10HasBall = false;
    bool runStarted = false;
    bool mainCameraOnTopDownView = false;
    bool stumpingGiven = false;
    bool followCameraTaken = false;
    bool batsmanClipRestored = false;
    float zoomToBowlerTime = 0.0f;
    bool keeperReadyToCollect = false;
    float ballDeceleration = 0.0f;

    // ---- [Operations by area] ---------------------------------------------------------------
    // Lifecycle (Creation.cpp).
    void Awake() override;
    void Start() override;
    void Update() override;
    const MethodTable* Methods() const override;

    // Every scene reference the engine needs that the scene left out (names of fields and of
    // objects looked up by name). Creation logs them all in one error and leaves the engine
    // idle, so a broken scene fails at once rather than mid-ball.
    std::vector<std::string> MissingSceneReferences() const;
    bool sceneReady = false;
    // The first object named `name` below `root` (depth first), or null.
    static Transform* FindDescendant(Transform* root, std::string_view name);

    // Accessors (Creation.cpp).
    void BallAngle(float angle) { shotAngle = angle; }
    bool GetOverStepBall() const { return overStepBall; }
    void InitRun(bool requested) { runRequested = requested; }
    const std::string& GetWicketKeeperStatus() const { return wicketKeeperStatus; }
    bool IsWide() const { return wideBall; }

    // The ball cycle (BallCycle.cpp).
    void BowlNextBall(const std::string& whoBats, const std::string& whoBowls);
    void NewOver();
    void NewInnings();
    void StepBallLive();
    void StepBallPlayed();
    float GetBatsmanTimingZone() const;
    void ChooseComputerBowlingLine();
    void SetDefaultDigitalDisplayContent();
    void ApplyBowlerSideAndShotKeys();
    void ChooseBowlerKind();
    void KeepFullTossMarkerOnPitch();
    void ApplyZoomPauseRule();
    // The steps the dispatcher runs each frame in a ball state (none for an unknown state).
    static const std::vector<void (GameEngine::*)()>& StepsForAction(int state);
    // The zoom to the bowler that every reset leads into (BowlerZoom.cpp).
    void ZoomCameraToBowler();
    void ZoomCameraToBowlerOnComplete();

    // Per-ball reset and show/hide switches (Reset.cpp).
    void ResetGamePlay();
    void ShowBall(bool show);
    void ShowBowler(bool show);
    void EnableFielders(bool enable);
    void ShowAllPlayers();
    void EnableAllSkinRenderers(bool enable);
    void InitializeMatchIntro();
    void InitBatsmanExit();
    void IntroCompleted();
    void ShowPreviewCamera(bool show);
    void SetContactCollidersActive(bool active);
    void SetFieldersVisible(bool visible);
    void SetEdgeCamerasActive(bool active);
    void PlaceCameraForBowlerType();
    void PlayFielderWarmUps();
    void StartFielderIdleRoutine();

    // Field placement (FieldPlacement.cpp).
    void SetUpFielders();
    void ResetFielders();
    void SelectSlipFielders();
    void UpdateFieldPreview();
    void CreepFieldersIn();
    // The field number the current side's choice places (0: leave the fielders where they are).
    int PlacedFieldNumber() const;
    // The field preview's keys and points, in the order they are sent.
    std::vector<std::pair<std::string, Vector3>> FieldPreviewPoints() const;
    // Heading from a towards b on the ground, in [0, 360).
    float AngleBetweenObjects(const GameObject* a, const GameObject* b) const;

    // Pause and small switches (Pause.cpp).
    void GameIsPaused(bool pause);
    void EnablePauseCountDown();
    void ResumeCountdownTwo();
    void ResumeCountdownOne();
    void ResumeAfterPause();
    void ResetResumeCountdown();
    void StopResumeCountDown();
    void SetComputerFieldNumber(int n);
    void ResetNoBallVairables();
    void ComputerCanNowBowlNoBall();
    void BlockBowlerSideChange();

    // Bowler placement and side change (BowlerPlacement.cpp).
    void PlaceBowlerForSide();
    Routine BowlerSideChange(const std::string& from);
    void ActivateBowlerSideChangeViaUI();
    void RestartBowlerSide(const std::string& side);

    // Steps of the delivery, the shot, fielding, running, replays and reviews (BallInPlay.cpp
    // until each has its own file).
    void StartBowling();
    void PlayBatsmanGetReady();
    void PlayBowlerRunUp();
    void AnimateBowlingMarker();
    void HandleUserBowlingAim();
    void TimeDeliveryStride();
    void ReleaseTheBall();
    void ZoomCameraToPitch();
    void FreezeTheBowlingSpot();
    void SelectShot();
    void ShotSelected(bool lofted, int direction);
    void MoveLeftSide(bool held);
    void MoveRightSide(bool held);
    void touchCancelRun();
    void CollectInnerRingFielders();
    void ResolveCatchOrStumping();
    void BowlingBallMovement();
    void FindBatsmanCanMakeShot();
    void PlayShot();
    void RunBetweenWickets();
    void ActivateBowler();
    void UpdateMainCameraAfterShot();
    void ScanForBoundaryOrSix();
    void UpdateWicketKeeper();
    void MoveStruckBall();
    void UpdateFielders();
    void LookForRunByComputerBatsman();
    void MoveThrownBall();
    void RotateUltraMotionCameraBatsmanCelebration();
    void UpdateReplayCamera();
    void StepEdgeCutscene();
    void ShowFielder10(bool show, bool withBall);
    void ApplyTeamJerseys();
    void GenerateJerseyTextures();
    void UpdateTeamUniform();
    void UpdateBowlerHair();
    void UpdateBowlingSideJersey();
    void ShowReplay();
    void HideReplay();
    void SkipReplay();
    void SkipStumpingReplay();
    void SkipThirdUmpireRunoutReplay();
    Routine UpdateBoundaryBall();
    void showUmpireAfterDrs();
    void ProcessOnImpact();
    void SetDRSTrailRenderer();
    void BatsmanCelebration(const std::string& kind);
    void DestroyCelebrationBatsman();
    void PlayMilestoneCelebration();

private:
    void PlaceFielder10(float x, float z, bool lookAtCrease);
    void SetMirror(Renderer* renderer, int materialIndex, float mirror);
    static std::string PresetMarkName(int preset, int slot);
};
