// The per-ball reset and the show-and-hide switches. Every area's per-ball state is assigned
// afresh first, so no area's value can survive into the next ball; then the actors are placed.
#include "engine/BallReset.h"

#include <optional>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/BowlerPlacement.h"
#include "engine/BowlerZoom.h"
#include "engine/ComputerBatsman.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/MatchCameras.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/TeamKits.h"
#include "engine/WicketKeeping.h"
#include "match/CricketCameraController.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "state/GameState.h"

namespace {
// The bowler's end by bowler type (the stands of the one run-up the engine uses): fielder 10
// beside the fast or the spin mark, the bowler's distance, and where the keeper stands.
struct BowlerEndStand {
    const char* type;
    // Picks which of fielder 10's two marks gives his x; his z comes from this row, not from the
    // mark.
    bool fromFastMark;
    float fielder10Z;
    std::optional<float> bowlerX;  // kept when absent
    float bowlerZ;
    bool drawsForwardSpin;
    bool keeperUpToSpin;
};
// At most one row matches the bowler type. For "medium", fielder 10 takes the spin mark's x with z
// -5.74, the bowler goes to x 0.91, z -12.48, and the keeper uses the stand he has for fast
// bowling.
const BowlerEndStand bowlerEndStands[] = {
    {"fast", true, -4.01f, std::nullopt, -25.1f, true, false},
    {"spin", false, -6.9f, std::nullopt, -6.0f, false, true},
    {"medium", false, -5.74f, 0.91f, -12.48f, false, false},
};

// Accepts a null renderer, so the lists below can hold actors that have none.
void Enable(Renderer* r, bool on) {
    if (r) r->SetEnabled(on);
}
}  // namespace

// Assigning {} returns each struct to its member defaults; the flight's bounce phase, for example,
// goes back to 270. Only the `state` structs are cleared: the `record` structs, `replayMode` and
// `delivery.noBall` lie outside them and survive, which is what lets a replay repeat the ball. A
// new area with per-ball state needs its own line here.
void BallReset::ClearAreaStates() {
    GameEngine& e = engine;
    e.delivery.state = {};
    e.flight.state = {};
    e.shot.state = {};
    e.contact.state = {};
    e.struck.state = {};
    e.fielding.state = {};
    e.running.state = {};
    e.bowlerEnd.state = {};
    e.keeper.state = {};
    e.computerBatsman.state = {};
    e.cameras.state = {};
    e.replays.state = {};
    e.reviews.state = {};
    e.field.state = {};
    e.pause.state = {};
    e.zoom.state = {};
}

