/*
 * Animates values over time through shared TweenData records held in one scheduler list; the
 * Tweener and TweenSequence handles edit those records. The constructors in Tween and TweenArgs
 * supply an init closure that captures the start value and an apply closure that writes the eased
 * one. Step adds frame time to each top-level tween and Evaluate then runs init, onStart, apply,
 * onUpdate and onComplete, in that order. Tweens placed in a sequence leave the scheduler and take
 * their time from the sequence. Killing and completing only set flags, which are checked again
 * after callbacks, and Step drops the flagged records at the end of its pass.
 */
#include "platform/core/Tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

struct TweenData {
    // Holds either a child tween or a callback. `at` is in seconds from the start of a pass, and
    // `fired` limits a callback to one call per pass.
    struct Item {
        float at = 0;
        std::shared_ptr<TweenData> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    // Targets and owners are kept as ids, so a destroyed one can be detected without touching its
    // memory.
    uint64_t targetId = 0;
    bool hasTarget = false;
    uint64_t ownerId = 0;        // the owning component, 0 for none
    uint64_t ownerObjectId = 0;  // its object, which goes first when the whole object is destroyed
    std::string id;
    std::string kind;  // named-argument tweens: "move", "scale", "rotate", "punch", "value"
    float duration = 0;
    float delay = 0;
    // Includes the delay. Kept in double so that small frame steps still add up in a long-running
    // tween.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realtime = false;
    // Negative means endless.
    int loops = 1;
    bool yoyo = false;
    bool started = false, complete = false, killed = false, inSequence = false;
    std::function<void()> init;
    std::function<void(float)> apply;
    std::function<void()> onStart, onUpdate, onComplete;
    std::vector<Item> items;
    bool isSequence = false;
    // Start time of the last appended tween, which is where Join places its own.
    float lastAppendAt = 0;
    int pass = 0;  // sequences: passes already played

