/*
 * Advances the game clocks one step per call and answers wall-clock queries, from the system clock
 * unless a time is pinned. A pinned time stands still between calls to Advance, so results then
 * depend only on the steps given.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <ctime>

void Time::Advance(float unscaledDt) {
    // A negative step or scale counts as zero, so the clocks never run backwards.
    unscaledDt = std::max(0.0f, unscaledDt);
    float scale = std::max(0.0f, timeScale);
    unscaledDeltaTime = unscaledDt;
    deltaTime = unscaledDt * scale;
    // Totals are summed in double and then narrowed, since a large float total would swallow small
    // steps.
    unscaledTimeExact += unscaledDt;
    timeExact += static_cast<double>(unscaledDt) * scale;
    unscaledTime = static_cast<float>(unscaledTimeExact);
    realtimeSinceStartup = unscaledTime;
    time = static_cast<float>(timeExact);
    ++frameCount;
    // Moves by unscaled time, so a timeScale of 0 does not stop it.
    if (pinnedWallClock)
        pinnedWallClock->utc += std::chrono::duration_cast<WallClock::duration>(
            std::chrono::duration<double>(unscaledDt));
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.0f;
    timeExact = unscaledTimeExact = 0.0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    targetFrameRate = 60;
    UseSystemWallClock();
}

Time::UtcTime Time::UtcNow() {
    return pinnedWallClock ? pinnedWallClock->utc : WallClock::now();
}

std::chrono::seconds Time::UtcOffset() {
    if (pinnedWallClock) return pinnedWallClock->offset;
    // The zone's offset at this moment (summer time included), as the C library knows it.
    const std::time_t now = WallClock::to_time_t(WallClock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

Time::LocalTime Time::LocalNow() {
    return LocalTime{UtcNow().time_since_epoch() + UtcOffset()};
}

void Time::SetWallClock(UtcTime utc, std::chrono::seconds utcOffset) {
    pinnedWallClock = PinnedWallClock{utc, utcOffset};
}

void Time::UseSystemWallClock() {
    pinnedWallClock.reset();
}
