// Undoes the parent's travel on its child each frame.
#include "match/IgnoreParentMovement.h"

#include "platform/core/GameObject.h"

// Awake records the parent's position and LateUpdate subtracts the parent's step since that
// record, so a parent moving from 2 to 5 shifts the child by -3.
void IgnoreParentMovement::Awake() {
    if (Transform* parent = transform->parent()) lastParentPosition = parent->position();
}

void IgnoreParentMovement::LateUpdate() {
    Transform* parent = transform->parent();
    if (!parent) return;
    const Vector3 now = parent->position();
    transform->SetPosition(transform->position() - (now - lastParentPosition));
    lastParentPosition = now;
}
