// The playback of one clip on one Animation: where it is (`time`, seconds), how fast it runs
// (`speed`; below 0 it runs backwards), how it wraps, and how much it counts (`weight`) while
// `enabled`. The game reads and writes these fields directly; the Animation advances them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

class AnimationState {
public:
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Once;
    float weight = 0;
    bool enabled = false;

    const std::string& name() const { return stateName; }
    float length() const { return clipData ? clipData->length : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
    const AnimationClip* clip() const { return clipData.get(); }

private:
    friend class Animation;

    std::string stateName;
    std::shared_ptr<const AnimationClip> clipData;
    // A cross-fade moves `weight` towards `fadeTarget` at `fadeSpeed` a second (0: no fade).
    float fadeTarget = 0;
    float fadeSpeed = 0;
    // Events fire for the stretch played since `stepTime`; a time the game set in between
    // starts a new stretch, which includes its first moment (frame 0 when played).
    float stepTime = 0;
    bool includeStart = true;
    bool finished = false;
    // Bumped by every start and stop, so an event that restarts or stops its own clip ends the
    // step's work on it.
    unsigned serial = 0;
    // For each target of the clip, the Animation's bone slot (-1: not on this object).
    std::vector<int> slots;
    bool bound = false;
};
