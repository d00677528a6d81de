// Running between the wickets: both batsmen run towards the far end on a call, slow past the far
// crease and halt; a run counts when the batsman who started at the bowler's end passes his halt
// mark. Run starts and turn backs are recorded against the shot's time and replayed from it.
#include "engine/Running.h"

#include <cmath>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/ComputerBatsman.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "match/BattingControls.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "state/GameState.h"

namespace {
// Angle from `from` to `to` in degrees, kept in 0 to 360, in the form Move expects: cosine gives x
// and sine gives z. A target straight up +z gives 270 - 180 = 90, one straight down -z gives 270 -
// 0 = 270. This is not a transform yaw, where those same directions are 0 and 180.
float Bearing(const Vector3& from, Vector3 to) {
    const float h = 270.0f - std::atan2(from.x - to.x, from.z - to.z) * GameEngine::radToDeg;
    return std::fmod(h + 360.0f, 360.0f);
}
void SetYaw(GameObject* who, float yaw) {
    Vector3 a = who->transform->eulerAngles();
    who->transform->SetEulerAngles({a.x, yaw, a.z});
}
// The halting speed: below this a slowing batsman stands.
constexpr float standSpeed = 3.0f;
}  // namespace

// Null means the row or column lies outside the grid, so callers must test it before reading or
// writing. The row is checked first, so grid[0] is only reached when a row exists.
float* Running::Cell(RunTimingGrid& grid, int row, int column) {
    if (row < 0 || column < 0 || row >= static_cast<int>(grid.size()) ||
        column >= static_cast<int>(grid[0].size()))
        return nullptr;
    return &grid[row][column];
}

float Running::SinceShot() const {
    return Time::time - engine.struck.state.shotTime;
}

// The window is the stretch just before the middle of the pitch, z = 0, measured on the batsman
// object whichever end he started from. With an even count he comes from positive z, with an odd
// count from negative z; once he crosses the middle it closes.
bool Running::InCancelWindow() const {
    const float z = engine.scene.batsman->transform->position().z;
    return state.currentBallNoOfRuns % 2 == 0 ? z >= 0.0f && z <= cancelWindow
                                              : z >= -cancelWindow && z <= 0.0f;
}

// Innings count from 0: the second innings chases outside test matches, the fourth (3) in a test
// match, and superChase chases in every innings.
bool Running::IsChase() const {
    const int innings = GameState::currentInnings;
    const int mode = GameState::gameMode;
    return (innings == 1 && mode != GameMode::testMatch) || mode == GameMode::superChase ||
           (mode == GameMode::testMatch && innings == 3);
}

// Run and cancel are alternatives: enabling one always disables the other.
void Running::OfferRunOrCancel(bool offerRun) {
    if (engine.cycle.battingController != "computer")
        if (auto* panel = BattingControls::Instance()) panel->HidePanel(false);
    if (GameCore* core = GameCore::Instance()) {
        core->EnableRun(offerRun);
        core->EnableCancelRun(!offerRun);
    }
}

// runDirection is 1 or -1 and flips the step without touching the heading. With heading 270 and
// direction -1, z grows instead of shrinking, which is how a turned-back batsman retraces his
// line.
void Running::Move(GameObject* who, float speed, float heading) {
    if (!who) return;
    const float step = speed * static_cast<float>(state.runDirection) * Time::deltaTime;
    Vector3 p = who->transform->position();
    p.x += step * std::cos(heading * GameEngine::degToRad);
    p.z += step * std::sin(heading * GameEngine::degToRad);
    who->transform->SetPosition(p);
}

// Headings run from where each batsman is now to the spot at his far end, picked by the parity of
// the completed runs. Spots beside the bowler are mirrored in x for the "right" side; for a side
// that is neither "left" nor "right" that one heading keeps its earlier value.
void Running::AimHeadings() {
    EngineScene& s = engine.scene;
    const std::string& side = engine.cycle.bowlerSide;
    const bool mirrored = side == "right";
    const bool known = side == "left" || side == "right";
    auto spot = [&](const GameObject* o, bool mirror) {
        Vector3 p = o->transform->position();
        if (mirror) p.x = -p.x;
        return p;
    };
    GameObject* striker = state.strikerEndBatsman.get();
    GameObject* other = state.bowlerEndBatsman.get();
    if (!striker || !other) return;
    if (state.currentBallNoOfRuns % 2 == 0) {
        state.strikerEndHeading =
            Bearing(striker->transform->position(), spot(s.RHBStrikerRunningSpot, false));
        if (known)
            state.bowlerEndHeading = Bearing(other->transform->position(),
                                             spot(s.runnerNonStrikerRunningSpot, mirrored));
    } else {
        if (known)
            state.strikerEndHeading =
                Bearing(striker->transform->position(), spot(s.runnerStrikerRunningSpot, mirrored));
        state.bowlerEndHeading =
            Bearing(other->transform->position(), spot(s.RHBNonStrikerRunningSpot, false));
    }
}

