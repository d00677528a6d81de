// The bowler-end machine after the run to the stumps: waiting for the throw, taking it, breaking
// the stumps when a batsman is short, the umpire's decision (the third umpire's on a close call,
// shown on the stadium screen) and the report of the ball.
#include <cmath>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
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
#include "state/GameState.h"

namespace {
// A run out reports the end it fell at in the catcher's place: 1 the bowler's, 0 the keeper's.
constexpr int bowlerEndCatcher = 1;
}  // namespace

// ---- the tests ----------------------------------------------------------------------------------

bool BowlerEnd::IsBatsmanOutOfCrease() const {
    // Two leg points and the bat's edge are tested, and all three have to lie strictly between the
    // crease lines at z -8.73 and 8.73. With both legs at 8.5 and the bat edge at 8.8 the result
    // is false, because the bat alone is enough to make his ground. A point exactly on a line also
    // counts as grounded.
    const EngineScene& s = engine.scene;
    auto within = [](const GameObject* o) {
        const float z = o->transform->position().z;
        return z > -creaseLineZ && z < creaseLineZ;
    };
    return within(s.batsmanLeftLegEdge) && within(s.batsmanRightLegEdge) && within(s.batEdgeGO);
}

// Besides answering, this sets record.runOutVeryClose, and it never clears it. The distance is
// taken without sign, so one test serves both ends. A bat edge at z -8.6 gives a close call that
// is also very close, 8.0 gives a close call only, and 9.2 gives neither.
bool BowlerEnd::IsCloseRunOut() {
    const float e = std::fabs(engine.scene.batEdgeGO->transform->position().z);
    if (e > 8.4f && e < 9.0f) record.runOutVeryClose = true;
    return e > 7.5f && e < 9.0f;
}

// Only the batsman object's half of the pitch is read, as the two men run to opposite ends. At z
// -6, "b" names the striker and "w" the non-striker. Zero falls to the positive half in both
// tests, so the two ends never name the same man. Any other text gives 0.
int BowlerEnd::GetRunOutBatsman(const std::string& end) const {
    const float z = engine.scene.batsman->transform->position().z;
    if (end == "w") return z < 0.0f ? GameState::NonStrikerIndex : GameState::StrikerIndex;
    if (end == "b") return z >= 0.0f ? GameState::NonStrikerIndex : GameState::StrikerIndex;
    return 0;
}

// ---- the main machine ---------------------------------------------------------------------------

