/*
 * Carries a clip's state out of a play call so that settings can be chained; each setter goes
 * through get() and returns *this, whether or not there was a state to change.
 */
#include "platform/animation/PlayedState.h"

#include "platform/animation/Animation.h"

// Either pointer being null empties both. Inside the initializers the names mean the parameters,
// so the order of the members does not matter.
PlayedState::PlayedState(Animation* animation, AnimationState* state)
    : animation(state ? animation : nullptr), state(animation ? state : nullptr) {}

AnimationState* PlayedState::get() const {
    return animation ? state : nullptr;
}

PlayedState& PlayedState::SetSpeed(float speed) {
    if (AnimationState* s = get()) s->speed = speed;
    return *this;
}

PlayedState& PlayedState::SetTime(float seconds) {
    if (AnimationState* s = get()) s->time = seconds;
    return *this;
}

PlayedState& PlayedState::SetNormalizedTime(float t) {
    if (AnimationState* s = get()) s->SetNormalizedTime(t);
    return *this;
}

PlayedState& PlayedState::SetWrapMode(WrapMode mode) {
    if (AnimationState* s = get()) s->wrapMode = mode;
    return *this;
}
