// The replay camera's chase of its target.
#include "match/ReplayCameraMovement.h"

#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

// Repeat brings the difference into 0 up to 360, and above 180 the other way round is shorter: 350
// to 10 gives 20, and 10 to 350 gives -20 instead of 340.
float ReplayCameraMovement::YawStep(float from, float to) {
    float d = Mathf::Repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

bool ReplayCameraMovement::HeightLimited() {
    auto* engine = GameEngine::Instance();
    return engine && engine->replays.record.limitReplayCameraHeight;
}

void ReplayCameraMovement::LateUpdate() {
    if (!target) return;
    const float dt = Time::deltaTime;
    const Vector3 goal = target->position();
    wantedYaw = target->eulerAngles().y;
    wantedHeight = goal.y + height;
    // The limit caps the goal, not the camera, so a camera already above it eases down instead of
    // jumping.
    if (HeightLimited() && wantedHeight > limitedHeight) wantedHeight = limitedHeight;

    currentYaw = transform->eulerAngles().y;
    currentHeight = transform->position().y;
    // Clamp01 stops a long frame from overshooting: damping 3 over 0.5 s would be 1.5, and lands
    // on the wanted yaw instead.
    currentYaw += YawStep(currentYaw, wantedYaw) * Mathf::Clamp01(rotationDamping * dt);
    currentHeight += (wantedHeight - currentHeight) * Mathf::Clamp01(heightDamping * dt);
    currentRotation = Quaternion::Euler(0.0f, currentYaw, 0.0f);

    Vector3 at = goal - currentRotation * Vector3::forward() * distance;
    at.y = currentHeight;
    transform->SetPosition(at);
    // Standing on the target (no direction to look along) keeps the last rotation.
    transform->LookAt(goal);
}
