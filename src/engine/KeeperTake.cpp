// The keeper taking the delivery: the take clip by how far the ball passes from him and on which
// side, the take or the miss (byes run), his appeal when the ball bowls the batsman, the caught-
// behind decision, and the wide and no-ball signals that end such balls.
#include <cmath>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "state/BallResult.h"
#include "state/GameState.h"

// ---- the take -----------------------------------------------------------------------------------

WicketKeeping::Take WicketKeeping::TakeFor(float o, bool rightSide, bool appeal, bool spinHipTake) {
    // The bands are half-open and go by sideways distance, the side being ignored below 0.3. An
    // offset of exactly 0.3 is already a side take, and 0.9 on the right without an appeal gives
    // "rightSideCatch" with 10 frames. The frames say how far ahead of the ball
    // ResolveCatchOrStumping starts the clip.
    if (o < 0.3f) {
        if (spinHipTake) return appeal ? Take{"spinHipCatchAppeal", 6} : Take{"spinHipCatch", 4};
        return appeal ? Take{"chestCatchAppeal", 7} : Take{"chestCatch", 4};
    }
    if (rightSide) {
        if (o < 0.8f) return appeal ? Take{"rightCatchAppeal", 11} : Take{"rightShortCatch", 6};
        if (o < 1.2f) return appeal ? Take{"rightCatchAppeal", 11} : Take{"rightSideCatch", 10};
        if (o < keeperReach)
            return appeal ? Take{"diveRightAppeal", 14} : Take{"extremeRightJump2", 8};
        // At or beyond keeperReach the appeal flag is ignored, and the long dive is started 18
        // frames ahead instead of 8. The left side below does the same.
        return Take{"extremeRightJump2", 18};
    }
    if (o < 0.8f) return appeal ? Take{"spinLeftShortAppeal", 8} : Take{"leftShortCatch", 6};
    if (o < 1.2f) return appeal ? Take{"spinLeftAppeal", 12} : Take{"leftSideCatch", 10};
    if (o < keeperReach)
        return appeal ? Take{"diveCatchLeftAppeal", 16} : Take{"extremeLeftJump", 8};
    return Take{"extremeLeftJump", 18};
}

// The ball travels towards higher z. With the keeper at z 10, a ball at 9.4 is still coming, one
// at 9.6 counts as level, and one at 12 is past him.
bool WicketKeeping::BallLevelOrPast() const {
    const float k = engine.scene.wicketKeeper->transform->position().z;
    const float b = engine.scene.ball->transform->position().z;
    return std::fabs(k - b) < 0.5f || k < b;
}

// False only when three things hold together: the ball is level or past, no take has begun, and
// the line is out of reach. While the ball is still on its way the answer is true, however wide
// the line.
bool WicketKeeping::CanKeeperTakeBall() const {
    return !(BallLevelOrPast() && state.wicketKeeperStatus.empty() &&
             engine.flight.keeperLineOffset > keeperReach);
}

// Runs once for a ball, guarded by keeperTakeChosen. The live pass picks the clip and its lead
// from the ball's line and records both; the replay reads them back, so the keeper moves as he did
// the first time.
void WicketKeeping::ChooseTake() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    state.keeperTakeChosen = true;
    if (Live()) {
        const float o = e.flight.keeperLineOffset;
        // The hip take needs both a spin bowler and a keeper standing less than 6 units from the
        // bowling spot. TakeFor uses it only for offsets under 0.3.
        const bool spinHip = e.cycle.currentBowlerType == "spin" &&
                             Fielding::GroundDistance(s.bowlingSpotGO, s.wicketKeeper) < 6.0f;
        // He appeals in the take itself only when the ball came off the edge.
        const Take take = TakeFor(o, e.flight.keeperLineAngle > 0.0f,
                                  CanKeeperTakeBall() && state.edgeCatch, spinHip);
        state.keeperTakeClip = take.clip;
        state.keeperTakeFrames = take.frames;
        record.recordedTakeClip = state.keeperTakeClip;
        record.recordedTakeFrames = state.keeperTakeFrames;
    } else {
        state.keeperTakeClip = record.recordedTakeClip;
        state.keeperTakeFrames = record.recordedTakeFrames;
    }
    e.pause.CanShowCountDown = false;
}

