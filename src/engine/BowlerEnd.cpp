// The bowler's end after the release: fielder 10 takes the bowler's place at the end of the
// run-up, fields a defended ball or a ball off the pads, or runs to the stumps to take a throw;
// the main machine then steps through the collection, the appeals and the umpire's signals.
#include "engine/BowlerEnd.h"

#include <cmath>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "match/DRSPanel.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

namespace {
// The names are compared exactly, so a new defensive shot has to be added here before fielder 10
// will field it as one.
bool IsDefendedShot(const std::string& shot) {
    return shot == "bt6Defense" || shot == "backFootDefenseHighBall" ||
           shot == "frontFootOffSideDefense";
}
}  // namespace

bool BowlerEnd::Live() const {
    return !engine.replays.replayMode;
}

// One frame of the bowler's end. The swap comes first so that fielder 10 can act in the same frame
// he appears. Then either one of his own steps runs or MainStep does, not both, and the review
// offer comes last.
void BowlerEnd::ActivateBowler() {
    GameEngine& e = engine;
    if (e.action == BallAction::deliveryStart || !e.sceneReady) return;
    SwapInFielder10();

    const FlightState& f = e.flight.state;
    ContactState& contact = e.contact.state;
    // A ball off the pads with z below 6 brings fielder 10 in without waiting for the run-up clip
    // to finish. padBallSwapDone keeps this to one time.
    if (!contact.padBallSwapDone && f.ballState == "onPads" &&
        e.scene.ball->transform->position().z < 6.0f) {
        ShowFielder10(true, false);
        e.scene.bowlerSkinRenderer->SetEnabled(false);
        contact.padBallSwapDone = true;
    }

    bool fielderStep = false;
    if (e.fielding.state.fielder10Active) {
        const bool defended =
            IsDefendedShot(e.shot.state.shotPlayed) && f.ballState == "shotSuccess";
        // A ball off the pads is fielded here only when nobody appeals. With an appeal on, fielder
        // 10 stays out of this step and the frame goes to MainStep.
        if (defended || (f.ballState == "onPads" && !state.lbwAppeal)) {
            DefendedBallStep();
            fielderStep = true;
        } else if (f.ballState == "shotSuccess" && state.bowlerEndStatus == "idle") {
            // Started only from idle, and it moves the status on, so the run begins once and the
            // later frames go to MainStep.
            RunToTheStumps();
            fielderStep = true;
        }
    }
    // A step that hands the ball on (to its report or the third umpire) ends the frame here.
    if (!fielderStep && !MainStep()) return;
    OfferReview();
}

// Puts fielder 10 in the bowler's place near the end of the run-up. In a replay the swap is armed
// once the clip has been seen playing, and from then on it can happen even if the clip has
// stopped.
void BowlerEnd::SwapInFielder10() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const std::string clip = e.delivery.RunUpClip();
    const bool replaying = GameState::replayInProgress;
    if (e.fielding.state.fielder10Active) return;
    if (!s.bowlerAnimation->IsPlaying(clip) && !(replaying && state.fielder10SwapArmed)) return;
    if (replaying) state.fielder10SwapArmed = true;
    const AnimationState& runUp = (*s.bowlerAnimation)[clip];
    // A run-up of 2.0 s hands over once its time passes 1.84 s. In a replay a struck ball forces
    // the swap at once, whatever the clip's time.
    if (runUp.time > runUp.length() - 0.16f || runUp.time == 0.0f ||
        (replaying && e.flight.state.ballState == "shotSuccess")) {
        state.fielder10SwapArmed = false;
        ShowFielder10(true, false);
        s.bowlerSkinRenderer->SetEnabled(false);
    }
}

void BowlerEnd::ShowFielder10(bool show, bool showBall) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    s.fielder10SkinRenderer->SetEnabled(show);
    s.Fielder10BallSkinRendererComponent->SetEnabled(showBall);
    FieldingState& fielding = e.fielding.state;
    // The renderers above follow every call, but what comes below is done only on the first
    // showing, so a later call cannot put the status back to idle or start an appeal again.
    if (!show || fielding.fielder10Active) return;
    state.bowlerEndStatus = "idle";
    fielding.fielder10Active = true;
    const bool lineFreeHit = e.cycle.lineFreeHit;
    // A free hit gets no appeal for a bowled ball, just as the leg-before appeal below is dropped.
    if (e.flight.state.ballState == "bowled" && !lineFreeHit)
        s.fielder10Animation->Play("appeal").SetSpeed(0.45f);
    if (state.lbwAppeal) {
        stepStartTime = Time::time + 2.0f;
        if (!lineFreeHit) {
            state.bowlerEndStatus = "lbwAppeal";
            s.fielder10Animation->Play("lbwAppeal").SetSpeed(0.45f);
            if (auto* core = GameCore::Instance()) core->PlayComentary("LBW Appeal");
        } else {
            state.lbwAppeal = false;  // only a run out is out on a free hit
        }
    }
}

