// Tweens: values moved over time with an easing curve, then a completion callback.
// Two front ends share one scheduler (run in the frame's tween phase):
//  - fluent:  Tween::Move(t, target, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ... });
//  - named arguments: TweenArgs::MoveTo(obj, {{"position", v}, {"time", 0.5f},
//                     {"easetype", "easeInOutSine"}, {"oncomplete", "Done"}});
// A tween dies with its target object, and with its owner component when it has one: a
// component makes its tweens through Tweens() (TweenFactory.h) so a callback capturing it never
// outlives it. The free functions here make tweens meant to outlive any component. A tween of
// time 0 still completes (on the next tween phase). Real-time tweens ignore Time::timeScale.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Ease.h"
#include "platform/core/Math.h"

class Component;
class GameObject;
class Object;
class Transform;
struct TweenData;

class Tweener {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<TweenData> data) : d(std::move(data)) {}

    Tweener& SetEase(Ease ease);
    Tweener& SetEase(std::string_view name);  // unknown names keep the current curve, logged
    Tweener& SetDelay(float seconds);
    Tweener& SetRealtime(bool realtime = true);
    // -1 loops forever. A sequence replays from its start on each loop (yoyo or not).
    Tweener& SetLoops(int loops, bool yoyo = false);
    Tweener& SetTarget(Object* target);
    // The tween ends, unplayed and uncompleted, once `owner` or its object is destroyed.
    Tweener& SetOwner(const Component* owner);
    Tweener& SetId(std::string id);
    Tweener& OnStart(std::function<void()> fn);
    Tweener& OnUpdate(std::function<void()> fn);
    Tweener& OnComplete(std::function<void()> fn);

    void Kill(bool complete = false);
    // Jumps to the end and completes.
    void Complete();
    bool IsActive() const;
    bool IsComplete() const;
    float Duration() const;
    const std::shared_ptr<TweenData>& Data() const { return d; }

protected:
    std::shared_ptr<TweenData> d;
};

class TweenSequence : public Tweener {
public:
    using Tweener::Tweener;
    TweenSequence& Append(const Tweener& t);
    TweenSequence& Join(const Tweener& t);  // starts with the last appended one
    TweenSequence& Insert(float atTime, const Tweener& t);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float atTime, std::function<void()> fn);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
};

namespace Tween {
Tweener Move(Transform* t, Vector3 to, float duration);
Tweener LocalMove(Transform* t, Vector3 to, float duration);
Tweener Rotate(Transform* t, Vector3 toEuler, float duration);
Tweener LocalRotate(Transform* t, Vector3 toEuler, float duration);
Tweener Scale(Transform* t, Vector3 to, float duration);
Tweener Scale(Transform* t, float to, float duration);
// Shakes the scale by `punch` and springs back to where it was.
Tweener PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tweener PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tweener Value(float from, float to, float duration, std::function<void(float)> setter,
              Object* target = nullptr);
Tweener Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter,
              Object* target = nullptr);
// A float property: the start is read from `getter` when the tween starts (after its delay).
Tweener To(std::function<float()> getter, std::function<void(float)> setter, float to,
           float duration, Object* target = nullptr);
Tweener DelayedCall(float delay, std::function<void()> fn, bool realtime = false);
TweenSequence Sequence();
// Kills every tween on `target`; returns how many.
int Kill(Object* target, bool complete = false);
// Kills every tween owned by `owner`; returns how many.
int KillOwned(const Component* owner, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillAll();
bool IsTweening(Object* target);
int ActiveCount();
}  // namespace Tween

// The named-argument front end. Keys are case-insensitive: "position", "x", "y", "z",
// "rotation", "scale", "amount", "islocal", "time", "delay", "easetype" (or "ease"),
// "looptype" ("none", "loop", "pingPong"), "ignoretimescale", "from", "to", "onstart",
// "onupdate", "oncomplete" (method names called by name), their "...target" objects and
// "...params" arguments.
using TweenArgValue = std::variant<float, int, bool, std::string, Vector3, GameObject*>;
using TweenHash = std::map<std::string, TweenArgValue>;

namespace TweenArgs {
void MoveTo(GameObject* obj, const TweenHash& args);
void MoveBy(GameObject* obj, const TweenHash& args);
void MoveFrom(GameObject* obj, const TweenHash& args);
void ScaleTo(GameObject* obj, const TweenHash& args);
void ScaleBy(GameObject* obj, const TweenHash& args);
void RotateTo(GameObject* obj, const TweenHash& args);
void RotateBy(GameObject* obj, const TweenHash& args);
void PunchScale(GameObject* obj, const TweenHash& args);
void PunchPosition(GameObject* obj, const TweenHash& args);
// Tweens the float "from" to "to" and calls "onupdate" by name with each value.
void ValueTo(GameObject* obj, const TweenHash& args);
// Stops every named-argument tween on the object.
void Stop(GameObject* obj);
int Count(GameObject* obj);
}  // namespace TweenArgs
