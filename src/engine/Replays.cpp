// Replays: the delivery bowled again for its replay and the replay cameras, ending and skipping a
// replay, the report a skipped replay owes, and the umpire camera the after-ball steps switch to
// before the umpire signals.
#include "engine/Replays.h"

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BallReset.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/GameEngine.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "match/BallReplayRecorder.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "match/ReplayCameraMovement.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "state/BallResult.h"
#include "state/GameState.h"

// ---- Starting a replay -------------------------------------------------------------------------

void Replays::ShowReplay() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    // A locked replay leaves the cameras, `umpireReplay` and the saved generator as they are.
    // SkipReplay refuses to run under the same flag.
    if (GameState::replayLocked) {
        ReplayDeliveryOnly();
        return;
    }
    // The third umpire's replay comes in the middle of its ball: what the replay draws must not
    // change what the rest of the ball and the match draw.
    umpireReplay = GameState::thirdUmpireView       ? UmpireReplay::stumping
                   : GameState::runOutReviewPending ? UmpireReplay::runOut
                                                    : UmpireReplay::none;
    // Saved before the first draw the replay makes: the turn rate, the camera glides and the
    // fielders' idle clips take numbers from the same generator.
    if (umpireReplay != UmpireReplay::none) liveDraws = Random::GetState();
    EngineScene& s = e.scene;
    e.DestroyCelebrationBatsman();
    // Set before the reset, which in replay mode keeps the outcome tag, the overstep values and
    // the recorded spin rates instead of clearing or redrawing them.
    replayMode = true;
    if (s.replayCameraMovement) s.replayCameraMovement->distance = 10.0f;
    e.ResetGamePlay();
    // Follows the reset because the reset turns the main camera on; switching earlier would be
    // undone.
    SwitchToReplayCamera();
    Time::timeScale = 1.0f;
    // The integer draw leaves out its upper end, so it gives -2 to 2 and a rate of -15, -5, 5, 15
    // or 25 degrees per second. It is never 0, so the view on the boundary line keeps turning one
    // way or the other.
    boundaryCameraTurnRate = 10.0f * static_cast<float>(Random::Range(-2, 3)) + 5.0f;
    // The reset has just emptied `shotPlayed`, so the recorded shot goes back in after it and
    // before the run-up starts.
    e.shot.state.shotPlayed = e.shot.record.recordedShot;
    e.StartBowling();
    if (GameState::thirdUmpireView)
        replayCameraMode = "StumpingLookAt";
    else
        PlaceReplayCameras();
}

void Replays::ReplayDeliveryOnly() {
    GameEngine& e = engine;
    replayMode = true;
    e.ResetGamePlay();
    Time::timeScale = 1.0f;
    e.shot.state.shotPlayed = e.shot.record.recordedShot;
    e.StartBowling();
}

void Replays::SwitchToReplayCamera() {
    EngineScene& s = engine.scene;
    s.replayCamera->SetEnabled(true);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    // Hiding the preview can also show the field setup panel again, see ShowPreviewCamera.
    engine.ShowPreviewCamera(false);
    s.umpireCamera->SetEnabled(false);
    s.mainCamera->SetEnabled(false);
}

namespace {
// Where the replay controller starts for each bowler type and how it glides to the crease.
struct ControllerGlide {
    const char* type;
    float startZ;
    float time;
    float delay;
};
constexpr ControllerGlide controllerGlides[] = {
    {"fast", -24.9f, 3.2f, 0.5f},
    {"medium", -16.0f, 4.0f, 2.5f},
    {"spin", -12.0f, 4.0f, 2.5f},
};
constexpr float replayEyeHeight = 2.3f;

// Returns at once while the tween runs on over later frames. SkipReplay stops it by its object, so
// anything newly moved through here has to be in the lists there too.
void Glide(GameObject* obj, Vector3 to, float time, float delay) {
    TweenArgs::MoveTo(obj, {{"position", to},
                            {"time", time},
                            {"delay", delay},
                            {"easetype", std::string("easeInOutSine")}});
}
}  // namespace

