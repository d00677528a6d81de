// The stumping off a spin bowler: the chance right after a clean take, the keeper breaking the
// stumps, the side umpire's decision or his referral, the third umpire's replay and his verdict
// on the stadium screen, and the report.
#include <cmath>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/ShotPlay.h"
#include "engine/WicketKeeping.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "state/BallResult.h"
#include "state/GameState.h"

namespace {
// Matches the whole clip name exactly and with case, so an empty or unlisted name gives false, and
// StartStumping then leaves the ball as an ordinary take.
bool IsStumpingShot(const std::string& clip) {
    static const char* const shots[] = {"bt6CoverDrive",    "bt6LegGlance", "bt6OnDrive",
                                        "loftLegSide",      "loftOffSide",  "loftStraight",
                                        "frontFootOffDrive"};
    for (const char* s : shots)
        if (clip == s) return true;
    return false;
}
}  // namespace

// Decides mode 2, where the batsman is hurrying back: true means nothing of his has made good the
// crease at this moment. Bat, legs and shoes are tested by z against stumpingCreaseZ. A bat edge
// exactly on the line saves him, while a leg or shoe must be beyond it.
bool WicketKeeping::IsStumpedOnReturn() const {
    const EngineScene& s = engine.scene;
    const AnimationState* back = s.batsmanAnimationComponent->GetState("ReturnToCrease2");
    // Without the return clip the time stays 0, so the bat is left out and legs and shoes alone
    // decide. The bat likewise counts for nothing in the first nine frames of the clip.
    const float t = back ? back->time : 0.0f;
    if (t >= 9.0f * frameTime && std::fabs(s.batEdgeGO->transform->position().z) >= stumpingCreaseZ)
        return false;
    for (const GameObject* o : {s.batsmanLeftLegEdge.get(), s.batsmanRightLegEdge.get(),
                                s.batsmanLeftShoeBackEdge.get(), s.batsmanRightShoeBackEdge.get()})
        if (o->transform->position().z > stumpingCreaseZ) return false;
    return true;
}

// Called by ResolveCatchOrStumping just after it has set "catchEnd". An early return leaves that
// status standing, and CatchEnd finishes the ball; otherwise the status becomes "stumpingAttempt"
// and StepStumping takes over.
void WicketKeeping::StartStumping() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const std::string& clip = state.keeperTakeClip;
    const std::string& shot = e.shot.batsmanAnimation;
    // An edge belongs to the caught-behind path and a free hit allows no stumping. The two long
    // dives are ruled out as well, since the keeper's next clip breaks the stumps.
    if (e.cycle.currentBowlerType != "spin" || state.edgeCatch || e.delivery.freeHit ||
        clip == "extremeLeftJump" || clip == "extremeRightJump2" || !IsStumpingShot(shot) ||
        GameState::FreeHit)
        return;
    state.wicketKeeperStatus = "stumpingAttempt";
    // The sideways slide begun for a chest or hip take may still be running and would go on moving
    // him after he is placed for the stumping.
    TweenArgs::Stop(s.wicketKeeper);
    Transform* keeper = s.wicketKeeper->transform;
    Vector3 p = keeper->position();
    keeper->SetPosition({p.x, p.y, p.z - 0.5f});
    s.keeperAnimation->CrossFade("collectStumpAppeal");

    Animation* batsman = s.batsmanAnimationComponent;
    if (shot == "bt6CoverDrive" || shot == "bt6LegGlance") {
        AnimationState& played = (*batsman)[shot];
        // Mode 1: the shot clip is set to its impact frame and run at 2.5 times speed. The verdict
        // then comes from IsShotAtImpactFrame, not from the crease test.
        played.time = e.shot.GetShotImpactFrame();
        played.speed = 2.5f;
        state.stumpingCheckMode = 1;
    } else {
        const bool right = e.cycle.currentBatsmanHand == "right";
        const Vector3 b = s.batsman->transform->position();
        // The turn and the return speed are settled in the live pass and kept in the record. A
        // replay reads them back, so it shows the same movement; drawing the speed again there
        // could contradict the recorded verdict.
        if (Live()) {
            // The window is mirrored by hand and open at both ends: at z 8, a right-hander at x
            // 0.3 or a left-hander at x -0.3 is turned, but one at exactly 0.1 or -0.1 is not.
            const bool inLine = right ? b.x > 0.1f && b.x < 0.6f : b.x > -0.6f && b.x < -0.1f;
            if (b.z > 7.5f && inLine) record.batsmanTurnedForStumping = true;
            record.returnToCreaseSpeed = Random::Range(1.0f, 1.2f);
        }
        if (record.batsmanTurnedForStumping) s.batsman->transform->SetYaw(right ? 290.0f : 70.0f);
        batsman->Play("ReturnToCrease2").SetSpeed(record.returnToCreaseSpeed);
        state.stumpingCheckMode = 2;
    }
    if (auto* core = GameCore::Instance()) core->PlayGameSound("Beaten");
}

