// The ball's frame: height from the hop's phase, ground motion along the heading, the swing's
// drift, and the bounce that damps the hop and turns the heading once.
#include "tutorial/PracticeBall.h"

#include <cmath>

#include "engine/DeliveryGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tutorial/PracticeShot.h"
#include "tutorial/TutorialFlowManager.h"
#include "tutorial/TutorialManager.h"

using DeliveryGeometry::degToRad;

Vector3 PracticeFlight::Step(Vector3 p, float dt, std::string_view bowlerType) {
    float y = ballGroundOffset - bounceHeight * std::sin(bouncePhase * degToRad);
    p.y = std::isfinite(y) ? y : 0.0f;
    float dx = dt * ballSpeed * std::cos(ballAngle * degToRad);
    float dz = dt * ballSpeed * std::sin(ballAngle * degToRad);
    if (std::isfinite(dx) && std::isfinite(dz)) {
        p.x += dx;
        p.z += dz;
    }
    bouncePhase += bouncePhaseRate * dt;
    if (swingAmount != 0.0f) {
        float drift = dt * swingAmount * std::cos(driftPhase * degToRad);
        if (std::isfinite(drift)) p.x -= drift;
        driftPhase += driftRate * dt;
    }
    if (bouncePhase >= 360.0f) Bounce(bowlerType);
    return p;
}

void PracticeFlight::Bounce(std::string_view bowlerType) {
    bouncePhase = 180.0f;
    bounceCount += 1;
    bouncePhaseRate *= bounceRateGrowth;
    bounceHeight *= bounceHeightDamping;
    rollRate = static_cast<float>(Random::Range(-3600, -1800));
    if (bounceCount != 1) return;
    // Spin turns at the pitch; a swinging pace ball stops swerving and takes the turn instead.
    if (bowlerType == "spin") {
        ballAngle += turnAngle;
    } else if ((bowlerType == "fast" || bowlerType == "medium") && swingAmount != 0.0f) {
        swingAmount = 0.0f;
        ballAngle += turnAngle;
    }
}

void PracticeBall::BowlingBallMovement() {
    if (pauseTheBall) return;
    TutorialScene& s = engine.scene;
    PracticeShot& shot = engine.shot;
    if (shot.state.timingMeterRunning) shot.UpdateTimingMeter();
    BallMovement();
    if (!bowlingPanelHidden &&
        s.ball->transform->position().z > s.hideBowlingInterfaceSpot->transform->position().z) {
        bowlingPanelHidden = true;
        if (auto* flow = TutorialFlowManager::Instance()) flow->ShowBowlingInterface(false);
    }
}

void PracticeBall::BallMovement() {
    Transform* ball = engine.scene.ball->transform;
    float dt = Time::deltaTime;
    float roll = flight.rollRate * dt;  // at the rate before a bounce this frame
    ball->SetPosition(flight.Step(ball->position(), dt, engine.currentBowlerType));
    ball->Rotate(Vector3::forward(), roll);
}
