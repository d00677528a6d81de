// The chase camera of replays: it trails its target at a set distance behind the target's
// facing, eases its yaw and height towards it and always looks at it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class ReplayCameraMovement : public Component {
public:
    Ref<Transform> target;
    float distance = 10.0f;  // 10 for an action replay
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    float wantedYaw = 0.0f;
    float wantedHeight = 0.0f;
    float currentYaw = 0.0f;
    float currentHeight = 0.0f;
    Quaternion currentRotation = Quaternion::identity();

    // Some catches are filmed lower: the engine's limit holds the camera at this height.
    static constexpr float limitedHeight = 6.0f;

    void LateUpdate() override;
    // The shorter way round from one yaw to another, in degrees (-180 .. 180].
    static float YawStep(float from, float to);

private:
    static bool HeightLimited();
};
