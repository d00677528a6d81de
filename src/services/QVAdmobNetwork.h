// The ad network's adapter: all five ad kinds. It loads each kind once the SDK is ready and
// each full-screen kind again after it closes; banner and MREC views are made once and shown
// and hidden from then on. Every request carries "npa" from the stored consent. The SDK's
// events (revenue included) reach this code through the main-thread queue.
#pragma once

#include <memory>
#include <string>

#include "services/AdNetworkBase.h"
#include "services/standins/AdNetworkService.h"

class MainThreadQueue;
class QVAdManager;

class QVAdmobNetwork : public AdNetworkBase {
public:
    static constexpr float halfBannerWidth = 320.0f;
    static constexpr float fullBannerWidth = 728.0f;  // the SDK's full-width banner here

    QVAdmobNetwork(QVAdManager& manager, AdServiceSettings settings,
                   std::shared_ptr<MainThreadQueue> queue, unsigned seed);

    void Initialize(const AdUnits& units, std::function<void()> onReady) override;
    bool HasInterstitial(bool requestIfMissing) override;
    bool HasRewarded(bool requestIfMissing) override;
    void ShowInterstitial(Done done) override;
    void ShowRewardedAd(std::function<void()> onReward, Done done) override;
    void ShowAppOpen(Done done) override;

    void ShowBanner(int sdkPosition, bool halfWidth) override;
    void HideBanner() override;
    void DestroyBanner() override;
    void SetPosition(int sdkPosition) override;
    void ShowMREC(int sdkPosition) override;
    void HideMREC() override;
    void DestroyMREC() override;

    void LoadInterstitial();
    void RequestRewardedAd();
    void RequestAppOpenAd();
    void LoadBanner();
    void LoadMrec();

    AdNetworkService& service() { return sdk; }

    bool appOpenShowing = false;
    bool mrecShown = false;
    bool appOpenLoading = false;
    AdImpressionInfo bannerInfo, mrecInfo, interstitialInfo, rewardedInfo, appOpenInfo;
    std::string interstitialUnitId, rewardedUnitId;

private:
    void OnAdmobInitialized();
    void AppOpenResponse(bool loaded);
    void DiscardAppOpen();
    AdRequest NewRequest() const;
    AdNetworkService::Paid PaidFor(const AdImpressionInfo& info);
    AdNetworkService::FullScreenEvents EventsFor(AdFormat format, Done done);

    QVAdManager& manager;
    AdNetworkService sdk;
    AdUnits units;
    std::function<void()> onReady;
    int bannerPosition = 1, mrecPosition = 6;
    bool halfBanner = false;
};