// ---- the defended ball --------------------------------------------------------------------------

void BowlerEnd::DefendedBallStep() {
    // Takes fielder 10 through run, pickupAttempt, pickedup and end, with umpireNoBallAction after
    // a live no-ball. Each frame carries on from the stored status. An empty status matches no
    // branch, which is how the sequence stops once the ball is reported.
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    Animation* anim = s.fielder10Animation;
    // A reference to the stored status, so assigning to it here decides what the next frame does.
    std::string& status = state.bowlerEndStatus;
    FieldingState& fielding = e.fielding.state;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;

    if (status == "idle") {
        status = "run";
        anim->CrossFade("run");
    }
    // Tested apart from idle, not as its else, so he already moves in the frame the run starts.
    if (status == "run") {
        // Worked out afresh each frame, so he follows a ball that is still rolling. The angle
        // comes in degrees and is turned into radians for the sine and cosine.
        const float h =
            FieldPlacement::AngleBetweenObjects(s.fielder10, s.ball) * GameEngine::degToRad;
        Transform* me = s.fielder10->transform;
        // At his run speed whatever the frame rate.
        const float step = Time::deltaTime * fielding.fielder10RunSpeed;
        Vector3 p = me->position();
        // With h at 90 degrees, a frame of 0.02 s and a speed of 5, step is 0.1 and all of it goes
        // into z. His height is left alone.
        me->SetPosition({p.x + step * std::cos(h), p.y, p.z + step * std::sin(h)});
        const Vector3 b = s.ball->transform->position();
        // Looks at the ball's place on the ground, so a bouncing ball does not tilt him up and
        // down.
        me->LookAt(Vector3{b.x, 0.0f, b.z});
        // Measured along the ground, so the height of the ball does not hold up the pickup.
        if (Fielding::GroundDistance(s.fielder10, s.ball) < 1.0f) {
            status = "pickupAttempt";
            anim->CrossFade("lowCatch");
            (*anim)["lowCatch"].speed = 5.0f;
        }
    } else if (status == "pickupAttempt") {
        const float t = (*anim)["lowCatch"].time;
        // The ball changes hands partway through the clip. A time of zero is taken as a clip that
        // has already run out, which at five times the speed can happen between two frames.
        if (t > 16.0f * frameTime || t == 0.0f) {
            status = "pickedup";
            s.Fielder10BallSkinRendererComponent->SetEnabled(true);
            (*anim)["lowCatch"].speed = 1.0f;
            // The ball in his hand was shown just above, so the real one is hidden and its flight
            // paused; otherwise two balls would be seen.
            e.ShowBall(false);
            fielding.fielder10RunSpeed = 0.0f;
            fielding.fielder10HasBall = true;
            e.flight.state.pauseTheBall = true;
        }
    } else if (status == "pickedup") {
        if ((*anim)["lowCatch"].time == 0.0f) {
            const float yaw = FieldPlacement::AngleBetweenObjects(s.fielder10, s.stump1) + 90.0f;
            TweenArgs::RotateTo(s.fielder10, {{"y", yaw}, {"time", 0.2f}});
            anim->Play("idle");
            MarkStep();
            status = "end";
        }
    } else if (status == "end") {
        // Until the wait is over the step returns and is tried again next frame with the status
        // unchanged.
        if (!Waited(-0.5f)) return;
        // The no-ball is tested before the free hit, so a no-ball bowled on a free hit is reported
        // as a no-ball and does not reach CloseFreeHit here.
        if (e.delivery.record.overStepBall) {
            // In a replay the umpire's signal is left out: the replay is hidden and the ball
            // counted and reported at once. Live, the signal is started and the status waits for
            // it in umpireNoBallAction.
            if (!Live()) {
                status.clear();
                e.HideReplay();
                CountNoBall();
                Report(0, 1, 0, 1, striker, 0, 0, bowler, 0, 0);
            } else {
                status = "umpireNoBallAction";
                SignalNoBall(true, 1, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
            }
        } else if (e.cycle.lineFreeHit) {
            // Cleared before the report, so that the next frame cannot report the same ball again.
            status.clear();
            Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, 0);
            CloseFreeHit(true);
        } else {
            status.clear();
            Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, 0);
            ClearFreeHit();
        }
    } else if (status == "umpireNoBallAction") {
        if (!Waited(state.umpireSignalWait)) return;
        status.clear();
        EndNoBallSignal(0, 0, "bowlercollectsdotball");
    }
}