    float TotalDuration() const {
        // The delay counts once, not per loop: a 0.5 s delay and three loops of 2 s give 6.5. An
        // endless tween reports a huge length, so whatever is appended after it is in effect never
        // reached.
        return loops < 0 ? 1e30f : delay + duration * static_cast<float>(loops);
    }
    // A tween with neither target nor owner is never gone.
    bool Gone() const {
        return (hasTarget && !Object::IsAlive(targetId)) ||
               (ownerId && (!Object::IsAlive(ownerId) || !Object::IsAlive(ownerObjectId)));
    }
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<TweenData>> active;
    bool hooked = false;
};

void Step();

Scheduler& Sched() {
    static Scheduler s;
    // Registers with the runtime on first use only. The flag is set first because the reset
    // listener itself calls Sched. A reset empties the list but leaves the registration in place.
    if (!s.hooked) {
        s.hooked = true;
        Runtime::Get().AddSystem(FramePhase::Tweens, Step);
        Runtime::Get().AddResetListener([] { Sched().active.clear(); });
    }
    return s;
}

// The tween is scheduled as soon as it is created, so it runs even if the caller drops the
// returned handle. Its start value is not read here but in Evaluate, which leaves time for the
// setters to be chained.
std::shared_ptr<TweenData> NewTween(float duration, Object* target) {
    auto d = std::make_shared<TweenData>();
    d->duration = std::max(0.0f, duration);
    if (target) {
        d->hasTarget = true;
        d->targetId = target->GetInstanceID();
    }
    Sched().active.push_back(d);
    return d;
}

void Finish(TweenData& t) {
    if (t.complete) return;
    // Set before the callback runs, so a callback that completes or kills this tween again finds
    // it already done.
    t.complete = true;
    if (t.onComplete) {
        auto fn = t.onComplete;  // a callback may kill or replace this tween
        fn();
    }
}

void Evaluate(TweenData& t);

void EvaluateSequence(TweenData& t, float local) {
    // Items run in the order they were added, not by time. The index loop allows for a callback
    // that adds items and so reallocates the vector.
    for (size_t i = 0; i < t.items.size(); ++i) {
        if (t.killed) return;  // a child's callback may kill the sequence
        auto& item = t.items[i];
        if (local < item.at) continue;
        if (item.callback) {
            if (!item.fired) {
                item.fired = true;
                // Copied because the callback may add items, which would move this one while it
                // runs.
                auto fn = item.callback;
                fn();
                if (t.killed) return;
            }
        } else if (item.tween && !item.tween->killed) {
            // The child's clock is set, not advanced, so it follows the sequence whatever its own
            // realtime flag says. An item at 2 s in a sequence at 2.5 s gets 0.5 s, from which
            // Evaluate still takes the child's own delay.
            item.tween->elapsed = local - item.at;
            Evaluate(*item.tween);
        }
    }
}

// A sequence's next pass plays every item again; children keep the start values they took.
void Rewind(TweenData& t) {
    for (auto& item : t.items) {
        item.fired = false;
        if (!item.tween) continue;
        // `started` stays set, so init and onStart do not run again; `killed` stays too, so a
        // killed child sits out the later passes.
        item.tween->complete = false;
        item.tween->elapsed = 0;
        if (item.tween->isSequence) {
            // A nested sequence has to count its passes afresh and rewind its own children.
            item.tween->pass = 0;
            Rewind(*item.tween);
        }
    }
}

void Evaluate(TweenData& t) {
    if (t.killed || t.complete) return;
    // A tween whose target or owner is gone ends without onComplete. The check comes before any
    // closure runs, since closures hold raw Transform pointers.
    if (t.Gone()) {
        t.killed = true;
        return;
    }
    float local = static_cast<float>(t.elapsed) - t.delay;
    if (local < 0) return;
    // Runs once the delay has passed, so the start value is the one at the real start and not at
    // creation.
    if (!t.started) {
        t.started = true;
        if (t.init) t.init();
        if (t.onStart) t.onStart();
        if (t.killed) return;
    }
    if (t.isSequence) {
        // Loops replay the whole sequence from its start (a yoyo sequence loops the same way).
        float span = t.duration;
        bool lastPass = t.loops >= 0 && t.pass >= t.loops - 1;
        // Plays every whole pass that a long frame skipped, so that none of its callbacks are
        // lost. With a 2 s span, three loops and local at 5, passes 0 and 1 play in full and the
        // last starts at 5 - 4 = 1 s. The span test keeps a zero-length sequence from looping
        // forever.
        while (span > 0 && !lastPass && local >= span * static_cast<float>(t.pass + 1)) {
            EvaluateSequence(t, span);
            if (t.killed) return;
            ++t.pass;
            Rewind(t);
            lastPass = t.loops >= 0 && t.pass >= t.loops - 1;
        }
        local -= span * static_cast<float>(t.pass);
        // Capped at the span, so the children are never driven past the end of the pass.
        EvaluateSequence(t, std::min(local, span));
        if (t.killed) return;
        if (t.onUpdate) t.onUpdate();
        if (lastPass && local >= span) Finish(t);
        return;
    }
    bool finished;
    float p;
    if (t.duration <= 0) {
        finished = true;
        // A zero-length tween finishes on its first evaluation whatever its loop count. A yoyo
        // with an even count ends back at the start value.
        p = (t.yoyo && t.loops > 0 && t.loops % 2 == 0) ? 0.0f : 1.0f;
    } else {
        // With a duration of 2 and local at 3.5, cycles is 1.75: the second loop, three quarters
        // through. A yoyo runs odd loops backwards, so p becomes 0.25.
        float cycles = local / t.duration;
        int index = static_cast<int>(std::floor(cycles));
        finished = t.loops >= 0 && index >= t.loops;
        if (finished) {
            // Progress is pinned to exactly 1 or 0, so the final value does not depend on how far
            // the last frame overshot.
            p = (t.yoyo && t.loops % 2 == 0) ? 0.0f : 1.0f;
        } else {
            p = cycles - static_cast<float>(index);
            if (t.yoyo && index % 2 == 1) p = 1 - p;
        }
    }
    if (t.apply) t.apply(Evaluate(t.ease, p));
    if (t.killed) return;
    // Comes after apply, so the callback sees this frame's value.
    if (t.onUpdate) t.onUpdate();
    if (finished) Finish(t);
}

void Step() {
    auto& s = Sched();
    // The count is fixed up front: tweens that callbacks start during this pass get their first
    // time step in the next one.
    size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        // A copied pointer keeps the record alive, and stays valid if a callback grows the list.
        auto t = s.active[i];
        if (t->killed || t->complete || t->inSequence) continue;
        // Real time keeps a tween moving while timeScale is 0.
        t->elapsed += t->realtime ? Time::unscaledDeltaTime : Time::deltaTime;
        Evaluate(*t);
    }
    // Sequence children are dropped here as well; the sequence's items keep them alive.
    s.active.erase(
        std::remove_if(s.active.begin(), s.active.end(),
                       [](const auto& t) { return t->killed || t->complete || t->inSequence; }),
        s.active.end());
}

