// SDL start-up and shut-down.
#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define CRICKET_LEAK_CHECK_BEFORE_SDL_QUIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define CRICKET_LEAK_CHECK_BEFORE_SDL_QUIT 1
#endif
#endif

// Starts the requested subsystems and records whether SDL_Init succeeded. The destructor calls
// Quit even after a failed start, which SDL_Quit permits.
SdlLibrary::SdlLibrary(uint32_t subsystems) : started(SDL_Init(subsystems) == 0) {}

void SdlLibrary::Quit() {
#ifdef CRICKET_LEAK_CHECK_BEFORE_SDL_QUIT
    __lsan_do_leak_check();
#endif
    SDL_Quit();
}
