// The bowling marker: where it is placed at the run-up start (the computer's line and length
// with its per-over counters, or a random start inside the user's limits), the user's aim by
// arrows, mouse drag or touch, its spin, and the freeze by the run-up's event or "S".
#include <cmath>
#include <string>

#include "engine/BallCycle.h"
#include "engine/BowlerZoom.h"
#include "engine/ComputerLine.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "match/GameCore.h"
#include "match/ReplayCameraMovement.h"
#include "platform/animation/Animation.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

namespace {

// A drag of 50 pixels moves the marker 1 unit either way with the mouse; the same drag by touch
// moves it 1 unit in x but 3 in z.
constexpr float mouseAimRate = 0.02f;  // marker units per pixel
constexpr float touchAimRateX = 0.02f;
constexpr float touchAimRateZ = 0.06f;
constexpr float arrowRateX = 2.0f;  // marker units per second
constexpr float arrowRateZ = 5.0f;
}  // namespace

// ---- placing the marker -------------------------------------------------------------------------

void DeliveryMarker::ChooseBowlingSpot() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    ShowBowlingMarker();
    Transform* marker = s.bowlingSpotGO->transform;
    // Each choice starts from the marker's own height, so a nudge lasts one ball only.
    if (!markerBaseHeight) markerBaseHeight = marker->position().y;
    marker->SetPositionY(*markerBaseHeight);

    // The start is random across the width. Along the length it stays at least 2.75 units short of
    // the far limit, which is min.z because the z limits run backwards.
    if (GameState::UserBowls()) {
        Vector3 min = s.userBowlingMinLimit->transform->position();
        Vector3 max = s.userBowlingMaxLimit->transform->position();
        marker->SetPositionX(Random::Range(min.x, max.x));
        marker->SetPositionZ(Random::Range(max.z, min.z - 2.75f));
        return;
    }
    // With any other hand value the length step is skipped and the marker keeps its z, but the
    // line is still chosen.
    const std::string& hand = e.cycle.currentBatsmanHand;
    if (hand == "right" || hand == "left") {
        ChooseComputerLength();
        if (marker->position().z > computerFullTossZ) ComputeDeliveryPath();
    }
    ChooseComputerLine();
}

// The last roll is passed in and the new one is kept for the next ball. A hand other than right
// would take the left-hander's limits, which is why ChooseBowlingSpot checks the hand first.
void DeliveryMarker::ChooseComputerLength() {
    EngineScene& s = engine.scene;
    Transform* marker = s.bowlingSpotGO->transform;
    const std::string& hand = engine.cycle.currentBatsmanHand;
    computerLengthRoll = ComputerLine::RollLength(computerLengthRoll);
    const bool right = hand == "right";
    // The Max object goes in before the Min one; the values fill the struct by position, so the
    // order matters.
    ComputerLine::Limits limits{
        (right ? s.RHBatsmanMaxBowlLimitGO : s.LHBatsmanMaxBowlLimitGO)->transform->position(),
        (right ? s.RHBatsmanMinBowlLimitGO : s.LHBatsmanMinBowlLimitGO)->transform->position()};
    Vector3 p = ComputerLine::DrawSpot(hand, marker->position(), limits, computerLengthRoll);
    marker->SetPosition(ComputerLine::Nudge(hand, engine.cycle.bowlerSide, p));
}

void DeliveryMarker::ChooseComputerLine() {
    GameEngine& e = engine;
    int a = Random::Range(0, 10);
    // The mode is part of both keys, so each game mode keeps its own pair of counts. A count not
    // yet stored reads as 0.
    std::string mode = std::to_string(GameState::gameMode);
    std::string straightKey = "bowlerBowlStraight" + mode;
    std::string stumpsKey = "stumpBallCount" + mode;
    int straight = ProtectedPrefs::GetInt(straightKey, 0);
    int atStumps = ProtectedPrefs::GetInt(stumpsKey, 0);
    // At most five straight balls an over, at most one of them at the stumps.
    ComputerLine::Straight choice = ComputerLine::ChooseStraight(a, straight, atStumps);
    // A ball that is not straight keeps the spot already drawn and leaves both counters alone.
    if (choice == ComputerLine::Straight::none) return;
    if (choice == ComputerLine::Straight::stumps) {
        AIBowlToStump();
        ProtectedPrefs::SetInt(stumpsKey, atStumps + 1);
    } else if (auto band =
                   ComputerLine::StraightBand(e.cycle.bowlerSide, e.cycle.currentBatsmanHand)) {
        e.scene.bowlingSpotGO->transform->SetPositionX(Random::Range(band->from, band->to));
    }
    // Counts each straight choice, including one at the stumps and one for which no band was
    // found. From 2 straight and 0 at the stumps, a stumps ball leaves 3 and 1.
    ProtectedPrefs::SetInt(straightKey, straight + 1);
}

// Replaces the whole position, so the length and height chosen earlier are overridden along with
// the line.
void DeliveryMarker::AIBowlToStump() {
    engine.scene.bowlingSpotGO->transform->SetPosition(ComputerLine::stumpSpot);
}

