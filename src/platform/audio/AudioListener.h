// The global audio switches: `pause` freezes every voice (the pause menu and ad overlays set
// it), `volume` scales everything. Read by the audio step each frame.
#pragma once

struct AudioListener {
    static inline bool pause = false;
    static inline float volume = 1.0f;
};
