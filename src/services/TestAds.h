// The developers' ad test screen: one handler per public ad operation of the ad manager, to
// bind to buttons. Development builds only: in a release build every handler does nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Text;

class TestAds : public Component {
public:
    Ref<Text> RewardCounter;
    int rewardCount = 0;

    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecShow();
    void MrecHide();
    void MrecDestroy();
    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void ShowPrivacyPolicy();
    void ReloadScene();
};
