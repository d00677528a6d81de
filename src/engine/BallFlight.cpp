// Ball flight: each frame of the live ball moves it along its heading at its ground speed with a
// sine hop that shrinks and quickens at every bounce, swerves it by its swing before the first
// bounce and turns it there, sweeps a ray along what it covered, tests once for a wide at the
// batting crease and hides the bowling panel once the ball is past the bowler's end.
#include "engine/BallFlight.h"

#include <cmath>
#include <string>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/DeliveryGeometry.h"
#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "match/DRSCameraMovement.h"
#include "match/DRSPanel.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "state/GameState.h"

namespace {
using DeliveryGeometry::degToRad;
using DeliveryGeometry::radToDeg;

// Where the bounds of the wide test come from, by the batsman's hand and the side of the pitch
// he stands on.
enum class Bound { offSideLimit, feet, creasePlus, creaseMinus };
struct WideRow {
    const char* hand;
    bool standsOnPlusX;  // his x >= 0
    Bound lower;
    Bound upper;
};
constexpr WideRow wideRows[] = {
    {"right", true, Bound::offSideLimit, Bound::feet},
    {"right", false, Bound::offSideLimit, Bound::creasePlus},
    {"left", true, Bound::creaseMinus, Bound::offSideLimit},
    {"left", false, Bound::feet, Bound::offSideLimit},
};
}  // namespace

void BallFlight::BowlingBallMovement() {
    GameEngine& e = engine;
    if (state.pauseTheBall) return;
    EngineScene& s = e.scene;
    BallMovement(Time::deltaTime);
    ApplySidewaysDrift();
    e.shot.ShowTimingMeter();

    GameCore* core = GameCore::Instance();
    if (GameCore::UserBats() && e.cycle.isnextball) {
        if (core) core->ShowTutorial(1);
        e.cycle.isnextball = false;
    }
    MatchPanels::HideFieldChangeAlert();

    float z = s.ball->transform->position().z;
    if (z > rayCastFromZ) CastBallAhead();
    if (!state.bowlingPanelHidden && s.hideBowlingInterfaceSpot->transform->position().z < z) {
        if (core) core->ShowBowlingInterface(false);
        state.bowlingPanelHidden = true;
    }
    if (!state.wideTested) isWideBall();
    if (state.bouncePhase >= 360.0f) Bounce();
    ReviewCameraShots();
}

// In a ball-tracking review the replayed ball calls the review camera's shots as it nears the
// batsman, meets the pad and reaches the stumps, or as it pitches outside leg.
void BallFlight::ReviewCameraShots() {
    GameEngine& e = engine;
    const DRSPanel* panel = DRSPanel::Instance();
    const bool reviewReplay = panel && panel->DRSreplay && e.replays.replayMode;
    auto* camera = DRSCameraMovement::Instance();
    if (!reviewReplay || !camera) return;
    Reviews& r = e.reviews;
    const float contactZ = e.contact.record.contactZ;
    if (contactZ != 0.0f) {
        const float z = e.scene.ballRayCastReferenceGOTransform->position().z;
        if (z > contactZ - reviewLeadIn) {
            e.scene.replayCamera->SetEnabled(false);
            camera->FixAtStump2Crease();
            r.SetDRSReplayUI();
        }
        if (z > contactZ) camera->DisableAllRenderers();
    }
    if (state.bounceCount > 0 && r.drsCount != 1 && r.bDRSPitchingOutsideLeg)
        camera->MoveCameraToTopOfPitch();
    if (r.drsCount >= 3 && !r.bDRSPitchingOutsideLeg) camera->HitStump(0.0f);
}

void BallFlight::Bounce() {
    GameEngine& e = engine;
    state.bouncePhase = 180.0f;
    state.bounceCount += 1;
    bouncePhaseRate *= bounceRateGrowth;
    state.bounceHeight *= bounceHeightDamping;
    if (!e.replays.replayMode)
        record.bounceSpinRate = static_cast<float>(Random::Range(-3600, -1800));
    state.ballSpinRateForward = record.bounceSpinRate;
    if (state.bounceCount != 1) return;
    // Spin turns at the pitch; a swinging pace ball stops swerving and takes the turn instead.
    const std::string& type = e.cycle.currentBowlerType;
    float turn = e.delivery.record.turnAngle;
    if (type == "spin") {
        ballAngle += turn;
    } else if ((type == "fast" || type == "medium") && state.swingAmount != 0.0f) {
        state.swingAmount = 0.0f;
        ballAngle += turn;
    }
    ComputeKeeperLineOffset();
    if (std::fabs(e.scene.ball->transform->position().x) <= inLineHalfWidth)
        state.pitchedInLine = true;
}

void BallFlight::BallMovement(float dt) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    Transform* ball = s.ball->transform;
    Vector3 p = ball->position();
    stepFrom = p;
    float y = ballGroundHeight - state.bounceHeight * std::sin(state.bouncePhase * degToRad);
    p.y = std::isfinite(y) ? y : 0.0f;
    p.x += dt * state.ballSpeed * std::cos(ballAngle * degToRad);
    p.z += dt * state.ballSpeed * std::sin(ballAngle * degToRad);
    ball->SetPosition(p);
    state.bouncePhase += bouncePhaseRate * dt;

    Transform* ref = s.ballRayCastReferenceGOTransform;
    ref->SetPosition(p);
    ref->SetYaw(std::fmod(90.0f - ballAngle + 360.0f, 360.0f));

    bool onBoundary = e.struck.state.ballOnboundaryLine;
    if (onBoundary) {
        state.ballSpinRateRight = static_cast<float>(Random::Range(300, 360));
        state.ballSpinRateForward = static_cast<float>(Random::Range(300, 360));
    }
    ball->Rotate(Vector3::right(), state.ballSpinRateRight * dt, false);
    ball->Rotate(Vector3::forward(), state.ballSpinRateForward * dt, false);
    if (e.replays.replayMode && e.action == BallAction::ballPlayed && state.bouncePhase >= 360.0f &&
        !onBoundary) {
        state.ballSpinRateRight = static_cast<float>(Random::Range(-3600, -1800));
        state.ballSpinRateForward = static_cast<float>(Random::Range(-3600, -1800));
    }
}

