// The delivery's set-up: reset, camera, the bowling panel's values turned into turn and swing,
// the bowler's stands by side, arm and type, the timed stance and run-up, and the release.
#include "tutorial/PracticeDelivery.h"

#include <cmath>

#include "engine/BowlerStands.h"
#include "match/CricketCameraController.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "state/GameState.h"
#include "tutorial/PracticeBall.h"
#include "tutorial/PracticeLine.h"
#include "tutorial/PracticeShot.h"
#include "tutorial/TutorialBattingControls.h"
#include "tutorial/TutorialFlowManager.h"
#include "tutorial/TutorialManager.h"

namespace {
// Carries one practice ball from the idle scene to its release, each stage passing control on
// through engine.action or a callback. The reset starts a clock that the camera move waits on, and
// the end of that move opens the bowling panel. StartBowling then turns the panel's values in
// GameState into the turn and swing of the shared PracticeFlight and starts a second clock, which
// times both the stance and the run-up. StartBowling has to come before RunUp and ReleaseTheBall,
// because the marker and the delivery path are worked out from the turn, swing and speed it
// stores.
bool PaceType(const std::string& type) {
    return type == "fast" || type == "medium";
}

// Where the bowler starts his run-up along the pitch (x kept), by type.
struct RunUpStart {
    // Compared with the engine's bowler type in ResetDelivery; a type without a row leaves the
    // bowler where he stands.
    const char* type;
    float x;  // NAN: kept
    float z;
};
constexpr RunUpStart runUpStarts[] = {
    {"fast", NAN, -25.1f},
    {"spin", NAN, -6.0f},
    {"medium", 0.91f, -12.48f},
};

// Seconds the camera takes to close in on the pitch during the run-up.
float ZoomInTime(const std::string& type) {
    // A type other than fast or medium gets the spinner's 2 seconds.
    return type == "fast" ? 6.0f : type == "medium" ? 4.0f : 2.0f;
}

void SetCanPause(bool on) {
    if (auto* flow = TutorialFlowManager::Instance()) flow->CanPauseGame = on;
}
}  // namespace

// A type that is neither fast nor medium falls through to the spin bowler's stand.
Vector3 PracticeDelivery::ZoomOutPosition() const {
    const TutorialScene& s = engine.scene;
    const std::string& type = engine.currentBowlerType;
    return type == "fast"     ? s.fastBowlerZoomOutPosition
           : type == "medium" ? s.mediumBowlerZoomOutPosition
                              : s.spinBowlerZoomOutPosition;
}

void PracticeDelivery::ResetDelivery() {
    TutorialScene& s = engine.scene;
    s.fielder10->SetActive(false);
    s.batsman->transform->SetPosition(s.batsmanInitPosition->transform->position());
    s.batsman->transform->SetEulerAngles({0.0f, -90.0f, 0.0f});
    s.bowlerAnimation->Play("Drumsel_BowlerIdle");
    s.batsmanAnimation->Play("Drumsel_BatsmanIdle");

    // MoveCameraToBowler polls these two: the time is where its delay counts from, and clearing
    // the flag lets it fire once more. After a reset at 10.0 the move starts on the first frame
    // later than 10.2.
    state.resetTime = Time::time;
    state.cameraMoveStarted = false;
    engine.action = PracticeAction::cameraToBowler;

    Transform* bowler = s.bowler->transform;
    for (const RunUpStart& r : runUpStarts) {
        if (engine.currentBowlerType != r.type) continue;
        Vector3 p = bowler->position();
        // NAN never compares equal, even to itself, so the kept x has to be found with isnan. A
        // fast bowler at x 0.5 goes to (0.5, -25.1) in x and z, while a medium one always gets x
        // 0.91.
        if (!std::isnan(r.x)) p.x = r.x;
        p.z = r.z;
        bowler->SetPosition(p);
    }
    // This gentle roll lasts until the first bounce, where PracticeFlight::Bounce draws a new one
    // between -3600 and -1800. Other types keep the rate the flight already had.
    if (engine.currentBowlerType == "fast")
        engine.ball.flight.rollRate = static_cast<float>(Random::Range(-500, 500));

    s.ball->transform->SetPosition(s.ballStartPosition);
    s.ball->transform->SetEulerAngles({0.0f, 2.0f, 180.0f});
}

void PracticeDelivery::MoveCameraToBowler() {
    // Called every frame, so without the flag each frame after the delay would start another
    // tween.
    if (state.cameraMoveStarted || !(Time::time > state.resetTime + cameraDelay)) return;
    state.cameraMoveStarted = true;
    // A time of 0 makes this a jump rather than a glide; the tween still serves to report back
    // through "oncomplete". The callback is named by a string, which the compiler does not check,
    // so renaming the method means changing the string too.
    TweenArgs::MoveTo(engine.scene.mainCamera->gameObject,
                      {{"position", ZoomOutPosition()},
                       {"time", 0.0f},
                       {"easetype", std::string("easeInOutSine")},
                       {"oncomplete", std::string("ZoomCameraToBowlerOnComplete")},
                       {"oncompletetarget", engine.gameObject}});
}

void PracticeDelivery::ZoomCameraToBowlerOnComplete() {
    Debug::Log("Camera Zoomed to bowler!");
    // Contact stays off from here until ReleaseTheBall turns it on again, and the shot flags drop
    // any choice left from the ball before.
    engine.SetContactColliders(false);
    engine.shot.state.shotWindowOpen = false;
    engine.shot.state.shotChosen = false;
    state.sideChangeAllowed = true;
    if (auto* flow = TutorialFlowManager::Instance()) flow->ShowBowlingInterface(true);
}

