// A ball that no chaser is reaching is sent the nearest fielder, so that no ball stays in play
// for ever. (The throw is taken by the keeper's and the bowler-end fielder's own machines.)
#include <cmath>

#include "engine/BallFlight.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Fielding::CountShotClock() {
    if (engine.action == BallAction::ballPlayed) state.shotClock += Time::deltaTime;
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