void BallFlight::ApplySidewaysDrift() {
    if (state.swingAmount == 0.0f) return;
    float dt = Time::deltaTime;
    Transform* ball = engine.scene.ball->transform;
    ball->SetPositionX(ball->position().x -
                       dt * state.swingAmount * std::cos(state.driftPhase * degToRad));
    state.driftPhase += driftPhaseRate * dt;
}

// The ray sweeps from where the ball was before this frame's step to a look-ahead past where it
// is now, so a long frame cannot carry the ball through the bat, the pads or the stumps.
void BallFlight::CastBallAhead() {
    GameEngine& e = engine;
    if (e.replays.replayMode) {
        MeetRecordedContact();
        return;
    }
    Transform* ref = e.scene.ballRayCastReferenceGOTransform;
    Vector3 to = ref->position() + ref->forward() * rayLength;
    Vector3 sweep = to - stepFrom;
    float length = sweep.magnitude();
    if (!(length > 0.0f)) return;
    RaycastHit hit;
    if (!Physics::Raycast(stepFrom, sweep * (1.0f / length), hit, length, e.contact.ballLayerMask,
                          BallContact::ballLayer))
        return;
    e.contact.record.contactZ = ref->position().z;
    e.contact.OnBallContact(hit.gameObject);
}

// A replay meets what the live ball met, where it met it; the review's own replay stops at the
// impact instead.
void BallFlight::MeetRecordedContact() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    if (const DRSPanel* panel = DRSPanel::Instance(); panel && panel->DRSreplay) return;
    ContactRecord& met = e.contact.record;
    if (met.contactZ == 0.0f) return;
    if (!(s.ballRayCastReferenceGOTransform->position().z > met.contactZ)) return;
    const std::string& kind = met.contactKind;
    if (kind == "connected" || kind == "catch" || kind == "picked") {
        e.contact.OnBallContact(s.batCollider);
    } else if (kind == "onPads") {
        e.contact.OnBallContact(met.padCollider);
    } else if (kind == "bowled" && met.contactZ != bowledReplayed && state.ballState != "bowled") {
        e.contact.OnBallContact(s.stump1Collider);
        met.contactZ = bowledReplayed;
    }
}

WideBounds BallFlight::WideBoundsNow() const {
    const EngineScene& s = engine.scene;
    const std::string& hand = engine.cycle.currentBatsmanHand;
    bool plusX = s.batsman->transform->position().x >= 0.0f;
    float crease = s.stump1Crease->transform->position().x;
    auto value = [&](Bound b) {
        switch (b) {
            case Bound::offSideLimit:
                return (hand == "right" ? s.RHBMinWideLimit : s.LHBMaxWideLimit)
                    ->transform->position()
                    .x;
            case Bound::feet:
                return GetMaxMinPoint().x;
            case Bound::creasePlus:
                return crease + creaseWideMargin;
            case Bound::creaseMinus:
                return crease - creaseWideMargin;
        }
        return 0.0f;
    };
    for (const auto& row : wideRows)
        if (hand == row.hand && plusX == row.standsOnPlusX)
            return {value(row.lower), value(row.upper)};
    // A hand that is neither: no line is wide.
    return {-INFINITY, INFINITY};
}

void BallFlight::isWideBall() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    float x = s.ball->transform->position().x;
    if (!(s.ball->transform->position().z > s.stump1Crease->transform->position().z)) return;
    state.wideTested = true;
    record.wideBall = WideBoundsNow().IsWide(x) && GameState::gameMode != GameMode::arcadeSixes;
}

Vector3 BallFlight::GetMaxMinPoint() const {
    const EngineScene& s = engine.scene;
    const std::string& hand = engine.cycle.currentBatsmanHand;
    if (hand != "right" && hand != "left") return Vector3::zero();
    const Vector3 points[] = {s.batsmanLeftShoeBackEdge->transform->position(),
                              s.batsmanRightShoeBackEdge->transform->position(),
                              s.batsmanLeftLegEdgePoint->transform->position()};
    bool right = hand == "right";
    for (const Vector3& p : points) {
        bool extreme = true;
        for (const Vector3& q : points)
            extreme = extreme && (right ? p.x >= q.x : p.x <= q.x);
        if (extreme) return p;
    }
    return Vector3::zero();
}

void BallFlight::ComputeKeeperLineOffset() {
    EngineScene& s = engine.scene;
    state.keeperLineComputed = true;
    Vector3 k = s.wicketKeeper->transform->position();
    Vector3 b = s.ball->transform->position();
    float dx = k.x - b.x;
    float dz = k.z - b.z;
    keeperLineDistance = std::sqrt(dx * dx + dz * dz);
    keeperLineAngle = std::atan2(dx, dz) * radToDeg - (90.0f - ballAngle);
    keeperLineLength = keeperLineDistance / std::cos(keeperLineAngle * degToRad);
    keeperLineOffset = std::sqrt(std::max(
        0.0f, keeperLineLength * keeperLineLength - keeperLineDistance * keeperLineDistance));
    if (!std::isfinite(keeperLineOffset)) {
        Debug::LogWarning("GameEngine: the keeper stands square to the ball's line; offset 0.");
        keeperLineOffset = 0.0f;
    }
}