// One frame of running. Buttons are settled first, then playback may raise a call or a turn, then
// either a run starts or the bowler's-end batsman steps, and the striker's-end batsman steps last.
void Running::RunBetweenWickets() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    if (record.runningStopped) return;
    GameCore* core = GameCore::Instance();

    // No run can start from getReady, so this change is what opens the way for the first call.
    if (state.bowlerEndState == "getReady" &&
        (s.ball->transform->position().z > s.stump1Crease->transform->position().z ||
         e.flight.state.ballState == "shotSuccess")) {
        state.bowlerEndState = state.strikerEndState = "backToCrease";
        s.runnerAnimation->Play("BackToCreaseNew");
    }

    if (state.bowlerEndState == "run" && state.runsPossible) {
        if (!InCancelWindow()) {
            if (auto* panel = BattingControls::Instance()) panel->HideCancelBtn();
        } else if (!state.runCancelled && !(core && core->isGamePaused)) {
            OfferRunOrCancel(false);
        }
    } else if (state.bowlerEndState == "reachTheCrease") {
        if (!state.runCancelled && state.runsPossible) OfferRunOrCancel(true);
        // Must follow the offer above, which would otherwise leave the run button enabled after a
        // run-out decision.
        if (e.bowlerEnd.record.runOutDecision) e.struck.DisableRunButtons();
    }

    // Runs before the start test below, so a recorded call begins its run in the same frame.
    if (e.replays.replayMode) Playback();

    // A call turned back by the key: both batsmen turn once.
    if (state.bowlerEndState == "run" && state.runCancelled && state.runDirection == 1)
        TurnRunner();

    // comeToHalt counts as at rest, so a new call can be answered while the batsmen are still
    // slowing down.
    const bool atRest =
        state.bowlerEndState == "backToCrease" || state.bowlerEndState == "comeToHalt";
    if (state.runsPossible && state.runRequested && atRest) {
        StartRun();
    } else {
        StepBowlerEnd();
    }
    StepStrikerEnd();
}

// The grids are indexed by completed runs, then by attempt. If the first call is turned back and
// the second succeeds, the starts sit at [0][0] and [0][1] and the turn at [0][0]; the next call
// is then [1][0].
void Running::Playback() {
    RunningRecord& r = record;
    const int runs = state.currentBallNoOfRuns;
    bool startPending = false;
    if (!r.runStartList.empty() && runs < static_cast<int>(r.runStartList.size()) &&
        (state.bowlerEndState == "backToCrease" || state.bowlerEndState == "comeToHalt")) {
        const float* t = Cell(r.runStartTimes, runs, r.playbackStartIndex);
        // Zero marks an empty cell, so nothing is played for it.
        if (t && *t != 0.0f) {
            startPending = true;
            if (SinceShot() >= *t) {
                state.runRequested = true;
                state.runCancelled = false;
                ++r.playbackStartIndex;
            }
        }
    }
    // A start still waiting for its time blocks the turn, and a turn is only replayed on batsmen
    // who are running.
    if (startPending || state.bowlerEndState != "run") return;
    const float* t = Cell(r.turnBackTimes, runs, r.playbackTurnIndex);
    if (t && *t != 0.0f && SinceShot() >= *t) {
        bool& done = engine.replays.state.replayTurnDone;
        if (!done) TurnRunner();
        done = true;
        // TurnRunner has already set runDirection to -1, so the turn check in RunBetweenWickets
        // does not turn them a second time.
        state.runCancelled = true;
        done = false;
        ++r.playbackTurnIndex;
    }
}

