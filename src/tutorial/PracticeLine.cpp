// The computer's marker and the delivery path, on the shared line-and-length rules, the
// full-toss path and the delivery arithmetic of the engine folder.
#include "tutorial/PracticeLine.h"

#include <cmath>
#include <string>

#include "engine/ComputerLine.h"
#include "engine/DeliveryGeometry.h"
#include "engine/FullTossPath.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"
#include "tutorial/PracticeBall.h"
#include "tutorial/TutorialManager.h"

namespace {
using namespace DeliveryGeometry;

// Picks the computer's landing spot at the run-up, animates the marker there, and at the release
// turns the spot into the heading, speed and phase rates that PracticeFlight::Step flies by. The
// position of bowlingSpotGO links these stages: PlaceComputerMarker writes it and ComputeDelivery
// reads it back. The fullTossMode flag decides who places the crease spot, ConvertToFullToss at
// the run-up or ShiftCreaseSpot at the release. Turn and swing must already be in the flight when
// the marker is placed, because the full-toss path depends on them.
ComputerLine::Limits LimitsFor(const TutorialScene& s, const std::string& hand) {
    bool right = hand == "right";
    return {(right ? s.RHBatsmanMaxBowlLimitGO : s.LHBatsmanMaxBowlLimitGO)->transform->position(),
            (right ? s.RHBatsmanMinBowlLimitGO : s.LHBatsmanMinBowlLimitGO)->transform->position()};
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

// ---- the marker at the run-up -------------------------------------------------------------------

void PracticeLine::PlaceComputerMarker() {
    TutorialScene& s = engine.scene;
    Transform* spot = s.bowlingSpotGO->transform;
    s.bowlingSpotModel->SetEnabled(true);
    // FreezeMarker and AnimateMarker leave the marker slowed and shrunk, so rate, scale and
    // rotation are all restored before it spins again.
    marker.markerSpinRate = markerSpinStartRate;
    spot->localScale = Vector3::one();
    spot->localRotation = Quaternion::identity();
    marker.markerState = "spin";

    // The last draw is passed in and replaced by the new one, so lengthDraw has to survive from
    // ball to ball.
    lengthDraw = ComputerLine::RollLength(lengthDraw);
    const std::string& hand = engine.currentBatsmanHand;
    // For any other hand the spot stays where it was, but the straight-ball choice below still
    // runs.
    if (hand == "right" || hand == "left") {
        Vector3 p = ComputerLine::DrawSpot(hand, spot->position(), LimitsFor(s, hand), lengthDraw);
        spot->SetPosition(ComputerLine::Nudge(hand, engine.bowlerSide, p));
        // Tested on the nudged position, since the conversion reads the spot back from the
        // transform.
        if (spot->position().z > ComputerLine::fullTossFromZ) ConvertToFullToss();
    }
    ChooseStraightBall();
}

void PracticeLine::ChooseStraightBall() {
    int r = Random::Range(0, 10);
    switch (ComputerLine::ChooseStraight(r, straightBalls, stumpBalls)) {
        case ComputerLine::Straight::none:
            // Leaves before the counter at the end, so straightBalls counts line and stump balls
            // but not this case.
            return;
        case ComputerLine::Straight::line:
            // Without a band for this side and hand the spot keeps its x, yet the ball still
            // counts as a straight one.
            if (auto band =
                    ComputerLine::StraightBand(engine.bowlerSide, engine.currentBatsmanHand))
                engine.scene.bowlingSpotGO->transform->SetPositionX(
                    Random::Range(band->from, band->to));
            break;
        case ComputerLine::Straight::stumps:
            AIBowlToStump();
            // Stump balls are counted here and again in straightBalls, so stumpBalls is the
            // smaller share of that total; both feed the next choice.
            ++stumpBalls;
            break;
    }
    ++straightBalls;
}

void PracticeLine::AIBowlToStump() {
    // Replaces the whole position, length included, whereas the line case above changes x alone.
    engine.scene.bowlingSpotGO->transform->SetPosition(ComputerLine::stumpSpot);
}

Vector3 PracticeLine::BallTempPos(Vector3 point) const {
    // Only x depends on side and arm; height and distance along the pitch pass through unchanged.
    point.x = ComputerLine::ReleaseSideX(engine.bowlerSide, engine.currentBowlerHand, point.x);
    return point;
}

// ---- the full toss ------------------------------------------------------------------------------

void PracticeLine::ConvertToFullToss() {
    TutorialScene& s = engine.scene;
    // Tells ComputeDelivery to leave the crease spot alone, as it is placed below from the path's
    // mark.
    fullTossMode = true;
    Transform* temp = s.TempBallStartPoint->transform;
    temp->SetPosition(BallTempPos(s.ball->transform->position()));

    Vector3 spot = s.bowlingSpotGO->transform->position();
    // In the origin's own frame, atan2(x, z) is the angle away from its forward axis: a local (1,
    // 0, 10) gives about 5.7 degrees, and a spot straight ahead gives 0.
    Vector3 local = s.ballOriginGO->transform->InverseTransformPoint(spot);
    Transform* mark = s.bowlingSpotFullTossGO->transform;
    mark->SetPositionX(spot.x);
    const PracticeFlight& flight = engine.ball.flight;
    FullTossPath::Path path = FullTossPath::Compute({
        .start = temp->position(),
        .spot = spot,
        .spotHeading = std::atan2(local.x, local.z) * radToDeg,
        .markZBefore = mark->position().z,
        .trigger = s.userBowlingFullTossTrigger->transform->position(),
        .turnAngle = flight.turnAngle,
        .swingAmount = flight.swingAmount,
        .bounceHeight = flight.bounceHeight,
        .groundHeight = PracticeFlight::ballGroundOffset,
    });
    mark->SetPosition(path.mark);
    // Takes x and z from the full-toss mark but lies on the ground, at height 0.
    s.ballSpotAtCreaseLine->transform->SetPosition({path.mark.x, 0.0f, path.mark.z});
    s.bowlingSpotFullTossGO->SetActive(true);
    // Hides the model only; the spot's transform keeps its position, which ComputeDelivery still
    // aims at.
    s.bowlingSpotModel->SetEnabled(false);
}

void PracticeLine::KeepFullTossPointOnPitch() {
    TutorialScene& s = engine.scene;
    Transform* mark = s.bowlingSpotFullTossGO->transform;
    if (mark->localPosition.y > 0.58f) mark->SetPositionY(0.56f);
    if (mark->localPosition.x > 1.2f) mark->SetPositionX(1.2f);
    if (mark->localPosition.x < -1.02f) mark->SetPositionX(-1.02f);
    bool computerBowls = GameState::opponentTeamIndex == GameState::BowlingTeamIndex;
    // The activeSelf test makes this happen once: the first pass switches the full-toss mark off,
    // and later frames skip the block until it is shown again.
    if (s.bowlingSpotGO->transform->localPosition.z < 9.3f && computerBowls &&
        s.bowlingSpotFullTossGO->activeSelf()) {
        s.bowlingSpotFullTossGO->SetActive(false);
        s.bowlingSpotGO->SetActive(true);
        s.bowlingSpotModel->SetEnabled(false);
    }
}

// ---- the marker's spin and freeze ---------------------------------------------------------------

void PracticeLine::AnimateMarker() {
    Transform* spot = engine.scene.bowlingSpotGO->transform;
    float dt = Time::deltaTime;
    // The states run from "spin" to "spinToFreeze" to "idle"; in "idle" neither branch applies and
    // the marker holds still.
    if (marker.markerState == "spin") {
        spot->localRotation =
            Quaternion::Euler(0.0f, marker.markerSpinRate * dt, 0.0f) * spot->localRotation;
    } else if (marker.markerState == "spinToFreeze") {
        // Takes off an equal share per second, so halfway through markerFreezeTime about half the
        // starting rate is left and at the end about none.
        marker.markerSpinRate -= markerSpinStartRate / markerFreezeTime * dt;
        float shrink = (marker.markerStartScale - markerFreezeScale) / markerFreezeTime * dt;
        spot->localScale = spot->localScale - Vector3::one() * shrink;
        // The clock ends the shrinking, not the size, so the final scale can miss
        // markerFreezeScale by roughly one frame's step.
        if (Time::time > marker.markerFreezeStart + markerFreezeTime) marker.markerState = "idle";
    }
}

void PracticeLine::FreezeMarker() {
    marker.markerFreezeStart = Time::time;
    // One axis stands for all three, which holds because the marker is reset to Vector3::one() and
    // shrunk equally on each axis.
    marker.markerStartScale = engine.scene.bowlingSpotGO->transform->localScale.x;
    marker.markerState = "spinToFreeze";
}

// ---- the path at the release --------------------------------------------------------------------

void PracticeLine::ComputeDelivery() {
    TutorialScene& s = engine.scene;
    PracticeFlight& flight = engine.ball.flight;
    Transform* origin = s.ballOriginGO->transform;
    Vector3 spot = s.bowlingSpotGO->transform->position();
    Vector3 local = origin->InverseTransformPoint(spot);
    // Converts an angle measured from forward into the flight's heading, where 90 is straight. A
    // local (1, 0, 10) gives about 84.3, whose small positive cosine carries the ball towards +x.
    flight.ballAngle = 90.0f - std::atan2(local.x, local.z) * radToDeg;
    // A heading that is not finite would make Step drop the ground motion, so the ball is sent
    // straight instead.
    if (!std::isfinite(flight.ballAngle)) flight.ballAngle = 90.0f;
    // Both rates below divide by this distance, so it has to be set before them.
    flight.pitchDistance = SafePitchDistance(origin->position(), spot);
    flight.ballSpeed = BallSpeedForLevel(engine.bowlingSpeed);
    Debug::Log("Ball Speed : " + std::to_string(flight.ballSpeed));
    // From phase 270 the hop lands on the spot at 360; the drift sweeps 180 over the same way.
    flight.driftRate = 180.0f / flight.pitchDistance * flight.ballSpeed;
    // With a distance of 18 and a speed of 22.5 the ball takes 0.8 s; 112.5 degrees per second
    // then covers the 90 from 270 to 360, and a drift rate of 225 covers 180. Bounce multiplies
    // this rate, so it is worked out afresh at each release.
    flight.bouncePhaseRate = 90.0f / flight.pitchDistance * flight.ballSpeed;
    if (!fullTossMode) ShiftCreaseSpot();
}

void PracticeLine::ShiftCreaseSpot() {
    TutorialScene& s = engine.scene;
    const PracticeFlight& flight = engine.ball.flight;
    Transform* crease = s.ballSpotAtCreaseLine->transform;
    Vector3 spot = s.bowlingSpotGO->transform->position();
    if (!Finite(spot)) {
        Debug::LogWarning("PracticeLine: the bowling spot is not finite; the crease spot stays.");
        return;
    }
    // Puts the crease spot level with the marker first: ShiftedX reads that position, and it is
    // also what remains when no shifted x comes back.
    crease->SetPositionX(spot.x);
    // The angle off straight once the turn has been added to the heading. A heading of 84 with a
    // turn of -3 becomes 81 after the bounce, a lean of 9.
    float lean = 90.0f - flight.ballAngle - flight.turnAngle;
    if (std::optional<float> x = ShiftedX(crease->position(), spot, lean)) crease->SetPositionX(*x);
}
