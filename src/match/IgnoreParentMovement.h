// Keeps an object where it is in the world while its parent moves (the parent's turns are not
// undone).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class IgnoreParentMovement : public Component {
public:
    Vector3 lastParentPosition;

    void Awake() override;
    void LateUpdate() override;
};