void Running::StartRun() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const bool replay = e.replays.replayMode;
    state.strikerEndSpeed = state.bowlerEndSpeed = runSpeed;
    const int runs = state.currentBallNoOfRuns;
    // The replay uses its own speed once the count reaches the last index of runStartList: with
    // three starts listed, when two runs are complete.
    if (replay && runs == static_cast<int>(record.runStartList.size()) - 1)
        state.strikerEndSpeed = state.bowlerEndSpeed =
            e.bowlerEnd.record.runOutDecision ? 5.8f : 6.2f;
    state.bowlerEndState = state.strikerEndState = "run";
    state.batsmanOutOfGround = true;
    const bool firstRun = !state.runStarted;
    state.runStarted = true;
    state.runRequested = false;
    if (!replay && !state.runCancelled) {
        // A start that falls outside the grid is left out of both the list and the grid, and the
        // attempt index stays put.
        if (float* cell = Cell(record.runStartTimes, runs, record.recordStartIndex)) {
            record.runStartList.push_back(SinceShot());
            *cell = SinceShot();
            ++record.recordStartIndex;
        }
    }
    // Roles belong to the run, not the person: the batsman object starts from the striker's end on
    // even counts and from the bowler's end on odd ones. They must be assigned before AimHeadings,
    // which reads them.
    if (!state.runCancelled) {
        const bool even = runs % 2 == 0;
        state.strikerEndBatsman = even ? s.batsman : s.runner;
        state.bowlerEndBatsman = even ? s.runner : s.batsman;
        SetYaw(state.strikerEndBatsman, 180.0f);
        SetYaw(state.bowlerEndBatsman, 0.0f);
        AimHeadings();
    }
    // Animations follow the person, so they are looked up again after the roles may have swapped.
    auto animationOf = [&](GameObject* who) -> Animation* {
        return who == s.batsman.get() ? s.batsmanAnimationComponent.get() : s.runnerAnimation.get();
    };
    state.strikerEndAnimation = animationOf(state.strikerEndBatsman);
    state.bowlerEndAnimation = animationOf(state.bowlerEndBatsman);
    for (Animation* anim : {state.strikerEndAnimation.get(), state.bowlerEndAnimation.get()})
        if (anim) {
            anim->Play("run");
            (*anim)["run"].speed = 1.0f;
        }
    if (firstRun) {
        if (!replay) {
            e.ShowPreviewCamera(true);
            s.previewCamera->rect = {0.03f, 0.65f, 0.25f, 0.25f};
        }
        if (e.bowlerEnd.state.umpireTurnPending) {
            s.mainUmpire->transform->SetLocalScaleX(
                static_cast<float>(e.bowlerEnd.umpireFacingSign));
            e.bowlerEnd.state.umpireTurnPending = false;
        }
    }
}

// Ends the run for the bowler's-end batsman whether or not it counts: after a run out, or with the
// ball on the boundary line, he still slows to a halt but the total stays.
void Running::CountRun() {
    GameEngine& e = engine;
    state.batsmanOutOfGround = false;
    if (!e.bowlerEnd.state.runOutGiven && !e.struck.state.ballOnboundaryLine) {
        // This flips the parity that AimHeadings and InCancelWindow rely on. The roles and
        // headings of the finished run stay until the next StartRun, so both batsmen slow down
        // along their old lines.
        ++state.currentBallNoOfRuns;
        if (IsChase()) {
            int& toWin = e.computerBatsman.runsToWin;
            --toWin;
            if (toWin == 0 && !e.replays.replayMode) {
                state.runRequested = false;
                state.runsPossible = false;
                e.struck.DisableRunButtons();
            }
        }
        // The new count selects a new grid row, so attempts start again at column 0.
        record.recordStartIndex = record.recordTurnIndex = 0;
        record.playbackStartIndex = record.playbackTurnIndex = 0;
    }
    state.bowlerEndState = "comeToHalt";
    // The computer calls again at once, and since comeToHalt counts as at rest the next frame can
    // start that run without a stop. runsPossible is cleared before this when the target or the
    // run limit is reached.
    if (e.cycle.battingController == "computer" && state.runsPossible &&
        !e.fielding.state.ballFielded && !e.keeper.state.edgeCatch &&
        !e.shot.state.computerRunDecisionPending)
        state.runRequested = true;
}

