// The keeper after a played ball: he stands at his stumps, gathers the throw, breaks the stumps
// when a batsman is short, and the side umpire settles the appeal. A run out at this end never
// goes to the third umpire.
#include "engine/WicketKeeping.h"

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "state/BallResult.h"
#include "state/GameState.h"

namespace {
// A run out at the keeper's end reports that end in the catcher's place.
constexpr int keeperEndCatcher = 0;
}  // namespace

// The same steps run twice, first live and then in the replay. The live pass decides and records,
// and the replay follows the record.
bool WicketKeeping::Live() const {
    return !engine.replays.replayMode;
}

// Entry to the keeper's chain of steps: without this status UpdateWicketKeeper has nothing to do
// for the throw.
void WicketKeeping::EnableWicketKeeperToCollectBall() {
    EngineScene& s = engine.scene;
    state.keeperReadyToCollect = true;
    s.keeperAnimation->Play("idle");
    s.wicketKeeper->transform->LookAt(s.fielder10FocusObject->transform);
    state.wicketKeeperStatus = "waitToCollect";
}

// Runs one step per call, chosen by the status. A clean collection passes through "end"; a broken
// wicket goes through the appeal and its result, with a further umpire step for a no-ball.
// "loopEnd" and "loopend" match no branch, so the keeper then rests until he is readied again.
void WicketKeeping::UpdateWicketKeeper() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    std::string& status = state.wicketKeeperStatus;
    const bool overStep = e.delivery.record.overStepBall;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const int runs = e.running.state.currentBallNoOfRuns;
    // Copied before the step runs. It is valid in "keepercollectsandout" because
    // KeeperRunOutResult stored the batsman in an earlier call.
    const int out = umpiring.state.dismissedBatsman;

    if (status == "waitToCollect") {
        const std::string kind = umpiring.MeetTheThrow(s.wicketKeeper, 6.0f);
        if (kind == "collectTheThrowAndStump")
            s.keeperAnimation->Play("collectStumpAppeal");
        else if (kind == "collectTheThrow")
            s.keeperAnimation->Play("collectAndStand");
        // An empty kind means the throw is still too far off, so the keeper goes on waiting.
        if (!kind.empty()) status = kind;
    } else if (status == "collectTheThrow" || status == "collectTheThrowAndStump") {
        GatherTheThrow();
    } else if (status == "end") {
        AfterCleanCollection();
    } else if (status == "umpireNoBallActionAfterWKCollectsBallFromFielder") {
        if (!umpiring.Waited(umpiring.state.umpireSignalWait)) return;
        // The status moves on before the report, so the next call cannot send the ball a second
        // time.
        status = "loopEnd";
        if (overStep) umpiring.EndNoBallSignal(runs, 0, "keepercollectstheball");
    } else if (status == "runOutAppeal") {
        KeeperRunOutAppeal();
    } else if (status == "waitForResult") {
        KeeperRunOutResult();
    } else if (status == "keepercollectsandout") {
        if (!umpiring.Waited(umpiring.state.umpireSignalWait)) return;
        status = "loopend";
        if (overStep) {
            // A run out stands off a no-ball, so the wicket and the penalty go in one report: with
            // 1 run taken that is 1 run, 1 extra and 1 wicket. No replay is awaited here.
            BowlerEnd::CountNoBall();
            umpiring.Report(0, 1, runs, 1, striker, 1, WicketKind::runOut, bowler, keeperEndCatcher,
                            out);
        } else if (e.cycle.lineFreeHit) {
            umpiring.Report(1, 1, runs, 0, striker, 1, WicketKind::runOut, bowler, keeperEndCatcher,
                            out);
            umpiring.CloseFreeHit(false);
        }
    } else if (status == "keepercollectsandnotout") {
        if (!umpiring.Waited(umpiring.state.umpireSignalWait)) return;
        status = "loopend";
        // Stored before EndNoBallSignal, which on a live no-ball goes on to the replay.
        if (overStep && Live()) e.struck.noBallBoundaryRuns = runs;
        umpiring.EndNoBallSignal(runs, 0, "keeperrunoutappealsandnotout");
    }
}

