/*
 * Each maker builds its tween with the matching free function in Tween:: and passes it through
 * Own, which ties it to the component or kills it on the spot. The component is looked up again on
 * every call, so a stored factory follows the component's current state, not its state when the
 * factory was made.
 */
#include "platform/core/TweenFactory.h"

#include "platform/core/Component.h"

TweenFactory::TweenFactory(Component* owner) : owner(owner) {}

// A factory kept past its component still makes tweens, born dead, so nothing of it runs.
template <class T>
T TweenFactory::Own(T tween) const {
    // The null test comes first because the id is read through the pointer. Kill() leaves
    // `complete` false, so a dead owner's tween ends without being completed.
    if (Component* c = owner.get(); c && Object::IsAlive(c->GetInstanceID()))
        tween.SetOwner(c);
    else
        tween.Kill();
    // Returning T keeps a TweenSequence a sequence, so Append can be chained on it. The copy
    // shares its TweenData with `tween`, so the owner or the kill set above still holds for the
    // caller.
    return tween;
}

Tweener TweenFactory::Move(Transform* t, Vector3 to, float duration) const {
    return Own(Tween::Move(t, to, duration));
}
Tweener TweenFactory::LocalMove(Transform* t, Vector3 to, float duration) const {
    return Own(Tween::LocalMove(t, to, duration));
}
Tweener TweenFactory::Rotate(Transform* t, Vector3 toEuler, float duration) const {
    return Own(Tween::Rotate(t, toEuler, duration));
}
Tweener TweenFactory::LocalRotate(Transform* t, Vector3 toEuler, float duration) const {
    return Own(Tween::LocalRotate(t, toEuler, duration));
}
Tweener TweenFactory::Scale(Transform* t, Vector3 to, float duration) const {
    return Own(Tween::Scale(t, to, duration));
}
Tweener TweenFactory::Scale(Transform* t, float to, float duration) const {
    return Own(Tween::Scale(t, to, duration));
}
Tweener TweenFactory::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                                 float elasticity) const {
    return Own(Tween::PunchScale(t, punch, duration, vibrato, elasticity));
}
Tweener TweenFactory::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato,
                                    float elasticity) const {
    return Own(Tween::PunchPosition(t, punch, duration, vibrato, elasticity));
}
// No target is passed, so it stays null and only the owner ties this tween to an object's life.
Tweener TweenFactory::Value(float from, float to, float duration,
                            std::function<void(float)> setter) const {
    return Own(Tween::Value(from, to, duration, std::move(setter)));
}
Tweener TweenFactory::Value(Vector3 from, Vector3 to, float duration,
                            std::function<void(Vector3)> setter) const {
    return Own(Tween::Value(from, to, duration, std::move(setter)));
}
Tweener TweenFactory::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                         float duration) const {
    return Own(Tween::To(std::move(getter), std::move(setter), to, duration));
}
Tweener TweenFactory::DelayedCall(float delay, std::function<void()> fn, bool realtime) const {
    return Own(Tween::DelayedCall(delay, std::move(fn), realtime));
}
// The sequence gets its owner while still empty, before the caller appends anything.
TweenSequence TweenFactory::Sequence() const {
    return Own(Tween::Sequence());
}

// Matches by owner, so it also reaches tweens given this component through SetOwner elsewhere.
// Returns 0 when the reference yields no component.
int TweenFactory::KillAll(bool complete) const {
    Component* c = owner.get();
    return c ? Tween::KillOwned(c, complete) : 0;
}
