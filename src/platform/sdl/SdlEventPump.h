// Turns the window's events into the runtime's input: the mouse stands in for one touch, keys
// and typed text go to the input module, closing the window quits the game.
#pragma once

struct SDL_Window;

class SdlEventPump {
public:
    explicit SdlEventPump(SDL_Window* window);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Handles every pending event; call once before each frame.
    void Poll();

private:
    SDL_Window* window;
};
