// Saving and restoring the global time scale around a freeze.
#include "services/TimeFreeze.h"

#include "platform/core/Time.h"

void TimeFreeze::Freeze() {
    if (!saved) saved = Time::timeScale;
    Time::timeScale = 0.0f;
}

void TimeFreeze::Release() {
    if (!saved) return;
    if (Time::timeScale == 0.0f) Time::timeScale = *saved;
    saved.reset();
}
