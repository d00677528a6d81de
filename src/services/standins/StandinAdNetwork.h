// An ad network over the ad SDK stand-in, with just what the ad manager needs: it loads each
// full-screen kind when the SDK is ready and again after each show, answers the ready tests,
// shows through the placeholder and reports every show's end once. `servesViews` adds the
// banner and MREC. The real network adapters replace it.
#pragma once

#include <memory>
#include <string>

#include "services/AdNetworkBase.h"
#include "services/standins/AdNetworkService.h"

class MainThreadQueue;

class StandinAdNetwork : public AdNetworkBase {
public:
    StandinAdNetwork(std::string sdkName, AdServiceSettings settings,
                     std::shared_ptr<MainThreadQueue> queue, unsigned seed, bool servesViews);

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

    AdNetworkService& service() { return sdk; }

private:
    const std::string& UnitOf(AdFormat format) const;
    void Load(AdFormat format);
    bool Has(AdFormat format, bool requestIfMissing);
    void Show(AdFormat format, std::function<void()> onReward, Done done);
    AdNetworkService::Paid PaidFor(AdFormat format);

    AdNetworkService sdk;
    AdUnits units;
    bool servesViews;
    bool appOpenShowing = false;
};
