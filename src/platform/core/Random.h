// The game's random source. Range(int a, int b) draws from [a, b) (b excluded);
// Range(float a, float b) may return either end. InitState(seed) makes runs reproducible.
#pragma once

#include <cstdint>

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();
    static void InitState(uint32_t seed);
};
