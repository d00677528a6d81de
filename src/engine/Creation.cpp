// Engine creation: wires the actors, fielders, ball and review rig of the "Game" scene, captures
// their home positions and fills the shot timing table; scene start prepares the first frame.
// A scene that lacks something the engine needs is reported here, once, with every gap named.
#include "engine/GameEngine.h"

#include <string>
#include <utility>

#include "match/CricketCameraController.h"
#include "match/ReplayCameraMovement.h"
#include "match/Scoreboard.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "state/GameState.h"
#include "state/ShotTimingTable.h"

namespace {
// Keeper stands and stumping spots are found by name.
constexpr const char* keeperStandNames[] = {
    "WicketKeeperInitPos4RHBFast", "WicketKeeperInitPos4LHBFast", "WicketKeeperInitPos4RHBSpin",
    "WicketKeeperInitPos4LHBSpin"};
// Awake reads both name arrays by index, so their order is part of the contract: reordering them
// would still find every object but assign the wrong one.
constexpr const char* stumpingSpotNames[] = {"WicketKeeperStraightBallStumpingPos",
                                             "WicketKeeperLegSideBallStumpingPos",
                                             "WicketKeeperOffSideBallStumpingPos"};
}  // namespace

GameEngine::GameEngine() {
    turnBackTimes = {};
    runStartTimes = {};
    slipWarmUpNumbers = {};
    action = -10;
}

const MethodTable* GameEngine::Methods() const {
    // The table is a static local: it is built on the first call, shared by all later ones, and
    // the returned pointer stays valid after the call. A method that is to be reached by name
    // through this table needs a row here.
    static const MethodTable table = MethodTable::Of<GameEngine>({
        {"ZoomCameraToBowlerOnComplete", &GameEngine::ZoomCameraToBowlerOnComplete},
        {"ResumeCountdownTwo", &GameEngine::ResumeCountdownTwo},
        {"ResumeCountdownOne", &GameEngine::ResumeCountdownOne},
        {"ResumeAfterPause", &GameEngine::ResumeAfterPause},
        {"ResetResumeCountdown", &GameEngine::ResetResumeCountdown},
        {"ActivateBowlerSideChangeViaUI", &GameEngine::ActivateBowlerSideChangeViaUI},
        {"ReleaseTheBall", &GameEngine::ReleaseTheBall},
        {"ZoomCameraToPitch", &GameEngine::ZoomCameraToPitch},
        {"FreezeTheBowlingSpot", &GameEngine::FreezeTheBowlingSpot},
        {"ResetGamePlay", &GameEngine::ResetGamePlay},
        {"ShowAllPlayers", &GameEngine::ShowAllPlayers},
        {"IntroCompleted", &GameEngine::IntroCompleted},
    });
    return &table;
}