// Carries the ball from the keeper's first movement to its end. The steps are tried in order,
// bowled, start of the take, ball reaching him, and each returns after changing the status, so the
// new status is acted on in the next call.
void WicketKeeping::ResolveCatchOrStumping() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // The offset and angle used below mean nothing until the ball's line to the keeper has been
    // worked out.
    if (!e.flight.state.keeperLineComputed) return;
    std::string& status = state.wicketKeeperStatus;
    if (!state.keeperTakeChosen) ChooseTake();

    const FlightState& f = e.flight.state;
    // Comes before the take so that a ball which hits the stumps cannot be caught too, and it also
    // breaks off a take already begun. The appeal is left out on a fair free hit, where being
    // bowled does not count.
    if ((status.empty() || status == "catchAttempt") && f.ballState == "bowled") {
        if (!(e.cycle.lineFreeHit && !e.delivery.record.overStepBall))
            s.keeperAnimation->Play("appealFast");
        e.bowlerEnd.MarkStep();
        status = "bowledEnd";
        return;
    }

    const float o = e.flight.keeperLineOffset;
    // The right side is the distance the ball covers in the clip's lead time. With a frameTime of
    // 0.04 and a ball speed of 20, a 10-frame take starts once the ball is within 8 units.
    if (status.empty() && Fielding::GroundDistance(s.wicketKeeper, s.ball) <
                              state.keeperTakeFrames * frameTime * f.ballSpeed) {
        const std::string& clip = state.keeperTakeClip;
        s.keeperAnimation->CrossFade(clip);
        (*s.keeperAnimation)[clip].speed = e.cycle.currentBowlerType == "spin" ? 1.5f : 1.0f;
        status = "catchAttempt";
        // These two clips take the ball in front of the body, so he slides by the offset onto its
        // line. The right side lies towards lower x: from x 1.0 with an offset of 0.2 he goes to
        // 0.8 for a ball on his right and 1.2 for one on his left.
        if (clip == "chestCatch" || clip == "spinHipCatch") {
            const float x = s.wicketKeeper->transform->position().x;
            const bool ballOnRight = e.flight.keeperLineAngle > 0.0f;
            TweenArgs::MoveTo(s.wicketKeeper, {{"x", ballOnRight ? x - o : x + o}, {"time", 0.2f}});
        }
        return;
    }

    if (status == "catchAttempt" && BallLevelOrPast()) {
        // The clip has been played either way; only here is it settled whether the ball was taken,
        // and an offset equal to keeperReach still counts.
        if (keeperReach >= o) {
            e.bowlerEnd.MarkStep();
            if (state.edgeCatch) e.fielding.MakeFieldersToCelebrate();
            // Must be set before StartStumping, which may replace it with "stumpingAttempt". In
            // the other order the stumping chance would be overwritten.
            status = "catchEnd";
            // The ball in his gloves is a separate object, so the one in flight is hidden and held
            // still while this one shows.
            s.wicketKeeperBall->SetEnabled(true);
            e.ShowBall(false);
            e.flight.state.pauseTheBall = true;
            StartStumping();
        } else {
            status = "catchMissed";
            e.struck.state.boundaryRuns = 4;  // byes, should it reach the rope
            if (state.edgeCatch) {
                // A missed edge is no longer a catch but a ball in play, so the fielders are set
                // to work.
                state.edgeToKeeper = false;
                e.fielding.SetActiveFielders();
                // He goes to his stumps for the throw, or the ball would never come back.
                e.contact.SendKeeperToCollect();
            }
            if (GameState::cameraMode != 0) {
                if (auto* follow = CricketCameraController::Instance()) follow->EnableCamera();
                s.mainCamera->SetEnabled(false);
            }
        }
        return;
    }
    StepTakeStatus();
    // StepTakeStatus has no branch for these six, so a stumping moves on only through
    // StepStumping. When that falls back to "catchEnd", StepTakeStatus picks it up on the next
    // call.
    if (status == "stumpingAttempt" || status == "stumpingAppeal" ||
        status == "showWideSignalBeforeStumpingResult" || status == "waitForStumpingResult" ||
        status == "waitFor3rdUmpireResult" || status == "Show3rdUmpireResult")
        StepStumping();
}