// Serves both a live ball and its replay. Shared placement runs for both, while the `replayMode`
// branches decide whether values are drawn and recorded or read back. Nothing is touched until the
// scene is ready.
void BallReset::ResetGamePlay() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    EngineScene& s = e.scene;
    // Has to come before every write to a `state` struct below: the throw target, spin rates,
    // striker's start x and zoom time would otherwise be wiped again.
    ClearAreaStates();
    // A run to the stumps still under way belongs to the ball that is over.
    TweenArgs::Stop(s.wicketKeeper);
    TweenArgs::Stop(s.fielder10);

    // What the reset sets from the match rather than to a default.
    e.fielding.state.throwTarget = s.wicketKeeper;
    bool userBowls = GameState::UserBowls();
    e.fielding.state.fielder10RunSpeed = userBowls ? Fielding::userBowlingFielder10RunSpeed
                                                   : Fielding::computerBowlingFielder10RunSpeed;

    s.stump1Animation->Play("idle");
    s.stump2Animation->Play("idle");

    Transform* umpire = s.mainUmpire->transform;
    umpire->SetPosition(s.mainUmpireInitialPosition);
    umpire->localScale.x = 1.0f;
    umpire->SetYaw(0.0f);
    s.mainUmpireAnimation->Play("IdleGetReady");
    s.sideUmpireAnimation->Play("Idle");
    s.keeperAnimation->Play("Drumsel_KeeperPreIdle01");

    s.fielder10Animation->Play("idle");
    s.fielder10->transform->SetEulerAngles(Vector3::zero());
    s.wicketKeeperBall->SetEnabled(false);

    e.field.SetFieldersVisible(true);
    s.bowlingSpotFullTossGO->SetActive(false);
    s.edgeRefs->transform->localPosition = s.edgeRefsHome;
    SetEdgeCamerasActive(false);

    MatchPanels::HideTimingMeter();
    MatchPanels::HideSixDistance();
    s.ballTrail->SetEnabled(false);

    s.boardCollider->SetActive(false);
    s.wicketKeeper->transform->SetEulerAngles({0.0f, 180.0f, 0.0f});

    e.field.ResetFielders();

    // Spin rates are drawn for the live ball and replayed exactly in its replay.
    FlightRecord& flown = e.flight.record;
    // The clear above has just zeroed both spin rates, so the replay must copy them back from the
    // flight record, which was not cleared.
    if (e.replays.replayMode) {
        e.flight.state.ballSpinRateRight = flown.recordedSpinRateRight;
        e.flight.state.ballSpinRateForward = flown.recordedSpinRateForward;
    } else {
        MatchPanels::ResetSpeedMeter();
        // BallMovement multiplies the rates by the frame time, so they are per second: a rate of
        // -3600 turns the ball by -72 in a frame of 0.02 s.
        e.flight.state.ballSpinRateRight = static_cast<float>(Random::Range(-3600, -1800));
        e.flight.state.ballSpinRateForward = static_cast<float>(Random::Range(-3600, -1800));
        flown.recordedSpinRateRight = e.flight.state.ballSpinRateRight;
        flown.recordedSpinRateForward = e.flight.state.ballSpinRateForward;
        // Cleared for a live ball only; in a replay the record still says whether the ball was a
        // full toss.
        e.delivery.record.fullTossMode = false;
    }

    // Must follow the spin draw above, because for a fast bowler it replaces the forward rate, in
    // both the state and the record.
    PlaceBallAndBowlerEnd();

    // A replay skips this block, so it keeps the no-ball and overstep values of the ball it is
    // showing.
    if (!e.replays.replayMode) {
        e.delivery.noBall = false;
        e.delivery.record.overStepBall = false;
        e.delivery.record.overStepDistance = 0.0f;
        // The previous ball's overstep makes this one a free hit, so `lastBowledBall` must still
        // hold that value when the reset runs.
        if (e.cycle.lastBowledBall == "overstep") MatchPanels::ShowFreeHit(true);
        GameState::notFreeHitBall = !e.cycle.lineFreeHit;
    }

    // Hides the ball object and turns off its collider; PlaceBowler then shows the separate ball
    // held by the bowler.
    ShowBall(false);
    PlaceStriker();
    PlaceBowler();
    PlaceRunner();
    PlaceCameras();

    e.field.PlayFielderWarmUps();
    s.mainCamera->SetEnabled(true);
    s.introCamera->SetEnabled(false);
    e.field.StartFielderIdleRoutine();
    e.placement.PlaceBowlerForSide();

    // A ball without a rigid body is accepted and simply skipped.
    if (auto* body = s.ball->GetComponent<Rigidbody>()) body->Sleep();
    e.kits.ApplyTeamJerseys();
}

// The bowler's end by bowler type: fielder 10, the bowler's distance and the keeper's stand;
// then the ball back in the bowler's hand.
void BallReset::PlaceBallAndBowlerEnd() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // Stays null for a type that is not in the table. Fielder 10, the bowler and the keeper then
    // keep their places, but the ball is still parked.
    const BowlerEndStand* stand = nullptr;
    for (const auto& row : bowlerEndStands)
        if (e.cycle.currentBowlerType == row.type) stand = &row;
    if (stand) {
        GameObject* mark = stand->fromFastMark ? s.fielder10FastInit : s.fielder10SpinInit;
        Transform* fielder10 = s.fielder10->transform;
        fielder10->SetPosition({mark->transform->position().x, 0.0f, stand->fielder10Z});
        // Turns him after he is moved, since the direction to the crease depends on where he
        // stands.
        fielder10->LookAt(s.ballSpotAtCreaseLine->transform);
        // Only the medium row carries an x; fast and spin bowlers keep the x they already have and
        // change only in z.
        if (stand->bowlerX) s.bowler->transform->SetPositionX(*stand->bowlerX);
        s.bowler->transform->SetPositionZ(stand->bowlerZ);
        // The pace bowler's ball turns a little about its forward axis too.
        if (stand->drawsForwardSpin) {
            FlightRecord& flown = e.flight.record;
            if (e.replays.replayMode) {
                e.flight.state.ballSpinRateForward = flown.recordedSpinRateForward;
            } else {
                // Overwrites the wide draw made in ResetGamePlay, so a forward rate of -2500 may
                // become 300. The record is overwritten with it, or the replay would spin
                // differently from the live ball.
                e.flight.state.ballSpinRateForward = static_cast<float>(Random::Range(-500, 500));
                flown.recordedSpinRateForward = e.flight.state.ballSpinRateForward;
            }
        }
        // Here any hand other than "right" gets the left-hander's keeper stand, whereas
        // PlaceStriker leaves the batsman unplaced for a hand it does not know.
        bool right = e.cycle.currentBatsmanHand == "right";
        Vector3 keeperStand =
            stand->keeperUpToSpin
                ? (right ? s.wicketKeeperInitPosRHBSpin : s.wicketKeeperInitPosLHBSpin)
                : (right ? s.wicketKeeperInitPosRHBFast : s.wicketKeeperInitPosLHBFast);
        s.wicketKeeper->transform->SetPosition(keeperStand);
    }

    ParkBall();
}

