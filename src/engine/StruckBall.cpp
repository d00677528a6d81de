// The struck ball in the field: its hops shrink and quicken, a ground shot slows on the roll,
// the boards turn it back, the six meter counts up a big hit; the boundary scan fixes a four or
// a six (or byes and wides that ran to the rope), lets the umpire signal and reports the ball.
#include "engine/StruckBall.h"

#include <cmath>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/WicketKeeping.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "state/GameState.h"

namespace {
void LogSpeed(float speed) {
    Debug::Log("Ball Speed : " + std::to_string(speed));
}

// Only x and z count, so a ball high in the air is past the rope as soon as it is above it.
float GroundDistanceFromCentre(const EngineScene& s) {
    Vector3 b = s.ball->transform->position();
    Vector3 c = s.groundCenterPoint->transform->position();
    return std::hypot(b.x - c.x, b.z - c.z);
}
}  // namespace

// ---- movement ---------------------------------------------------------------------------------

void StruckBall::MoveStruckBall() {
    GameEngine& e = engine;
    FlightState& f = e.flight.state;
    // An empty ballState means no delivery is running, and a thrown ball is not moved here.
    if (f.pauseTheBall || f.ballState == "throw" || f.ballState.empty()) return;
    const float dt = Time::deltaTime;
    // The flight moves first, so the phase tested below is this frame's.
    e.flight.BallMovement(dt);
    const bool edge = e.keeper.state.edgeCatch;
    float& rate = e.flight.bouncePhaseRate;

    // One hop runs from phase 180 to 360, where the ball meets the ground. The phase goes back to
    // exactly 180, and any overshoot of the frame is dropped.
    if (f.bouncePhase >= 360.0f) {
        f.bouncePhase = 180.0f;
        f.bounceCount += 1;
        // boundaryRuns starts at 6, so a ball that passes the rope before its first landing stays
        // a six. Later landings cannot change the value.
        if (f.bounceCount == 1 && GroundDistanceFromCentre(e.scene) < boundaryRadius)
            state.boundaryRuns = 4;
        if (!edge) {
            if (f.heavyDamping) {
                rate *= 2.0f;
            } else {
                // A higher rate shortens the hop, and rollDistance grows by the length of the hop
                // now starting. A rate of 90 becomes 99, so the hop lasts about 1.82 seconds and
                // at speed 20 adds about 36.4.
                rate *= 1.1f;
                state.rollDistance += 180.0f / rate * f.ballSpeed;
            }
            // After a rebound the hops follow the height at which the ball met the boards: struck
            // at 1.2, it rises to 0.6 and then 0.3.
            if (state.ballStoppedAtBoards && state.ballOnboundaryLine) {
                state.reboundHeight *= 0.5f;
                f.bounceHeight = state.reboundHeight;
            } else {
                f.bounceHeight *= 0.2f;
            }
            // Tames the second hop of a very high hit: a first hop of 15 gives 3, which is cut to
            // 2.2.
            if (f.bounceHeight > 2.5f) f.bounceHeight = 2.2f;
        }
    }
    // An edge behind keeps its speed and never feeds the six meter.
    if (edge) return;
    // The roll's slow-down changes the speed every frame; only its discrete changes are logged.
    if (f.heavyDamping) f.ballSpeed *= (100.0f - 90.0f * dt) / 100.0f;
    // A lofted ball gets its deceleration value here but its speed is not reduced by it; only
    // heavy damping slows it in this method.
    if (e.shot.record.loftedShot) {
        ballDeceleration = 20.0f;
    } else {
        // Chosen once per ball. A replay does not choose again and rolls with the value still held
        // from the live ball.
        if (!state.decelerationChosen && !e.replays.replayMode) {
            state.decelerationChosen = true;
            ballDeceleration = PickRollDeceleration();
        }
        // The loss is scaled by the frame time: at 10 per cent and a frame of 0.02 seconds, speed
        // 20 becomes 19.96. The floor keeps a rolling ball from ever stopping by itself.
        f.ballSpeed =
            std::max(f.ballSpeed * (100.0f - ballDeceleration * dt) / 100.0f, minRollSpeed);
    }

    // The six meter counts whole metres while a hit planned to clear the rope is in the air.
    const int d = static_cast<int>(GroundDistanceFromCentre(e.scene));
    // The distance is taken from the ground's centre while the carry is measured from the bat. The
    // last test keeps the shown number from falling.
    if (d >= sixMeterFrom && state.shotDistance > 89.0f && state.shotDistance >= d &&
        d >= state.sixDistanceShown) {
        state.sixDistanceShown = d;
        MatchPanels::ShowSixDistance(d);
    }
}