// Awake dereferences what is checked here without testing it again, so a reference newly used
// there needs its check here as well. The result keeps the order of the checks and is empty when
// the scene is complete.
std::vector<std::string> GameEngine::MissingSceneReferences() const {
    std::vector<std::string> missing;
    // Taking `const void*` lets one lambda test objects, components and transforms alike. It only
    // records the gap and carries on, so code that goes on to use a reference has to test it for
    // itself.
    auto need = [&](const void* ref, std::string name) {
        if (!ref) missing.push_back(std::move(name));
    };
    need(batsman, "batsman");
    need(runner, "runner");
    need(bowler, "bowler");
    need(wicketKeeper, "wicketKeeper");
    need(mainUmpire, "mainUmpire");
    need(sideUmpire, "sideUmpire");
    need(stump1, "stump1");
    need(stump2, "stump2");
    need(fielder10, "fielder10");
    need(fielder10FastInit, "fielder10FastInit");
    need(fielder10SpinInit, "fielder10SpinInit");
    need(fieldersParent, "fieldersParent");
    need(batsmanSkinRenderer, "batsmanSkinRenderer");
    need(runnerSkinRenderer, "runnerSkinRenderer");
    need(bowlerSkinRenderer, "bowlerSkinRenderer");
    need(wicketKeeperSkinRenderer, "wicketKeeperSkinRenderer");
    need(mainUmpireSkinRenderer, "mainUmpireSkinRenderer");
    need(sideUmpireSkinRenderer, "sideUmpireSkinRenderer");
    need(fielder10SkinRenderer, "fielder10SkinRenderer");
    need(bowlerBall, "bowlerBall");
    need(wicketKeeperBall, "wicketKeeperBall");
    need(Fielder10BallSkinRendererComponent, "Fielder10BallSkinRendererComponent");
    need(batsmanAnimationComponent, "batsmanAnimationComponent");
    need(stump1Animation, "stump1Animation");
    need(stump2Animation, "stump2Animation");
    // Components the engine takes from the actors at creation.
    auto needAnimation = [&](GameObject* actor, const char* name) {
        // A null actor is passed over because `need` has already listed it, which keeps one gap
        // from being reported twice. The batsman is absent from the calls below since his
        // animation is a reference of its own, checked above.
        if (actor && !actor->GetComponent<Animation>())
            missing.push_back(std::string("Animation on ") + name);
    };
    needAnimation(runner, "runner");
    needAnimation(bowler, "bowler");
    needAnimation(wicketKeeper, "wicketKeeper");
    needAnimation(mainUmpire, "mainUmpire");
    needAnimation(sideUmpire, "sideUmpire");
    needAnimation(fielder10, "fielder10");

    need(ball, "ball");
    // The components can only be looked up on a ball that exists; without it the single entry
    // "ball" stands for all of them.
    if (ball) {
        need(ball->GetComponent<Renderer>(), "Renderer on ball");
        need(ball->GetComponent<SphereCollider>(), "SphereCollider on ball");
        need(ball->GetComponent<TrailRenderer>(), "TrailRenderer on ball");
    }
    need(ballOriginGO, "ballOriginGO");
    need(bowlingSpotGO, "bowlingSpotGO");
    need(bowlingSpotModel, "bowlingSpotModel");
    need(bowlingSpotFullTossGO, "bowlingSpotFullTossGO");
    need(ballSpotAtCreaseLine, "ballSpotAtCreaseLine");
    need(ballSpotAtStump, "ballSpotAtStump");
    need(groundCenterPoint, "groundCenterPoint");
    need(batCollider, "batCollider");
    need(batCollider2, "batCollider2");
    need(leftLowerLegObject, "leftLowerLegObject");
    need(rightLowerLegObject, "rightLowerLegObject");
    need(leftUpperLegObject, "leftUpperLegObject");
    need(rightUpperLegObject, "rightUpperLegObject");
    need(boardCollider, "boardCollider");
    need(stump1Collider, "stump1Collider");
    need(stump2Collider, "stump2Collider");
    need(stump1Crease, "stump1Crease");
    need(stump2Crease, "stump2Crease");
    need(RHBatsmanInitPos, "RHBatsmanInitPos");
    need(LHBatsmanInitPos, "LHBatsmanInitPos");
    need(umpireLeftSideSpot, "umpireLeftSideSpot");
    need(umpireRightSideSpot, "umpireRightSideSpot");

    need(mainCamera, "mainCamera");
    need(previewCamera, "previewCamera");
    need(umpireCamera, "umpireCamera");
    need(introCamera, "introCamera");
    need(introCameraPivot, "introCameraPivot");
    need(replayCamera, "replayCamera");
    if (replayCamera)
        need(replayCamera->GetComponent<ReplayCameraMovement>(),
             "ReplayCameraMovement on replayCamera");
    need(UltraEdgeCam, "UltraEdgeCam");
    need(IrCam, "IrCam");
    need(SideCam, "SideCam");
    need(SnickoMeter, "SnickoMeter");
    need(edgeRefs, "edgeRefs");
    // The count of four has to match the loop in Awake that stores the home positions of these
    // same two arrays.
    for (int i = 0; i < 4; ++i) {
        need(hotspotReference[i], "hotspotReference[" + std::to_string(i) + "]");
        need(ballPath1[i], "ballPath1[" + std::to_string(i) + "]");
    }
    need(digitalScreen, "digitalScreen");
    need(DigitalScreenRenderer, "DigitalScreenRenderer");
    need(ResumePanel, "ResumePanel");
    need(one, "one");
    need(two, "two");
    need(three, "three");

    for (const char* n : keeperStandNames)
        need(GameObject::Find(n), n);
    for (const char* n : stumpingSpotNames)
        need(GameObject::Find(n), n);
    // Each slot is checked from two sides: the "Fielder0" style transform under `fieldersParent`,
    // and the entry in `fielders`. The two are looked up separately, so one may be present while
    // the other is missing.
    for (int s = 0; s < fielderSlots; ++s) {
        std::string slot = "Fielder" + std::to_string(s);
        Transform* f = fieldersParent ? fieldersParent->Find(slot) : nullptr;
        // With no parent, `f` is null for every slot; the test on the parent keeps that one gap
        // from being repeated once per slot.
        if (fieldersParent && !f) missing.push_back(slot + " under fieldersParent");
        if (f && !f->Find("Fielder"))
            missing.push_back("Fielder under " + slot);
        else if (f && !f->Find("Fielder")->gameObject->GetComponent<Renderer>())
            missing.push_back("Renderer on " + slot + "/Fielder");
        // These two may sit at any depth below the slot, hence the recursive search.
        if (f && !FindDescendant(f, "ballRef")) missing.push_back("ballRef under " + slot);
        if (f && !FindDescendant(f, "fielderball")) missing.push_back("fielderball under " + slot);
        if (!fielders[s])
            missing.push_back("fielders[" + std::to_string(s) + "]");
        else if (!fielders[s]->GetComponent<Animation>())
            missing.push_back("Animation on fielders[" + std::to_string(s) + "]");
        std::string chase = "FielderChasePoint" + std::to_string(s);
        need(GameObject::Find(chase), chase);
        // Presets count from 1 while slots count from 0; PresetMarkName adds the one to the slot.
        // The chase point above uses the slot number unchanged.
        for (int n = 1; n <= fieldPresetCount; ++n) {
            std::string mark = PresetMarkName(n, s);
            need(GameObject::Find(mark), mark);
        }
    }
    return missing;
}

