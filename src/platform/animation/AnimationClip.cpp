/*
 * Turns a state's running time into a pose: WrapTime folds it into the clip, Locate finds the keys
 * around it, and Evaluate blends one target between them.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

void AnimationClip::Locate(float clipTime, size_t& key, float& blend) const {
    key = 0;
    blend = 0;
    if (keys.empty() || clipTime <= keys.front().time) return;
    // Finds the first key strictly later; the early return above guarantees one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), clipTime,
                                 [](float t, const Key& k) { return t < k.time; });
    if (next == keys.end()) {
        key = keys.size() - 1;
        return;
    }
    key = static_cast<size_t>(next - keys.begin()) - 1;
    float span = next->time - keys[key].time;
    float u = span > 0 ? (clipTime - keys[key].time) / span : 1.0f;
    // Easing turns 0.25 into 0.15625 and leaves 0, 0.5 and 1 unchanged.
    blend = keys[key].linear ? u : u * u * (3.0f - 2.0f * u);
}

void AnimationClip::Evaluate(size_t target, size_t key, float blend, const BonePose& rest,
                             BonePose& out) const {
    const BonePose& a = Value(key, target);
    Quaternion ra = a.hasRotation ? a.rotation : rest.rotation;
    Vector3 pa = a.hasPosition ? a.position : rest.position;
    // The last key has no row after it to read.
    if (blend <= 0 || key + 1 >= keys.size()) {
        out.rotation = ra;
        out.position = pa;
        return;
    }
    const BonePose& b = Value(key + 1, target);
    Quaternion rb = b.hasRotation ? b.rotation : rest.rotation;
    Vector3 pb = b.hasPosition ? b.position : rest.position;
    out.rotation = ra == rb ? ra : Quaternion::Slerp(ra, rb, blend);
    out.position = Vector3::LerpUnclamped(pa, pb, blend);
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, length);
        case WrapMode::PingPong:
            // With length 2, a time of 3 gives 2 - |2 - 3| = 1, on the way back.
            return length - std::fabs(length - Mathf::Repeat(time, 2 * length));
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return Mathf::Clamp(time, 0.0f, length);
}
