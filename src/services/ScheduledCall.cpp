// Counting a scheduled call down.
#include "services/ScheduledCall.h"

bool ScheduledCall::Advance(float scaledDelta, float unscaledDelta) {
    secondsLeft -= useUnscaledTime ? unscaledDelta : scaledDelta;
    return secondsLeft <= 0.0f;
}