bool BowlerEnd::MainStep() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // A reference, so a status set by a helper such as TakeTheThrow is the one the next call acts
    // on. One row runs per call. A row with a wait returns early and is entered again until its
    // time is up, and most rows that report clear the status first so the same ball is not
    // reported again.
    std::string& status = state.bowlerEndStatus;
    const bool overStep = e.delivery.record.overStepBall;
    const bool lineFreeHit = e.cycle.lineFreeHit;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    int& runs = e.running.state.currentBallNoOfRuns;
    // Copied on entry, so the rows below see the man named by RunOutResult on an earlier call.
    const int out = state.dismissedBatsman;

    if (status == "waitForBall") {
        if (e.struck.state.ballOnboundaryLine) {
            s.fielder10Animation->CrossFade("idle");
            status = "finish";
        }
        // Tested apart from the boundary above: if both hold in one call, the appeal clip is
        // started last. A wicket on a free hit brings no appeal.
        if (e.fielding.state.fieldingResult == "wicket" && !lineFreeHit) {
            s.fielder10Animation->Play("appeal");
            status = "finish";
        }
    } else if (status == "waitToCollect") {
        WaitToCollect();
    } else if (status == "collectTheThrow" || status == "collectTheThrowAndStump") {
        TakeTheThrow();
    } else if (status == "end") {
        // The second is counted from the moment TakeTheThrow saw the ball in hand.
        if (!Waited(1.0f)) return true;
        // The live no-ball is not reported in this row: it stores its runs and starts the umpire's
        // signal, whose own row ends in EndNoBallSignal. Only when this row is reached in a replay
        // is the no-ball counted and reported here.
        if (overStep) {
            if (!Live()) {
                status.clear();
                e.HideReplay();
                CountNoBall();
                Report(0, 1, runs, 1, striker, 0, 0, bowler, 0, 0);
            } else {
                e.struck.noBallBoundaryRuns = runs;
                status = "umpireNoBallActionAfterBowlerCollectsBallFromFielder";
                // The signal is given the total with the penalty run, while Report takes the two
                // apart: after 2 runs the signal gets 3, and the report gets 2 runs and 1 extra.
                SignalNoBall(true, runs + 1, 0, 1.08f, 4.0f, "NoBallFreeHit_New");
            }
        } else if (lineFreeHit) {
            status.clear();
            Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
            CloseFreeHit(true);
        } else {
            status.clear();
            Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
            ClearFreeHit();
        }
    } else if (status == "umpireNoBallActionAfterBowlerCollectsBallFromFielder") {
        if (!Waited(state.umpireSignalWait)) return true;
        status.clear();
        EndNoBallSignal(runs, 0, "bowlercollectstheball");
    } else if (status == "runOutAppeal") {
        return RunOutAppeal();
    } else if (status == "waitForThirdUmpireSignal") {
        // Timed from RunOutAppeal, which leaves the umpire's signal for the third umpire in view
        // for four seconds.
        if (!Waited(4.0f)) return true;
        status.clear();
        GameState::thirdUmpireView = false;
        if (auto* core = GameCore::Instance()) core->GameIsOnThirdUmpireRunoutReplay();
        // In the replay the machine comes back to RunOutAppeal, which finds runOutReviewPending
        // set and puts up the board instead of ending the replay.
        e.ShowReplay();
    } else if (status == "waitFor3rdUmpireResultForRunout") {
        // A very close call keeps "decision pending" up for 4 seconds, any other for 2.
        if (!Waited(record.runOutVeryClose ? 4.0f : 2.0f)) return true;
        ShowVerdictOnScreen(state.runOutGiven);
        // Restarts the clock, so that the verdict gets a full second of its own before the replay
        // is hidden.
        MarkStep();
        status = "Show3rdUmpireResultForRunout";
    } else if (status == "Show3rdUmpireResultForRunout") {
        if (!Waited(1.0f)) return true;
        status.clear();
        MarkStep();
        e.HideReplay();
        ShowThirdUmpireRunoutResult();
        return false;
    } else if (status == "waitForResult") {
        RunOutResult();
    } else if (status == "bowlerrunoutappealsandout") {
        if (!Waited(state.umpireSignalWait)) return true;
        status.clear();
        if (overStep) {
            e.struck.noBallBoundaryRuns = runs;
            CountNoBall();
            // A run out stands on a no-ball, so this report carries both: not a valid ball, one
            // extra, and a wicket of the run-out kind.
            Report(0, 1, runs, 1, striker, 1, WicketKind::runOut, bowler, bowlerEndCatcher, out);
        } else if (lineFreeHit) {
            Report(1, 1, runs, 0, striker, 1, WicketKind::runOut, bowler, bowlerEndCatcher, out);
            CloseFreeHit(false);
        }
    } else if (status == "bowlerrunoutappealbutnotout") {
        if (!Waited(state.umpireSignalWait)) return true;
        status.clear();
        // A replay leaves the stored runs as they are.
        if (overStep && Live()) e.struck.noBallBoundaryRuns = runs;
        EndNoBallSignal(runs, out, "bowlerrunoutappealsandnotout");
    } else if (status == "lbwAppeal" || status == "umpireNoBallActionForLBW" ||
               status == "waitForLbwResult") {
        return LegBeforeStep();
    }
    return true;
}

// The kind returned by MeetTheThrow is also the name of the next status. While it is empty the
// status stays as it is and the test is made again on the next call; once it is set, this step is
// left, so the clips are started only once.
void BowlerEnd::WaitToCollect() {
    Animation* anim = engine.scene.fielder10Animation;
    const std::string kind = MeetTheThrow(engine.scene.fielder10, 7.0f);
    if (kind == "collectTheThrowAndStump") {
        anim->Play("collectAndStump");
        // Queued, so the appeal follows the stumping clip and does not cut it off.
        anim->PlayQueued("appeal");
    } else if (kind == "collectTheThrow") {
        anim->Play("collectAndStand");
    }
    if (!kind.empty()) state.bowlerEndStatus = kind;
}