// Handles one status per call and is called again by ResolveCatchOrStumping while a stumping
// status holds. The usual way is attempt, appeal, wait for the result, board, verdict, report; a
// wide adds a signal that leads back to the appeal.
void WicketKeeping::StepStumping() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    std::string& status = state.wicketKeeperStatus;
    const bool overStep = e.delivery.record.overStepBall;

    if (status == "stumpingAttempt") {
        s.wicketKeeper->transform->LookAt(s.stump1Spot->transform);
        // Until the clip has passed its eighth frame the stumps are not yet broken, so the call
        // only keeps the keeper facing them.
        if (!((*s.keeperAnimation)["collectStumpAppeal"].time > 8.0f * frameTime)) return;
        // The live pass judges once, at the moment the stumps are broken, and records the answer.
        // The replay copies it, because measuring again in slow motion could give another result.
        if (Live()) {
            state.stumpingGiven =
                state.stumpingCheckMode == 1 ? e.shot.IsShotAtImpactFrame() : IsStumpedOnReturn();
            record.recordedStumped = state.stumpingGiven;
        } else if (!overStep && !e.cycle.lineFreeHit) {
            Time::timeScale = 0.02f;
            state.stumpingGiven = record.recordedStumped;
        }
        // StumpingAppeal and CatchEnd both time themselves from this mark, so it has to be set as
        // the status changes.
        umpiring.MarkStep();
        // On a no-ball or free hit the stumps still go down, but the status returns to "catchEnd"
        // and CatchEnd scores the ball without a stumping.
        status = overStep || e.cycle.lineFreeHit || !GameState::notFreeHitBall ? "catchEnd"
                                                                               : "stumpingAppeal";
        e.fielding.MakeFieldersToCelebrate();
        TweenArgs::RotateTo(s.wicketKeeper, {{"y", 90.0f}, {"time", 0.5f}, {"delay", 0.2f}});
        s.stump1Animation->Play("legSideStumping");
    } else if (status == "stumpingAppeal") {
        StumpingAppeal();
    } else if (status == "showWideSignalBeforeStumpingResult") {
        if (!umpiring.Waited(2.0f)) return;
        // The appeal starts its timing afresh after the signal. The flag set in StumpingAppeal
        // keeps the wide from being signalled a second time.
        umpiring.MarkStep();
        status = "stumpingAppeal";
    } else if (status == "waitForStumpingResult") {
        // A live referral goes to the replay after 4 seconds, except in arcadeSixes, which goes
        // straight to the board. In the replay pass the board follows after 0.1 seconds, unless
        // this is the umpire's stumping replay, which is ended instead.
        if (Live() && GameState::gameMode != GameMode::arcadeSixes) {
            if (!umpiring.Waited(4.0f)) return;
            // Neither StepTakeStatus nor StepStumping acts on "loopEnd", so the live sequence
            // rests here once the replay is asked for.
            status = "loopEnd";
            // StumpingAppeal hung this camera on the umpire's pivot, and it has to be let go
            // before other views use it.
            s.umpireCamera->transform->SetParent(nullptr);
            GameState::thirdUmpireView = true;
            s.replayCamera->transform->SetPosition({-7.0f, 1.2f, 8.8f});
            if (auto* core = GameCore::Instance()) core->GameIsOnStumpingReplay();
            e.ShowReplay();
        } else if (!Live()) {
            if (!umpiring.Waited(0.1f)) return;
            if (e.replays.umpireReplay == Replays::UmpireReplay::stumping)
                e.replays.EndUmpireReplay();
            else
                ShowThirdUmpireDecisionBoard();
        } else {
            ShowThirdUmpireDecisionBoard();
        }
    } else if (status == "waitFor3rdUmpireResult") {
        if (!umpiring.Waited(3.0f)) return;
        umpiring.ShowVerdictOnScreen(state.stumpingGiven);
        umpiring.MarkStep();
        status = "Show3rdUmpireResult";
    } else if (status == "Show3rdUmpireResult") {
        // Shared by the third umpire's verdict and the side umpire's own not out; both stay in
        // view for 2 seconds before the score is reported.
        if (!umpiring.Waited(2.0f)) return;
        umpiring.MarkStep();
        status.clear();
        e.HideReplay();
        ReportStumping();
    }
}

