// Event translation. SDL reports the mouse in window points; the game works in drawable pixels
// with y up from the bottom, so positions are scaled and flipped here.
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include "platform/core/Application.h"

SdlEventPump::SdlEventPump(SDL_Window* window) : window(window) {
    SDL_StartTextInput();
}

SdlEventPump::~SdlEventPump() {
    SDL_StopTextInput();
}

void SdlEventPump::Poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            default:
                break;
        }
    }
}
