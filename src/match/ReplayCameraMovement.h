// The replay camera's chase of the ball at a set distance.
#pragma once

#include "platform/core/Component.h"

class ReplayCameraMovement : public Component {
public:
    float distance = 10.0f;  // chase distance; 10 for an action replay
    float height = 2.0f;

    void LateUpdate() override;
};
