// What the splash hands over to once the privacy policy is accepted: one of the loaders, which
// share the timed loading bar.
#pragma once

#include "frontend/LoadingTimer.h"
#include "platform/core/Component.h"

class Image;

class SplashCallback : public Component {
public:
    virtual void OnPolicyAccepted() = 0;

protected:
    // Fills `bar` over `duration` seconds of game time; ends on the frame it is full.
    Routine FillTimedBar(Ref<Image> bar, float duration);
    LoadingTimer timer;
};
