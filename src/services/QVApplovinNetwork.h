// The mediation network's adapter: interstitial, rewarded and app-open ads, no banner. When its
// SDK is ready it passes the stored consent on and sets each kind up; a failed load is retried
// once after 2 s, and again only after a readiness test has found an ad ready. The SDK's events
// (revenue included) reach this code through the main-thread queue.
#pragma once

#include <memory>
#include <string>

#include "services/AdNetworkBase.h"
#include "services/standins/MediationService.h"

class MainThreadQueue;
class QVAdManager;

class QVApplovinNetwork : public AdNetworkBase {
public:
    static constexpr float retrySeconds = 2.0f;          // scaled
    static constexpr float firstRewardedSeconds = 5.0f;  // unscaled, after the SDK is ready

    QVApplovinNetwork(QVAdManager& manager, AdServiceSettings settings,
                      std::shared_ptr<MainThreadQueue> queue, unsigned seed);
    ~QVApplovinNetwork() override;

    // `units` gives the rewarded unit always, the other two unless ads are removed.
    void Initialize(const AdUnits& units, std::function<void()> onReady) override;
    bool HasInterstitial(bool requestIfMissing) override;
    bool HasRewarded(bool requestIfMissing) override;
    void ShowInterstitial(Done done) override;
    void ShowRewardedAd(std::function<void()> onReward, Done done) override;
    void ShowAppOpen(Done done) override;
    bool IsTablet();

    void RequestRewardedAd();
    void LoadInterstitial();
    void LoadAppOpen();
    // Tells the SDK the stored consent: do-not-sell and has-user-consent.
    void ApplyConsent();

    MediationService& service() { return sdk; }

    std::string interstitialUnit, rewardedUnit, appOpenUnit;
    bool interstitialRetryArmed = true;
    bool rewardedRetryArmed = true;
    bool appOpenShowing = false;
    int tabletState = -1;  // -1 not asked, 1 tablet, 0 not

private:
    void OnMaxInitialized();
    void LoadFailed(bool& retryArmed, void (QVApplovinNetwork::*reload)());
    void AppOpenLoaded();
    void Show(AdFormat format, const std::string& unit, std::function<void()> onReward, Done done);
    AdNetworkService::Paid PaidFor(AdFormat format, const std::string& unit);

    QVAdManager& manager;
    MediationService sdk;
    std::function<void()> onReady;
    // After the first automatic show, later loads never show by themselves.
    bool appOpenAutoShowSpent = false;
    // Scheduled retries that fall due after this adapter has gone do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