float ShakeFactor(float t, int vibrato, float elasticity) {
    // Decaying oscillation that starts and ends at 0.
    if (t <= 0 || t >= 1) return 0;
    // Vibrato counts half waves over the whole run. With vibrato 1 and elasticity 1, t = 0.5 gives
    // sin(90°) * 0.5 = 0.5.
    float swings = static_cast<float>(std::max(1, vibrato));
    return std::sin(t * swings * Mathf::PI) * (1 - t) * std::clamp(elasticity, 0.0f, 1.0f * 4);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tweener

Tweener& Tweener::SetEase(Ease ease) {
    // Like the other setters here, does nothing on an empty handle and still returns it for
    // chaining.
    if (d) d->ease = ease;
    return *this;
}

Tweener& Tweener::SetEase(std::string_view name) {
    // An unknown name only logs a warning; the ease set before stays.
    if (auto e = EaseFromName(name))
        SetEase(*e);
    else
        Debug::LogWarning("unknown ease '" + std::string(name) + "'");
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    if (d) d->delay = std::max(0.0f, seconds);
    return *this;
}

Tweener& Tweener::SetRealtime(bool realtime) {
    if (d) d->realtime = realtime;
    return *this;
}

Tweener& Tweener::SetLoops(int loops, bool yoyo) {
    if (d) {
        // Zero loops would mean nothing to play, so it counts as one.
        d->loops = loops == 0 ? 1 : loops;
        d->yoyo = yoyo;
    }
    return *this;
}

Tweener& Tweener::SetTarget(Object* target) {
    if (d) {
        // A null target unbinds the tween, which then no longer ends with any object.
        d->hasTarget = target != nullptr;
        d->targetId = target ? target->GetInstanceID() : 0;
    }
    return *this;
}

Tweener& Tweener::SetOwner(const Component* owner) {
    if (d) {
        d->ownerId = owner ? owner->GetInstanceID() : 0;
        // Falls back to the component's own id when it has no object, so that Gone tests a real id
        // in both places.
        d->ownerObjectId =
            owner && owner->gameObject ? owner->gameObject->GetInstanceID() : d->ownerId;
    }
    return *this;
}

Tweener& Tweener::SetId(std::string id) {
    if (d) d->id = std::move(id);
    return *this;
}

Tweener& Tweener::OnStart(std::function<void()> fn) {
    if (d) d->onStart = std::move(fn);
    return *this;
}

Tweener& Tweener::OnUpdate(std::function<void()> fn) {
    if (d) d->onUpdate = std::move(fn);
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> fn) {
    if (d) d->onComplete = std::move(fn);
    return *this;
}

void Tweener::Kill(bool complete) {
    // Killing a tween that has already ended does nothing, so onComplete cannot run a second time
    // through here.
    if (!d || d->killed || d->complete) return;
    if (complete) {
        Complete();
        if (d->complete) return;
    }
    d->killed = true;  // also when it could not complete (an endless child, a target gone)
}

void Tweener::Complete() {
    if (!d || d->killed || d->complete) return;
    Runtime::CallbackScope scope;
    // `pass` stays 0 for a plain tween, so its count becomes 1; a sequence that has played two
    // passes gets 3.
    if (d->loops < 0) d->loops = d->pass + 1;  // an endless tween ends with its current loop
    d->elapsed = 1e9;
    Evaluate(*d);
}

bool Tweener::IsActive() const {
    // Tests the target too, so a tween reads as inactive as soon as its object is gone, before
    // Step has flagged it.
    return d && !d->killed && !d->complete && !d->Gone();
}
bool Tweener::IsComplete() const {
    return d && d->complete;
}
float Tweener::Duration() const {
    return d ? d->duration : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Sequences

namespace {
// Takes a tween over into the sequence; from here on Step no longer advances it. The child's
// length is read now, so its delay and loops need to be set before it is added: changing them
// later does not stretch the sequence.
void Adopt(TweenData& seq, const Tweener& child, float at) {
    auto c = child.Data();
    if (!c) return;
    c->inSequence = true;
    seq.items.push_back({at, c, nullptr});
    seq.duration = std::max(seq.duration, at + c->TotalDuration());
}
}  // namespace

TweenSequence& TweenSequence::Append(const Tweener& t) {
    if (!d) return *this;
    // Noted before Adopt raises the duration. Appending 2 s, joining 3 s and appending again puts
    // the tweens at 0, 0 and 3.
    d->lastAppendAt = d->duration;
    Adopt(*d, t, d->duration);
    return *this;
}

TweenSequence& TweenSequence::Join(const Tweener& t) {
    if (d) Adopt(*d, t, d->lastAppendAt);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, const Tweener& t) {
    if (d) Adopt(*d, t, std::max(0.0f, atTime));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    // Sits at the current end without moving lastAppendAt, so a later Join still lines up with the
    // last appended tween.
    if (d) d->items.push_back({d->duration, nullptr, std::move(fn)});
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (d) {
        d->items.push_back({std::max(0.0f, atTime), nullptr, std::move(fn)});
        // Stretches the sequence to reach the callback, which would otherwise lie past the end and
        // not fire.
        d->duration = std::max(d->duration, atTime);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Adds no item; the gap shows because the next Append starts at the new end.
    if (d) d->duration += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    if (!d) return *this;
    seconds = std::max(0.0f, seconds);
    // Everything already placed shifts together, including the point that Join uses.
    for (auto& item : d->items)
        item.at += seconds;
    d->duration += seconds;
    d->lastAppendAt += seconds;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Fluent constructors

namespace Tween {

namespace {
Tweener VectorTween(Transform* t, float duration, std::function<Vector3()> get,
                    std::function<void(Vector3)> set, Vector3 to) {
    auto d = NewTween(duration, t ? t->gameObject : nullptr);
    // Shared by the two closures: init writes the start value and apply reads it on each frame.
    auto from = std::make_shared<Vector3>();
    d->init = [from, get] { *from = get(); };
    // Unclamped, so an ease that overshoots can carry the value past its end.
    d->apply = [from, set, to](float e) { set(Vector3::LerpUnclamped(*from, to, e)); };
    return Tweener(d);
}
}  // namespace

Tweener Move(Transform* t, Vector3 to, float duration) {
    return VectorTween(
        t, duration, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to);
}

Tweener LocalMove(Transform* t, Vector3 to, float duration) {
    return VectorTween(
        t, duration, [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; },
        to);
}

// Blends quaternions from start to end, unlike RotateTween below, which blends Euler angles and so
// can make whole turns.
Tweener Rotate(Transform* t, Vector3 toEuler, float duration) {
    auto d = NewTween(duration, t->gameObject);
    auto from = std::make_shared<Quaternion>();
    Quaternion to = Quaternion::Euler(toEuler);
    d->init = [from, t] { *from = t->rotation(); };
    d->apply = [from, t, to](float e) { t->SetRotation(Quaternion::Slerp(*from, to, e)); };
    return Tweener(d);
}

Tweener LocalRotate(Transform* t, Vector3 toEuler, float duration) {
    auto d = NewTween(duration, t->gameObject);
    auto from = std::make_shared<Quaternion>();
    Quaternion to = Quaternion::Euler(toEuler);
    d->init = [from, t] { *from = t->localRotation; };
    d->apply = [from, t, to](float e) { t->localRotation = Quaternion::Slerp(*from, to, e); };
    return Tweener(d);
}

Tweener Scale(Transform* t, Vector3 to, float duration) {
    return VectorTween(
        t, duration, [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, to);
}

Tweener Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}

Tweener PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto d = NewTween(duration, t->gameObject);
    // ShakeFactor needs plain progress; another ease would distort the timing of the swings.
    d->ease = Ease::Linear;
    auto from = std::make_shared<Vector3>();
    d->init = [from, t] { *from = t->localScale; };
    d->apply = [=](float e) {
        // The offset is added to the captured start scale, not the current one, so it does not
        // accumulate. The factor is 0 at the end, which restores that scale.
        t->localScale = *from + punch * ShakeFactor(e, vibrato, elasticity);
    };
    return Tweener(d);
}

Tweener PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto d = NewTween(duration, t->gameObject);
    d->ease = Ease::Linear;
    auto from = std::make_shared<Vector3>();
    d->init = [from, t] { *from = t->localPosition; };
    d->apply = [=](float e) {
        t->localPosition = *from + punch * ShakeFactor(e, vibrato, elasticity);
    };
    return Tweener(d);
}

Tweener Value(float from, float to, float duration, std::function<void(float)> setter,
              Object* target) {
    // The start value is given, so no init is needed.
    auto d = NewTween(duration, target);
    d->apply = [=](float e) { setter(Mathf::LerpUnclamped(from, to, e)); };
    return Tweener(d);
}

Tweener Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> setter,
              Object* target) {
    auto d = NewTween(duration, target);
    d->apply = [=](float e) { setter(Vector3::LerpUnclamped(from, to, e)); };
    return Tweener(d);
}

Tweener To(std::function<float()> getter, std::function<void(float)> setter, float to,
           float duration, Object* target) {
    auto d = NewTween(duration, target);
    auto from = std::make_shared<float>(0.0f);
    // The getter is read when the tween starts, after any delay, so it must still be callable
    // then.
    d->init = [from, getter] { *from = getter(); };
    d->apply = [from, setter, to](float e) { setter(Mathf::LerpUnclamped(*from, to, e)); };
    return Tweener(d);
}

Tweener DelayedCall(float delay, std::function<void()> fn, bool realtime) {
    // A zero-length tween finishes on the first evaluation after its delay, and that is what makes
    // the call. It has no target, so Kill by object does not find it unless SetTarget is used.
    auto d = NewTween(0, nullptr);
    d->delay = std::max(0.0f, delay);
    d->realtime = realtime;
    d->onComplete = std::move(fn);
    return Tweener(d);
}

TweenSequence Sequence() {
    // Starts with no length and grows as items are added. Left empty, it completes on its first
    // evaluation.
    auto d = NewTween(0, nullptr);
    d->isSequence = true;
    d->ease = Ease::Linear;
    return TweenSequence(d);
}

namespace {
// Ends every matching top-level tween and returns how many matched. Sequence children are passed
// over, so a child's target or id does not select it; it stops along with its sequence.
int KillWhere(const std::function<bool(const TweenData&)>& match, bool complete) {
    Runtime::CallbackScope scope;
    int n = 0;
    auto list = Sched().active;  // completing may start new tweens
    for (auto& t : list) {
        if (t->killed || t->complete || t->inSequence || !match(*t)) continue;
        ++n;
        Tweener(t).Kill(complete);
    }
    return n;
}
}  // namespace

int Kill(Object* target, bool complete) {
    if (!target) return 0;
    uint64_t id = target->GetInstanceID();
    return KillWhere([id](const TweenData& t) { return t.hasTarget && t.targetId == id; },
                     complete);
}

int KillOwned(const Component* owner, bool complete) {
    if (!owner) return 0;
    uint64_t id = owner->GetInstanceID();
    return KillWhere([id](const TweenData& t) { return t.ownerId == id; }, complete);
}

int KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenData& t) { return t.id == id; }, complete);
}

