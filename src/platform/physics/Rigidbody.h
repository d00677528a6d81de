// A body moved by the game, never simulated. Its `velocity` is derived from how far the object
// moved between two physics syncs (once a frame, after LateUpdate), so cameras and effects can
// read how fast a kinematically moved ball travels.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Kept as data for the game; the body moves only when the game moves its Transform.
    bool isKinematic = true;
    bool useGravity = false;

    // World units per second over the last frame that advanced game time.
    Vector3 velocity() const { return derivedVelocity; }
    void WakeUp() { sleeping = false; }
    void Sleep() { sleeping = true; }
    bool IsSleeping() const { return sleeping; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    void Sync(float dt);

    Vector3 lastPosition;
    Vector3 derivedVelocity;
    bool hasLastPosition = false;
    bool sleeping = false;
    bool registered = false;
};
