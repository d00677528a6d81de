// The tweens of one component: the same operations as Tween::, but each tween belongs to the
// component and ends, without its callbacks, once the component or its object is destroyed,
// whatever object it moves. Made by Component::Tweens():
//
//   Tweens().Move(ball, spot, 0.5f).OnComplete([this] { Arrived(); });
//   Tweens().DelayedCall(2.0f, [this] { ShowResult(); }, true);
//
// Other front ends (the widget fades) take the same ownership with `.SetOwner(this)`.
#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Tween.h"

class Component;

class TweenFactory {
public:
    explicit TweenFactory(Component* owner);

    Tweener Move(Transform* t, Vector3 to, float duration) const;
    Tweener LocalMove(Transform* t, Vector3 to, float duration) const;
    Tweener Rotate(Transform* t, Vector3 toEuler, float duration) const;
    Tweener LocalRotate(Transform* t, Vector3 toEuler, float duration) const;
    Tweener Scale(Transform* t, Vector3 to, float duration) const;
    Tweener Scale(Transform* t, float to, float duration) const;
    Tweener PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f) const;
    Tweener PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f) const;
    Tweener Value(float from, float to, float duration, std::function<void(float)> setter) const;
    Tweener Value(Vector3 from, Vector3 to, float duration,
                  std::function<void(Vector3)> setter) const;
    Tweener To(std::function<float()> getter, std::function<void(float)> setter, float to,
               float duration) const;
    Tweener DelayedCall(float delay, std::function<void()> fn, bool realtime = false) const;
    TweenSequence Sequence() const;
    // Kills every tween this component owns; returns how many.
    int KillAll(bool complete = false) const;

private:
    template <class T>
    T Own(T tween) const;

    Ref<Component> owner;
};