// ---- the run to the stumps ----------------------------------------------------------------------

void BowlerEnd::RunToTheStumps() {
    // Sends fielder 10 to one of four spots around the stumps, chosen by the direction from the
    // stumps to the focus object. The move is a tween that calls EnableFielder10ToCollectBall on
    // arrival.
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    s.fielder10Animation->Play("run");
    Transform* me = s.fielder10->transform;
    Vector3 p = me->position();
    // He is moved on one unit before the tween is made, so the tween starts from the new place.
    me->SetPosition({p.x, p.y, p.z + 1.0f});

    const float h = FieldPlacement::AngleBetweenObjects(s.stump2Spot, s.fielder10FocusObject);
    Vector3 destination;
    Transform* looksAt = nullptr;
    // The sectors share their edges and the first match wins: 135 is straight, not offSide, and
    // 225 is straightDown. The last branch takes what is left, so both 20 and 350 give legSide.
    if (h >= 45.0f && h <= 135.0f) {
        fielder10StumpSide = "straight";
        destination = s.fielderStraightBallStumping->transform->position();
        looksAt = s.fielderStraightBallStumping->transform;
    } else if (h >= 225.0f && h <= 315.0f) {
        fielder10StumpSide = "straightDown";
        const Vector3 crease = s.stump2Crease->transform->position();
        // Only x and y come from the crease; z is fixed at -9, so he faces the crease object from
        // a spot of his own.
        destination = {crease.x, crease.y, -9.0f};
        looksAt = s.stump2Crease->transform;
    } else if (h >= 135.0f && h <= 225.0f) {
        fielder10StumpSide = "offSide";
        destination = s.fielderOffSideBallStumping->transform->position();
        looksAt = s.fielderOffSideBallStumping->transform;
    } else {
        fielder10StumpSide = "legSide";
        destination = s.fielderLegSideBallStumping->transform->position();
        looksAt = s.fielderLegSideBallStumping->transform;
    }
    // The callback is found by its name as text on the engine's object, so renaming the method
    // means changing the string too. Without the callback the status would stay at
    // reachedNonStickerStump.
    TweenArgs::MoveTo(s.fielder10, {{"position", destination},
                                    {"time", e.cycle.currentBowlerType == "spin" ? 0.4f : 0.7f},
                                    {"easetype", std::string("linear")},
                                    {"oncomplete", std::string("EnableFielder10ToCollectBall")},
                                    {"oncompletetarget", e.gameObject}});
    // He turns to his spot at once but stays upright, and comes round to face it quickly.
    me->LookAt(looksAt);
    // LookAt served only to find the yaw. It is read off here, set to zero, and then reached again
    // by the 0.2 s turn below.
    const Vector3 angles = me->eulerAngles();
    me->SetEulerAngles({angles.x, 0.0f, angles.z});
    TweenArgs::RotateTo(s.fielder10, {{"y", angles.y}, {"time", 0.2f}});
    state.bowlerEndStatus = "reachedNonStickerStump";
}

void BowlerEnd::EnableFielder10ToCollectBall() {
    EngineScene& s = engine.scene;
    s.fielder10Animation->Play("idle");
    s.fielder10->transform->LookAt(s.fielder10FocusObject->transform);
    // A run that ends after a catch, or after the ball is over, changes nothing.
    if (state.bowlerEndStatus == "reachedNonStickerStump") state.bowlerEndStatus = "waitForBall";
}

// ---- the review offer ---------------------------------------------------------------------------

void BowlerEnd::OfferReview() {
    // Reached in the frames that ActivateBowler does not end early. It does nothing unless
    // canShowDRS is set, the panel exists and is enabled, and no tracked replay is running. Three
    // game modes have no reviews at all.
    GameEngine& e = engine;
    Reviews& reviews = e.reviews;
    if (!reviews.canShowDRS) return;
    const DRSPanel* panel = DRSPanel::Instance();
    if (!panel || !panel->enable || panel->DRSreplay) return;
    const int mode = GameState::gameMode;
    if (mode == GameMode::superOver || mode == GameMode::superChase ||
        mode == GameMode::arcadeSixes)
        return;
    // Must come before WaitForReview, which sets the action back to ballLive when there is no
    // review. The other way round, the ball would be left waiting.
    e.action = BallAction::waiting;
    reviews.WaitForReview();
}
