// Position, rotation and scale of a GameObject relative to its parent. Local values are plain
// fields; world values are derived on request, so there is one source of truth. A transform
// that may go is held as Ref<Transform> (Object.h), checked through its GameObject.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}

    GameObject* const gameObject;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 lossyScale() const;

    // One axis at a time, keeping the other two: of the world position, the local position,
    // the world Euler angles' y (a heading) and the local scale.
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);
    void SetLocalPositionX(float x) { localPosition.x = x; }
    void SetLocalPositionY(float y) { localPosition.y = y; }
    void SetLocalPositionZ(float z) { localPosition.z = z; }
    void SetYaw(float degrees);
    void SetLocalScaleX(float x) { localScale.x = x; }
    void SetLocalScaleY(float y) { localScale.y = y; }
    void SetLocalScaleZ(float z) { localScale.z = z; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Facing no direction keeps the last rotation rather than snapping to none.
    void SetForward(Vector3 f) {
        if (f.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(f));
    }

    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(index); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform* root();
    // A child by name, or a path of names separated by "/"; inactive children count.
    Transform* Find(std::string_view path) const;
    // The first transform named `name` anywhere below this one (not this one), depth first:
    // each child in order, then what is below it. Inactive ones count; null when none.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform* other) const;
    // Calls `fn` on this transform and every transform below it, inactive ones included.
    template <class Fn>
    void ForEachInSubtree(Fn&& fn) {
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            fn(t);
            for (Transform* c : t->children)
                stack.push_back(c);
        }
    }

    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) {
        LookAt(target->position(), worldUp);
    }
    void Translate(Vector3 delta, bool relativeToSelf = true);
    void Rotate(Vector3 eulers, bool relativeToSelf = true);
    void Rotate(Vector3 axis, float degrees, bool relativeToSelf = true);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

private:
    void ApplyRotation(Quaternion q, bool relativeToSelf);

    friend class GameObject;
    friend class Runtime;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};
