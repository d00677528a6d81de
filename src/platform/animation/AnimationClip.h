// One clip's data, read once and shared by every object that plays it: the keys (at 25 frames a
// second), the value of each target at each key, and the events. A target is a bone name or a
// path under the animated object; at a key where a target has no rotation or position of its
// own it is at rest.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Methods.h"

enum class WrapMode {
    Once,          // stop at the end, holding the last frame
    Loop,          // start again from the beginning
    PingPong,      // run back and forth
    ClampForever,  // hold the last frame and keep playing
};

// A bone's rotation and position in its parent's space; either may be left at rest.
struct BonePose {
    Quaternion rotation;
    Vector3 position;
    bool hasRotation = false;
    bool hasPosition = false;
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    MethodArg argument;
};

class AnimationClip {
public:
    static constexpr float frameRate = 25.0f;

    struct Key {
        float time = 0;       // seconds
        bool linear = false;  // towards the next key: straight, else eased in and out
    };

    std::string name;
    float length = 0;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<std::string> targets;
    std::vector<Key> keys;
    std::vector<BonePose> values;        // keys.size() x targets.size(), one row per key
    std::vector<AnimationEvent> events;  // in time order

    const BonePose& Value(size_t key, size_t target) const {
        return values[key * targets.size() + target];
    }
    // Where a time in the clip (seconds, already wrapped) falls: between `key` and the next,
    // `blend` of the way (eased), or exactly on `key` with blend 0.
    void Locate(float clipTime, size_t& key, float& blend) const;
    // A target's rotation and position there; `rest` stands in where the keys leave it at rest.
    void Evaluate(size_t target, size_t key, float blend, const BonePose& rest,
                  BonePose& out) const;
    // The time in the clip for a state's running time under a wrap mode.
    float WrapTime(float time, WrapMode mode) const;

    // Set once the first object that lacks some of the targets has said so.
    mutable bool missingTargetsReported = false;
};