void GameEngine::Awake() {
    Singleton<GameEngine>::Awake();
    Screen::sleepTimeout = SleepTimeout::NeverSleep;

    // This has to come before everything below, which follows the references without null checks.
    std::vector<std::string> missing = MissingSceneReferences();
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing)
            list += (list.empty() ? "" : ", ") + m;
        Debug::LogError("GameEngine: the scene lacks " + std::to_string(missing.size()) +
                        " object(s) the match needs: " + list);
        // Start tests this flag and returns at once, so an incomplete scene is left alone even if
        // Start is called. Disabling the component goes with it.
        sceneReady = false;
        SetEnabled(false);
        return;
    }

    ballTransform = ball->transform;
    ballRenderer = ball->GetComponent<Renderer>();
    ballCollider = ball->GetComponent<SphereCollider>();
    ballTrail = ball->GetComponent<TrailRenderer>();
    // The homes in this method are read before play has moved anything. Taken later, they would
    // record wherever the actor or ball happened to be.
    ballInitialPosition = ballTransform->position();

    batsmanTransform = batsman->transform;
    runnerTransform = runner->transform;
    keeperTransform = wicketKeeper->transform;
    mainUmpireTransform = mainUmpire->transform;
    runnerAnimation = runner->GetComponent<Animation>();
    bowlerAnimation = bowler->GetComponent<Animation>();
    keeperAnimation = wicketKeeper->GetComponent<Animation>();
    mainUmpireAnimation = mainUmpire->GetComponent<Animation>();
    sideUmpireAnimation = sideUmpire->GetComponent<Animation>();

    RHBatsmanInitialPosition = RHBatsmanInitPos->transform->position();
    LHBatsmanInitialPosition = LHBatsmanInitPos->transform->position();
    runnerInitialPosition = runnerTransform->position();
    mainUmpireInitialPosition = mainUmpireTransform->position();

    fielder10Transform = fielder10->transform;
    fielder10Animation = fielder10->GetComponent<Animation>();
    for (int s = 0; s < fielderSlots; ++s)
        fieldersAnimation[s] = fielders[s]->GetComponent<Animation>();

    SetUpFielders();
    ShotTimingTable::FillShotTimingTable();
    replayCameraMovement = replayCamera->GetComponent<ReplayCameraMovement>();

    // The position is copied out here, whereas for the stumping spots further down the object
    // itself is kept. A stand moved after this point has no effect on the stored value.
    wicketKeeperInitPosRHBFast = GameObject::Find(keeperStandNames[0])->transform->position();
    wicketKeeperInitPosLHBFast = GameObject::Find(keeperStandNames[1])->transform->position();
    wicketKeeperInitPosRHBSpin = GameObject::Find(keeperStandNames[2])->transform->position();
    wicketKeeperInitPosLHBSpin = GameObject::Find(keeperStandNames[3])->transform->position();
    keeperStraightStumpingSpot = GameObject::Find(stumpingSpotNames[0]);
    keeperLegSideStumpingSpot = GameObject::Find(stumpingSpotNames[1]);
    keeperOffSideStumpingSpot = GameObject::Find(stumpingSpotNames[2]);

    // Made in code rather than looked up, so it has no entry among the scene checks.
    fielder10FocusObject = GameObject::Create("Fielder10FocusGObjToCollectTheBall");
    fielder10FocusObject->transform->SetPosition(Vector3::zero());

    // These homes are in the parent's space, while those of IrCam and SideCam below are world
    // positions and angles. Whatever puts them back must write to the same space, or the object
    // lands elsewhere as soon as its parent is not at the origin.
    edgeRefsHome = edgeRefs->transform->localPosition;
    for (int i = 0; i < 4; ++i) {
        hotspotHomes[i] = hotspotReference[i]->transform->localPosition;
        ballPathHomes[i] = ballPath1[i]->transform->localPosition;
    }
    snickoMeterHome = SnickoMeter->transform->localPosition;
    irCamHomePosition = IrCam->transform->position();
    irCamHomeAngles = IrCam->transform->eulerAngles();
    sideCamHomePosition = SideCam->transform->position();
    sideCamHomeAngles = SideCam->transform->eulerAngles();
    // Set last, so it is true only after every reference and home above has been captured.
    sceneReady = true;
}

