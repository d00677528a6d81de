// What the ad manager asks of an ad network: start it, test and load each full-screen kind,
// show it, and drive the banner and MREC where the network has them. Every show reports how it
// ended exactly once, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "services/AdFormat.h"

struct AdUnits {
    std::string banner, mrec, interstitial, rewarded, appOpen;
};

class AdNetworkBase {
public:
    using Done = std::function<void(AdResult)>;

    virtual ~AdNetworkBase() = default;

    // `done` as a copyable callable that runs at most once, for the several SDK events (closed,
    // failed to show) that may each end one show.
    static Done Once(Done done) {
        auto shared = std::make_shared<Done>(std::move(done));
        return [shared](AdResult result) {
            if (*shared) std::exchange(*shared, nullptr)(result);
        };
    }

    // The network's SDK reported ready.
    bool initialized = false;
    // Show the next app-open ad as soon as it has loaded (then cleared).
    bool ShowAppOpenOnLoad = false;

    virtual void Initialize(const AdUnits& units, std::function<void()> onReady) = 0;
    // Both false until `initialized`; `requestIfMissing` starts a load when none is ready.
    virtual bool HasInterstitial(bool requestIfMissing) = 0;
    virtual bool HasRewarded(bool requestIfMissing) = 0;

    virtual void ShowInterstitial(Done done) = 0;
    // `onReward` runs when the player earned the reward (before `done`).
    virtual void ShowRewardedAd(std::function<void()> onReward, Done done) = 0;
    virtual void ShowAppOpen(Done done) = 0;

    // Banner and MREC (a network without them ignores these).
    virtual void ShowBanner(int /*sdkPosition*/, bool /*halfWidth*/) {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    virtual void SetPosition(int /*sdkPosition*/) {}
    virtual void ShowMREC(int /*sdkPosition*/) {}
    virtual void HideMREC() {}
    virtual void DestroyMREC() {}
};
