// Holds the game at time scale 0 and gives back the scale it found, not 1, so an ad never
// un-pauses a paused match or a held wicket. Releasing twice is harmless; a scale that someone
// else changed meanwhile (no longer 0) is left alone.
#pragma once

#include <optional>

class TimeFreeze {
public:
    TimeFreeze() = default;
    TimeFreeze(const TimeFreeze&) = delete;
    TimeFreeze& operator=(const TimeFreeze&) = delete;
    ~TimeFreeze() { Release(); }

    void Freeze();
    void Release();
    bool frozen() const { return saved.has_value(); }

private:
    std::optional<float> saved;
};
