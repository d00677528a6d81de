/*
 * Draws game randomness from one process-wide Mersenne Twister, created and randomly seeded on
 * first use, so both ranges, value(), reseeding and restoring a state act on the same sequence.
 */
#include "platform/core/Random.h"

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 bits of the draw over [0, 2^24], so both ends can come up.
    std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
    float t = static_cast<float>(d(Engine())) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

Random::State Random::GetState() {
    State state;
    state.engine = Engine();
    return state;
}

void Random::SetState(const State& state) {
    Engine() = state.engine;
}