void WicketKeeping::GatherTheThrow() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    // Until the ball is in hand nothing else happens. Afterwards this stays true on each call,
    // which lets the stumping below wait for its clip.
    if (!umpiring.ThrowInHand(s.wicketKeeper, s.wicketKeeperBall)) return;
    if (state.wicketKeeperStatus == "collectTheThrow") {
        // Starts the one-second pause that AfterCleanCollection waits out.
        umpiring.MarkStep();
        state.wicketKeeperStatus = "end";
        return;
    }
    s.wicketKeeper->transform->LookAt(s.stump1Spot->transform);
    // The stumps break only after eight frames of the clip, when the arm has had time to reach
    // them. A batsman who gets home in those frames is not out, since ThrowInHand keeps judging
    // him live.
    if (!((*s.keeperAnimation)["collectStumpAppeal"].time > 8.0f * frameTime)) return;
    int& runs = e.running.state.currentBallNoOfRuns;
    BowlerEndRecord& recorded = umpiring.record;
    if (Live()) {
        recorded.runOutDecision = e.running.state.batsmanOutOfGround;
        recorded.runsAtRunOutAppeal = runs;
    } else {
        // The replay takes back the run count of the live appeal, so a run its own pass counted
        // differently does not change the score.
        runs = recorded.runsAtRunOutAppeal;
    }
    // Both passes read the decision from the record, so the replay cannot reach another verdict.
    umpiring.state.runOutGiven = recorded.runOutDecision;
    umpiring.MarkStep();
    state.wicketKeeperStatus = "runOutAppeal";
    if (!Live()) e.StartCoroutine(umpiring.StartReplaySlowMotion());
    TweenArgs::RotateTo(s.wicketKeeper, {{"y", 90.0f}, {"time", 0.5f}, {"delay", 0.2f}});
    // Any side other than the two named falls through to the leg-side stumping clip.
    const char* clip = keeperStumpSide == "offSide"   ? "fielderRunoutIn"
                       : keeperStumpSide == "legSide" ? "fielderRunoutAway"
                                                      : "legSideStumping";
    s.stump1Animation->Play(clip);
}

void WicketKeeping::AfterCleanCollection() {
    GameEngine& e = engine;
    BowlerEnd& umpiring = e.bowlerEnd;
    if (!umpiring.Waited(1.0f)) return;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const int runs = e.running.state.currentBallNoOfRuns;
    std::string& status = state.wicketKeeperStatus;
    // A legal ball is settled at once, with no umpire step. The overstep is asked first because a
    // no-ball may itself be bowled on a free hit.
    if (!e.delivery.record.overStepBall) {
        status = "loopEnd";
        if (e.cycle.lineFreeHit) {
            umpiring.Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
            umpiring.CloseFreeHit(true);
        } else {
            umpiring.ClearFreeHit();
            umpiring.Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
        }
    } else if (Live()) {
        e.replays.ShowUmpireCamera();
        status = "umpireNoBallActionAfterWKCollectsBallFromFielder";
        e.struck.noBallBoundaryRuns = runs;
        // The umpire camera is already on, hence false. With 2 runs taken, 3 are passed, so the
        // penalty run can decide the innings.
        umpiring.SignalNoBall(false, runs + 1, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
    } else {
        // Second pass of the no-ball: the umpire has already signalled, so it is counted and
        // reported here with its one extra.
        status = "loopEnd";
        e.HideReplay();
        BowlerEnd::CountNoBall();
        umpiring.Report(0, 1, runs, 1, striker, 0, 0, bowler, 0, 0);
    }
}

// ---- the keeper-end run out ---------------------------------------------------------------------

void WicketKeeping::KeeperRunOutAppeal() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    // This step runs on each call until its second is over; the flag keeps the celebration from
    // starting again every time.
    if (!umpiring.state.celebrationStarted) {
        umpiring.state.celebrationStarted = true;
        e.fielding.MakeFieldersToCelebrate();
    }
    if (!umpiring.Waited(1.0f)) return;
    // Marks the start of the three seconds for which the umpire's verdict is shown.
    umpiring.MarkStep();
    state.wicketKeeperStatus = "waitForResult";
    umpiring.MatchCamerasOff();
    if (!Live()) {
        state.wicketKeeperStatus = "loopEnd";
        e.HideReplay();
        // A given run out was already reported in the live pass. One not given may have gone to
        // the replay unreported, so its report is sent from here.
        if (!umpiring.state.runOutGiven) umpiring.ReportCurrentBall();
        return;
    }
    s.umpireCamera->SetEnabled(true);
    Transform* camera = s.umpireCamera->transform;
    const Vector3 spot = s.sideUmpireCameraSpot->transform->position();
    // Only the ground position is taken from the spot; the height is fixed at 1.5. The slide below
    // then moves the camera 3 units along x, for example from 10 to 13.
    camera->SetPosition({spot.x, 1.5f, spot.z});
    const Vector3 angles = camera->eulerAngles();
    camera->SetEulerAngles({angles.x, 90.0f, angles.z});
    TweenArgs::MoveTo(
        s.umpireCamera->gameObject,
        {{"x", spot.x + 3.0f}, {"time", 2.0f}, {"easetype", std::string("easeInOutSine")}});
    e.field.SetFieldersVisible(false);
    GameCore* core = GameCore::Instance();
    if (umpiring.state.runOutGiven) {
        s.sideUmpireAnimation->CrossFade("Out2_New");
        if (core) core->PlayGameSound("Cheer");
    } else {
        s.sideUmpireAnimation->CrossFade("Crouch_toNotOut_New");
        if (core) core->PlayGameSound("Beaten");
    }
}