int KillAll() {
    // Does not complete the tweens, so no onComplete runs.
    return KillWhere([](const TweenData&) { return true; }, false);
}

bool IsTweening(Object* target) {
    if (!target) return false;
    for (auto& t : Sched().active)
        if (!t->killed && !t->complete && t->hasTarget && t->targetId == target->GetInstanceID())
            return true;
    return false;
}

int ActiveCount() {
    int n = 0;
    // Leaves out tweens whose object is gone but which Step has not yet removed.
    for (auto& t : Sched().active)
        n += !t->killed && !t->complete && !t->Gone();
    return n;
}

}  // namespace Tween

// ---------------------------------------------------------------------------------------------
// Named-argument front end

namespace TweenArgs {

namespace {
std::string Lower(std::string_view s) {
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    std::string out;
    for (char c : s)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A private copy of the arguments under lower-case keys, so lookups ignore the caller's casing.
// The closures below capture it by value and read it when the tween starts.
class Args {
public:
    explicit Args(const TweenHash& h) {
        for (const auto& [k, v] : h) {
            std::string key = Lower(k);
            if (auto* g = std::get_if<GameObject*>(&v); g && *g) ids[key] = (*g)->GetInstanceID();
            values.emplace(std::move(key), v);
        }
    }
    const TweenArgValue* Get(const char* key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    // Whole numbers are accepted as well; any other type gives the default.
    float Float(const char* key, float def) const {
        const auto* v = Get(key);
        if (!v) return def;
        if (auto* f = std::get_if<float>(v)) return *f;
        if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
        return def;
    }
    bool Bool(const char* key, bool def) const {
        const auto* v = Get(key);
        if (!v) return def;
        if (auto* b = std::get_if<bool>(v)) return *b;
        if (auto* i = std::get_if<int>(v)) return *i != 0;
        return def;
    }
    std::string String(const char* key) const {
        const auto* v = Get(key);
        if (auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
        return {};
    }
    // An object argument, or null once that object is gone (a tween may start long after).
    GameObject* Object(const char* key) const {
        const auto* v = Get(key);
        auto* g = v ? std::get_if<GameObject*>(v) : nullptr;
        if (!g || !*g) return nullptr;
        auto id = ids.find(key);
        // The id must still lead to the same pointer, so a new object at a reused address is not
        // mistaken for the old one.
        return id != ids.end() && ::Object::FindById(id->second) == *g ? *g : nullptr;
    }
    // A Vector3, or a GameObject's world position; per-axis keys override single axes.
    bool Vector(const char* key, Vector3& out, bool local) const {
        const auto* v = Get(key);
        if (!v) return false;
        if (auto* p = std::get_if<Vector3>(v)) {
            out = *p;
            return true;
        }
        if (GameObject* g = Object(key)) {
            // The object's place is read at the moment of the call; a tween aims there and does
            // not follow it afterwards.
            out = local ? g->transform->localPosition : g->transform->position();
            return true;
        }
        return false;
    }
    // Callers try this only when Vector finds nothing, so "x" has no effect beside a usable
    // "position". Axes that are not given keep what `out` already held.
    bool Axes(Vector3& out) const {
        bool any = false;
        const char* keys[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i)
            if (Get(keys[i])) {
                out[i] = Float(keys[i], out[i]);
                any = true;
            }
        return any;
    }

private:
    std::map<std::string, TweenArgValue> values;
    std::map<std::string, uint64_t> ids;  // of the objects among the values, taken while alive
};

// Calls `name` by name on the callback's target (default: the tweened object).
std::function<void()> Callback(const Args& a, GameObject* self, const char* nameKey,
                               const char* targetKey, const char* paramsKey) {
    // Without a method name there is no callback. Target and argument are settled now; if the
    // target is gone when the call is due, the call is skipped.
    std::string name = a.String(nameKey);
    if (name.empty()) return nullptr;
    GameObject* target = a.Object(targetKey);
    if (!target) target = self;
    Ref<GameObject> ref(target);
    MethodArg arg;
    bool objectArg = false;
    Ref<GameObject> param;  // an object argument reads as null once it is gone
    if (const auto* p = a.Get(paramsKey)) {
        if (auto* i = std::get_if<int>(p))
            arg = *i;
        else if (auto* f = std::get_if<float>(p))
            arg = *f;
        else if (auto* s = std::get_if<std::string>(p))
            arg = *s;
        else if (std::get_if<GameObject*>(p))
            objectArg = true, param = a.Object(paramsKey);
    }
    return [ref, name, arg, objectArg, param] {
        GameObject* g = ref.get();
        if (!g) return;
        if (objectArg)
            g->SendMessage(name, MethodArg(static_cast<::Object*>(param.get())));
        else
            g->SendMessage(name, arg);
    };
}

void Configure(const std::shared_ptr<TweenData>& d, const Args& a, GameObject* obj,
               const char* kind) {
    d->kind = kind;
    d->ease = Ease::OutExpo;  // the named-argument front end's usual default
    // "easetype" wins over "ease"; an unknown name logs a warning and keeps the default.
    std::string ease = a.String("easetype");
    if (ease.empty()) ease = a.String("ease");
    if (!ease.empty()) {
        if (auto e = EaseFromName(ease))
            d->ease = *e;
        else
            Debug::LogWarning("unknown ease '" + ease + "'");
    }
    d->delay = std::max(0.0f, a.Float("delay", 0.0f));
    d->realtime = a.Bool("ignoretimescale", false);
    std::string loop = Lower(a.String("looptype"));
    // Both loop types are endless; any other text plays the tween once.
    if (loop == "loop") d->loops = -1;
    if (loop == "pingpong") d->loops = -1, d->yoyo = true;
    d->onStart = Callback(a, obj, "onstart", "onstarttarget", "onstartparams");
    d->onUpdate = Callback(a, obj, "onupdate", "onupdatetarget", "onupdateparams");
    d->onComplete = Callback(a, obj, "oncomplete", "oncompletetarget", "oncompleteparams");
}

// A new tween of one kind replaces the object's running tween of that kind.
void StopKind(GameObject* obj, const std::string& kind) {
    // The old tween is only flagged, so its "oncomplete" is not sent.
    uint64_t id = obj->GetInstanceID();
    for (auto& t : Sched().active)
        if (t->hasTarget && t->targetId == id && t->kind == kind) t->killed = true;
}

// The opening every transform tween shares: it replaces the object's running tween of its kind.
std::shared_ptr<TweenData> StartNamed(GameObject* obj, const Args& a, const char* kind) {
    // Has to come before Configure gives the new tween its kind, or the new tween would be stopped
    // too. Punch and value tweens do not pass through here, so several of them can run on one
    // object.
    StopKind(obj, kind);
    auto d = NewTween(a.Float("time", 1.0f), obj);
    Configure(d, a, obj, kind);
    return d;
}

enum class Space { To, By, From };

void MoveTween(GameObject* obj, const TweenHash& hash, Space space) {
    if (!obj) return;
    Args a(hash);
    bool local = a.Bool("islocal", false);
    Transform* t = obj->transform;
    auto d = StartNamed(obj, a, "move");
    auto from = std::make_shared<Vector3>();
    auto to = std::make_shared<Vector3>();
    d->init = [=] {
        Vector3 cur = local ? t->localPosition : t->position();
        // For an object at x = 2 given x = 5, To runs 2 to 5, By runs 2 to 7 and From runs 5 to 2.
        // Axes left out stay at the current value, or add 0 for By.
        Vector3 v = space == Space::By ? Vector3{} : cur;
        if (!a.Vector(space == Space::By ? "amount" : "position", v, local)) a.Axes(v);
        *from = space == Space::From ? v : cur;
        *to = space == Space::By ? cur + v : space == Space::From ? cur : v;
    };
    d->apply = [=](float e) {
        Vector3 p = Vector3::LerpUnclamped(*from, *to, e);
        if (local)
            t->localPosition = p;
        else
            t->SetPosition(p);
    };
}

void ScaleTween(GameObject* obj, const TweenHash& hash, bool by) {
    if (!obj) return;
    Args a(hash);
    Transform* t = obj->transform;
    auto d = StartNamed(obj, a, "scale");
    auto from = std::make_shared<Vector3>();
    auto to = std::make_shared<Vector3>();
    d->init = [=] {
        *from = t->localScale;
        // By amounts are factors: a scale of 2 with amount 1.5 ends at 3, and an axis left out is
        // multiplied by 1.
        Vector3 v = by ? Vector3::one() : t->localScale;
        if (!a.Vector(by ? "amount" : "scale", v, true)) a.Axes(v);
        *to = by ? Vector3::Scale(*from, v) : v;
    };
    d->apply = [=](float e) { t->localScale = Vector3::LerpUnclamped(*from, *to, e); };
}

void RotateTween(GameObject* obj, const TweenHash& hash, bool by) {
    if (!obj) return;
    Args a(hash);
    bool local = a.Bool("islocal", false);
    Transform* t = obj->transform;
    auto d = StartNamed(obj, a, "rotate");
    auto from = std::make_shared<Vector3>();
    auto to = std::make_shared<Vector3>();
    d->init = [=] {
        *from = local ? t->localEulerAngles() : t->eulerAngles();
        // For By, 0.25 on an axis means a further 90 degrees.
        Vector3 v = by ? Vector3{} : *from;
        if (!a.Vector(by ? "amount" : "rotation", v, local)) a.Axes(v);
        if (by) {
            *to = *from + v * 360.0f;  // "By" amounts are whole turns
        } else {
            // Shortest way round on each axis.
            *to = v;
            for (int i = 0; i < 3; ++i) {
                // From 350 to 10 gives fmod(200, 360) - 180 = 20, so the angle runs on to 370
                // instead of turning back by 340.
                float delta = std::fmod((*to)[i] - (*from)[i] + 540.0f, 360.0f) - 180.0f;
                (*to)[i] = (*from)[i] + delta;
            }
        }
    };
    d->apply = [=](float e) {
        // The angles are blended first and converted afterwards, so a turn of 360 degrees or more
        // is really travelled.
        Quaternion q = Quaternion::Euler(Vector3::LerpUnclamped(*from, *to, e));
        if (local)
            t->localRotation = q;
        else
            t->SetRotation(q);
    };
}

void PunchTween(GameObject* obj, const TweenHash& hash, bool scale) {
    if (!obj) return;
    Args a(hash);
    // Read at once, unlike in the tweens above, which read their goal when they start.
    Vector3 amount;
    if (!a.Vector("amount", amount, true)) a.Axes(amount);
    Tweener tw = scale ? Tween::PunchScale(obj->transform, amount, a.Float("time", 1.0f))
                       : Tween::PunchPosition(obj->transform, amount, a.Float("time", 1.0f));
    auto d = tw.Data();
    // Configure sets an ease of its own; putting back the linear one keeps the swings even, so
    // "easetype" does not affect a punch.
    Ease ease = d->ease;
    Configure(d, a, obj, "punch");
    d->ease = ease;
}
}  // namespace

void MoveTo(GameObject* obj, const TweenHash& args) {
    MoveTween(obj, args, Space::To);
}
void MoveBy(GameObject* obj, const TweenHash& args) {
    MoveTween(obj, args, Space::By);
}
void MoveFrom(GameObject* obj, const TweenHash& args) {
    MoveTween(obj, args, Space::From);
}
void ScaleTo(GameObject* obj, const TweenHash& args) {
    ScaleTween(obj, args, false);
}
void ScaleBy(GameObject* obj, const TweenHash& args) {
    ScaleTween(obj, args, true);
}
void RotateTo(GameObject* obj, const TweenHash& args) {
    RotateTween(obj, args, false);
}
void RotateBy(GameObject* obj, const TweenHash& args) {
    RotateTween(obj, args, true);
}
void PunchScale(GameObject* obj, const TweenHash& args) {
    PunchTween(obj, args, true);
}
void PunchPosition(GameObject* obj, const TweenHash& args) {
    PunchTween(obj, args, false);
}

void ValueTo(GameObject* obj, const TweenHash& hash) {
    if (!obj) return;
    Args a(hash);
    auto d = NewTween(a.Float("time", 1.0f), obj);
    Configure(d, a, obj, "value");
    // Here "onupdate" names a method that is sent the eased number on each frame, through apply.
    std::string update = a.String("onupdate");
    GameObject* target = a.Object("onupdatetarget");
    Ref<GameObject> ref(target ? target : obj);
    d->onUpdate = nullptr;  // "onupdate" receives the value instead
    float f = a.Float("from", 0.0f), t = a.Float("to", 0.0f);
    d->apply = [=](float e) {
        // If the receiver is gone but the tweened object is not, the tween runs on without
        // sending.
        if (GameObject* g = ref.get(); g && !update.empty())
            g->SendMessage(update, MethodArg(Mathf::LerpUnclamped(f, t, e)));
    };
}

void Stop(GameObject* obj) {
    if (!obj) return;
    uint64_t id = obj->GetInstanceID();
    // A kind is set only by the named-argument front end, so tweens made through the fluent
    // constructors keep running. No "oncomplete" is sent.
    for (auto& t : Sched().active)
        if (t->hasTarget && t->targetId == id && !t->kind.empty()) t->killed = true;
}

int Count(GameObject* obj) {
    if (!obj) return 0;
    int n = 0;
    // Counts the same group as Stop, without those already ended and waiting for Step to remove
    // them.
    for (auto& t : Sched().active)
        n += t->hasTarget && t->targetId == obj->GetInstanceID() && !t->kind.empty() &&
             !t->killed && !t->complete;
    return n;
}

}  // namespace TweenArgs
