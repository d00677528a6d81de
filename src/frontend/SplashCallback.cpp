// The loaders' timed bar.
#include "frontend/SplashCallback.h"

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

// Restarts the shared timer and steps it once a frame, setting the bar before testing for the end
// so the final fill is shown; a missing bar still takes the full duration.
Routine SplashCallback::FillTimedBar(Ref<Image> bar, float duration) {
    timer = LoadingTimer{duration};
    while (true) {
        const float fill = timer.Step(Time::deltaTime);
        if (bar) bar->SetFillAmount(fill);
        if (timer.done()) co_return;
        co_await NextFrame();
    }
}
