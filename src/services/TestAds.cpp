// The ad test screen's handlers.
#include "services/TestAds.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"

namespace {

// Connects the test screen's buttons to the ad manager, one call per button. Each handler gets the
// manager through this helper, which returns null outside development builds, so there the buttons
// do nothing. They also do nothing while no manager exists.
QVAdManager* Ads() {
    return Application::isDevelopmentBuild ? QVAdManager::Instance() : nullptr;
}

}  // namespace

void TestAds::BannerShow() {
    if (auto* ads = Ads()) ads->ShowBanner();
}
void TestAds::BannerHide() {
    if (auto* ads = Ads()) ads->HideBanner();
}
void TestAds::BannerDestroy() {
    if (auto* ads = Ads()) ads->DestroyBanner();
}
void TestAds::MrecShow() {
    if (auto* ads = Ads()) ads->ShowMREC();
}
void TestAds::MrecHide() {
    if (auto* ads = Ads()) ads->HideMREC();
}
void TestAds::MrecDestroy() {
    if (auto* ads = Ads()) ads->DestroyMREC();
}
void TestAds::ShowInterstitial() {
    if (auto* ads = Ads()) ads->ShowInterstitial(false);
}

void TestAds::ShowRewarded() {
    auto* ads = Ads();
    if (!ads) return;
    // The count rises only when the reward callback runs, not when the ad is asked for. The first
    // reward shows "Reward Count : 1", and without a label the count still goes up.
    ads->ShowRewarded(this, [this] {
        ++rewardCount;
        if (RewardCounter) RewardCounter->text = "Reward Count : " + std::to_string(rewardCount);
    });
}

void TestAds::ShowAppOpen() {
    if (auto* ads = Ads()) ads->ShowAppOpen();
}
void TestAds::ShowPrivacyPolicy() {
    if (auto* ads = Ads()) ads->VisitPrivacyPolicy();
}
void TestAds::ReloadScene() {
    // The manager is not used here; the test only applies the same development-build condition to
    // the reload.
    if (Ads()) SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
}
