// The practice engine component: creation (the scene checked and taken in), the scene start,
// the per-frame dispatch on `action`, and the public operations, each answered by its area.
#include "tutorial/TutorialManager.h"

#include <cmath>

#include "engine/DeliveryGeometry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"
#include "state/ShotTimingTable.h"
#include "tutorial/PracticeBall.h"
#include "tutorial/PracticeDelivery.h"
#include "tutorial/PracticeLine.h"
#include "tutorial/PracticeShot.h"

// Every public call lands here and is passed to one of four area objects, which share the engine's
// scene, `action` and flags through the reference they are built with. Awake checks the scene and
// sets sceneReady, Start puts the objects in their opening state, and Update then picks the area
// work by `action`. The calls that test sceneReady do nothing on an incomplete scene.
struct TutorialManager::Areas {
    explicit Areas(TutorialManager& e) : delivery(e), line(e), ball(e), shot(e) {}
    PracticeDelivery delivery;
    PracticeLine line;
    PracticeBall ball;
    PracticeShot shot;
};

// `areas` is the engine's first member, so the area constructors run before `action`, `scene` and
// the set-up strings exist. They may keep the engine reference but must not read through it yet.
// The four reference members are then bound to objects that live as long as `areas`.
TutorialManager::TutorialManager()
    : areas(std::make_unique<Areas>(*this)),
      delivery(areas->delivery),
      line(areas->line),
      ball(areas->ball),
      shot(areas->shot) {}

// Defined here because the unique_ptr needs the complete Areas type to delete it, and the header
// only declares that type.
TutorialManager::~TutorialManager() = default;

const MethodTable* TutorialManager::Methods() const {
    // Built on the first call and shared afterwards. The names are plain text, so renaming a
    // method does not update its entry.
    static const MethodTable table = MethodTable::Of<TutorialManager>({
        {"ZoomCameraToBowlerOnComplete", &TutorialManager::ZoomCameraToBowlerOnComplete},
        {"ZoomCameraToPitch", &TutorialManager::ZoomCameraToPitch},
        {"ReleaseTheBall", &TutorialManager::ReleaseTheBall},
        {"FreezeTheBowlingSpot", &TutorialManager::FreezeTheBowlingSpot},
    });
    return &table;
}

// ---- Creation and scene start -------------------------------------------------------------------

void TutorialManager::Awake() {
    Singleton<TutorialManager>::Awake();
    // Set before the scene check, so the screen stays awake even when practice ends up idle.
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    // A broken scene is named once and practice stays idle, rather than failing every frame.
    std::vector<std::string> missing = scene.Missing();
    if (!missing.empty()) {
        // Joins the names in the order Missing() found them, with a comma only between entries:
        // two gaps read "lacks 2 object(s) practice needs: batsman, ball".
        std::string list;
        for (const auto& m : missing)
            list += (list.empty() ? "" : ", ") + m;
        Debug::LogError("TutorialManager: the scene lacks " + std::to_string(missing.size()) +
                        " object(s) practice needs: " + list + "; practice stays idle");
        // Disabling the component does not stop other objects from calling its public methods;
        // this flag is what turns those calls away.
        sceneReady = false;
        SetEnabled(false);
        return;
    }
    // TakeFromScene uses the references without testing them, so it must stay behind the check
    // above.
    scene.TakeFromScene();
    CheckBowlerSetUp();
    ShotTimingTable::FillShotTimingTable();
    sceneReady = true;
}

// Type and arm are repaired separately: an unknown type with arm "left" becomes fast but stays
// left-arm. The match is exact, so "Fast" counts as unknown.
void TutorialManager::CheckBowlerSetUp() {
    // This is a reference to the field, so the warning has to be built before the assignment below
    // replaces the text it reports.
    const std::string& type = currentBowlerType;
    if (type != "fast" && type != "medium" && type != "spin") {
        Debug::LogWarning("TutorialManager: bowler type \"" + type +
                          "\" is unknown; bowled as fast.");
        currentBowlerType = "fast";
    }
    if (currentBowlerHand != "left" && currentBowlerHand != "right") {
        Debug::LogWarning("TutorialManager: bowling arm \"" + currentBowlerHand +
                          "\" is unknown; bowled right-arm.");
        currentBowlerHand = "right";
    }
}

void TutorialManager::Start() {
    if (!sceneReady) return;
    Physics::IgnoreLayerCollision(11, 8);
    scene.bowlingSpotModel->SetEnabled(false);
    SetContactColliders(false);
    delivery.ResetDelivery();
}

