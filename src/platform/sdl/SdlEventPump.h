// Turns the window's events into the runtime's input: the mouse stands in for one touch, real
// fingers are touches, keys and typed text go to the input module, closing the window quits.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

class SdlEventPump {
public:
    explicit SdlEventPump(SDL_Window* window);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Handles every pending event; call once before each frame, after Screen is current.
    void Poll();

private:
    void Handle(const SDL_Event& e);
    // A window point (y down) as a screen pixel (y up from the bottom).
    Vector2 FromWindow(int x, int y) const;
    // A finger's normalised position as a screen pixel.
    Vector2 FromTouch(float x, float y) const;
    // SDL's finger ids are arbitrary and per touch device; the game's are small numbers,
    // lowest free first.
    int FingerSlot(int64_t device, int64_t sdlFinger, bool claim);
    void ReleaseFinger(int slot);

    struct Finger {
        bool used = false;
        int64_t device = 0;
        int64_t id = 0;
    };
    SDL_Window* window;
    std::vector<Finger> fingers;  // index = the game's finger id
};
