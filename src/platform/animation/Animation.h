// Plays clips by name on an object and its bones: Play, CrossFade, PlayQueued, Stop, states by
// name. Every frame (in the animation phase) the playing states advance by the scaled frame
// time, fire the events they pass by calling the named method on this object's components, and
// the bones take the weighted blend of the states' poses. A bone that a playing clip does not
// key is put at rest by that clip; bones are found once per clip by path, else by name among
// the descendants. Play, CrossFade and PlayQueued give the state back for chained settings:
// `anim->Play("Run").SetSpeed(0.5f)`; with an unknown clip that does nothing and reads false.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/animation/PlayedState.h"
#include "platform/core/Component.h"

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    // The clip played at Start when `playAutomatically`.
    std::string clip;
    bool playAutomatically = true;

    // Adds (or replaces) a clip under `newName`, or under its own name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view newName = {});
    const AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states.size()); }
    // Adds every clip of assets/animations/<set>/; returns how many.
    int LoadClipSet(std::string_view set);

    // Plays the clip alone at full weight; one already playing goes on where it is.
    PlayedState Play();
    PlayedState Play(std::string_view name);
    // Fades the clip in and every other one out over `fadeLength` seconds.
    PlayedState CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Plays the clip once the ones playing now have completed (at once when none plays).
    PlayedState PlayQueued(std::string_view name);
    // Stopping rewinds; the bones keep their last pose.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // The state of a clip. An unknown name logs once and gives a scratch state that plays
    // nothing, so game code reading or setting it never fails.
    AnimationState& operator[](std::string_view name);
    AnimationState* GetState(std::string_view name);
    // Poses the bones at the states' current times, without advancing or firing events.
    void Sample();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AnimationSystem;

    struct Slot {
        Transform* transform = nullptr;
        BonePose rest;
    };

    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    AnimationState* FindOrReport(std::string_view name);
    void Begin(AnimationState& s);
    void StopState(AnimationState& s);
    void Bind(AnimationState& s);
    int SlotFor(Transform* t);
    Transform* FindBone(std::string_view path) const;
    void Step(float dt);
    // Returns false when the events changed the state (or this component) under the step.
    bool Advance(AnimationState& s, float dt);
    bool FireEvents(AnimationState& s, float from, float to, bool includeStart);
    void ApplyPose();
    void PoseOf(AnimationState& s, std::vector<BonePose>& out);
    bool HasLeadingState() const;
    void StartQueued();
    void ForgetTransform(const Transform* t);

    std::vector<std::unique_ptr<AnimationState>> states;
    std::map<std::string, size_t, std::less<>> byName;
    std::deque<std::string> queue;
    std::vector<Slot> slots;
    AnimationState scratch;
    bool registered = false;
    // Reused each frame so posing allocates nothing.
    std::vector<AnimationState*> blending;
    std::vector<BonePose> pose, layer;
};
