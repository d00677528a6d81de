// The size of the screen the game draws to, in pixels. Backends write it (the window's drawable
// size; headless keeps the 1280x720 landscape reference); cameras and canvases read it.
#pragma once

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};
