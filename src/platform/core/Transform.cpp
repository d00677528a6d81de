/*
 * Derives world position, rotation and scale by recursing up the parent chain, and converts world
 * values back into the local fields, the only ones stored. Every world setter therefore goes
 * through the inverse of the current parent, and a later move of the parent carries the child
 * along. SetParent and the sibling methods keep two links in step: a child's parent pointer and
 * its place in that parent's child list.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"

Ref<Transform>::Ref(Transform* transform)
    : owner(transform ? transform->gameObject : nullptr), id(owner ? owner->GetInstanceID() : 0) {}

Transform* Ref<Transform>::get() const {
    // The stored pointer is only compared until the id lookup confirms it, so a destroyed owner is
    // never dereferenced. A null transform gives a null owner and reads as null.
    return owner && Object::FindById(id) == owner ? owner->transform : nullptr;
}

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

void Transform::SetPositionX(float x) {
    Vector3 p = position();
    SetPosition({x, p.y, p.z});
}
void Transform::SetPositionY(float y) {
    Vector3 p = position();
    SetPosition({p.x, y, p.z});
}
void Transform::SetPositionZ(float z) {
    Vector3 p = position();
    SetPosition({p.x, p.y, z});
}

// The other two world angles are read back as Euler angles, as the game sets a heading.
void Transform::SetYaw(float degrees) {
    Vector3 e = eulerAngles();
    SetEulerAngles({e.x, degrees, e.z});
}

Quaternion Transform::rotation() const {
    return parentTransform ? parentTransform->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so local is the parent's inverse times world.
    // Normalizing stops rounding error from building up over repeated sets.
    localRotation = parentTransform
                        ? Quaternion::Normalize(parentTransform->rotation().Inverse() * world)
                        : Quaternion::Normalize(world);
}

Vector3 Transform::lossyScale() const {
    // Scales multiply axis by axis and ignore any rotation between the levels: 2 on the parent's x
    // and 3 here give 6.
    return parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation * Vector3::Scale(localScale, local) + localPosition;
    return parentTransform ? parentTransform->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse: the ancestors first, then this position, rotation and
    // scale.
    Vector3 p = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    p = localRotation.Inverse() * (p - localPosition);
    // An axis squashed to about zero has no inverse; it maps to 0 instead of infinity.
    auto inv = [](float s) { return std::fabs(s) < 1e-12f ? 0.0f : 1.0f / s; };
    return {p.x * inv(localScale.x), p.y * inv(localScale.y), p.z * inv(localScale.z)};
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before the links change, because these values are derived through the old parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    if (parentTransform) {
        auto& sib = parentTransform->children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parentTransform = newParent;
    ++GameObject::hierarchyGeneration;
    if (newParent) {
        newParent->children.push_back(this);
        gameObject->scene = newParent->gameObject->scene;
    }
    // The new parent is already linked, so the setters solve against it. Without this branch the
    // local values stay and the object may jump in the world.
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent of 2 becomes local 3; under a parent axis of about zero the
        // world figure is kept.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    auto& sib = parentTransform->children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& sib = parentTransform->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the limit counts only the other siblings: index 5 among three
    // children becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parentTransform) SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform)
        t = t->parentTransform;
    return t;
}

Transform* Transform::Find(std::string_view path) const {
    // Walks one level per path part, taking the first child of that name without backtracking to a
    // later namesake. An empty path gives null, and a trailing slash is ignored.
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children)
            if (c->gameObject->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children) {
        if (c->gameObject->name == name) return c;
        if (Transform* below = c->FindDeep(name)) return below;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 d = worldPoint - position();
    // A point at this very position gives no direction, so the rotation is kept.
    if (d.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulers, bool relativeToSelf) {
    ApplyRotation(Quaternion::Euler(eulers), relativeToSelf);
}

void Transform::Rotate(Vector3 axis, float degrees, bool relativeToSelf) {
    ApplyRotation(Quaternion::AngleAxis(degrees, axis), relativeToSelf);
}

void Transform::ApplyRotation(Quaternion q, bool relativeToSelf) {
    // Multiplying on the right turns about the transform's own axes; multiplying the world
    // rotation on the left turns about the world's.
    if (relativeToSelf)
        localRotation = Quaternion::Normalize(localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point and the orientation turn by the same rotation, so the object keeps
    // the same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}
