/*
 * Lists a collider with the physics queries on enable, takes it out on disable or destruction, and
 * derives the world frame from which the subclasses build their shapes.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"

Collider::~Collider() {
    // The list holds raw pointers, so a collider destroyed while listed must leave it here.
    if (registered) Physics::RemoveCollider(this);
}

void Collider::OnEnable() {
    if (registered) return;
    registered = true;
    Physics::AddCollider(this);
}

void Collider::OnDisable() {
    if (!registered) return;
    registered = false;
    Physics::RemoveCollider(this);
}

Collider::Frame Collider::WorldFrame() const {
    Matrix4x4 m = transform->localToWorldMatrix();
    Frame f;
    f.origin = m.MultiplyPoint(center);
    Vector3 cols[3] = {m.MultiplyVector(Vector3::right()), m.MultiplyVector(Vector3::up()),
                       m.MultiplyVector(Vector3::forward())};
    for (int k = 0; k < 3; ++k)
        f.scale[k] = cols[k].magnitude();
    // A non-uniform parent under a rotated child shears the frame; square it up so the shape
    // stays a box.
    Vector3 x = cols[0].normalized();
    if (x.sqrMagnitude() < 0.5f) x = Vector3::right();
    Vector3 y = (cols[1] - x * Vector3::Dot(cols[1], x)).normalized();
    if (y.sqrMagnitude() < 0.5f) y = Vector3::Cross(Vector3::forward(), x).normalized();
    // The cross product above vanishes when x lies along forward; up is perpendicular to it then.
    if (y.sqrMagnitude() < 0.5f) y = Vector3::up();
    Vector3 z = Vector3::Cross(x, y);
    // Turning z toward the real third column keeps a mirrored object mirrored.
    if (Vector3::Dot(z, cols[2]) < 0) z = -z;
    f.axis[0] = x;
    f.axis[1] = y;
    f.axis[2] = z;
    return f;
}