// Sets only position and rotation; whether the ball is seen or can be hit is up to ShowBall.
void BallReset::ParkBall() {
    EngineScene& s = engine.scene;
    s.ball->transform->SetPosition(s.ballInitialPosition);
    s.ball->transform->SetEulerAngles({0.0f, 2.0f, 180.0f});
}

// One model serves both hands: a left-hander gets x scale -1, yaw 90 and the material's mirror
// value 1, a right-hander 1, 270 and 0. The three must change together. An unknown hand keeps the
// previous placement but still plays the idle animation.
void BallReset::PlaceStriker() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const std::string& hand = e.cycle.currentBatsmanHand;
    if (hand == "right" || hand == "left") {
        bool left = hand == "left";
        Transform* batsman = s.batsman->transform;
        batsman->SetPosition(left ? s.LHBatsmanInitialPosition : s.RHBatsmanInitialPosition);
        batsman->localScale.x = left ? -1.0f : 1.0f;
        batsman->SetYaw(left ? 90.0f : 270.0f);
        SetMirror(s.batsmanSkinRenderer, 0, left ? 1.0f : 0.0f);
        // Read after the batsman is placed, so it holds this ball's starting x and not where he
        // ended the last one.
        e.shot.state.batsmanStartX = batsman->position().x;
    }
    s.batsmanAnimationComponent->Play("Drumsel_BatsmanIdle");
}

// Mirrors the bowler by scale and material as PlaceStriker does the batsman, but the mirror value
// goes to material 1 of his renderer, not 0. His position is not set here.
void BallReset::PlaceBowler() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const std::string& hand = e.cycle.currentBowlerHand;
    if (hand == "right" || hand == "left") {
        bool left = hand == "left";
        s.bowler->transform->localScale.x = left ? -1.0f : 1.0f;
        SetMirror(s.bowlerSkinRenderer, 1, left ? 1.0f : 0.0f);
    }
    s.bowlerAnimation->Play("Drumsel_BowlerIdle");
    s.bowlerBall->SetEnabled(true);
}

void BallReset::PlaceRunner() {
    EngineScene& s = engine.scene;
    Transform* runner = s.runner->transform;
    runner->SetPosition(s.runnerInitialPosition);
    s.runnerAnimation->Play("Drumsel_RunnerIdle").SetSpeed(0.5f);
    runner->SetYaw(180.0f);
}

// Ends the reset's camera work by handing the engine to the zoom behind the bowler, so it also
// decides what the next frame does.
void BallReset::PlaceCameras() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    s.mainCamera->fieldOfView = mainCameraFieldOfView;
    // Only the pitch is replaced; yaw and roll are read first and written back unchanged.
    Vector3 camAngles = s.mainCamera->transform->eulerAngles();
    s.mainCamera->transform->SetEulerAngles({mainCameraPitch, camAngles.y, camAngles.z});

    auto* follow = CricketCameraController::Instance();
    if (follow) follow->DisableCamera();
    ShowPreviewCamera(false);
    s.umpireCamera->SetEnabled(false);
    if (follow) follow->ResetPosition();

    s.bowlerSkinRenderer->SetEnabled(true);
    e.bowlerEnd.ShowFielder10(false, false);

    e.zoom.PlaceCameraForBowlerType();
    // The action and its start time are set as a pair: the zoom state was cleared earlier in the
    // reset, so the time has to be stamped afresh.
    e.action = BallAction::zoomToBowler;
    e.zoom.state.zoomToBowlerTime = Time::time;
}

// Does nothing without a renderer or without a material at that index. A value of 1 goes with a
// negative x scale, 0 with a positive one.
void BallReset::SetMirror(Renderer* renderer, int materialIndex, float mirror) {
    if (!renderer) return;
    if (Material* m = renderer->GetMaterial(materialIndex)) m->SetFloat("_MirrorX", mirror);
}

// Switches the renderer and collider together, so a hidden ball does not take part in collisions.
void BallReset::ShowBall(bool show) {
    engine.scene.ballRenderer->SetEnabled(show);
    engine.scene.ballCollider->SetEnabled(show);
}

// Affects the bowler's body only; the ball in his hand has its own renderer and stays as it was.
void BallReset::ShowBowler(bool show) {
    engine.scene.bowlerSkinRenderer->SetEnabled(show);
}

