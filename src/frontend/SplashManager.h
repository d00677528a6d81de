// The first scene's gate: the privacy-policy consent panel until the player has accepted it
// once, then the ad manager's start-up and the hand-over to the scene's loader. The acceptance
// is stored and saved before the ad start-up runs, so consent and ads never start unaccepted.
#pragma once

#include <string>

#include "platform/core/Component.h"

class SplashCallback;
class SplashPolicyPanel;

class SplashManager : public Component {
public:
    Ref<SplashCallback> Callback;
    std::string resourcePath = "Prefabs/PolicyPanel (Landscape)";
    Ref<SplashPolicyPanel> policyPanel;

    void Start() override;
    void OnAcceptPolicy();
    void OnOpenPolicy();
    void FinishSplash();

private:
    bool finished = false;
};