// The order counts: the camera goes home, the controller is placed by bowler type, the bowler's
// side may then move either of them, and the camera is aimed last.
void Replays::PlaceReplayCameras() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    replayCameraMode = "lookAt";
    // A replay whose camera does not glide films from the camera's own place, not from where
    // the last replay's chase left it.
    s.replayCamera->transform->SetPosition(s.replayCameraInitialPosition);
    Transform* controller = s.replayController->transform;
    controller->SetYaw(0.0f);
    if (s.replayCameraMovement) s.replayCameraMovement->SetEnabled(false);

    for (const ControllerGlide& g : controllerGlides) {
        if (e.cycle.currentBowlerType != g.type) continue;
        controller->SetPosition({0.0f, replayEyeHeight, g.startZ});
        Glide(s.replayController, {0.0f, replayEyeHeight, -8.88f}, g.time, g.delay);
    }

    const std::string& side = e.cycle.bowlerSide;
    if (side == "left")
        PlaceReplayCamerasForSide(-1.0f);
    else if (side == "right")
        PlaceReplayCamerasForSide(1.0f);
    // Aims at the controller's final place. In "lookAt" mode UpdateReplayCamera repeats this every
    // frame, which keeps the controller in view while either of the two glides.
    s.replayCamera->transform->LookAt(controller->position());
}

// `side` is -1 for left and 1 for right and mirrors x: for a ball without an overstep the
// controller starts at x -6 or 6. An overstepped ball is filmed from near the bowling crease
// instead.
void Replays::PlaceReplayCamerasForSide(float side) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    Transform* controller = s.replayController->transform;
    GameObject* camera = s.replayCamera->gameObject;
    const bool fast = e.cycle.currentBowlerType == "fast";
    const bool slower =
        e.cycle.currentBowlerType == "spin" || e.cycle.currentBowlerType == "medium";
    // A float draw between -10 and 10, so the camera moves about every second time.
    auto drawMoves = [] { return Random::Range(-10.0f, 10.0f) > 0.0f; };

    if (e.delivery.record.overStepBall) {
        // From the left the camera moves only after two winning draws in a row.
        bool moves = true;
        for (int i = 0; i < (side < 0.0f ? 2 : 1); ++i) {
            controller->SetPosition({11.0f * side, replayEyeHeight, -8.8f});
            // The draw stands left of the &&, so the second one is made even when the first has
            // lost. Swapping the operands would change how many numbers the replay takes from the
            // generator.
            moves = drawMoves() && moves;
        }
        if (!moves) return;
        if (slower) {
            Glide(camera, {10.0f * side, replayEyeHeight, -8.8f}, 4.0f, 2.0f);
        } else if (fast) {
            controller->SetPosition({11.0f * side, 1.3f, -10.0f});
            Glide(camera, {10.0f * side, replayEyeHeight, -8.8f}, 3.0f, 0.5f);
        }
        return;
    }
    controller->SetPosition({6.0f * side, replayEyeHeight, 0.0f});
    // After a losing draw the camera stays at its own place and just turns towards the controller.
    if (!drawMoves()) return;
    if (slower) {
        Glide(camera, {6.0f * side, 5.3f, -5.0f}, 4.0f, 2.0f);
    } else if (fast) {
        // For a fast bowler the look-at point moves far behind and low, to z -37 and height 1.3,
        // while the camera itself glides only as far as z -15.
        controller->SetPosition({16.0f * side, 1.3f, -37.0f});
        Glide(camera, {10.0f * side, replayEyeHeight, -15.0f}, 3.2f, 0.5f);
    }
}

// ---- Filming it --------------------------------------------------------------------------------

