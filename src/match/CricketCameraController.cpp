// The follow camera's switches, its chase geometry and its per-frame step.
#include "match/CricketCameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace {
constexpr float radToDeg = 57.29578f;
constexpr float degToRad = 0.017453292f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// Sector k of the heading (k x 45 degrees, 0 = +z, 90 = +x) as it reads on the broadcast view
// from behind the bowler, which looks down +z with +x to its right: +z (towards the keeper)
// is Up, +x (a right-hander's leg side) Right, -z (back past the bowler) Down, -x Left.
constexpr ShotDirection sectorDirections[8] = {
    ShotDirection::Up,   ShotDirection::UpRight,  ShotDirection::Right, ShotDirection::RightDown,
    ShotDirection::Down, ShotDirection::LeftDown, ShotDirection::Left,  ShotDirection::UpLeft,
};
}  // namespace

// ---- Switches -----------------------------------------------------------------------------------

void CricketCameraController::Awake() {
    Singleton<CricketCameraController>::Awake();
    Camera* own = gameObject->GetComponent<Camera>();
    followCamera = own ? own : Camera::main();
}

Camera* CricketCameraController::FollowCamera() const {
    return followCamera.get();
}

void CricketCameraController::EnableCamera() {
    if (Camera* cam = followCamera) cam->SetEnabled(true);
}

void CricketCameraController::DisableCamera() {
    if (Camera* cam = followCamera) cam->SetEnabled(false);
    canFollow = false;
}

void CricketCameraController::StartFollow() {
    canFollow = true;
}

void CricketCameraController::ResetPosition() {
    transform->SetPosition({0.0f, 7.0f, 0.0f});
    transform->SetRotation(Quaternion::identity());
}

void CricketCameraController::TakeGroundHeading(float groundHeading) {
    // The ground heading moves a point by (cos h, sin h) in (x, z); this camera's by (sin, cos).
    float h = std::fmod(90.0f - groundHeading, 360.0f);
    ballAngle = h < 0.0f ? h + 360.0f : h;
}

// ---- Geometry -----------------------------------------------------------------------------------

Vector3 CricketCameraController::BallVelocity() const {
    Rigidbody* body = ballRb;
    return body ? body->velocity() : Vector3::zero();
}

float CricketCameraController::HeadingFromVelocity() const {
    Rigidbody* body = ballRb;
    if (!body) return 0.0f;
    Vector3 v = body->velocity();
    float x = v.x;
    float z = v.z;
    if (x * x + z * z < 0.001f) {
        if (Transform* b = bowler) {
            Vector3 from = batsman ? batsman->position() : Vector3::zero();
            x = b->position().x - from.x;
            z = b->position().z - from.z;
        } else {
            x = 0.0f;
            z = 1.0f;
        }
    }
    float h = std::atan2(x, z) * radToDeg;
    h -= std::floor(h / 360.0f) * 360.0f;
    return std::clamp(h, 0.0f, 360.0f);
}

Vector3 CricketCameraController::DirectionFromHeading(float heading) {
    Vector3 d{std::sin(heading * degToRad), 0.0f, std::cos(heading * degToRad)};
    return d.magnitude() > 0.00001f ? d.normalized() : Vector3::zero();
}

bool CricketCameraController::IsLofted() const {
    if (!ball) return false;
    if (ball->position().y > loftedHeight) return true;
    Rigidbody* body = ballRb;
    return body && body->velocity().y > loftedVy;
}

float CricketCameraController::GroundDistanceFromCentre(Vector3 p) const {
    Vector3 c = pitchCenter->position();
    return std::hypot(p.x - c.x, p.z - c.z);
}

Vector3 CricketCameraController::RopeHitPoint(Vector3 p) const {
    if (!pitchCenter) return p;
    Vector3 c = pitchCenter->position();
    float g = GroundDistanceFromCentre(p);
    if (g < 0.0001f) return c;
    return {c.x + (p.x - c.x) / g * boundaryRadius, std::max(p.y, 0.6f),
            c.z + (p.z - c.z) / g * boundaryRadius};
}

float CricketCameraController::BoundaryProximity(Vector3 p) const {
    if (!pitchCenter) return 0.0f;
    float start = boundaryRadius * boundaryStart;
    float g = GroundDistanceFromCentre(p);
    if (g <= start) return 0.0f;
    return Clamp01((g - start) / std::max(0.001f, boundaryRadius - start));
}

bool CricketCameraController::HasReachedBoundary(Vector3 p) const {
    return pitchCenter && GroundDistanceFromCentre(p) >= boundaryRadius;
}

int CricketCameraController::HeadingSector(float heading) {
    // Nearest whole sector, a half to the even one (22.5 degrees is sector 0).
    int k = static_cast<int>(std::nearbyint(heading / 45.0f)) % 8;
    return k < 0 ? k + 8 : k;
}

ShotDirection CricketCameraController::ClassifyDirection(float heading) {
    return sectorDirections[HeadingSector(heading)];
}

// ---- The follow step ----------------------------------------------------------------------------

