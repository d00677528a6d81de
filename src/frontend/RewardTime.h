// The reward timers' times, as stored and as shown. The daily reward keeps its claim day as an
// ISO date "yyyy-MM-dd" (older versions wrote the device's general date-and-time text, month
// first: "3/14/2026 12:00:00 AM"); the wheel keeps its next free spin as one decimal number:
// 100 ns ticks since 1 January of year 1 in the low 62 bits, the time's kind in the top two
// (01: UTC). Both count down as "hh:mm:ss".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Time.h"

class RewardTime {
public:
    static std::string IsoDate(std::chrono::local_days day);
    // The ISO form, else the older one (its time of day is not read); nullopt for anything else.
    static std::optional<std::chrono::local_days> ReadDate(std::string_view text);

    static std::string UtcTicks(Time::UtcTime time);
    // Nullopt unless the kind is UTC and the ticks are a time this clock can hold.
    static std::optional<Time::UtcTime> ReadUtcTicks(std::string_view text);

    // "hh:mm:ss" of what is left, in whole seconds (hours beyond 99 take more digits).
    static std::string Countdown(std::chrono::seconds left);
};