// Acts on the one status that holds and does nothing for the rest. "loopEnd" and "catchMissed"
// have no branch, which is what brings the keeper's part to rest after a result or a miss.
void WicketKeeping::StepTakeStatus() {
    GameEngine& e = engine;
    std::string& status = state.wicketKeeperStatus;
    BowlerEnd& umpiring = e.bowlerEnd;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;

    if (status == "bowledEnd") {
        BowledEnd();
    } else if (status == "umpireNoBallActionForBowled") {
        if (!umpiring.Waited(umpiring.state.umpireSignalWait)) return;
        status = "loopEnd";
        umpiring.EndNoBallSignal(0, striker, "cleanbowled");
    } else if (status == "catchEnd") {
        CatchEnd();
    } else if (status == "CaughtBehind") {
        // Renews the mark so that the wait in CaughtBehindDecision starts from here.
        umpiring.MarkStep();
        status = "waitForCaughtBehindResult";
    } else if (status == "waitForCaughtBehindResult") {
        CaughtBehindDecision();
    } else if (status == "decisionPending") {
        DecisionPending();
    } else if (status == "umpireNoBallAction") {
        if (!umpiring.Waited(umpiring.state.umpireSignalWait)) return;
        status = "loopEnd";
        umpiring.EndNoBallSignal(0, 0, "beatenball");
    } else if (status == "waitForWideSignal") {
        if (!umpiring.Waited(2.0f)) return;
        // The status leaves the waiting step before the score goes out, so a later call cannot
        // count the same wide again.
        status = "loopEnd";
        BowlerEnd::CountWide();
        umpiring.Report(0, 0, 0, 1, striker, 0, 0, bowler, 0, 0);
    }
}

// One second after the stumps are hit, settles the ball by whether it was fair, a free hit, and
// live or replayed. Only a fair live ball that is not a free hit is reported as a wicket.
void WicketKeeping::BowledEnd() {
    GameEngine& e = engine;
    BowlerEnd& umpiring = e.bowlerEnd;
    if (!umpiring.Waited(1.0f)) return;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    std::string& status = state.wicketKeeperStatus;
    if (!e.delivery.record.overStepBall) {
        status = "loopEnd";
        if (e.cycle.lineFreeHit) {
            umpiring.Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, striker);
            umpiring.CloseFreeHit(true);
        } else if (!Live()) {
            // The wicket was reported in the live pass, so the replay just closes; reporting again
            // would count it twice.
            e.HideReplay();
        } else {
            umpiring.Report(1, 1, 0, 0, striker, 1, WicketKind::bowled, bowler, 0, striker);
        }
    } else if (Live()) {
        // The score waits for the signal: StepTakeStatus ends it after umpireSignalWait through
        // EndNoBallSignal.
        status = "umpireNoBallActionForBowled";
        umpiring.SignalNoBall(true, 1, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
    } else {
        status = "loopEnd";
        e.HideReplay();
        BowlerEnd::CountNoBall();
        umpiring.Report(0, 1, 0, 1, striker, 0, 0, bowler, 0, striker);
    }
}

// ---- the end of a clean take --------------------------------------------------------------------

void WicketKeeping::CatchEnd() {
    // The order of the tests sets which ruling wins: no-ball, then free hit, then edge, then wide.
    // An edge off a no-ball is therefore scored as a no-ball and does not reach the caught-behind
    // decision.
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    if (!umpiring.Waited(1.0f)) return;
    std::string& status = state.wicketKeeperStatus;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const bool wide = e.flight.record.wideBall;
    GameCore* core = GameCore::Instance();
    // Starts the signal only. The wide is counted and reported by StepTakeStatus 2 seconds later,
    // so callers must not report it themselves.
    auto signalWide = [&] {
        e.replays.ShowUmpireCamera();
        status = "waitForWideSignal";
        s.mainUmpireAnimation->Play("WideBall_New");
        if (e.cycle.bowlingController == "computer") e.cycle.bowlerSide = "left";
    };

    if (e.delivery.record.overStepBall) {
        if (!Live()) {
            status = "loopEnd";
            e.HideReplay();
            BowlerEnd::CountNoBall();
            umpiring.Report(0, 1, 0, 1, striker, 0, 0, bowler, 0, 0);
            return;
        }
        e.replays.ShowUmpireCamera();
        status = "umpireNoBallAction";
        TweenArgs::MoveTo(s.umpireCamera->gameObject,
                          {{"y", Random::Range(1.4f, 1.8f)}, {"time", 2.0f}});
        if (core) core->PlayGameSound("Beaten");
        umpiring.SignalNoBall(false, 1, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
    } else if (e.cycle.lineFreeHit) {
        if (!wide) {
            status = "loopEnd";
            umpiring.Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, 0);
            umpiring.CloseFreeHit(true);
        } else {
            signalWide();
            if (core && Live()) {
                core->PlayGameSound("Beaten");
                core->PlayGameSound("Wide");
            }
        }
    } else if (state.edgeCatch) {
        // Tested before the wide, because a ball that touched the bat goes to the umpire for a
        // catch even when it was flagged wide.
        status = "CaughtBehind";
        umpiring.MarkStep();
        s.wicketKeeperBall->SetEnabled(true);
        e.ShowBall(false);
        e.flight.state.pauseTheBall = true;
    } else if (!wide) {
        // A plain take with nothing to signal: the ball is reported at once, with no runs and no
        // wicket.
        status = "loopEnd";
        umpiring.ClearFreeHit();
        umpiring.Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, 0);
    } else {
        signalWide();
        if (core) {
            core->PlayComentary("Wide");
            if (Live()) core->PlayGameSound("Beaten");
        }
    }
}