void GameEngine::Start() {
    // In an incomplete scene the cameras and the spot model used below may be null.
    if (!sceneReady) return;
    ballDeceleration = 0.0f;
    ballFielded = false;
    edgeCatch = false;
    replayTurnDone = false;
    decelerationChosen = false;

    Physics::IgnoreLayerCollision(11, 8);

    // The camera controller, like the scoreboard below, is optional: it is tested where it is used
    // and is not among the objects reported as missing.
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    ShowPreviewCamera(false);
    umpireCamera->SetEnabled(false);
    bowlingSpotModel->SetEnabled(false);

    // A resumed match whose next ball is a free hit carries the free hit on.
    if (GameState::FreeHit && GameState::matchFormat == "oneday" && GameState::resumeSavedMatch) {
        // The free hit is restored by making the previous ball look like an overstep, along with
        // the line's own flag.
        lastBowledBall = "overstep";
        lineFreeHit = true;
        // Cleared once the engine's own fields hold it, so the saved flag is used up and a later
        // Start does not grant the free hit again.
        GameState::FreeHit = false;
        if (auto* strip = Scoreboard::Instance()) strip->ShowFreeHit(true);
    }

    ShowFielder10(false, false);
    SetContactCollidersActive(false);
}

std::string GameEngine::PresetMarkName(int preset, int slot) {
    // Preset 2 and slot 0 give "FieldRestriction2_Fielder1". The scene objects must carry exactly
    // this text, as the marks are looked up by it.
    return "FieldRestriction" + std::to_string(preset) + "_Fielder" + std::to_string(slot + 1);
}

// Searches depth first and returns the first match. The root's own name is not tested, and a null
// root is not allowed, so callers check it beforehand.
Transform* GameEngine::FindDescendant(Transform* root, std::string_view name) {
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* c = root->GetChild(i);
        if (c->gameObject->name == name) return c;
        // The whole subtree of one child is searched before its next sibling, so with duplicate
        // names a deep match under an earlier child wins over a direct child further on.
        if (Transform* deeper = FindDescendant(c, name)) return deeper;
    }
    return nullptr;
}
