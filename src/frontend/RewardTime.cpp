// Reward times, read and written without the process locale.
#include "frontend/RewardTime.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Converts dates, UTC times and remaining seconds to text, and reads the first two back. The date
// readers step through the text with Digits and Take, which share one position, and finish in Day,
// which refuses dates the calendar lacks. The tick pair moves between the clock's 1970 epoch and
// year 1 and carries the UTC mark above the count. Text that does not fit gives nullopt.
constexpr std::uint64_t kKindUtc = std::uint64_t{1} << 62;
// 2^62 - 1, the low 62 bits all set; its complement picks out the two kind bits.
constexpr std::uint64_t kTicksMask = kKindUtc - 1;
// From 1 January of year 1 to 1970, and to the last tick of year 9999.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

// A run of `min`..`max` digits at `pos`; moves `pos` past it.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t min, size_t max) {
    size_t end = pos;
    // Stops at `max` digits: with a `max` of 4, "20261" yields 2026 and leaves the last 1 for the
    // caller to refuse.
    while (end < text.size() && end - pos < max && text[end] >= '0' && text[end] <= '9')
        ++end;
    // `pos` has not moved yet, so a failed read leaves it where it was.
    if (end - pos < min) return std::nullopt;
    int value = 0;
    // Callers ask for at most four digits, so the value fits an int and the result needs no check.
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    return value;
}

bool Take(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

std::optional<local_days> Day(int y, int m, int d) {
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    // Needed before the conversion, which would roll a surplus day over: 30 February 2026 would
    // become 2 March.
    if (!date.ok()) return std::nullopt;
    return local_days{date};
}

std::optional<local_days> Iso(std::string_view text) {
    size_t pos = 0;
    auto y = Digits(text, pos, 4, 4);
    if (!y || !Take(text, pos, '-')) return std::nullopt;
    auto m = Digits(text, pos, 2, 2);
    if (!m || !Take(text, pos, '-')) return std::nullopt;
    auto d = Digits(text, pos, 2, 2);
    // The whole text must be used up, so a date followed by a time is not taken as ISO.
    if (!d || pos != text.size()) return std::nullopt;
    return Day(*y, *m, *d);
}

// "M/d/yyyy", then nothing or a space and the time of day.
std::optional<local_days> MonthFirst(std::string_view text) {
    size_t pos = 0;
    auto m = Digits(text, pos, 1, 2);
    if (!m || !Take(text, pos, '/')) return std::nullopt;
    auto d = Digits(text, pos, 1, 2);
    if (!d || !Take(text, pos, '/')) return std::nullopt;
    auto y = Digits(text, pos, 4, 4);
    // "3/14/2026 12:00:00 AM" passes because a space follows the year; "3/14/20261" does not.
    if (!y || (pos != text.size() && text[pos] != ' ')) return std::nullopt;
    return Day(*y, *m, *d);
}

}  // namespace

std::string RewardTime::IsoDate(local_days dayValue) {
    const year_month_day date{dayValue};
    char text[16];
    // Zero padding gives the fixed widths Iso expects: 5 March 2026 becomes "2026-03-05".
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<local_days> RewardTime::ReadDate(std::string_view text) {
    // The forms cannot be confused: ISO has four digits before its first separator, the older one
    // at most two.
    if (auto iso = Iso(text)) return iso;
    return MonthFirst(text);
}

std::string RewardTime::UtcTicks(Time::UtcTime time) {
    // Anything finer than 100 ns is cut off, so a time read back can differ by less than one tick.
    const std::int64_t ticks = duration_cast<Ticks>(time.time_since_epoch()).count() + kEpochTicks;
    return std::to_string(static_cast<std::uint64_t>(ticks) | kKindUtc);
}

std::optional<Time::UtcTime> RewardTime::ReadUtcTicks(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text and numbers too big for 64 bits come back as errors; the second test refuses
    // trailing characters.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if ((value & ~kTicksMask) != kKindUtc) return std::nullopt;
    const auto ticks = static_cast<std::int64_t>(value & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    // The system clock spans a few centuries around 1970 in nanoseconds; beyond that, no time.
    const Ticks sinceEpoch{ticks - kEpochTicks};
    // Compared in ticks, because converting to the clock's finer unit first could overflow.
    if (sinceEpoch < duration_cast<Ticks>(Time::UtcTime::min().time_since_epoch()) ||
        sinceEpoch > duration_cast<Ticks>(Time::UtcTime::max().time_since_epoch()))
        return std::nullopt;
    return Time::UtcTime{duration_cast<Time::UtcTime::duration>(sinceEpoch)};
}

std::string RewardTime::Countdown(seconds left) {
    // Takes hours, then minutes, from what remains: 3725 s is 1 h, then 125 s is 2 min, leaving 5
    // s, so "01:02:05". Expects 0 or more; a negative value would put minus signs inside the text.
    const auto h = duration_cast<hours>(left);
    const auto m = duration_cast<minutes>(left - h);
    const auto s = left - h - m;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(h.count()),
                  static_cast<long long>(m.count()), static_cast<long long>(s.count()));
    return text;
}