void Replays::UpdateReplayCamera() {
    GameEngine& e = engine;
    if (!replayMode || !e.sceneReady) return;
    EngineScene& s = e.scene;
    Transform* camera = s.replayCamera->transform;
    Transform* controller = s.replayController->transform;
    if (GameState::thirdUmpireView) {
        const Vector3 ball = s.ball->transform->position();
        // Once the ball reaches z 8.8 the camera holds its last heading instead of turning after
        // it. The controller plays no part in this view.
        if (ball.z < 8.8f) camera->LookAt(ball);
        return;
    }
    // Outside these two actions a following controller stays where the last frame left it.
    const bool inPlay = e.action == BallAction::ballLive || e.action == BallAction::ballPlayed;
    if (replayCameraMode == "follow" && inPlay) {
        if (e.struck.state.ballOnboundaryLine) {
            // On the boundary line the controller stops copying the ball's reference and turns on
            // the spot: at 15 degrees per second, a frame of 0.04 s turns it 0.6 degrees.
            controller->Rotate({0.0f, boundaryCameraTurnRate * Time::deltaTime, 0.0f}, false);
        } else if (Transform* ref = s.ballRayCastReferenceGOTransform) {
            controller->SetPosition(ref->position());
            controller->SetRotation(ref->rotation());
        }
        // During the delivery the controller rides down the middle, facing along the pitch.
        if (e.action == BallAction::ballLive) {
            // Has to come after the copy above, whose x and heading it overrides. Once the ball is
            // played, the copied values stand.
            controller->SetPositionX(0.0f);
            controller->SetYaw(0.0f);
        }
    } else if (replayCameraMode == "lookAt") {
        camera->LookAt(controller->position());
    } else if (replayCameraMode == "bowledSlowDown") {
        if (s.replayCameraMovement) s.replayCameraMovement->SetEnabled(false);
    }
}

// ---- Ending it ---------------------------------------------------------------------------------

void Replays::HideReplay() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // However the third umpire's replay comes to its end, his board and verdict follow.
    if (umpireReplay != UmpireReplay::none) {
        // For the run-out replay this leads back here: SkipThirdUmpireRunoutReplay clears
        // `umpireReplay` and calls SkipReplay, which calls HideReplay again, and that second call
        // passes this check and does the work below.
        EndUmpireReplay();
        return;
    }
    // Put back before the field number is drawn below, so that draw already belongs to the live
    // sequence. After an ordinary replay nothing was saved and the generator simply runs on.
    if (liveDraws) Random::SetState(*liveDraws);
    liveDraws.reset();
    replayMode = false;
    e.reset.ParkBall();
    Time::timeScale = 1.0f;
    BallReplayRecorder::Stop();
    e.flight.state.pauseTheBall = false;
    GameState::cameraMode = 1;
    s.IrCam->SetActive(false);
    if (s.replayCameraMovement) s.replayCameraMovement->SetEnabled(false);
    e.action = BallAction::idle;

    // After a four or six off the computer's bowling the field changes: number 1 to 5 under the
    // fielding restriction, 6 to 9 without it.
    const int runs = e.running.state.currentBallNoOfRuns;
    if (e.cycle.bowlingController == "computer" && (runs == 4 || runs == 6))
        e.field.SetComputerFieldNumber(e.cycle.fieldRestriction ? Random::Range(1, 6)
                                                                : Random::Range(6, 10));
    // Called with replay mode already off, the time scale at 1 and the action idle;
    // `noBallSignalled` is cleared only afterwards.
    if (auto* core = GameCore::Instance()) core->ReplayCompleted();
    GameState::noBallSignalled = false;
}

void Replays::SkipReplay() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    if (GameState::replayLocked) return;
    e.flight.state.pauseTheBall = false;
    GameState::cameraMode = 1;
    s.IrCam->SetActive(false);
    if (auto* follow = CricketCameraController::Instance()) follow->ResetPosition();
    // Tweens started for the replay would otherwise go on moving these objects after it has ended.
    for (GameObject* o :
         {s.wicketKeeper.get(), s.fielder10.get(), s.replayController.get(), s.batsman.get()})
        if (o) TweenArgs::Stop(o);
    for (Camera* c : {s.replayCamera.get(), s.umpireCamera.get(), s.mainCamera.get()})
        if (c) TweenArgs::Stop(c->gameObject);
    e.reset.ParkBall();
    e.keeper.state.wicketKeeperStatus.clear();
    e.bowlerEnd.state.bowlerEndStatus.clear();

    for (Animation* anim : s.fieldersAnimation)
        if (anim) anim->Play("idle");
    s.keeperAnimation->Play("idle");
    s.fielder10Animation->Play("idle");
    s.bowlerAnimation->Play("Tavro_" + e.cycle.currentBowlerType + "Idle");

    // The replay is closed first, so the reports below are made with replay mode off.
    HideReplay();
    if (e.bowlerEnd.record.runOutReportPending) e.bowlerEnd.ReportCurrentBall();
    ReportByOutcome();
}

