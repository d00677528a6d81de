// What the splash hands over to once the privacy policy is accepted: one of the loaders.
#pragma once

#include "platform/core/Component.h"

class SplashCallback : public Component {
public:
    virtual void OnPolicyAccepted() = 0;
};