CricketCameraController::FollowFrame CricketCameraController::ComputeFollowFrame(
    Vector3 p, Vector3 velocity, float heading) const {
    FollowFrame out;
    out.direction = ClassifyDirection(heading);
    const DirectionProfile& prof = Profile(out.direction);

    Vector3 v = Flat(velocity);
    float s = v.magnitude();
    out.forward = s * s > 0.01f ? v / s : DirectionFromHeading(heading);
    const Vector3 f = out.forward;

    float lookahead = s * std::max(0.0f, lookaheadSeconds + prof.lookaheadBias);
    out.lofted = IsLofted();
    float height = baseHeight + prof.heightOffset + (out.lofted ? loftedExtraHeight : 0.0f);
    float side = prof.sideOffset * (out.lofted ? loftedReduceSide : 1.0f);

    Vector3 right{f.z, 0.0f, -f.x};
    Vector3 goal = p + f * lookahead + right * side + f * (prof.rearOffset - baseDistance);
    float b = BoundaryProximity(p);
    if (b > 0.0f) goal = goal - f * (boundaryWiden * Clamp01(b * boundaryBlend));
    goal.y = std::clamp(height, std::min(minHeightY, maxHeightY), std::max(minHeightY, maxHeightY));
    out.goal = goal;

    out.look = p + f * (out.lofted ? 1.0f : 0.75f);

    float k = Clamp01(s / std::max(0.01f, fovSpeedAtMax));
    float fov = fovRange.x + (fovRange.y - fovRange.x) * k + prof.fovBias +
                (out.lofted ? loftedFovBonus : 0.0f);
    out.fovGoal = std::clamp(fov, fovRange.x, fovRange.y + 6.0f);
    return out;
}

void CricketCameraController::SmoothDampTo(Vector3 goal, float dt) {
    // A critically damped spring (the usual closed-form approximation), no speed limit.
    float smoothTime = 1.0f / std::max(1.0f, posSmooth);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 current = transform->position();
    Vector3 change = current - goal;
    Vector3 temp = (followVelocity + change * omega) * dt;
    followVelocity = (followVelocity - temp * omega) * decay;
    Vector3 next = goal + (change + temp) * decay;
    // Never past the goal.
    if (Vector3::Dot(goal - current, next - goal) > 0.0f) {
        next = goal;
        followVelocity = Vector3::zero();
    }
    transform->SetPosition(next);
}

void CricketCameraController::TurnTowards(Vector3 point, float fraction) {
    Vector3 d = point - transform->position();
    // Looking at a point on the camera has no direction: the last rotation holds.
    if (!(d.sqrMagnitude() > 1e-8f)) return;
    Quaternion goal = Quaternion::LookRotation(d, Vector3::up());
    transform->SetRotation(Quaternion::Slerp(transform->rotation(), goal, Clamp01(fraction)));
}

void CricketCameraController::EaseFieldOfView(float goal, float rate) {
    Camera* cam = followCamera;
    if (!cam) return;
    cam->fieldOfView += (goal - cam->fieldOfView) * rate;
}

void CricketCameraController::LockAtBoundary(Vector3 p, Vector3 f) {
    canFollow = false;
    boundaryLocked = true;
    Vector3 d = Flat(RopeHitPoint(p) - transform->position());
    if (d.x * d.x + d.z * d.z < 0.0001f) d = Vector3::zero() - f;
    d = d.magnitude() > 0.00001f ? d.normalized() : Vector3::zero();
    lockPosition =
        transform->position() - d * boundaryLockDollyBack + Vector3{0.0f, boundaryLockRaise, 0.0f};
}

void CricketCameraController::FollowStep(float dt) {
    if (!ball || !canFollow) return;
    const Vector3 p = ball->position();

    if (boundaryLocked) {
        if (pitchCenter &&
            GroundDistanceFromCentre(p) <= std::max(0.1f, boundaryRadius * unlockInnerFraction)) {
            boundaryLocked = false;
        } else {
            SmoothDampTo(lockPosition, dt);
            TurnTowards(lookAtRopeHitPoint ? RopeHitPoint(p) : p, dt * rotSmooth);
            if (Camera* cam = followCamera) {
                float goal = std::clamp(cam->fieldOfView + boundaryLockExtraFov, fovRange.x,
                                        fovRange.y + 6.0f);
                EaseFieldOfView(goal, Clamp01(dt * 3.0f));
            }
            return;
        }
    }

    float heading = useExternalBallAngle ? ballAngle : HeadingFromVelocity();
    FollowFrame frame = ComputeFollowFrame(p, BallVelocity(), heading);
    SmoothDampTo(frame.goal, dt);
    TurnTowards(frame.look, dt * rotSmooth);

    // Rule-of-thirds framing: aim a little off the ball in the camera's own axes.
    Vector3 q = transform->InverseTransformPoint(frame.look);
    Vector3 framed =
        transform->TransformPoint({q.x + 2.0f * ruleOfThirdsX, q.y + 2.0f * ruleOfThirdsY, q.z});
    TurnTowards(framed, dt * rotSmooth * 0.5f);

    EaseFieldOfView(frame.fovGoal, Clamp01(dt * 4.0f));
    if (lockAtBoundary && HasReachedBoundary(p)) LockAtBoundary(p, frame.forward);
}

void CricketCameraController::LateUpdate() {
    FollowStep(Time::deltaTime);
}
