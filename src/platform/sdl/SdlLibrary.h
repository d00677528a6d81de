// SDL's own lifetime: SDL_Init when made, SDL_Quit when gone, after everything built on it.
// Under AddressSanitizer, quitting first runs the leak check: SDL_Quit unloads the GL driver,
// and the exit-time check would then report the driver's live allocations as leaks of an
// unknown module, which no suppression can name. Checked while it is loaded, they are named
// (tests/gui/lsan.supp) or, being reachable, not reported at all.
#pragma once

#include <cstdint>

class SdlLibrary {
public:
    explicit SdlLibrary(uint32_t subsystems);
    ~SdlLibrary() { Quit(); }
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool ok() const { return started; }
    // SDL_Quit, with the leak check before it under AddressSanitizer (which then skips the one
    // at exit). For code that started SDL itself.
    static void Quit();

private:
    bool started;
};