// This batsman drives the shared state: his progress counts the run, and his halt clears a
// cancelled call. He runs towards positive z, and back towards negative z once turned.
void Running::StepBowlerEnd() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    GameObject* me = state.bowlerEndBatsman.get();
    Animation* anim = state.bowlerEndAnimation.get();
    if (!me) return;
    const std::string& st = state.bowlerEndState;
    if (st == "run" || st == "reachTheCrease") {
        Move(me, state.bowlerEndSpeed, state.bowlerEndHeading);
        const float z = me->transform->position().z;
        const bool cancelled = state.runCancelled;
        const bool atCrease =
            cancelled ? st == "run" && z < s.strikerNearCreaseSpot->transform->position().z
                      : z > s.nonStrikerNearCreaseSpot->transform->position().z;
        if (atCrease) {
            // The run in progress is not counted yet, so maxRuns - 1 completed runs means this one
            // is the last allowed.
            if (!cancelled && state.currentBallNoOfRuns >= maxRuns - 1) {
                state.runsPossible = false;
                if (GameCore::Instance()) e.struck.DisableRunButtons();
            }
            if (auto* panel = BattingControls::Instance()) panel->RunCompleted();
            state.bowlerEndState = "reachTheCrease";
            if (anim) {
                anim->CrossFade("reachTheCrease");
                (*anim)["reachTheCrease"].speed = 1.0f;
            }
        }
        const float mark = cancelled               ? s.strikerReachSpot->transform->position().z
                           : me == s.batsman.get() ? strikerHaltZ
                                                   : s.nonStrikerReachSpot->transform->position().z;
        // A turned-back run skips CountRun, so the parity is unchanged and the next call starts
        // from the same ends.
        if (cancelled && z < mark) {
            state.batsmanOutOfGround = false;
            state.bowlerEndState = "comeToHalt";
        } else if (!cancelled && z > mark) {
            CountRun();
        }
    } else if (st == "comeToHalt") {
        Move(me, state.bowlerEndSpeed, state.bowlerEndHeading);
        // Loses 70 percent of the speed per second, scaled by frame time: at 0.02 s a frame 5.8
        // becomes 5.8 * 0.986, about 5.72. It drops under standSpeed after roughly one second.
        state.bowlerEndSpeed *= (100.0f - 70.0f * Time::deltaTime) / 100.0f;
        // The test against zero makes this happen once per halt. Direction and cancel flag are
        // reset here so that the next call runs forward again.
        if (state.bowlerEndSpeed < standSpeed && state.bowlerEndSpeed != 0.0f) {
            state.runDirection = 1;
            state.runCancelled = false;
            state.bowlerEndSpeed = 0.0f;
            if (anim) anim->CrossFade("idle");
        }
    }
}

// Mirror of StepBowlerEnd with the z comparisons reversed, but it never counts a run or resets the
// cancelled call.
void Running::StepStrikerEnd() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    GameObject* me = state.strikerEndBatsman.get();
    Animation* anim = state.strikerEndAnimation.get();
    if (!me) return;
    std::string& st = state.strikerEndState;
    if (st == "run" || st == "reachTheCrease") {
        Move(me, state.strikerEndSpeed, state.strikerEndHeading);
        const float z = me->transform->position().z;
        const bool cancelled = state.runCancelled;
        if (st == "run" && (cancelled ? z > s.nonStrikerNearCreaseSpot->transform->position().z
                                      : z < s.strikerNearCreaseSpot->transform->position().z)) {
            st = "reachTheCrease";
            if (anim) {
                anim->CrossFade("reachTheCrease");
                (*anim)["reachTheCrease"].speed = 1.0f;
            }
        }
        // Tested separately from the crease, so one long frame can take him past both marks.
        if (cancelled ? z > s.nonStrikerReachSpot->transform->position().z
                      : z < s.strikerReachSpot->transform->position().z)
            st = "comeToHalt";
    } else if (st == "comeToHalt") {
        Move(me, state.strikerEndSpeed, state.strikerEndHeading);
        state.strikerEndSpeed *= (100.0f - 70.0f * Time::deltaTime) / 100.0f;
        if (state.strikerEndSpeed < standSpeed && state.strikerEndSpeed != 0.0f) {
            state.strikerEndSpeed = 0.0f;
            // Another run is not offered when the ball is within 3 units of the throw's target;
            // with no target it counts as far away.
            const GameObject* target = e.fielding.state.throwTarget.get();
            const bool farFromTarget =
                !target || Vector3::Distance(s.ball->transform->position(),
                                             target->transform->position()) > 3.0f;
            if (state.runsPossible && !e.struck.state.ballOnboundaryLine && farFromTarget)
                OfferRunOrCancel(true);
            if (anim) anim->CrossFade("idle");
        }
    }
}

// Leaves runCancelled to the callers. The turn time is stored only in live play, under the current
// count and attempt.
void Running::TurnRunner() {
    GameEngine& e = engine;
    e.struck.DisableRunButtons();
    if (!e.replays.replayMode)
        if (float* cell =
                Cell(record.turnBackTimes, state.currentBallNoOfRuns, record.recordTurnIndex)) {
            *cell = SinceShot();
            ++record.recordTurnIndex;
        }
    // AimHeadings still aims at the far ends, because the count has not changed; the negative
    // direction carries the batsmen away from them. The yaws are therefore the reverse of those
    // set in StartRun.
    state.runDirection = -1;
    if (state.strikerEndBatsman) SetYaw(state.strikerEndBatsman, 0.0f);
    if (state.bowlerEndBatsman) SetYaw(state.bowlerEndBatsman, 180.0f);
    AimHeadings();
}

// Ignored unless a run is under way, inside the window, not yet turned back, and the ball is off
// the boundary line.
void Running::touchCancelRun() {
    if (state.bowlerEndState != "run") return;
    if (!InCancelWindow()) return;
    if (state.runCancelled || engine.struck.state.ballOnboundaryLine) return;
    state.runCancelled = true;
    TurnRunner();
}