void WicketKeeping::StumpingAppeal() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    std::string& status = state.wicketKeeperStatus;
    GameCore* core = GameCore::Instance();
    const float since = Time::time - umpiring.stepStartTime;
    if (!Live() && since > 0.1f) Time::timeScale = 0.5f;

    // Tested before the 1.5 second decision, so a wide is signalled first. After 2 seconds of
    // signal the mark is renewed, and the decision comes another 1.5 seconds later.
    if (Live() && e.flight.record.wideBall && !record.wideSignalledBeforeStumping && since > 1.0f) {
        record.wideSignalledBeforeStumping = true;
        status = "showWideSignalBeforeStumpingResult";
        s.mainCamera->SetEnabled(false);
        if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
        UmpireCameraOnMainUmpire();
        umpiring.MarkStep();
        s.mainUmpireAnimation->Play("WideBall_New");
        if (core) {
            core->PlayGameSound("Beaten");
            core->PlayComentary("Wide");
        }
        return;
    }
    if (!(since > 1.5f) || status == "showWideSignalBeforeStumpingResult") return;
    umpiring.MarkStep();
    umpiring.MatchCamerasOff();
    if (!Live()) {
        status = "waitForStumpingResult";
    } else {
        s.umpireCamera->SetEnabled(true);
        Transform* camera = s.umpireCamera->transform;
        // In front of the side umpire, where the spot stands (his own place would put the
        // camera inside him).
        if (const GameObject* spot = s.sideUmpireCameraSpot.get()) {
            const Vector3 p = spot->transform->position();
            camera->SetPosition({p.x, 1.5f, p.z});
        }
        // The pivot stands on the umpire and the camera hangs from it, so turning the pivot in the
        // tween below swings the camera around him.
        Transform* pivot = s.umpireCameraPivot->transform;
        pivot->SetPosition(s.sideUmpire->transform->position());
        pivot->SetEulerAngles({0.0f, 90.0f, 0.0f});
        camera->SetYaw(90.0f);
        camera->SetParent(pivot);
        // Every given stumping is referred. One that is not given is referred on a draw above 89,
        // about one in ten, and not at all in arcadeSixes.
        const bool refer = state.stumpingGiven || (Random::Range(1, 100) > 89 &&
                                                   GameState::gameMode != GameMode::arcadeSixes);
        if (refer) {
            TweenArgs::RotateTo(s.umpireCameraPivot, {{"y", 0.0f},
                                                      {"time", 1.5f},
                                                      {"delay", 1.5f},
                                                      {"easetype", std::string("easeInOutSine")}});
            s.sideUmpireAnimation->CrossFade("3rd Umpire_New");
            status = "waitForStumpingResult";
            if (core) core->CanPauseGame = false;
        } else {
            s.sideUmpireAnimation->CrossFade("Crouch_toNotOut_New");
            // With no referral the replay and the board are skipped; stumpingGiven is false here,
            // so the report carries no wicket.
            status = "Show3rdUmpireResult";
        }
    }
    e.field.SetFieldersVisible(false);
    if (Live() && core) core->PlayGameSound("Cheer");
}

// stumpingGiven must be settled before this, since StepStumping puts it on the screen 3 seconds
// later.
void WicketKeeping::ShowThirdUmpireDecisionBoard() {
    engine.bowlerEnd.ShowDecisionPendingBoard();
    state.wicketKeeperStatus = "waitFor3rdUmpireResult";
}

// Jumps from the replay to the board. keeperLineComputed has to be true or ResolveCatchOrStumping
// returns before it reaches StepStumping, and the verdict is taken from the record because the
// skipped replay may not have reached the point of copying it.
void WicketKeeping::SkipStumpingReplay() {
    GameEngine& e = engine;
    e.replays.SkipReplay();
    e.flight.state.keeperLineComputed = true;
    e.flight.state.ballSpeed = 0.0f;
    state.stumpingGiven = record.recordedStumped;
    e.action = BallAction::ballLive;
    ShowThirdUmpireDecisionBoard();
}

void WicketKeeping::ReportStumping() {
    GameEngine& e = engine;
    BowlerEnd& umpiring = e.bowlerEnd;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const bool freeHit = e.delivery.freeHit;
    const bool wide = e.flight.record.wideBall;
    // A stumping stands on a wide: the wide is counted and the wicket reported together. A free
    // hit fails both this test and the next, so it ends in the last branch with no wicket, even if
    // it was wide.
    if (state.stumpingGiven && !freeHit) {
        if (wide) {
            BowlerEnd::CountWide();
            umpiring.Report(0, 0, 0, 1, striker, 1, WicketKind::stumped, bowler, 0, striker);
        } else {
            umpiring.Report(1, 1, 0, 0, striker, 1, WicketKind::stumped, bowler, 0, striker);
        }
    } else if (!state.stumpingGiven && wide && !freeHit) {
        BowlerEnd::CountWide();
        umpiring.Report(0, 0, 0, 1, striker, 0, 0, bowler, 0, 0);
    } else {
        umpiring.Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, 0);
    }
}
