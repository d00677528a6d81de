// Scene-wide look: the sky (zenith and horizon colours), ambient light and distance fog.
// Scene builders set these; Reset gives the defaults back.
#pragma once

#include "platform/core/Math.h"

struct RenderSettings {
    static inline Color skyColor{0.32f, 0.55f, 0.88f};
    static inline Color skyHorizonColor{0.72f, 0.82f, 0.93f};
    static inline Color ambientLight{0.42f, 0.45f, 0.5f};
    static inline bool fog = true;
    static inline Color fogColor{0.72f, 0.8f, 0.9f};
    static inline float fogDensity = 0.002f;  // exponential squared

    static void Reset();
};
