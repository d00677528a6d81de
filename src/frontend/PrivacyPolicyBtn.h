// A button anywhere that opens the privacy policy through the ad manager's address.
#pragma once

#include "platform/core/Component.h"

class PrivacyPolicyBtn : public Component {
public:
    void VisitWebsite();
};
