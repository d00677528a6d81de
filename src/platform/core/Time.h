// Frame clocks. `time` is scaled game time (stops while timeScale is 0); `unscaledTime` is real.
// The wall clock gives the date and time of day for timers that outlive the process (UTC, and
// the device's local time with its offset). Tests pin it with SetWallClock; a pinned clock moves
// on with every frame's real seconds, and the runtime's Reset returns to the system clock.
#pragma once

#include <chrono>
#include <optional>

struct Time {
    using WallClock = std::chrono::system_clock;
    using UtcTime = WallClock::time_point;
    // A date and time of day on the device's local clock (no zone attached).
    using LocalTime = std::chrono::local_time<WallClock::duration>;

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

    // ---- Wall clock.
    static UtcTime UtcNow();
    static LocalTime LocalNow();
    // The local clock's lead over UTC now (negative west of Greenwich).
    static std::chrono::seconds UtcOffset();
    // Pins the wall clock at `utc` with the local clock `utcOffset` ahead of it.
    static void SetWallClock(UtcTime utc, std::chrono::seconds utcOffset);
    static void UseSystemWallClock();

private:
    struct PinnedWallClock {
        UtcTime utc;
        std::chrono::seconds offset;
    };
    static inline std::optional<PinnedWallClock> pinnedWallClock;
};