void BowlerEnd::TakeTheThrow() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    if (!ThrowInHand(s.fielder10, s.Fielder10BallSkinRendererComponent)) return;
    if (state.bowlerEndStatus == "collectTheThrow") {
        MarkStep();
        state.bowlerEndStatus = "end";
        return;
    }
    Transform* me = s.fielder10->transform;
    me->LookAt(s.stump2Spot->transform);
    Vector3 angles = me->eulerAngles();
    // LookAt sets the heading anew on each call, so the 5 degree turn does not add up from frame
    // to frame.
    me->SetEulerAngles({angles.x, angles.y - 5.0f, angles.z});
    if (!((*s.fielder10Animation)["collectAndStump"].time > 9.0f * frameTime)) return;

    int& runs = e.running.state.currentBallNoOfRuns;
    if (Live()) {
        // The verdict is fixed here, as the stumps are broken. The umpire and the third umpire
        // later only announce it.
        state.runOutGiven = e.running.state.batsmanOutOfGround;
        // On a free hit or a no-ball the close-call flags are left alone, so such a ball does not
        // go to the third umpire.
        if (!e.cycle.lineFreeHit && !e.delivery.record.overStepBall)
            record.runOutCloseCall = IsCloseRunOut();
        record.runOutDecision = state.runOutGiven;
        record.runsAtRunOutAppeal = runs;
    } else {
        // A replay takes the verdict and the runs from the record and does not judge the positions
        // again, so it cannot disagree with the live ball. As runs is a reference, this also sets
        // the running count back.
        state.runOutGiven = record.runOutDecision;
        runs = record.runsAtRunOutAppeal;
    }
    e.delivery.freeHit = false;
    MarkStep();
    state.bowlerEndStatus = "runOutAppeal";
    if (!Live()) e.StartCoroutine(StartReplaySlowMotion());
    // With sign -1 he turns to 90 while RunOutAppeal sets the umpire at 270, and with sign 1 to
    // 270 against the umpire's 90, so the two face opposite ways.
    TweenArgs::RotateTo(
        s.fielder10,
        {{"y", umpireFacingSign == -1 ? 90.0f : 270.0f}, {"time", 0.5f}, {"delay", 0.2f}});
    const std::string& side = fielder10StumpSide;
    const char* clip = side == "straight"       ? "legSideStumping"
                       : side == "straightDown" ? "offSideStumping"
                       : side == "offSide"      ? "fielderRunoutAway"
                                                : "fielderRunoutIn";
    s.stump2Animation->Play(clip);
}

// ---- the decision -------------------------------------------------------------------------------

bool BowlerEnd::RunOutAppeal() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // This step is entered on every frame of the one-second wait; the flag lets the celebration
    // start only once.
    if (!state.celebrationStarted) {
        state.celebrationStarted = true;
        e.fielding.MakeFieldersToCelebrate();
    }
    if (!Waited(1.0f)) return true;
    MarkStep();
    // The usual next step. The replay and third-umpire paths below overwrite or clear it.
    state.bowlerEndStatus = "waitForResult";
    MatchCamerasOff();

    if (!Live()) {
        if (e.replays.umpireReplay == Replays::UmpireReplay::runOut) {
            e.replays.EndUmpireReplay();
            return false;
        }
        // The pending review has to be looked at before the general ending below, which would hide
        // the replay with no verdict shown.
        if (GameState::runOutReviewPending) {
            ShowThirdUmpireRunoutBoard();
            return false;
        }
        state.bowlerEndStatus.clear();
        e.HideReplay();
        // A run out was already reported on the live ball; an appeal turned down is reported only
        // now.
        if (!state.runOutGiven) ReportCurrentBall();
        return false;
    }

    GameCore* core = GameCore::Instance();
    s.umpireCamera->SetEnabled(true);
    Transform* camera = s.umpireCamera->transform;
    const Vector3 crease = s.stump2Crease->transform->position();
    camera->SetPosition({crease.x, 1.5f, crease.z});
    TweenArgs::MoveTo(s.umpireCamera->gameObject,
                      {{"y", Random::Range(1.4f, 1.8f)}, {"time", 2.0f}});

    // The verdict plays no part here: a bat edge at 8.0 on a legal ball goes upstairs whether the
    // batsman is in or out.
    const bool thirdUmpire = record.runOutCloseCall && !e.delivery.record.overStepBall &&
                             GameState::notFreeHitBall &&
                             GameState::gameMode != GameMode::arcadeSixes;
    // The third umpire's path does not pass through RunOutResult, so the man out has to be named
    // here as well.
    if (state.runOutGiven) state.dismissedBatsman = GetRunOutBatsman("b");
    if (thirdUmpire) {
        s.mainUmpireAnimation->Play("3rd Umpire_New");
        state.bowlerEndStatus = "waitForThirdUmpireSignal";
        GameState::runOutReviewPending = true;
        if (core) core->CanPauseGame = false;
    } else if (state.runOutGiven) {
        s.mainUmpireAnimation->Play("Out2_New");
    } else {
        s.mainUmpireAnimation->CrossFade("Crouch_toNotOut_New");
    }
    if (core) core->PlayGameSound(state.runOutGiven ? "Cheer" : "Beaten");

    Transform* umpire = s.mainUmpire->transform;
    Vector3 angles = camera->eulerAngles();
    Vector3 p = camera->position();
    // Umpire and camera get opposite yaws, 90 with 270 or 270 with 90, so the camera sees his
    // front. It is moved 3 off the crease in x, to -3 or 3 for a crease at x 0. Sign 0 shares the
    // second branch with -1.
    if (umpireFacingSign == 1) {
        umpire->SetPosition(s.umpireLeftSideSpot->transform->position());
        umpire->SetYaw(90.0f);
        camera->SetEulerAngles({angles.x, 270.0f, angles.z});
        camera->SetPosition({p.x - 3.0f, p.y, p.z});
    } else {
        umpire->localScale.x = 1.0f;
        umpire->SetPosition(s.umpireRightSideSpot->transform->position());
        umpire->SetYaw(270.0f);
        camera->SetEulerAngles({angles.x, 90.0f, angles.z});
        camera->SetPosition({p.x + 3.0f, p.y, p.z});
    }
    return true;
}

