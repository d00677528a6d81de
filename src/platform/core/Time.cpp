#include "platform/core/Time.h"

#include <algorithm>

void Time::Advance(float unscaledDt) {
    unscaledDt = std::max(0.0f, unscaledDt);
    float scale = std::max(0.0f, timeScale);
    unscaledDeltaTime = unscaledDt;
    deltaTime = unscaledDt * scale;
    unscaledTimeExact += unscaledDt;
    timeExact += static_cast<double>(unscaledDt) * scale;
    unscaledTime = static_cast<float>(unscaledTimeExact);
    realtimeSinceStartup = unscaledTime;
    time = static_cast<float>(timeExact);
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.0f;
    timeExact = unscaledTimeExact = 0.0;
    timeScale = 1.0f;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    targetFrameRate = 60;
}
