// What Play, CrossFade and PlayQueued give back: the state of the clip that plays, so its speed
// or time is set in the same expression (`anim->Play("Run").SetSpeed(0.5f)`). With no such clip
// (already logged) it holds nothing: the setters do nothing and it reads as false. It reads as
// empty too once its Animation is gone.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/core/Object.h"

class Animation;
class AnimationState;

class PlayedState {
public:
    PlayedState() = default;
    PlayedState(Animation* animation, AnimationState* state);

    // True when the clip played (or was queued).
    explicit operator bool() const { return get() != nullptr; }
    AnimationState* get() const;

    PlayedState& SetSpeed(float speed);
    PlayedState& SetTime(float seconds);
    PlayedState& SetNormalizedTime(float t);
    PlayedState& SetWrapMode(WrapMode mode);

private:
    Ref<Animation> animation;
    AnimationState* state = nullptr;  // owned by the animation, which never drops a state
};