// The order of the tests matters: a no-ball comes before a free hit, since it needs the umpire's
// second signal before any report. The other cases clear the status and are reported at once,
// except a legal ball given not out, which waits for its replay.
void BowlerEnd::RunOutResult() {
    GameEngine& e = engine;
    const bool overStep = e.delivery.record.overStepBall;
    // A no-ball goes on at once, as SignalNoBall brings its own hold; otherwise the decision stays
    // in view for 3 seconds.
    if (!Waited(overStep ? 0.0f : 3.0f)) return;
    state.dismissedBatsman = GetRunOutBatsman("b");
    const int out = state.dismissedBatsman;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const int runs = e.running.state.currentBallNoOfRuns;
    std::string& status = state.bowlerEndStatus;
    const bool lineFreeHit = e.cycle.lineFreeHit;
    DeliveryMarker& d = e.delivery;
    if (state.runOutGiven) {
        if (overStep) {
            status = "bowlerrunoutappealsandout";
            const TeamRecord* team = GameCore::BattingTeam();
            // The wicket just taken is added because the team's count does not hold it until the
            // report: with 9 down, 10 is passed, which lets the signal tell that the innings is
            // over.
            SignalNoBall(false, runs + 1, (team ? team->currentMatchWickets : 0) + 1, 2.75f, 7.0f,
                         "OutNoBallFreeHit_New");
        } else if (lineFreeHit) {
            status.clear();
            Report(1, 1, runs, 0, striker, 1, WicketKind::runOut, bowler, bowlerEndCatcher, out);
            CloseFreeHit(true);
        } else if (d.freeHit) {
            status.clear();
            Report(1, 1, runs, 0, striker, 1, WicketKind::runOut, bowler, bowlerEndCatcher, out);
            d.freeHit = false;
        } else {
            status.clear();
            Report(1, 1, runs, 0, striker, 1, WicketKind::runOut, bowler, bowlerEndCatcher, out);
        }
    } else if (overStep) {
        status = "bowlerrunoutappealbutnotout";
        SignalNoBall(false, runs + 1, 0, 1.5f, 7.0f, "NoBallFreeHit_New");
    } else if (lineFreeHit) {
        status.clear();
        Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
        CloseFreeHit(true);
    } else if (d.freeHit) {
        status.clear();
        Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
    } else {
        status.clear();
        // Nothing is reported yet. The flag marks the report as owed, and the replay's end makes
        // it through ReportCurrentBall.
        record.runOutReportPending = true;
        HandOffToReplay();
    }
}

void BowlerEnd::ShowThirdUmpireRunoutBoard() {
    ShowDecisionPendingBoard();
    // MainStep takes over from this status, waits, and then shows the verdict.
    state.bowlerEndStatus = "waitFor3rdUmpireResultForRunout";
}

// The ball is always reported as valid with no extra, because RunOutAppeal sends no no-ball to the
// third umpire.
void BowlerEnd::ShowThirdUmpireRunoutResult() {
    GameEngine& e = engine;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const int runs = e.running.state.currentBallNoOfRuns;
    DeliveryMarker& d = e.delivery;
    if (state.runOutGiven) {
        Report(1, 1, runs, 0, striker, 1, WicketKind::runOut, bowler, bowlerEndCatcher,
               state.dismissedBatsman);
        d.freeHit = false;
    } else {
        Report(1, 1, d.freeHit ? runs : record.runsAtRunOutAppeal, 0, striker, 0, 0, bowler, 0, 0);
    }
}

// Uses the runs stored at the appeal, not the running count. With 2 runs stored, a no-ball is
// counted first and reported as 2 runs and 1 extra, not valid; a legal ball as 2 runs and no
// extra.
void BowlerEnd::ReportCurrentBall() {
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const int runs = record.runsAtRunOutAppeal;
    if (engine.delivery.record.overStepBall) {
        CountNoBall();
        Report(0, 1, runs, 1, striker, 0, 0, bowler, 0, 0);
    } else {
        Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
    }
}