// ---- the boundary -------------------------------------------------------------------------------

void StruckBall::ScanForBoundaryOrSix() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    FlightState& f = e.flight.state;
    const bool replay = e.replays.replayMode;
    GameCore* core = GameCore::Instance();
    const float d = GroundDistanceFromCentre(s);
    // A reference, so the runs fixed below are already in place when StepBoundaryState reads them
    // in the same frame.
    int& runs = e.running.state.currentBallNoOfRuns;

    // ballOnboundaryLine lets this block run once per ball, which keeps the runs, the sounds and
    // the clock from being set again on later frames.
    if (d > boundaryRadius && !state.ballOnboundaryLine && f.ballState != "bowled") {
        e.running.state.runsPossible = false;
        state.ballOnboundaryLine = true;
        if (auto* body = s.ball->GetComponent<Rigidbody>()) body->WakeUp();
        if (core) DisableRunButtons();
        // The waits in StepBoundaryState are measured from this moment.
        e.bowlerEnd.stepStartTime = Time::time;
        state.ballStoppedAtBoards = false;
        state.boundaryState = "boundary";
        e.ShowPreviewCamera(false);
        if (!replay) {
            // A replay leaves the runs as the live ball set them.
            runs = state.boundaryRuns == 6 ? 6 : 4;
            if (core) {
                core->PlayGameSound("Boundary");
                core->PlayComentary(runs == 6 ? "six" : "four");
            }
        }
        // The ball went past the keeper. Without an edge the runs are 4 byes, or 5 for a wide: the
        // four and the wide's own run. The new sub-state sends them down the extras path instead
        // of to the striker.
        if (e.keeper.state.wicketKeeperStatus == "catchMissed") {
            if (!replay && core) core->PlayGameSound("Beaten");
            const bool wide = e.flight.record.wideBall;
            if (!e.keeper.state.edgeCatch)
                runs = wide ? 5 : 4;
            else if (!wide)
                runs = 4;
            state.boundaryState = "wideAndBoundary";
        }
    }
    // False means that a replay has just been hidden, so the ball must not be worked on any
    // further in this frame.
    if (!StepBoundaryState()) return;

    if (state.ballStoppedAtBoards || state.ballOverAdBoards) {
        // A ball that cleared the boards flies on to 105 from the centre and is then damped.
        // Setting ballStoppedAtBoards makes this happen once.
        if (d > boundaryRadius + 15.0f && state.ballOverAdBoards && !state.ballStoppedAtBoards) {
            state.ballStoppedAtBoards = true;
            f.heavyDamping = true;
            f.ballSpeed *= 0.2f;
            LogSpeed(f.ballSpeed);
        }
        return;
    }
    // The ray test starts at 98, just short of the boards. If it turns the ball back it sets
    // ballStoppedAtBoards, which keeps the radius test below from turning it a second time.
    if (d > adBoardRadius - 2.0f) CheckSixOverAdBoards();
    if (d > adBoardRadius && !state.ballStoppedAtBoards && !state.ballOverAdBoards) {
        // The height at the crossing decides: above 1.5 the ball goes over, at 1.5 or lower it
        // comes back.
        if (s.ball->transform->position().y > adBoardHeight)
            state.ballOverAdBoards = true;
        else
            ReboundOffAdBoard();
    }
}

// Striker and bowler are read at the time of the call, so a delayed report names whoever holds
// those places then.
void StruckBall::Report(int validBall, int canCountBall, int runs, int extra, bool boundary) {
    BallResult r;
    r.validBall = validBall;
    r.canCountBall = canCountBall;
    r.runsScored = runs;
    r.extraRun = extra;
    r.batsmanID = GameState::StrikerIndex;
    r.bowlerID = GameState::CurrentBowlerIndex;
    r.isBoundary = boundary;
    engine.cycle.ReportBall(r);
}

