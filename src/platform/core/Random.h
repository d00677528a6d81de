// The game's random source. Range(int a, int b) draws from [a, b) (b excluded);
// Range(float a, float b) may return either end. InitState(seed) makes runs reproducible.
#pragma once

#include <cstdint>
#include <random>

class Random {
public:
    // The generator's whole state, kept to be put back: draws made in between then leave the
    // later draws as they would have been without them.
    class State {
        friend class Random;
        std::mt19937 engine;
    };

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();
    static void InitState(uint32_t seed);
    static State GetState();
    static void SetState(const State& state);
};
