// Replays: ending and skipping a replay, the report a skipped replay owes, and the umpire
// camera the after-ball steps switch to before the umpire signals.
#include "engine/Replays.h"

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/FieldPlacement.h"
#include "engine/GameEngine.h"
#include "engine/Running.h"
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

void Replays::ShowReplay() {
    // Until the delivery can be bowled again for its replay, the replay is skipped the moment
    // it is asked for: the third umpire's run out and stumping go straight to his board.
    if (GameState::runOutReviewPending && !GameState::thirdUmpireView)
        SkipThirdUmpireRunoutReplay();
    else if (GameState::thirdUmpireView)
        SkipStumpingReplay();
    else
        SkipReplay();
}

void Replays::HideReplay() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    replayMode = false;
    s.ball->transform->SetPosition(s.ballInitialPosition);
    s.ball->transform->SetEulerAngles({0.0f, 2.0f, 180.0f});
    Time::timeScale = 1.0f;
    if (auto* recorder = BallReplayRecorder::Instance()) {
        recorder->canRecord = false;
        recorder->StopRewind();
    }
    e.flight.state.pauseTheBall = false;
    GameState::cameraMode = 1;
    s.IrCam->SetActive(false);
    if (s.replayCameraMovement) s.replayCameraMovement->SetEnabled(false);
    e.action = BallAction::idle;

    const int runs = e.running.state.currentBallNoOfRuns;
    if (e.cycle.bowlingController == "computer" && (runs == 4 || runs == 6))
        e.field.SetComputerFieldNumber(e.cycle.fieldRestriction ? Random::Range(1, 6)
                                                                : Random::Range(6, 10));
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
    for (GameObject* o :
         {s.wicketKeeper.get(), s.fielder10.get(), s.replayController.get(), s.batsman.get()})
        if (o) TweenArgs::Stop(o);
    for (Camera* c : {s.replayCamera.get(), s.umpireCamera.get(), s.mainCamera.get()})
        if (c) TweenArgs::Stop(c->gameObject);
    s.ball->transform->SetPosition(s.ballInitialPosition);
    s.ball->transform->SetEulerAngles({0.0f, 2.0f, 180.0f});
    e.keeper.state.wicketKeeperStatus.clear();
    e.bowlerEnd.state.bowlerEndStatus.clear();

    for (Animation* anim : s.fieldersAnimation)
        if (anim) anim->Play("idle");
    s.keeperAnimation->Play("idle");
    s.fielder10Animation->Play("idle");
    s.bowlerAnimation->Play("Tavro_" + e.cycle.currentBowlerType + "Idle");

    HideReplay();
    if (e.bowlerEnd.record.runOutReportPending) e.bowlerEnd.ReportCurrentBall();
    ReportByOutcome();
}

void Replays::ReportByOutcome() {
    GameEngine& e = engine;
    const std::string& tag = record.replayOutcome;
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
        r.runsScored = e.struck.noBallBoundaryRuns;
    } else if (tag == "keeperrunoutappealsandnotout") {
        r.runsScored = e.running.state.currentBallNoOfRuns;
    } else if (tag != "lbwappeal" && tag != "beatenball" && tag != "bowlercollectsdotball") {
        return;
    }
    if (TeamRecord* team = GameCore::BattingTeam()) team->currentMatchNoBall += noBalls;
    e.cycle.ReportBall(r);
}

void Replays::SkipThirdUmpireRunoutReplay() {
    GameEngine& e = engine;
    SkipReplay();
    e.flight.state.ballSpeed = 0.0f;
    e.action = BallAction::ballPlayed;
    BowlerEnd& end = e.bowlerEnd;
    end.state.bowlerEndStatus = "runOutAppeal";
    e.running.state.currentBallNoOfRuns = end.record.runsAtRunOutAppeal;
    e.running.record.runningStopped = true;
    end.state.runOutGiven = end.record.runOutDecision;
    end.ShowThirdUmpireRunoutBoard();
}

void Replays::SkipStumpingReplay() {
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
    camera->SetPosition({at.x, 2.0f, at.z + 3.0f});
    camera->SetEulerAngles({static_cast<float>(Random::Range(5, 10)), 180.0f, 0.0f});

    MatchPanels::HideScoreStrip(true);
    MatchPanels::HideFieldPanel(true);
    MatchPanels::HideBowlingControls(true);
    MatchPanels::HideBattingControls(true);
    MatchPanels::HidePauseMenu(true);
}