void Replays::ReportByOutcome() {
    GameEngine& e = engine;
    const std::string& tag = record.replayOutcome;
    // The starting values are one no-ball and one extra run; "wideboundary" raises both to five
    // and sets `canCountBall` to 0.
    int noBalls = 1;
    BallResult r;
    r.canCountBall = 1;
    r.extraRun = 1;
    r.batsmanID = GameState::StrikerIndex;
    r.bowlerID = GameState::CurrentBowlerIndex;
    if (tag == "wideboundary") {
        noBalls = 5;
        r.canCountBall = 0;
        r.extraRun = 5;
    } else if (tag == "cleanbowled") {
        r.batsmanOut = GameState::StrikerIndex;
    } else if (tag == "keepercollectstheball" || tag == "bowlercollectstheball" ||
               tag == "bowlerrunoutappealsandnotout") {
        // These tags take the runs from the struck ball's record, while the keeper's not-out
        // appeal below takes the runs counted by the running.
        r.runsScored = e.struck.noBallBoundaryRuns;
    } else if (tag == "keeperrunoutappealsandnotout") {
        r.runsScored = e.running.state.currentBallNoOfRuns;
    } else if (tag != "lbwappeal" && tag != "beatenball" && tag != "bowlercollectsdotball") {
        // Leaves before the team's tally and the report, so an unknown tag changes nothing. The
        // three tags named in the condition go on with the extra run alone.
        return;
    }
    if (TeamRecord* team = GameCore::BattingTeam()) team->currentMatchNoBall += noBalls;
    e.cycle.ReportBall(r);
}

void Replays::EndUmpireReplay() {
    // Lowered first, so the request for a delayed end is used up before the replay is taken down.
    umpireReplayOver = false;
    if (umpireReplay == UmpireReplay::stumping)
        SkipStumpingReplay();
    else if (umpireReplay == UmpireReplay::runOut)
        SkipThirdUmpireRunoutReplay();
}

void Replays::SkipThirdUmpireRunoutReplay() {
    GameEngine& e = engine;
    // Only his replay leads to his board: a late or second tap would show it again.
    if (umpireReplay != UmpireReplay::runOut) return;
    // Has to be cleared before SkipReplay: HideReplay would otherwise find it still set and call
    // back into this method without end.
    umpireReplay = UmpireReplay::none;
    SkipReplay();
    e.flight.state.ballSpeed = 0.0f;
    // SkipReplay has left the action idle and the bowler's end status empty. From here the ball is
    // put back to the moment of the appeal, with its recorded runs and decision, for the board to
    // judge.
    e.action = BallAction::ballPlayed;
    BowlerEnd& end = e.bowlerEnd;
    end.state.bowlerEndStatus = "runOutAppeal";
    e.running.state.currentBallNoOfRuns = end.record.runsAtRunOutAppeal;
    e.running.record.runningStopped = true;
    end.state.runOutGiven = end.record.runOutDecision;
    end.ShowThirdUmpireRunoutBoard();
}

void Replays::SkipStumpingReplay() {
    if (umpireReplay != UmpireReplay::stumping) return;
    // Cleared before the keeper takes over, for the same reason as in the run-out replay.
    umpireReplay = UmpireReplay::none;
    engine.keeper.SkipStumpingReplay();
}

void Replays::ShowUmpireCamera() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    e.ShowPreviewCamera(false);
    s.mainUmpire->transform->localScale = Vector3::one();
    e.bowlerEnd.stepStartTime = Time::time;

    s.mainCamera->SetEnabled(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    s.umpireCamera->SetEnabled(true);
    Transform* camera = s.umpireCamera->transform;
    Vector3 at = s.mainUmpireInitialPosition;
    // Three units in front of the umpire's stand at height 2, turned by 180 degrees to look back
    // at him; the tilt is drawn from 5 to 9 degrees.
    camera->SetPosition({at.x, 2.0f, at.z + 3.0f});
    camera->SetEulerAngles({static_cast<float>(Random::Range(5, 10)), 180.0f, 0.0f});

    MatchPanels::HideScoreStrip(true);
    MatchPanels::HideFieldPanel(true);
    MatchPanels::HideBowlingControls(true);
    MatchPanels::HideBattingControls(true);
    MatchPanels::HidePauseMenu(true);
}
