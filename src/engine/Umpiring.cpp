// The umpire's part of a ball, shared by the bowler's end and the keeper: the one report of the
// ball, the no-ball signal (and the free hit it grants), the hand-off to the replay, the close of
// a free hit; and the leg-before appeal with its verdict.
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "state/BallResult.h"
#include "state/GameState.h"

namespace {
// The stadium screen's pictures: [1] decision pending, [2] not out, [3] out.
constexpr std::size_t screenPending = 1;
constexpr std::size_t screenNotOut = 2;
// The pictures are indexed without a bounds check, so digitalBoardContent needs at least four
// entries.
constexpr std::size_t screenOut = 3;
}  // namespace

// ---- timed steps --------------------------------------------------------------------------------

bool BowlerEnd::Waited(float seconds) const {
    return Time::time > stepStartTime + seconds;
}

// Restarts the one clock that Waited reads. The keeper's steps share it with the bowler's end, so
// marking a step at one end also restarts a wait running at the other.
void BowlerEnd::MarkStep() {
    stepStartTime = Time::time;
}

// ---- the shared steps ---------------------------------------------------------------------------

void BowlerEnd::Report(int validBall, int canCountBall, int runs, int extra, int batsman,
                       int isWicket, int wicketType, int bowler, int catcher, int batsmanOut) {
    // A no-ball is reported with validBall 0 and one extra, a legal ball with validBall 1 and
    // none. The arguments are ten plain ints, so the compiler will not notice two that are
    // swapped.
    BallResult r;
    r.validBall = validBall;
    r.canCountBall = canCountBall;
    r.runsScored = runs;
    r.extraRun = extra;
    r.batsmanID = batsman;
    r.isWicket = isWicket;
    r.wicketType = wicketType;
    r.bowlerID = bowler;
    r.catcherID = catcher;
    r.batsmanOut = batsmanOut;
    engine.cycle.ReportBall(r);
}

// Goes together with the report of a no-ball, not with the umpire's signal. The signal is given in
// the live pass and the report may wait for the replay, so counting at both would count the ball
// twice.
void BowlerEnd::CountNoBall() {
    if (TeamRecord* team = GameCore::BattingTeam()) team->currentMatchNoBall += 1;
}

void BowlerEnd::CountWide() {
    if (TeamRecord* team = GameCore::BattingTeam()) team->currentMatchWide += 1;
}

// `runsToAdd` includes the penalty run: with 2 runs taken, callers pass 3. `wicketsAfter` is the
// wicket total once this ball's wicket has fallen, or 0 when none falls.
void BowlerEnd::SignalNoBall(bool withCamera, int runsToAdd, int wicketsAfter, float shortWait,
                             float longWait, const char* clip) {
    GameEngine& e = engine;
    if (withCamera) e.replays.ShowUmpireCamera();
    const bool decided = e.struck.IsInningsDecided(runsToAdd, wicketsAfter);
    e.scene.mainUmpireAnimation->Play(clip);
    // No free hit is granted once the innings is decided or outside the "oneday" format, and then
    // the short wait is enough. Only the length is stored here; Waited measures it from the latest
    // mark.
    if (decided || GameState::matchFormat != "oneday") {
        state.umpireSignalWait = shortWait;
    } else {
        state.umpireSignalWait = longWait;
        e.cycle.lastBowledBall = "overstep";
        // Set while the no-ball itself is still being settled. Steps that follow must therefore
        // test the overstep before this flag, or they would take the no-ball for the free hit.
        e.cycle.lineFreeHit = true;
    }
    if (auto* core = GameCore::Instance()) core->PlayComentary("noball");
}

void BowlerEnd::HandOffToReplay(const std::string& tag) {
    GameEngine& e = engine;
    // An empty tag leaves the recorded outcome as it was. A given one is stored before the replay
    // is started or skipped, because it decides how the ball is reported.
    if (!tag.empty()) e.replays.record.replayOutcome = tag;
    GameCore* core = GameCore::Instance();
    if (GameState::replaysEnabled) {
        if (core) core->GameIsOnReplay();
        e.ShowReplay();
    } else if (core) {
        core->ReplayIsNotShown();
    } else {
        e.SkipReplay();  // what the controller's skip would do: the tag reports the ball
    }
}

// Ends the free hit held by the ball cycle; the one held by the delivery marker is ended by
// ClearFreeHit. Callers report the ball first, then call this.
void BowlerEnd::CloseFreeHit(bool badge) {
    engine.cycle.lastBowledBall = "lineball";
    engine.cycle.lineFreeHit = false;
    if (badge) MatchPanels::ShowFreeHit(false);
}