void WicketKeeping::KeeperRunOutResult() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    if (!umpiring.Waited(3.0f)) return;
    // Worked out before anything is reported, and kept in the state because a no-ball's report
    // comes in a later call, after the umpire's signal.
    umpiring.state.dismissedBatsman = umpiring.GetRunOutBatsman("w");
    const int out = umpiring.state.dismissedBatsman;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    const int runs = e.running.state.currentBallNoOfRuns;
    std::string& status = state.wicketKeeperStatus;
    DeliveryMarker& d = e.delivery;
    const bool overStep = d.record.overStepBall;
    const bool lineFreeHit = e.cycle.lineFreeHit;
    if (umpiring.state.runOutGiven) {
        if (overStep) {
            status = "keepercollectsandout";
            e.replays.ShowUmpireCamera();
            s.mainUmpireAnimation->Play("IdleGetReady");
            const TeamRecord* team = GameCore::BattingTeam();
            // Counts the wicket that is about to fall, which is not in the total yet: with 4 down,
            // 5 is passed, so a last wicket is seen to end the innings and no free hit follows.
            umpiring.SignalNoBall(false, runs + 1, (team ? team->currentMatchWickets : 0) + 1, 1.5f,
                                  4.0f, "NoBallFreeHit_New");
            return;
        }
        status = "loopEnd";
        // A free hit does not save a batsman from a run out: the marker is dropped and the wicket
        // is still reported.
        if (d.freeHit && !lineFreeHit) d.freeHit = false;
        umpiring.Report(1, 1, runs, 0, striker, 1, WicketKind::runOut, bowler, keeperEndCatcher,
                        out);
        if (lineFreeHit) umpiring.CloseFreeHit(true);
        return;
    }
    if (overStep) {
        status = "keepercollectsandnotout";
        e.replays.ShowUmpireCamera();
        s.mainUmpireAnimation->Play("IdleGetReady");
        // No wicket falls, so 0 is passed for the wickets and only the runs can decide the
        // innings.
        umpiring.SignalNoBall(false, runs + 1, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
    } else if (lineFreeHit) {
        status = "loopEnd";
        umpiring.Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, out);
        umpiring.CloseFreeHit(true);
    } else if (d.freeHit) {
        status = "loopEnd";
        // The free hit is used up by this ball although nobody was out.
        umpiring.ClearFreeHit();
        umpiring.Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, 0);
    } else {
        // Without a controller the ball still ends, unreported, rather than waiting here.
        status = "loopEnd";
        // Set before the hand-off, since the ball has no report yet and the hand-off may skip the
        // replay straight away.
        umpiring.record.runOutReportPending = true;
        umpiring.HandOffToReplay();
    }
}
