// Frame clocks. `time` is scaled game time (stops while timeScale is 0); `unscaledTime` is real.
#pragma once

struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline int frameCount = 0;
    static inline int targetFrameRate = 60;
    // Double-precision copies the schedulers compare against, so long sessions stay exact.
    static inline double timeExact = 0.0;
    static inline double unscaledTimeExact = 0.0;

    // Advances the clocks by one frame of `unscaledDt` real seconds.
    static void Advance(float unscaledDt);
    static void Reset();
};