// Only ever turns things on. Its list leaves out fielder 10's renderer and the balls held by
// players, unlike EnableAllSkinRenderers.
void BallReset::ShowAllPlayers() {
    EngineScene& s = engine.scene;
    engine.field.EnableFielders(true);
    for (Renderer* r : {s.batsmanSkinRenderer.get(), s.runnerSkinRenderer.get(),
                        s.mainUmpireSkinRenderer.get(), s.sideUmpireSkinRenderer.get(),
                        s.bowlerSkinRenderer.get(), s.wicketKeeperSkinRenderer.get()})
        Enable(r, true);
}

// Passing true also shows the balls held by fielder 10, the keeper and the bowler, all at once,
// along with the digital screen, so a caller wanting just one ball must hide the others
// afterwards.
void BallReset::EnableAllSkinRenderers(bool enable) {
    EngineScene& s = engine.scene;
    for (Renderer* r :
         {s.fielder10SkinRenderer.get(), s.batsmanSkinRenderer.get(), s.runnerSkinRenderer.get(),
          s.mainUmpireSkinRenderer.get(), s.sideUmpireSkinRenderer.get(),
          s.bowlerSkinRenderer.get(), s.wicketKeeperSkinRenderer.get(),
          s.Fielder10BallSkinRendererComponent.get(), s.wicketKeeperBall.get(), s.bowlerBall.get(),
          s.DigitalScreenRenderer.get()})
        Enable(r, enable);
    engine.field.EnableFielders(enable);
}

// Switches off the other cameras before the intro camera comes on, then hides the players.
// IntroCompleted is the counterpart that returns to the main camera.
void BallReset::InitializeMatchIntro() {
    if (!engine.sceneReady) return;
    EngineScene& s = engine.scene;
    s.introCameraPivot->transform->SetEulerAngles(Vector3::zero());
    s.introCamera->fieldOfView = 40.0f;
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    s.umpireCamera->SetEnabled(false);
    s.replayCamera->SetEnabled(false);
    s.mainCamera->SetEnabled(false);
    s.introCamera->SetEnabled(true);
    s.batsmanSkinRenderer->SetEnabled(false);
    s.runnerSkinRenderer->SetEnabled(false);
    ShowPreviewCamera(false);
    EnableAllSkinRenderers(false);
}

// Uses the intro camera again but leaves its pivot and field of view as they are, and hides no
// players.
void BallReset::InitBatsmanExit() {
    if (!engine.sceneReady) return;
    EngineScene& s = engine.scene;
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    ShowPreviewCamera(false);
    s.umpireCamera->SetEnabled(false);
    s.replayCamera->SetEnabled(false);
    s.mainCamera->SetEnabled(false);
    s.introCamera->SetEnabled(true);
    s.runnerAnimation->Play("Drumsel_RunnerIdle");
}

// Brings back the batsman, runner and fielders; the bowler's body is turned on again by
// PlaceCameras in the next reset.
void BallReset::IntroCompleted() {
    if (!engine.sceneReady) return;
    EngineScene& s = engine.scene;
    s.batsmanSkinRenderer->SetEnabled(true);
    s.runnerSkinRenderer->SetEnabled(true);
    s.introCamera->SetEnabled(false);
    s.mainCamera->SetEnabled(true);
    engine.field.EnableFielders(true);
}

// The field panel is told of every change here, so switching the preview camera directly would
// leave the two out of step.
void BallReset::ShowPreviewCamera(bool show) {
    engine.scene.previewCamera->SetEnabled(show);
    MatchPanels::ShowFieldPanelBesidePreview(show);
}

// Toggles the bat, leg and near-stump objects as one set. They are used without a null check, so
// each must exist in the scene.
void BallReset::SetContactCollidersActive(bool active) {
    EngineScene& s = engine.scene;
    for (GameObject* o : {s.batCollider.get(), s.batCollider2.get(), s.leftLowerLegObject.get(),
                          s.rightLowerLegObject.get(), s.leftUpperLegObject.get(),
                          s.rightUpperLegObject.get(), s.stump1Collider.get()})
        o->SetActive(active);
    // The boards and the far stumps only take part through their own steps.
    s.boardCollider->SetActive(false);
    s.stump2Collider->SetActive(false);
}

// Looks only at the rig's direct children and skips those without a camera. The rig object is
// switched as well, so both its cameras and the rig itself are off between uses.
void BallReset::SetEdgeCamerasActive(bool active) {
    Transform* rig = engine.scene.UltraEdgeCam->transform;
    for (int i = 0; i < rig->childCount(); ++i)
        if (auto* cam = rig->GetChild(i)->gameObject->GetComponent<Camera>())
            cam->SetEnabled(active);
    engine.scene.UltraEdgeCam->SetActive(active);
}