// ---- The frame ----------------------------------------------------------------------------------

void TutorialManager::Update() {
    if (!sceneReady || !GameState::gameRunning) return;
    if (line.fullTossMode) line.KeepFullTossPointOnPitch();
    // Runs in every state and before the dispatch, so the switch already sees whatever this step
    // changed.
    shot.ShotStep();
    // One case runs per frame. A case that changes `action` hands over to the next state on the
    // following frame.
    switch (action) {
        case PracticeAction::bowlingStarted:
            delivery.GetReady();
            break;
        case PracticeAction::batsmanReady:
            delivery.RunUp();
            break;
        case PracticeAction::runUp:
            line.AnimateMarker();
            break;
        case PracticeAction::ballLive:
            // The ball moves first, so both shot steps below work with this frame's position and
            // not the last one's.
            ball.BowlingBallMovement();
            shot.FindBatsmanCanMakeShot();
            shot.StartShot();
            break;
        case PracticeAction::cameraToBowler:
            delivery.MoveCameraToBowler();
            break;
        default:
            break;
    }
}

// ---- Set-up and delivery ------------------------------------------------------------------------

void TutorialManager::StartBowling() {
    if (sceneReady) delivery.StartBowling();
}

void TutorialManager::BlockBowlerSideChange() {
    // Needs no ready scene, because it only clears a flag in an area that exists as soon as the
    // engine does.
    delivery.state.sideChangeAllowed = false;
}

void TutorialManager::ZoomCameraToBowlerOnComplete() {
    if (sceneReady) delivery.ZoomCameraToBowlerOnComplete();
}

void TutorialManager::ZoomCameraToPitch() {
    if (sceneReady) delivery.ZoomCameraToPitch();
}

void TutorialManager::ReleaseTheBall() {
    if (sceneReady) delivery.ReleaseTheBall();
}

void TutorialManager::FreezeTheBowlingSpot() {
    if (sceneReady) delivery.FreezeTheBowlingSpot();
}

void TutorialManager::ShowBall(bool show) {
    if (!sceneReady) return;
    // Renderer and collider switch together, so a hidden ball cannot touch anything.
    scene.ballRenderer->SetEnabled(show);
    scene.ballCollider->SetEnabled(show);
}

void TutorialManager::SetContactColliders(bool on) {
    if (!sceneReady) return;
    // Missing() requires each of these references before sceneReady can be set, which is why the
    // loop does not test them.
    for (GameObject* o :
         {scene.batCollider.get(), scene.batCollider2.get(), scene.leftLowerLegObject.get(),
          scene.rightLowerLegObject.get(), scene.leftUpperLegObject.get(),
          scene.rightUpperLegObject.get(), scene.stump1Collider.get()})
        o->SetActive(on);
    scene.stump2Collider->SetActive(false);
}

float TutorialManager::AngleBetweenTwoVector3(Vector3 a, Vector3 b) {
    // Height is ignored. From the origin, a point along +x gives 0 and one along +z gives 90:
    // atan2(0, -1) is 180 degrees, and 270 - 180 = 90. Two equal points give 270.
    float heading = 270.0f - std::atan2(a.x - b.x, a.z - b.z) * DeliveryGeometry::radToDeg;
    // The heading lies between 90 and 450 here, so the remainder brings 450 back to 90 and keeps
    // 360 itself out of the result.
    return std::fmod(heading + 360.0f, 360.0f);
}

// ---- Line and length ----------------------------------------------------------------------------

void TutorialManager::AIBowlToStump() {
    if (sceneReady) line.AIBowlToStump();
}

Vector3 TutorialManager::BallTempPos(Vector3 point) const {
    return line.BallTempPos(point);
}

// ---- Ball, shot and timing ----------------------------------------------------------------------

void TutorialManager::ShotSelected(bool lofted, int direction) {
    shot.ShotSelected(lofted, direction);
}

void TutorialManager::MoveLeftSide(bool held) {
    shot.MoveLeftSide(held);
}

void TutorialManager::MoveRightSide(bool held) {
    shot.MoveRightSide(held);
}

void TutorialManager::GetUserBattingKeyboardInput() {
    shot.GetUserBattingKeyboardInput();
}

void TutorialManager::FindBatsmanCanMakeShot() {
    if (sceneReady) shot.FindBatsmanCanMakeShot();
}

void TutorialManager::BowlingBallMovement() {
    if (sceneReady) ball.BowlingBallMovement();
}

void TutorialManager::BallMovement() {
    if (sceneReady) ball.BallMovement();
}
