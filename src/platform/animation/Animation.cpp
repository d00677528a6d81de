/*
 * Steps every enabled Animation once a frame and writes the blended result to its bones. Within
 * Step, times advance and events fire first, then fades move the weights, then the pose is
 * applied, and only then do finished states stop and queued clips start. Event receivers may call
 * back into the component, so a state's serial, time and clip are compared after each call to see
 * whether the step still holds. States refer to bones through slots they share, and a system-wide
 * count of bound transforms lets destroyed bones be dropped.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "platform/animation/ClipLibrary.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

// ---------------------------------------------------------------------------------------------
// The animation phase: every enabled Animation on an active object, once a frame.

struct AnimationSystem {
    std::vector<Animation*> active;  // stepped each frame
    std::vector<Animation*> all;     // every live Animation, told when a bone goes
    // Counted across Animations: a bone held by two of them stands at 2, and the entry goes when
    // the last one lets go.
    std::unordered_map<const Transform*, int> boundBones;  // slots holding each transform
    bool stepping = false;
    // Cleared by the destructor so that an Animation destroyed later, during static teardown, does
    // not touch a dead system.
    static inline bool alive = false;

    AnimationSystem() { alive = true; }
    ~AnimationSystem() { alive = false; }

    static AnimationSystem& Get() {
        static AnimationSystem system;
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            Runtime::Get().AddSystem(FramePhase::Animation, StepAll);
            Runtime::Get().AddDestroyListener(OnDestroyed);
        }
        return system;
    }

    static void StepAll() {
        auto& sys = Get();
        float dt = Time::deltaTime;
        sys.stepping = true;
        // Walked by index with the size read again each time, because an event receiver may enable
        // another Animation and grow the vector.
        for (size_t i = 0; i < sys.active.size(); ++i)
            if (Animation* a = sys.active[i]; a && a->isActiveAndEnabled()) a->Step(dt);
        sys.stepping = false;
        std::erase(sys.active, nullptr);
    }

    // A bone destroyed while its Animation lives is dropped from that Animation's slots.
    static void OnDestroyed(Object* o) {
        auto* g = dynamic_cast<GameObject*>(o);
        if (!g) return;
        auto& sys = Get();
        auto it = sys.boundBones.find(g->transform);
        if (it == sys.boundBones.end()) return;
        // The whole entry goes, whatever its count, since the loop below empties the slots;
        // ~Animation skips empty slots and so does not unbind them again.
        sys.boundBones.erase(it);
        for (Animation* a : sys.all)
            a->ForgetTransform(g->transform);
    }

    // During a step the entry is nulled, because erasing it would shift later entries under
    // StepAll's index and one would miss its frame.
    void Deactivate(Animation* a) {
        auto it = std::find(active.begin(), active.end(), a);
        if (it == active.end()) return;
        if (stepping)
            *it = nullptr;
        else
            active.erase(it);
    }

    void Unbind(const Transform* t) {
        auto it = boundBones.find(t);
        if (it != boundBones.end() && --it->second <= 0) boundBones.erase(it);
    }
};

namespace {

// Missing clips and receivers are content faults: one line each, however often they are asked.
bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    return reported.insert(key).second;
}

void CallReceivers(const GameObject* g, const AnimationEvent& e, const std::string& clipName) {
    // Gathered as Refs before any is called, as a called method may add or destroy components and
    // upset the walk over them.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : g->Components())
        if (!c->IsDestroying() && c->HasMethod(e.functionName)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        if (FirstReport("event|" + clipName + "|" + e.functionName))
            Debug::LogWarning("clip '" + clipName + "': event " + e.functionName +
                              " has no receiver on " + g->name);
        return;
    }
    for (auto& r : receivers)
        if (Component* c = r.get(); c && !c->IsDestroying())
            c->CallMethod(e.functionName, e.argument);
}

}  // namespace

Animation::Animation() {
    AnimationSystem::Get().all.push_back(this);
}

Animation::~Animation() {
    if (!AnimationSystem::alive) return;
    auto& sys = AnimationSystem::Get();
    std::erase(sys.all, this);
    sys.Deactivate(this);
    for (const Slot& slot : slots)
        if (slot.transform) sys.Unbind(slot.transform);
}

void Animation::OnEnable() {
    if (registered) return;
    registered = true;
    AnimationSystem::Get().active.push_back(this);
}

void Animation::OnDisable() {
    if (!registered) return;
    registered = false;
    AnimationSystem::Get().Deactivate(this);
}

void Animation::Start() {
    if (playAutomatically && !clip.empty() && Find(clip)) Play(clip);
}

// ---------------------------------------------------------------------------------------------
// Clips

void Animation::AddClip(std::shared_ptr<const AnimationClip> newClip, std::string_view newName) {
    if (!newClip) return;
    std::string name(newName.empty() ? std::string_view(newClip->name) : newName);
    // A name already present keeps its AnimationState, so time, weight and handles from earlier
    // Play calls carry over to the new clip.
    AnimationState* s = Find(name);
    if (!s) {
        states.push_back(std::make_unique<AnimationState>());
        s = states.back().get();
        s->stateName = name;
        // An index stays valid as states grows. Entries are not removed, and the unique_ptrs keep
        // state addresses steady for the handles given out.
        byName.emplace(name, states.size() - 1);
    }
    s->clipData = std::move(newClip);
    s->wrapMode = s->clipData->wrapMode;
    s->bound = false;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s ? s->clip() : nullptr;
}

int Animation::LoadClipSet(std::string_view set) {
    auto clips = ClipLibrary::LoadSet(set);
    if (clips->empty())
        Debug::LogWarning("no clips in animations/" + std::string(set) + " for " +
                          gameObject->name);
    for (const auto& c : *clips)
        AddClip(c);
    return static_cast<int>(clips->size());
}

AnimationState* Animation::Find(std::string_view name) {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : states[it->second].get();
}

const AnimationState* Animation::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : states[it->second].get();
}

AnimationState* Animation::FindOrReport(std::string_view name) {
    AnimationState* s = Find(name);
    if (!s && FirstReport("clip|" + gameObject->name + "|" + std::string(name)))
        Debug::LogWarning("no clip '" + std::string(name) + "' on " + gameObject->name);
    return s;
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = FindOrReport(name)) return *s;
    // Reset on each miss, so values written through an earlier unknown name do not show up here.
    scratch = AnimationState();
    return scratch;
}

AnimationState* Animation::GetState(std::string_view name) {
    return Find(name);
}

// ---------------------------------------------------------------------------------------------
// Playback

void Animation::Begin(AnimationState& s) {
    // A state already enabled keeps its time and serial, so Play on a running clip continues it. A
    // fresh start copies time into stepTime, or Advance would take the start for a jump made by
    // the game.
    if (!s.enabled) {
        s.enabled = true;
        s.includeStart = true;
        s.stepTime = s.time;
        s.finished = false;
        ++s.serial;
    }
    Bind(s);
}

void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.time = s.stepTime = 0;
    s.weight = s.fadeTarget = s.fadeSpeed = 0;
    s.finished = false;
    // Tells an Advance or FireEvents still on the stack that this state was stopped under it.
    ++s.serial;
}

PlayedState Animation::Play() {
    return Play(clip);
}

PlayedState Animation::Play(std::string_view name) {
    AnimationState* s = FindOrReport(name);
    if (!s) return {};
    queue.clear();
    for (auto& other : states)
        if (other.get() != s && other->enabled) StopState(*other);
    Begin(*s);
    s->weight = s->fadeTarget = 1;
    s->fadeSpeed = 0;
    return {this, s};
}

PlayedState Animation::CrossFade(std::string_view name, float fadeLength) {
    // Written as a negation so that NaN also goes to Play, along with zero and negative lengths.
    if (!(fadeLength > 0)) return Play(name);
    AnimationState* s = FindOrReport(name);
    if (!s) return {};
    queue.clear();
    float rate = 1.0f / fadeLength;
    for (auto& other : states) {
        if (other.get() == s || !other->enabled) continue;
        if (other->weight <= 0) {
            StopState(*other);
        } else {
            other->fadeTarget = 0;
            other->fadeSpeed = rate;
        }
    }
    // A state still fading out climbs from the weight it has: at 0.4 with a 0.5 second fade the
    // rate is 2, so it reaches 1 after 0.3 seconds.
    if (!s->enabled) s->weight = 0;
    Begin(*s);
    s->fadeTarget = 1;
    s->fadeSpeed = s->weight >= 1 ? 0 : rate;
    return {this, s};
}

PlayedState Animation::PlayQueued(std::string_view name) {
    AnimationState* s = FindOrReport(name);
    if (!s) return {};
    queue.emplace_back(name);
    StartQueued();
    return {this, s};
}

// A state fading towards zero does not lead, so a queued clip need not wait for it. Loop, PingPong
// and ClampForever states do not finish by themselves and hold the queue until stopped, disabled
// or faded out.
bool Animation::HasLeadingState() const {
    for (const auto& s : states)
        if (s->enabled && !(s->fadeSpeed > 0 && s->fadeTarget <= 0)) return true;
    return false;
}

void Animation::StartQueued() {
    while (!queue.empty() && !HasLeadingState()) {
        AnimationState* s = Find(queue.front());
        queue.pop_front();
        if (!s) continue;
        if (s->enabled) StopState(*s);  // fading out: it starts again from the top
        // Set before Begin, which copies time into stepTime. A 2 second clip at speed -1 starts at
        // 2 and runs down to 0.
        s->time = s->speed < 0 ? s->length() : 0;
        Begin(*s);
        s->weight = s->fadeTarget = 1;
        s->fadeSpeed = 0;
    }
}

void Animation::Stop() {
    queue.clear();
    for (auto& s : states)
        StopState(*s);
}

void Animation::Stop(std::string_view name) {
    // The queue is left alone, so with no other leading state the next step starts the clip at its
    // front.
    if (AnimationState* s = FindOrReport(name)) StopState(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    for (const auto& s : states)
        if (s->enabled) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Bones

void Animation::Bind(AnimationState& s) {
    if (s.bound || !s.clipData) return;
    // Set even when bones are missing: a bone added to the object later is not searched for until
    // AddClip replaces the clip.
    s.bound = true;
    const AnimationClip& c = *s.clipData;
    s.slots.assign(c.targets.size(), -1);
    std::string missing;
    for (size_t j = 0; j < c.targets.size(); ++j) {
        if (Transform* t = FindBone(c.targets[j]))
            s.slots[j] = SlotFor(t);
        else
            missing += (missing.empty() ? "'" : ", '") + c.targets[j] + "'";
    }
    if (!missing.empty() && !c.missingTargetsReported) {
        c.missingTargetsReported = true;
        Debug::LogWarning("clip '" + s.stateName + "' on " + gameObject->name + ": no bone " +
                          missing + "; its keys are ignored");
    }
}

Transform* Animation::FindBone(std::string_view path) const {
    // The exact path is tried first. Failing that, Hips/Spine is split at the slash: each
    // descendant named Hips is a candidate, and the search goes on past one where Spine is not
    // found.
    if (Transform* t = transform->Find(path)) return t;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // Breadth first, so the shallowest bone of that name wins.
    std::vector<Transform*> open{transform};
    for (size_t i = 0; i < open.size(); ++i)
        for (int c = 0; c < open[i]->childCount(); ++c) {
            Transform* child = open[i]->GetChild(c);
            if (child->gameObject->name == first) {
                if (rest.empty()) return child;
                if (Transform* t = child->Find(rest)) return t;
            }
            open.push_back(child);
        }
    return nullptr;
}

// Clips that key the same bone share one slot. A new slot records the bone's present rotation and
// position as its rest pose, so what the bone shows at its first binding is what it later returns
// to.
int Animation::SlotFor(Transform* t) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].transform == t) return static_cast<int>(i);
    BonePose rest{t->localRotation, t->localPosition, true, true};
    slots.push_back({t, rest});
    ++AnimationSystem::Get().boundBones[t];
    return static_cast<int>(slots.size()) - 1;
}

void Animation::ForgetTransform(const Transform* t) {
    // The slot stays, emptied, because states refer to slots by index.
    for (Slot& slot : slots)
        if (slot.transform == t) slot.transform = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Stepping and events

void Animation::Step(float dt) {
    for (size_t i = 0; i < states.size(); ++i) {
        AnimationState& s = *states[i];
        if (!s.enabled || !s.clipData) continue;
        // A disturbed state alone does not end the step; the other states go on unless the
        // component was switched off, and then nothing is posed.
        if (!Advance(s, dt) && !isActiveAndEnabled()) return;
    }
    for (auto& s : states) {
        if (!s->enabled || s->fadeSpeed <= 0) continue;
        s->weight = Mathf::MoveTowards(s->weight, s->fadeTarget, s->fadeSpeed * dt);
        if (s->weight != s->fadeTarget) continue;
        s->fadeSpeed = 0;
        if (s->fadeTarget <= 0) StopState(*s);
    }
    // Must come before finished states are stopped: StopState clears time and weight, and the last
    // frame would be lost.
    ApplyPose();
    for (auto& s : states)
        if (s->enabled && s->finished) StopState(*s);  // "once": the last frame stays posed
    // Comes last, so a state that finished in this step no longer leads and its successor starts
    // now, to be posed from the next step on.
    StartQueued();
}

bool Animation::Advance(AnimationState& s, float dt) {
    const float length = s.clipData->length;
    if (s.time != s.stepTime) s.includeStart = true;  // the game moved the time
    // A NaN or infinite time or speed (a division by zero in game code) must not stick: such a
    // time starts again from the top, such a step holds the state where it is.
    float from = std::isfinite(s.time) ? s.time : 0.0f;
    float to = from + dt * s.speed;
    // Periodic states keep a running time that is not folded back, which lets FireEvents count
    // passes: 2.5 on a 1 second loop is halfway through the third. Other states are held between 0
    // and length.
    bool periodic =
        (s.wrapMode == WrapMode::Loop || s.wrapMode == WrapMode::PingPong) && length > 0;
    bool finished = false;
    if (!periodic) {
        // With length 1, a time of 0.98 and a step of 0.04, 1.02 is cut to 1, so an event at
        // exactly 1 still fires.
        if (s.wrapMode == WrapMode::Once && s.speed > 0 && to >= length) {
            to = length;
            finished = true;
        } else if (s.wrapMode == WrapMode::Once && s.speed < 0 && to <= 0) {
            to = 0;
            finished = true;
        } else {
            to = Mathf::Clamp(to, 0.0f, length);
        }
    }
    if (!std::isfinite(to)) to = from;
    bool include = s.includeStart;
    s.includeStart = false;
    s.time = s.stepTime = to;
    unsigned serial = s.serial;
    // The finished mark is set only after an undisturbed run; otherwise Step would stop a clip
    // that its own event had just restarted.
    if (!FireEvents(s, from, to, include) || s.serial != serial) return false;
    s.finished = finished;
    return true;
}

bool Animation::FireEvents(AnimationState& s, float from, float to, bool includeStart) {
    // A receiver may replace this state's clip; the events being fired stay readable.
    const std::shared_ptr<const AnimationClip> clip = s.clipData;
    const AnimationClip& c = *clip;
    if (c.events.empty() || (to == from && !includeStart)) return true;
    const bool forward = to >= from;
    const double length = c.length;
    const bool loop = s.wrapMode == WrapMode::Loop && length > 0;
    const bool pingPong = s.wrapMode == WrapMode::PingPong && length > 0;
    const double period = pingPong ? 2 * length : length;
    constexpr long long kMaxPasses = 64;  // a runaway speed must not hang the frame

    // Each event's moments on the state's running time that this stretch passes.
    std::vector<std::pair<double, size_t>> fires;
    // The first moment counts only for events at the clip time shown then: a loop started at 0
    // plays its first frame, not the end of a pass before it.
    const double startClipTime = c.WrapTime(from, s.wrapMode);
    // Finds the passes n for which at + n * period lies in the stretch, leaving out its first
    // moment unless startsHere, as the step before covered it. On a 1 second loop, an event at
    // 0.25 with from 0.9 and to 1.3 gives lo 0.65 and hi 1.05, so pass 1 fires, at 1.25.
    auto addPasses = [&](double at, double clipTime, size_t index) {
        double lo = (static_cast<double>(from) - at) / period;
        double hi = (static_cast<double>(to) - at) / period;
        // A whole lo means the stretch begins on one of the event's moments. On a 1 second loop
        // started at 0, an event at 1 gives lo -1, but its clip time differs from the 0 shown, so
        // it waits for the end of the pass.
        bool startsHere =
            includeStart && std::ceil(lo) == lo && std::fabs(clipTime - startClipTime) < 1e-6;
        // Pass numbers stay doubles: a huge time or speed takes them past any integer type.
        double first, last;
        if (forward) {
            first = startsHere ? lo : std::floor(lo) + 1;
            last = std::floor(hi);
        } else {
            first = std::ceil(hi);
            last = startsHere ? lo : std::ceil(lo) - 1;
        }
        for (long long n = 0; n < kMaxPasses && first + static_cast<double>(n) <= last; ++n)
            fires.emplace_back(at + (first + static_cast<double>(n)) * period, index);
    };
    for (size_t i = 0; i < c.events.size(); ++i) {
        double e = c.events[i].time;
        if (loop || pingPong) {
            addPasses(e, e, i);
            // In a 2 second clip an event at 0.5 is met again at 3.5. Events at 0 or at the length
            // sit on a turning point, and a second entry would fire them twice.
            if (pingPong && e > 0 && e < length)
                addPasses(2 * length - e, e, i);  // on the way back
            continue;
        }
        bool passed = forward ? (includeStart ? e >= from : e > from) && e <= to
                              : (includeStart ? e <= from : e < from) && e >= to;
        if (passed) fires.emplace_back(e, i);
    }
    if (fires.empty()) return true;
    std::stable_sort(fires.begin(), fires.end(), [forward](const auto& a, const auto& b) {
        return forward ? a.first < b.first : a.first > b.first;
    });

    // Reads false once a receiver has destroyed this Animation, and is tested before the state,
    // which belongs to it.
    Ref<Animation> self(this);
    const unsigned serial = s.serial;
    for (const auto& fire : fires) {
        CallReceivers(gameObject, c.events[fire.second], s.stateName);
        // A receiver may stop or restart this clip, move its time or switch this object off.
        if (!self || !isActiveAndEnabled() || s.serial != serial || s.time != to ||
            s.clipData != clip)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Posing

void Animation::Sample() {
    ApplyPose();
}

void Animation::PoseOf(AnimationState& s, std::vector<BonePose>& out) {
    // Each slot starts at rest, so a bone this clip does not key is drawn to rest instead of being
    // left out of the blend. The state must already be bound.
    out.resize(slots.size());
    for (size_t k = 0; k < slots.size(); ++k)
        out[k] = slots[k].rest;
    const AnimationClip& c = *s.clipData;
    size_t key;
    float blend;
    c.Locate(c.WrapTime(s.time, s.wrapMode), key, blend);
    for (size_t j = 0; j < s.slots.size(); ++j)
        if (int k = s.slots[j]; k >= 0) c.Evaluate(j, key, blend, slots[k].rest, out[k]);
}

void Animation::ApplyPose() {
    blending.clear();
    float total = 0;
    // Binding is done for all the states before a pose is built: Bind can add slots, and pose and
    // layer must match slots in size when they are combined.
    for (auto& s : states)
        if (s->enabled && s->weight > 0 && s->clipData) {
            Bind(*s);  // the game may have enabled a state by hand
            blending.push_back(s.get());
            total += s->weight;
        }
    if (blending.empty()) return;
    PoseOf(*blending[0], pose);
    // A running weighted mean, each layer taking its share of the weight so far. Weights 1, 1 and
    // 2 give f 0.5 twice, so positions 0, 4 and 8 become 2 and then 5, which is 20 / 4. Rotations
    // take the same steps through Slerp, where the order of the states can matter.
    float sum = blending[0]->weight;
    for (size_t i = 1; i < blending.size(); ++i) {
        PoseOf(*blending[i], layer);
        sum += blending[i]->weight;
        float f = blending[i]->weight / sum;
        for (size_t k = 0; k < pose.size(); ++k) {
            pose[k].rotation = Quaternion::Slerp(pose[k].rotation, layer[k].rotation, f);
            pose[k].position = Vector3::LerpUnclamped(pose[k].position, layer[k].position, f);
        }
    }
    // Weights short of 1 (a fade in from nothing) blend from where the bones stand now.
    for (size_t k = 0; k < slots.size(); ++k) {
        Transform* t = slots[k].transform;
        if (!t) continue;
        // At total 0.25 a bone at 0 with a pose at 4 moves to 1, and the next frame blends from
        // there. Totals above 1 need no scaling, as f has already shared out the weights.
        if (total < 1) {
            t->localRotation = Quaternion::Slerp(t->localRotation, pose[k].rotation, total);
            t->localPosition = Vector3::LerpUnclamped(t->localPosition, pose[k].position, total);
        } else {
            t->localRotation = pose[k].rotation;
            t->localPosition = pose[k].position;
        }
    }
}
