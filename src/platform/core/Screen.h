// The size of the screen the game draws to, in pixels. Backends write it (the window's drawable
// size; headless keeps the 1280x720 landscape reference); cameras and canvases read it.
// `sleepTimeout` is the game's wish; a backend that can keep the display awake reads it each
// frame (SleepTimeout::NeverSleep: keep it awake).
#pragma once

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 96.0f;
    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
};