void BowlerEnd::EndNoBallSignal(int runs, int batsmanOut, const std::string& tag) {
    GameEngine& e = engine;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    // The overstep is tested first because SignalNoBall may just have set lineFreeHit for the next
    // ball. The other order would report this no-ball as a legal delivery and use up the free hit
    // it earned.
    if (e.delivery.record.overStepBall) {
        // The live pass leaves the ball unreported. The replay runs through these steps again, and
        // that pass counts and reports it: 2 runs go out as 2 plus 1 extra.
        if (Live()) {
            HandOffToReplay(tag);
            return;
        }
        e.HideReplay();
        CountNoBall();
        Report(0, 1, runs, 1, striker, 0, 0, bowler, 0, batsmanOut);
    } else if (e.cycle.lineFreeHit) {
        Report(1, 1, runs, 0, striker, 0, 0, bowler, 0, batsmanOut);
        CloseFreeHit(false);
    }
}

// Returns the kind of collection once the ball is within `frames` frames of travel at its present
// speed, and an empty string until then. Starting that early gives the collecting clip time to
// bring the hands to the ball.
std::string BowlerEnd::MeetTheThrow(const GameObject* collector, float frames) {
    GameEngine& e = engine;
    const float ballSpeed = e.flight.state.ballSpeed;
    if (!e.fielding.state.ballThrown ||
        !(Fielding::GroundDistance(e.scene.ball, collector) < frames * frameTime * ballSpeed))
        return {};
    // A reference into the record: the live pass writes the kind below and the replay reads it
    // back, so both play the same collection.
    std::string& kind = e.fielding.record.recordedCollectKind;
    if (!Live() && kind != "collectTheThrowAndStump" && kind != "collectTheThrow") return {};
    // Larger than any distance on the ground, so the first reading in ThrowInHand counts as an
    // approach. Without this reset a -1 left from an earlier throw would count as a catch at once.
    state.closestCollectDistance = 10000.0f;
    e.running.state.runsPossible = false;
    e.struck.DisableRunButtons();
    if (!Live()) return kind;
    kind = e.running.state.batsmanOutOfGround ? "collectTheThrowAndStump" : "collectTheThrow";
    if (e.running.state.batsmanOutOfGround)
        if (auto* core = GameCore::Instance()) {
            core->PlayGameSound("Cheer");
            core->PlayGameSound("Bowled");
        }
    return kind;
}

bool BowlerEnd::ThrowInHand(const GameObject* collector, Renderer* ballInHand) {
    GameEngine& e = engine;
    const float d = Fielding::GroundDistance(e.scene.ball, collector);
    float& closest = state.closestCollectDistance;
    // Holds the last distance while the ball comes nearer and -1 once it stops doing so. Readings
    // of 2.0, 1.2 and 1.3 give 2.0, 1.2 and -1, so a fast ball that never comes within 0.5 is
    // still gathered. No distance is below -1, so later calls go on returning true.
    closest = d < closest ? d : -1.0f;
    // Judged again on each live call, so a batsman can still make his ground while the collecting
    // clip runs. The replay does not judge him afresh.
    if (Live()) e.running.state.batsmanOutOfGround = IsBatsmanOutOfCrease();
    if (!(d < 0.5f || closest == -1.0f)) return false;
    e.flight.state.ballState.clear();
    ballInHand->SetEnabled(true);
    e.flight.state.pauseTheBall = true;
    // The moving ball is hidden as the one in the hand appears, so two balls are never shown.
    e.ShowBall(false);
    return true;
}