// Works from his starting position, not from where he is now. At yaw 180 the camera looks back
// down z at him from 3 units away, tilted down by a random 5 to 10 degrees.
void WicketKeeping::UmpireCameraOnMainUmpire() {
    EngineScene& s = engine.scene;
    s.umpireCamera->SetEnabled(true);
    Transform* camera = s.umpireCamera->transform;
    // A step in front of him, as for every signal: from where he stands the camera would be
    // inside him.
    Vector3 at = s.mainUmpireInitialPosition;
    camera->SetPosition({at.x, 2.0f, at.z + 3.0f});
    camera->SetEulerAngles({static_cast<float>(Random::Range(5, 10)), 180.0f, 0.0f});
}

void WicketKeeping::CaughtBehindDecision() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    if (!umpiring.Waited(1.0f)) return;
    umpiring.MarkStep();
    state.wicketKeeperStatus = "decisionPending";
    umpiring.MatchCamerasOff();
    // The replay ends here without a signal or a report, both of which belong to the live pass.
    if (!Live()) {
        state.wicketKeeperStatus = "loopEnd";
        e.HideReplay();
        return;
    }
    UmpireCameraOnMainUmpire();
    Animation* umpire = s.mainUmpireAnimation;
    // A free hit or a ball that has bounced is not out whatever the initial decision says.
    // umpireAnimationPlayed is set only in the other branch, where that decision is what he shows.
    if (e.delivery.freeHit || e.flight.state.bounceCount > 0) {
        umpire->CrossFade("NotOut");
    } else {
        umpire->CrossFade(e.reviews.UmpireInitialDecision == "out" ? "Out2_New" : "NotOut");
        e.reviews.state.umpireAnimationPlayed = true;
    }
    if (auto* core = GameCore::Instance()) core->PlayGameSound("Cheer");
}

void WicketKeeping::DecisionPending() {
    GameEngine& e = engine;
    BowlerEnd& umpiring = e.bowlerEnd;
    // Both waits must have passed, so the longer one counts: 3 seconds live, and 1 second in a
    // replay, where 0.5 is the shorter.
    if (!umpiring.Waited(1.0f) || !umpiring.Waited(Live() ? 3.0f : 0.5f)) return;
    state.wicketKeeperStatus = "loopEnd";
    if (!Live()) {
        e.HideReplay();
        state.edgeToKeeper = false;
        return;
    }
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const int runs = e.running.state.currentBallNoOfRuns;
    state.edgeToKeeper = false;
    // The tests follow the same order as in CaughtBehindDecision, so the score agrees with the
    // signal just shown. Change one and the other has to change with it.
    if (e.delivery.freeHit) {
        umpiring.ClearFreeHit();
        umpiring.Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
    } else if (e.flight.state.bounceCount > 0) {
        umpiring.Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, striker);
    } else if (e.reviews.UmpireInitialDecision == "out") {
        umpiring.Report(1, 1, runs, 0, striker, 1, WicketKind::caughtBehind, bowler, 0, striker);
    } else {
        umpiring.Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, striker);
    }
}