// An empty or unknown sub-state matches no branch and returns true. While a wait is running the
// answer is also true, so the ball goes on to the boards in the meantime.
bool StruckBall::StepBoundaryState() {
    GameEngine& e = engine;
    const bool replay = e.replays.replayMode;
    GameCore* core = GameCore::Instance();
    const float since = Time::time - e.bowlerEnd.stepStartTime;
    const int runs = e.running.state.currentBallNoOfRuns;
    BallCycle& cycle = e.cycle;
    std::string& sub = state.boundaryState;
    Animation* umpire = e.scene.mainUmpireAnimation;

    if (sub == "boundary") {
        if (e.delivery.record.overStepBall) {
            if (!(since > 0.5f)) return true;
            if (replay) {
                sub.clear();
                e.HideReplay();
                return false;
            }
            // A boundary off a no-ball: the banner first, then the delayed report.
            sub = "lineNoBallBoundary";
            // Kept outside the per-ball state because UpdateBoundaryBall reads it seconds later.
            noBallBoundaryRuns = runs;
            if (runs == 6 || runs == 4) {
                // The controller's banner starts the delayed report; without a controller the
                // ball still gets it.
                if (core)
                    core->InitAnimation(runs == 6 ? 1 : 0);
                else
                    e.StartCoroutine(UpdateBoundaryBall());
            }
        } else if (cycle.lineFreeHit) {
            if (!(since > 1.5f)) return true;
            // Cleared before the report, so the next frame cannot report the ball again.
            sub.clear();
            Report(1, 1, runs, 0, true);
            e.bowlerEnd.CloseFreeHit(true);
        } else {
            if (replay && since > 0.5f) {
                e.HideReplay();
                return false;
            }
            if (!(since > 2.0f)) return true;
            sub.clear();
            if (!replay) {
                Report(1, 1, runs, 0, true);
                // This ball was valid, so it uses up the free hit, and all three flags drop
                // together.
                if (e.delivery.freeHit) {
                    e.delivery.freeHit = false;
                    GameState::FreeHit = false;
                    GameState::noBallSignalled = false;
                }
            }
        }
    } else if (sub == "lineNoBallBoundary") {
        // This step's clock still counts from the rope: with the banner at 0.5 seconds, about 3.5
        // remain.
        if (!(since > 4.0f)) return true;
        sub.clear();
        if (core) core->SetReplayCompletedVariable();
        // The no-ball's own run is added, so a four is passed on as 5.
        e.bowlerEnd.SignalNoBall(true, runs + 1, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
    } else if (sub == "wideAndBoundary") {
        if (!(since > 2.5f)) return true;
        e.replays.ShowUmpireCamera();
        if (e.delivery.record.overStepBall) {
            if (replay) {
                sub.clear();
                e.HideReplay();
                // The live ball goes to HandOffToReplay without a Report, so the runs are entered
                // here: four for the boundary and one for the no-ball.
                if (TeamRecord* team = GameCore::BattingTeam()) team->currentMatchNoBall += 5;
                Report(0, 0, 0, 5, false);
                return false;
            }
            sub = "umpireNoBallAction";
            if (core) core->PlayGameSound("Beaten");
            e.bowlerEnd.SignalNoBall(false, 5, 0, 1.5f, 4.0f, "NoBallFreeHit_New");
        } else {
            sub = "waitForWideSignal";
            Transform* camera = e.scene.umpireCamera->transform;
            if (cycle.lineFreeHit) camera->SetPosition({0.0f, 2.0f, -11.0f});
            TweenArgs::MoveTo(e.scene.umpireCamera->gameObject,
                              {{"y", Random::Range(1.4f, 1.8f)}, {"time", 2.0f}});
            if (e.flight.record.wideBall) {
                umpire->Play("WideBall_New");
                if (core) core->PlayComentary("Wide");
                // A wide does not use up the free hit, so the next ball is set up as after an
                // overstep. Byes come off a counted ball and close it.
                if (cycle.lineFreeHit) {
                    cycle.lastBowledBall = "overstep";
                    MatchPanels::ShowFreeHit(true);
                }
            } else {
                umpire->Play("ByesFour_New");
                if (cycle.lineFreeHit) e.bowlerEnd.CloseFreeHit(true);
            }
            if (cycle.bowlingController == "computer") cycle.bowlerSide = "left";
            if (core && !replay) core->PlayGameSound("Beaten");
        }
    } else if (sub == "umpireNoBallAction") {
        // Without a match controller the ball still ends (it is recorded, not scored).
        if (!(since > e.bowlerEnd.state.umpireSignalWait)) return true;
        // No branch matches this value, so the steps below run once.
        sub = "loopEnd";
        if (replay) {
            e.HideReplay();
            if (TeamRecord* team = GameCore::BattingTeam()) team->currentMatchNoBall += 5;
            Report(0, 0, 0, 5, false);
        } else {
            e.bowlerEnd.HandOffToReplay("wideboundary");
        }
    } else if (sub == "waitForWideSignal") {
        // Also counted from the rope: the signal comes at 2.5 seconds, so it is shown for about
        // 1.5.
        if (!(since > 4.0f)) return true;
        sub.clear();
        TeamRecord* team = GameCore::BattingTeam();
        // A wide is neither valid nor counted and its 5 runs include the wide itself. Byes count
        // as a ball, with the 4 runs as extras and none for the striker.
        if (e.flight.record.wideBall) {
            if (team) team->currentMatchWide += runs;
            Report(0, 0, 0, runs, false);
        } else {
            if (team) team->currentMatchByes += runs;
            Report(1, 1, 0, runs, false);
        }
    }
    return true;
}

// ---- the boards ---------------------------------------------------------------------------------

void StruckBall::CheckSixOverAdBoards() {
    GameEngine& e = engine;
    if (e.replays.replayMode) return;
    Transform* ref = e.scene.ballRayCastReferenceGOTransform;
    RaycastHit hit;
    if (!Physics::Raycast(ref->position(), ref->forward(), hit, 1.0f, e.contact.ballLayerMask,
                          BallContact::ballLayer))
        return;
    // The ray meets a single panel, so the name is looked for on its parent.
    Transform* parent = hit.gameObject ? hit.gameObject->transform->parent() : nullptr;
    if (parent && parent->gameObject->name == "Ad Boards" &&
        e.flight.state.ballState == "shotSuccess")
        ReboundOffAdBoard();
}

// Sends the ball back with a fifth of its speed, up to about 20 degrees off its path. Heading 250
// with a turn of 15 gives 445, which wraps to 85.
void StruckBall::ReboundOffAdBoard() {
    GameEngine& e = engine;
    FlightState& f = e.flight.state;
    const int turn = Random::Range(-20, 20);
    f.ballSpeed *= 0.2f;
    LogSpeed(f.ballSpeed);
    e.flight.ballAngle = std::fmod(e.flight.ballAngle + 180.0f + static_cast<float>(turn), 360.0f);
    // Taken at the moment of impact, as MoveStruckBall halves it at each landing.
    state.reboundHeight = e.scene.ball->transform->position().y;
    state.ballStoppedAtBoards = true;
    f.heavyDamping = true;
    e.flight.bouncePhaseRate *= 1.5f;
}

bool StruckBall::IsInningsDecided(int runsToAdd, int wicketsAfter) const {
    if (GameState::gameMode == GameMode::superOver && GameState::inningsCompleted) return true;
    const TeamRecord* team = GameCore::BattingTeam();
    // Reaching the target is enough to decide a chase; without a batting team this test is
    // skipped.
    if (GameState::currentInnings == 1 && team &&
        team->currentMatchScores + runsToAdd >= GameState::target)
        return true;
    return wicketsAfter >= GameState::wicketsPerInnings;
}

// Runs apart from the sub-states, so it depends on noBallBoundaryRuns and not on the running
// state.
Routine StruckBall::UpdateBoundaryBall() {
    const bool quick =
        IsInningsDecided(noBallBoundaryRuns + 1, 0) || GameState::matchFormat != "oneday";
    co_await WaitForSeconds(quick ? 2.0f : 4.0f);
    if (TeamRecord* team = GameCore::BattingTeam()) team->currentMatchNoBall += 1;
    // The striker gets the boundary and the no-ball's run goes separately as an extra.
    Report(0, 1, noBallBoundaryRuns, 1, true);
}

void StruckBall::DisableRunButtons() {
    if (auto* core = GameCore::Instance()) {
        core->EnableRun(false);
        core->EnableCancelRun(false);
    }
}