// Undoes what the last freeze left behind, a shrunken scale and a run-down spin rate, so that the
// next freeze starts from full size.
void DeliveryMarker::ShowBowlingMarker() {
    EngineScene& s = engine.scene;
    s.bowlingSpotModel->SetEnabled(true);
    markerSpinRate = markerBaseSpinRate;
    s.bowlingSpotGO->transform->localScale = Vector3::one();
    s.bowlingSpotGO->transform->localRotation = Quaternion::identity();
    markerAnimState = "spin";
}

void DeliveryMarker::HideBowlingMarkerModel() {
    engine.scene.bowlingSpotModel->SetEnabled(false);
}

void DeliveryMarker::ShowFullTossSpot(bool show) {
    engine.scene.bowlingSpotFullTossGO->SetActive(show);
}

// ---- the user's aim -----------------------------------------------------------------------------

void DeliveryMarker::HandleUserBowlingAim() {
    GameEngine& e = engine;
    // Aiming needs a user bowler, enabled input and full game speed; slow motion blocks it as well
    // as a stopped clock.
    if (!GameState::UserBowls() || !e.pause.state.aimInputEnabled || Time::timeScale < 1.0f) return;
    ShotState& keys = e.shot.state;
    // Each entry refers to a flag in the shot state, so writing `held` changes the shared flag.
    // The flags last between calls, and the movement at the end of this method acts on them for as
    // long as they stay set.
    struct Arrow {
        KeyCode key;
        bool& held;
    };
    Arrow arrows[] = {{KeyCode::UpArrow, keys.upArrowKeyDown},
                      {KeyCode::DownArrow, keys.downArrowKeyDown},
                      {KeyCode::LeftArrow, keys.leftArrowKeyDown},
                      {KeyCode::RightArrow, keys.rightArrowKeyDown}};
    // Read before the canShowFCLPowers test below, so a key let go while that is off does not stay
    // held.
    for (Arrow& a : arrows) {
        if (Input::GetKeyDown(a.key)) a.held = true;
        if (Input::GetKeyUp(a.key)) a.held = false;
    }
    auto releaseArrows = [&] {
        for (Arrow& a : arrows)
            a.held = false;
    };

    // Freezes the marker for the rest of the ball: with aimInputEnabled off, later calls stop at
    // the top. FreezeTheBowlingSpot then finds markerFrozen set and does not start the shrink
    // again.
    if (Input::GetKeyDown(KeyCode::S)) {
        if (!state.markerFrozen) {
            e.pause.state.aimInputEnabled = false;
            state.markerFrozen = true;
            FreezeSpinMarker();
            if (auto* core = GameCore::Instance()) core->ShowTutorial(-1);
        }
        return;
    }
    if (state.markerFrozen || !e.zoom.state.canShowFCLPowers) return;

    if (Application::platform == RuntimePlatform::Android) {
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Moved) {
            Vector2 d = Input::GetTouch(0).deltaPosition;
            MoveMarkerByPointer({d.x * touchAimRateX, 0.0f, d.y * touchAimRateZ});
        }
        // With no finger on the screen the arrow flags are cleared on each call, so on Android
        // they last no longer than a touch.
        if (Input::touchCount() == 0) releaseArrows();
    } else {
        if (Input::GetMouseButton(0)) {
            Vector3 mouse = Input::mousePosition();
            Vector2 now{mouse.x, mouse.y};
            // The first call of a drag has no earlier position, so it takes the current one and
            // the movement is 0. Without this, pressing at (400, 300) would throw the marker 8
            // units sideways. Releasing the button sets the (0, 0) mark again.
            if (lastMousePosition.x == 0.0f && lastMousePosition.y == 0.0f) lastMousePosition = now;
            Vector2 d = now - lastMousePosition;
            lastMousePosition = now;
            MoveMarkerByPointer({d.x * mouseAimRate, 0.0f, d.y * mouseAimRate});
        }
        if (Input::GetMouseButtonUp(0)) {
            releaseArrows();
            lastMousePosition = Vector2(0, 0);
        }
    }

    EngineScene& s = e.scene;
    Transform* marker = s.bowlingSpotGO->transform;
    Vector3 min = s.userBowlingMinLimit->transform->position();
    Vector3 max = s.userBowlingMaxLimit->transform->position();
    float dt = Time::deltaTime;
    // Read after any pointer movement, so the arrows add to it in the same call. At a frame time
    // of 0.02 seconds a held arrow moves the marker 0.04 in x or 0.1 in z, stopping at the limit
    // on that side.
    Vector3 p = marker->position();
    if (keys.leftArrowKeyDown) p.x = std::max(p.x - arrowRateX * dt, min.x);
    if (keys.rightArrowKeyDown) p.x = std::min(p.x + arrowRateX * dt, max.x);
    if (keys.upArrowKeyDown) p.z = std::min(p.z + arrowRateZ * dt, min.z);
    if (keys.downArrowKeyDown) p.z = std::max(p.z - arrowRateZ * dt, max.z);
    marker->SetPosition(p);
}

