// The timed loading bar of the splash loaders: it fills over `duration` seconds of game time;
// a duration of 0 or less is full at once.
#pragma once

struct LoadingTimer {
    float duration = 7.0f;
    float timer = 0.0f;

    // Adds one frame; returns the bar's fill (0..1).
    float Step(float deltaTime) {
        timer = duration <= 0.0f ? 1.0f : timer + deltaTime / duration;
        return timer < 1.0f ? timer : 1.0f;
    }
    bool done() const { return timer >= 1.0f; }
};
