#include "platform/physics/Rigidbody.h"

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

Rigidbody::~Rigidbody() {
    if (registered) Physics::RemoveBody(this);
}

void Rigidbody::OnEnable() {
    // Re-enabled bodies start from rest: the gap while disabled is no motion.
    hasLastPosition = false;
    derivedVelocity = Vector3::zero();
    if (registered) return;
    registered = true;
    Physics::AddBody(this);
}

void Rigidbody::OnDisable() {
    if (!registered) return;
    registered = false;
    Physics::RemoveBody(this);
}

void Rigidbody::Sync(float dt) {
    Vector3 p = transform->position();
    // While time stands still (pause) the last velocity holds; a move made meanwhile is not
    // mistaken for speed afterwards.
    if (hasLastPosition && dt > 0) derivedVelocity = (p - lastPosition) / dt;
    lastPosition = p;
    hasLastPosition = true;
}
