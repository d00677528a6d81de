// A camera that keeps turning towards its target and, once told to follow, keeps its offset to
// it through a move that is re-aimed whenever the target has moved. It holds still while the
// ball is reported on the boundary line.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"

class BoundaryCamera : public Component {
public:
    Ref<Transform> target;
    float damping = 1.0f;  // turning rate
    bool smooth = true;
    bool canMove = false;
    Vector3 followOffset;
    Vector3 lastEndPosition;
    Tweener moveTween;

    static constexpr float moveTime = 1.0f;

    void StartFollowTarget();
    void ResetCamera();
    void Update() override;

private:
    static bool BallOnBoundaryLine();
    void MoveTo(Vector3 goal);
};
