// The end of a fielded ball: the receiver takes the throw, running stops once the batsmen have
// halted and the ball's runs are reported; a ball that no chaser is reaching is sent the nearest
// fielder so that no ball stays in play for ever.
#include <cmath>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/DeliveryMarker.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "state/BallResult.h"
#include "state/GameState.h"

namespace {
// A batsman stands: not running, or come to a halt and stopped.
bool Halted(const std::string& runState, float speed) {
    if (runState == "run" || runState == "reachTheCrease") return false;
    return runState != "comeToHalt" || speed == 0.0f;
}
}  // namespace

void Fielding::StandKeeperReady() {
    engine.keeper.EnableWicketKeeperToCollectBall();
    // The keeper's own machine stands him at the stumps; without it he is taken as ready.
    engine.keeper.state.keeperReadyToCollect = true;
}

bool Fielding::ThrowReachedReceiver() const {
    const EngineScene& s = engine.scene;
    const Vector3 b = s.ball->transform->position();
    auto near = [&](const GameObject* o) {
        if (!o) return false;
        const Vector3 p = o->transform->position();
        return std::hypot(b.x - p.x, b.z - p.z) <= receiverReach;
    };
    if (near(state.throwTarget.get()) || near(state.throwAim.get())) return true;
    // A throw that runs past its mark is taken there too.
    if (const GameObject* aim = state.throwAim.get()) {
        const Vector3 a = aim->transform->position();
        const float h = engine.flight.ballAngle * GameEngine::degToRad;
        return (a.x - b.x) * std::cos(h) + (a.z - b.z) * std::sin(h) < 0.0f;
    }
    return false;
}

void Fielding::EndFieldedBall() {
    GameEngine& e = engine;
    FlightState& f = e.flight.state;
    if (e.action != BallAction::ballPlayed) return;
    state.shotClock += Time::deltaTime;
    if (!state.ballCollected && f.ballState == "throw" && ThrowReachedReceiver()) {
        // Taking the throw and judging a run out belong to the keeper's and the bowler-end
        // fielder's machines, which are not in the game yet: the ball is dead in his hands.
        state.ballCollected = true;
        f.pauseTheBall = true;
        f.ballState.clear();
        e.ShowBall(false);
        e.running.state.runsPossible = false;
        e.struck.DisableRunButtons();
    }
    if (!state.ballCollected || e.cycle.reported.has_value()) return;
    const RunningState& run = e.running.state;
    if (!Halted(run.bowlerEndState, run.bowlerEndSpeed) ||
        !Halted(run.strikerEndState, run.strikerEndSpeed))
        return;
    if (e.replays.replayMode) {
        e.HideReplay();
        return;
    }
    ReportFieldedBall();
}

void Fielding::ReportFieldedBall() {
    GameEngine& e = engine;
    const int runs = e.running.state.currentBallNoOfRuns;
    BallResult r;
    r.batsmanID = GameState::StrikerIndex;
    r.bowlerID = GameState::CurrentBowlerIndex;
    const int team = GameState::BattingTeamIndex;
    TeamRecord* batting = team >= 0 && team < static_cast<int>(GameState::teams.size())
                              ? &GameState::teams[team]
                              : nullptr;
    if (e.flight.record.wideBall) {
        if (batting) batting->currentMatchWide += 1 + runs;
        r.extraRun = 1 + runs;
    } else if (e.delivery.noBall) {
        if (batting) batting->currentMatchNoBall += 1;
        r.canCountBall = 1;
        r.runsScored = runs;
        r.extraRun = 1;
    } else {
        r.validBall = 1;
        r.canCountBall = 1;
        r.runsScored = runs;
    }
    e.cycle.ReportBall(r);
}

void Fielding::RescueLooseBall() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const FlightState& f = e.flight.state;
    if (state.rescueSent || state.shotClock < longestChase || e.action != BallAction::ballPlayed ||
        f.pauseTheBall || f.ballState != "shotSuccess" || e.struck.state.ballOnboundaryLine ||
        state.fieldingResult == "wicket" || e.keeper.state.edgeCatch)
        return;
    state.rescueSent = true;
    int nearest = -1;
    float best = 0.0f;
    for (int i = 0; i < GameEngine::fielderSlots; ++i) {
        const float d = GroundDistance(s.fielders[i], s.ball);
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    if (nearest < 0) return;
    // Whoever else was winding down is done; the one shared speed is his again.
    int k = -1;
    for (std::size_t j = 0; j < state.activeFielders.size(); ++j) {
        if (state.activeFielders[j] == nearest)
            k = static_cast<int>(j);
        else if (state.fielderStates[j] == "stopChasing")
            state.fielderStates[j].clear();
    }
    if (k < 0) {
        Engage(nearest, "goForChase");
    } else {
        state.fielderStates[k] = "goForChase";
    }
    state.fielder10HasBall = false;
    state.fielder10RunSpeed = runSpeed;
    // His chase point: where the ball will be when he gets there, along its heading.
    const Vector3 b = s.ball->transform->position();
    const float t = best / runSpeed;
    const float ahead = std::min(f.ballSpeed * t, StruckBall::boundaryRadius);
    const float h = e.flight.ballAngle * GameEngine::degToRad;
    Vector3 p{b.x + ahead * std::cos(h), 0.0f, b.z + ahead * std::sin(h)};
    const Vector3 c = s.groundCenterPoint->transform->position();
    const float r = std::hypot(p.x - c.x, p.z - c.z);
    const float inside = StruckBall::boundaryRadius - 3.0f;
    if (r > inside)
        p = Vector3{c.x + (p.x - c.x) * inside / r, 0.0f, c.z + (p.z - c.z) * inside / r};
    s.fielderChasePoints[nearest]->transform->SetPosition(p);
    Animation* anim = s.fieldersAnimation[nearest];
    anim->Play("run");
    (*anim)["run"].speed = 1.0f;
}