void PracticeDelivery::StartBowling() {
    TutorialScene& s = engine.scene;
    PracticeFlight& flight = engine.ball.flight;
    engine.bowlingSpeed = static_cast<float>(GameState::userBowlSpeed);
    // Only the size of the angle counts, at 0.4 of its value: 10 and -10 both give a turn of 4
    // degrees.
    flight.turnAngle = std::fabs(GameState::userBowlAngle) * 0.1f * 4.0f;
    if (PaceType(engine.currentBowlerType)) {
        // Swing choice 2 is none; 0 and 1 swing one way, 3 and 4 the other.
        flight.swingAmount = (GameState::userBowlSwing - 2.0f) * 0.75f;
        // Replaces the panel's turn. Choice 4 gives swing 1.5 and turn -3: from drift phase 0,
        // Step takes the ball towards -x and then back towards +x, and a heading cut from 90 to 87
        // at the bounce carries on towards +x.
        if (flight.swingAmount != 0.0f) flight.turnAngle = -2.0f * flight.swingAmount;
    }
    // Has to follow both calculations above, or they would bring the turn and swing back in this
    // mode.
    if (GameState::gameMode == GameMode::arcadeSixes) flight.turnAngle = flight.swingAmount = 0.0f;

    // Sets all three coordinates, so it must come before PlaceBowlerForSide, which then overrides
    // x alone with the release side.
    s.ball->transform->SetPosition(s.ballStartPosition);
    PlaceBowlerForSide();
    s.ball->transform->SetEulerAngles({0.0f, 2.0f, 180.0f});
    engine.action = PracticeAction::bowlingStarted;
    state.bowlingStartTime = Time::time;
}

void PracticeDelivery::PlaceBowlerForSide() {
    TutorialScene& s = engine.scene;
    GameState::BowlerSide = engine.bowlerSide;
    std::optional<float> releaseX =
        BowlerStands::ReleaseX(engine.bowlerSide, engine.currentBowlerHand);
    // With no release x for this side and arm nothing is moved, though GameState already holds the
    // new side.
    if (!releaseX) return;
    // The origin moves with the ball because ComputeDelivery measures heading and distance from
    // the origin; shifting the ball alone would make it land beside the marker.
    s.ballOriginGO->transform->SetPositionX(*releaseX);
    s.ball->transform->SetPositionX(*releaseX);
    auto stand =
        BowlerStands::For(engine.bowlerSide, engine.currentBowlerHand, engine.currentBowlerType);
    if (!stand) return;
    // Only x changes, so the run-up start that ResetDelivery set along z is kept.
    s.bowler->transform->SetPositionX(stand->bowlerX);
    s.fielder10->transform->SetPosition(stand->fielder10);
}

void PracticeDelivery::GetReady() {
    SetCanPause(true);
    // Counts from the same start as RunUp, not from the previous stage. With bowling started at
    // 5.0 the stance comes just after 7.2 and the run-up just after 7.5.
    if (!(Time::time > state.bowlingStartTime + getReadyDelay)) return;
    engine.scene.batsmanAnimation->CrossFade("Drumsel_BatsmanStanceReady");
    // Queued so that the tapping follows the stance clip instead of cutting it off.
    engine.scene.batsmanAnimation->PlayQueued("Drumsel_BatsmanTapLoop");
    engine.action = PracticeAction::batsmanReady;
}

void PracticeDelivery::RunUp() {
    SetCanPause(true);
    if (!(Time::time > state.bowlingStartTime + runUpDelay)) return;
    engine.scene.bowlerAnimation->Play(runUpClip).SetSpeed(1.0f);
    engine.shot.state.footworkAllowed = true;
    // Needs the turn and swing from StartBowling, since a spot far enough up the pitch is
    // converted to a full toss using both.
    engine.line.PlaceComputerMarker();
    engine.action = PracticeAction::runUp;
    if (auto* flow = TutorialFlowManager::Instance()) flow->EnableMovement(true);
}

void PracticeDelivery::ZoomCameraToPitch() {
    TweenArgs::MoveTo(engine.scene.mainCamera->gameObject,
                      {{"position", engine.scene.mainCameraZoomInPosition},
                       {"time", ZoomInTime(engine.currentBowlerType)},
                       {"easetype", std::string("easeInOutSine")}});
}

void PracticeDelivery::FreezeTheBowlingSpot() {
    // Ends the footwork that RunUp allowed; the marker keeps its place and only winds down its
    // spin and size.
    engine.shot.state.footworkAllowed = false;
    engine.scene.batsmanAnimation->CrossFade("Drumsel_BatsmanTapLoop");
    engine.line.FreezeMarker();
}

void PracticeDelivery::ReleaseTheBall() {
    TutorialScene& s = engine.scene;
    SetCanPause(false);
    engine.shot.state.timingMeterRunning = true;
    if (engine.ballReleased) {
        s.ballTrail->SetEnabled(true);
        s.ballTrail->time = 0.15f;
    }
    if (auto* follow = CricketCameraController::Instance()) follow->StartFollow();
    engine.SetContactColliders(true);
    engine.ballReleased = true;
    // Sets the heading, speed and phase rates that PracticeFlight::Step reads, so it has to run
    // before the action becomes ballLive.
    engine.line.ComputeDelivery();
    state.releaseTime = Time::time;

    engine.ShowBall(true);
    if (auto* body = s.ball->GetComponent<Rigidbody>()) body->WakeUp();
    // Goes with ShowBall above, so that the bowler's own ball and the flying one are not seen
    // together.
    s.bowlerBall->SetEnabled(false);

    engine.action = PracticeAction::ballLive;
    if (auto* flow = TutorialFlowManager::Instance()) flow->EnableShotSelection(true);
    if (auto* batting = TutorialBattingControls::Instance()) batting->ShowMeter(true);
}