void BowlerEnd::MatchCamerasOff() {
    engine.scene.mainCamera->SetEnabled(false);
    engine.ShowPreviewCamera(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
}

void BowlerEnd::ShowDecisionPendingBoard() {
    EngineScene& s = engine.scene;
    // Replay slow motion can leave the time scale at 0.5, which would otherwise carry over into
    // the wait for the decision.
    Time::timeScale = 1.0f;
    if (auto* core = GameCore::Instance()) core->GameIsNotOnStumpingReplay();
    s.replayCamera->SetEnabled(false);
    Transform* intro = s.introCamera->transform;
    // Detached before it is placed, so that no moving parent carries the camera away from this
    // view of the screen.
    intro->SetParent(nullptr);
    intro->SetPosition({-100.0f, 37.0f, -66.0f});
    intro->SetEulerAngles({3.0f, -150.0f, 0.0f});
    s.introCamera->SetEnabled(true);
    if (Material* m = s.DigitalScreenRenderer->material())
        m->SetMainTexture(s.digitalBoardContent[screenPending]);
    s.digitalScreen->transform->localScale = BallCycle::digitalScreenHomeScale;
    MarkStep();
}

void BowlerEnd::ShowVerdictOnScreen(bool out) {
    EngineScene& s = engine.scene;
    Transform* screen = s.digitalScreen->transform;
    Vector3 scale = screen->localScale;
    // Only the width goes to zero, so the tween opens the board sideways to its home scale in 0.4
    // seconds, with the verdict already on it.
    scale.x = 0.0f;
    screen->localScale = scale;
    TweenArgs::ScaleTo(s.digitalScreen, {{"scale", BallCycle::digitalScreenHomeScale},
                                         {"time", 0.4f},
                                         {"easetype", std::string("spring")}});
    if (Material* m = s.DigitalScreenRenderer->material())
        m->SetMainTexture(s.digitalBoardContent[out ? screenOut : screenNotOut]);
    if (auto* core = GameCore::Instance()) core->PlayGameSound(out ? "Cheer" : "Beaten");
}

void BowlerEnd::ClearFreeHit() {
    DeliveryMarker& d = engine.delivery;
    if (!d.freeHit) return;
    d.freeHit = false;
    // The signalled flag is kept both here and in GameState, and the two have to be cleared
    // together. Without a free hit the early return leaves both alone.
    d.noBallSignalled = false;
    GameState::noBallSignalled = false;
}

Routine BowlerEnd::StartReplaySlowMotion() {
    Time::timeScale = 0.03f;
    co_await WaitForSeconds(0.1f);
    // The mode is read after the wait, not before it: a replay that ended in the meantime returns
    // to full speed instead of staying at half.
    Time::timeScale = engine.replays.replayMode ? 0.5f : 1.0f;
}

// ---- leg before ---------------------------------------------------------------------------------

bool BowlerEnd::LegBeforeStep() {
    // Runs one step of the appeal per call, chosen by the status. The appeal leads either to the
    // no-ball signal or to the verdict, and each of those clears the status when its wait is over.
    // False is returned only where the replay has just been hidden.
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    std::string& status = state.bowlerEndStatus;
    const bool overStep = e.delivery.record.overStepBall;
    const int striker = GameState::StrikerIndex;
    const int bowler = GameState::CurrentBowlerIndex;
    GameCore* core = GameCore::Instance();

    if (status == "lbwAppeal") {
        if (!Waited(1.5f)) return true;
        // A batsman cannot be leg before off a no-ball, so lbwOut is not looked at in this branch.
        if (overStep) {
            if (!Live()) {
                status.clear();
                e.HideReplay();
                CountNoBall();
                Report(0, 1, 0, 1, striker, 0, 0, bowler, 0, 0);
                return false;
            }
            status = "umpireNoBallActionForLBW";
            SignalNoBall(true, 1, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
            if (core) core->PlayComentary("Free Hit");
        } else if (e.cycle.lineFreeHit) {
            // On a free hit the appeal has no effect: the ball is reported with no run and no
            // wicket, without a verdict from the umpire.
            status.clear();
            Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, 0);
            CloseFreeHit(true);
        } else {
            e.ResetFielders();
            status = "waitForLbwResult";
            e.ShowPreviewCamera(false);
            // The replay pass stops before the verdict and sends no report from here.
            if (!Live()) {
                status.clear();
                e.HideReplay();
                e.reviews.canShowDRS = false;
                return false;
            }
            const bool freeHit = e.delivery.freeHit;
            // A review makes sense only where the verdict can cost a wicket, which a free hit
            // rules out.
            e.reviews.canShowDRS = !freeHit;
            e.replays.ShowUmpireCamera();
            Animation* umpire = s.mainUmpireAnimation;
            // On a free hit the umpire shows not out even when lbwOut is set, but the "Beaten"
            // sound is kept for a ball that really was not out.
            if (!state.lbwOut || freeHit) {
                umpire->Play("NotOut");
                if (core && !state.lbwOut) core->PlayGameSound("Beaten");
                if (core) core->PlayComentary("LBW NOTOUT");
            } else {
                umpire->Play("Out");
                if (core) core->PlayComentary("LBW OUT");
            }
        }
    } else if (status == "umpireNoBallActionForLBW") {
        if (!Waited(state.umpireSignalWait)) return true;
        status.clear();
        EndNoBallSignal(0, 0, "lbwappeal");
    } else if (status == "waitForLbwResult") {
        if (!Waited(2.0f)) return true;
        status.clear();
        // Must stay the same test as the one that chose the umpire's gesture, or the score would
        // contradict what was shown.
        if (state.lbwOut && !e.delivery.freeHit) {
            Report(1, 1, 0, 0, striker, 1, WicketKind::legBefore, bowler, 0, striker);
        } else {
            // Marks a true not-out verdict only; a batsman saved by the free hit does not set it.
            if (!state.lbwOut) e.action = BallAction::lbwNotOut;
            Report(1, 1, 0, 0, striker, 0, 0, bowler, 0, 0);
            ClearFreeHit();
        }
    }
    return true;
}