void DeliveryMarker::MoveMarkerByPointer(Vector3 delta) {
    EngineScene& s = engine.scene;
    Transform* marker = s.bowlingSpotGO->transform;
    marker->SetPosition(marker->position() + delta);
    float triggerZ = s.userBowlingFullTossTrigger->transform->position().z;
    float z = marker->position().z;
    // Past the trigger line the path is worked out again for the new spot, which also sets
    // fullTossMode and may swap the markers.
    if (z > triggerZ) ComputeDeliveryPath();
    // Within one unit past the line the ball stays a normal delivery.
    if (z < triggerZ + 1.0f && z < 11.0f) {
        // Takes back what ComputeDeliveryPath has just set. With the trigger at 9, a marker at 9.5
        // returns to a normal delivery, while one at 10.2 stays a full toss.
        record.fullTossMode = false;
        s.bowlingSpotModel->SetEnabled(true);
        s.bowlingSpotFullTossGO->transform->SetPosition(marker->position());
        s.bowlingSpotFullTossGO->SetActive(false);
    }
    ClampMarker();
}

// The user's limits: min holds the far end of the length and max the near end.
void DeliveryMarker::ClampMarker() {
    EngineScene& s = engine.scene;
    Transform* marker = s.bowlingSpotGO->transform;
    Vector3 min = s.userBowlingMinLimit->transform->position();
    Vector3 max = s.userBowlingMaxLimit->transform->position();
    Vector3 p = marker->position();
    p.x = std::clamp(p.x, min.x, max.x);
    // The z limits are applied one by one because min.z is the larger; std::clamp needs its lower
    // bound first and is undefined when the bounds are reversed.
    p.z = std::min(p.z, min.z);
    p.z = std::max(p.z, max.z);
    marker->SetPosition(p);
}

// ---- spin and freeze ----------------------------------------------------------------------------

void DeliveryMarker::AnimateBowlingMarker() {
    Transform* marker = engine.scene.bowlingSpotGO->transform;
    float dt = Time::deltaTime;
    // The step is scaled by the frame time, so at the base rate the marker turns once a second
    // whatever the frame rate.
    if (markerAnimState == "spin") {
        marker->localRotation =
            Quaternion::Euler(0.0f, markerSpinRate * dt, 0.0f) * marker->localRotation;
    } else if (markerAnimState == "spinToFreeze") {
        markerSpinRate -= markerBaseSpinRate / markerFreezeDuration * dt;
        // Spreads the shrink evenly over the freeze: from scale 1 to 0.5 in half a second, a frame
        // of 0.02 seconds takes off 0.02. Time and not size ends it, so the last scale is close to
        // the target but not exact.
        float shrink = (markerFreezeScale - markerFrozenScale) / markerFreezeDuration * dt;
        marker->localScale = marker->localScale - Vector3::one() * shrink;
        if (Time::time > markerFreezeStart + markerFreezeDuration) markerAnimState = "idle";
    }
}

void DeliveryMarker::FreezeSpinMarker() {
    markerFreezeStart = Time::time;
    // One axis is enough, because ShowBowlingMarker sets all three equal and the shrink lowers
    // them together.
    markerFreezeScale = engine.scene.bowlingSpotGO->transform->localScale.x;
    markerAnimState = "spinToFreeze";
}

void DeliveryMarker::FreezeTheBowlingSpot() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    EngineScene& s = e.scene;
    const bool replay = e.replays.replayMode;
    // Stops the pointer and arrow aiming in HandleUserBowlingAim, which needs this flag.
    e.zoom.state.canShowFCLPowers = false;
    s.runnerAnimation->CrossFade("getReadyNew").SetSpeed(1.3f);
    e.running.state.bowlerEndState = "getReady";
    e.shot.state.footworkWindowOpen = false;
    // A replay leaves the footwork record of the live ball untouched.
    if (!replay) e.shot.CloseFootworkRecord();
    s.batsmanAnimationComponent->CrossFade("Drumsel_BatsmanTapLoop");
    // If the user froze the marker earlier, its shrink is left to run; starting it again would
    // begin another half second from the smaller size.
    if (!state.markerFrozen) {
        e.pause.state.aimInputEnabled = false;
        state.markerFrozen = true;
        FreezeSpinMarker();
    }
    if (auto* core = GameCore::Instance(); core && GameCore::UserBats() && !replay)
        core->EnableMovement(false);
    // An overstep is left out so that the run-up stays at its own speed up to the front foot,
    // where TimeDeliveryStride slows it; ReleaseTheBall then switches the camera. In the third
    // umpire's view the camera movement is not enabled here, but the half speed still applies.
    if (replay && !record.overStepBall) {
        e.replays.replayCameraMode = "follow";
        if (!GameState::thirdUmpireView) s.replayCameraMovement->SetEnabled(true);
        Time::timeScale = 0.5f;
    }
}
