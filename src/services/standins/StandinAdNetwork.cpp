// The stand-in network's loads, shows and views.
#include "services/standins/StandinAdNetwork.h"

#include <utility>

#include "services/MonetizationPrefs.h"

StandinAdNetwork::StandinAdNetwork(std::string sdkName, AdServiceSettings settings,
                                   std::shared_ptr<MainThreadQueue> queue, unsigned seed,
                                   bool servesViews)
    : sdk(std::move(sdkName), std::move(settings), std::move(queue), seed),
      servesViews(servesViews) {}

const std::string& StandinAdNetwork::UnitOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return units.banner;
        case AdFormat::MRec:
            return units.mrec;
        case AdFormat::Interstitial:
            return units.interstitial;
        case AdFormat::Rewarded:
            return units.rewarded;
        default:
            return units.appOpen;
    }
}

void StandinAdNetwork::Initialize(const AdUnits& adUnits, std::function<void()> onReady) {
    units = adUnits;
    // Nothing counts as ready until this callback runs; if it never does, `initialized` stays
    // false and Has() keeps answering false. Rewarded ads load even for a player who has removed
    // ads, while the other two kinds are skipped.
    sdk.Initialize([this, onReady = std::move(onReady)] {
        Load(AdFormat::Rewarded);
        if (!MonetizationPrefs::AreAdsRemoved()) {
            Load(AdFormat::Interstitial);
            Load(AdFormat::AppOpen);
        }
        initialized = true;
        if (onReady) onReady();
    });
}

void StandinAdNetwork::Load(AdFormat format) {
    sdk.Load(format, UnitOf(format), [this, format](bool loaded) {
        // The wish to show on load is used once. It is cleared before the show because the end of
        // that show loads another app-open ad, which would otherwise put itself on screen as well.
        if (loaded && format == AdFormat::AppOpen && ShowAppOpenOnLoad) {
            ShowAppOpenOnLoad = false;
            ShowAppOpen({});
        }
    });
}

bool StandinAdNetwork::Has(AdFormat format, bool requestIfMissing) {
    if (!initialized) return false;
    if (sdk.IsReady(format)) return true;
    // The request doesn't change this answer: it is still false, and a later call finds the ad
    // once loaded. The IsLoading test keeps repeated polling from starting a second load.
    if (requestIfMissing && !sdk.IsLoading(format)) Load(format);
    return false;
}

bool StandinAdNetwork::HasInterstitial(bool requestIfMissing) {
    return Has(AdFormat::Interstitial, requestIfMissing);
}

bool StandinAdNetwork::HasRewarded(bool requestIfMissing) {
    return Has(AdFormat::Rewarded, requestIfMissing);
}

AdNetworkService::Paid StandinAdNetwork::PaidFor(AdFormat format) {
    // The unit and format are fixed here, but `onPaid` is looked up when the payment arrives, so a
    // handler set after the show began is still called.
    return [this, info = AdImpressionInfo{UnitOf(format), format}](int64_t micros,
                                                                   const std::string& currency) {
        if (onPaid) onPaid(info, micros, currency);
    };
}

void StandinAdNetwork::Show(AdFormat format, std::function<void()> onReward, Done done) {
    // With no ad at hand the caller hears NotReady at once, a load is started for next time, and
    // the banners are left alone.
    if (!sdk.IsReady(format)) {
        if (!sdk.IsLoading(format)) Load(format);
        if (done) done(AdResult::NotReady);
        return;
    }
    if (hideAllBanners) hideAllBanners();
    // `closed` and `failedToShow` each hold a copy of `finish`, so the callback lives in one
    // shared place. Whichever event comes first empties it, and a second one finds nothing to
    // call.
    auto shared = std::make_shared<Done>(std::move(done));
    auto finish = [this, format, shared](AdResult result) {
        // The state is settled before the caller is told: the app-open flag is down, the next load
        // is requested and the banners are back, so `done` may itself ask for another ad.
        if (format == AdFormat::AppOpen) appOpenShowing = false;
        Load(format);
        if (resumeAllBanners) resumeAllBanners();
        if (*shared) std::exchange(*shared, nullptr)(result);
    };
    AdNetworkService::FullScreenEvents events;
    events.opened = [this, format] {
        if (format == AdFormat::AppOpen) appOpenShowing = true;
    };
    events.closed = [finish] { finish(AdResult::Shown); };
    events.failedToShow = [finish] { finish(AdResult::Failed); };
    events.reward = std::move(onReward);
    events.paid = PaidFor(format);
    // Raised here as well as in `opened`, so that a second ShowAppOpen made before that event is
    // refused.
    if (format == AdFormat::AppOpen) appOpenShowing = true;
    sdk.Show(format, std::move(events));
}

void StandinAdNetwork::ShowInterstitial(Done done) {
    Show(AdFormat::Interstitial, {}, std::move(done));
}

void StandinAdNetwork::ShowRewardedAd(std::function<void()> onReward, Done done) {
    Show(AdFormat::Rewarded, std::move(onReward), std::move(done));
}

void StandinAdNetwork::ShowAppOpen(Done done) {
    // Refused means one is already up; NotReady means the SDK has not come up yet.
    if (!initialized || appOpenShowing) {
        if (done) done(initialized ? AdResult::Refused : AdResult::NotReady);
        return;
    }
    Show(AdFormat::AppOpen, {}, std::move(done));
}

void StandinAdNetwork::ShowBanner(int sdkPosition, bool halfWidth) {
    // A call before initialization is dropped, not remembered, so the banner must be asked for
    // again afterwards.
    if (servesViews && initialized)
        sdk.ShowView(AdFormat::Banner, units.banner, sdkPosition, halfWidth,
                     PaidFor(AdFormat::Banner));
}

void StandinAdNetwork::HideBanner() {
    sdk.HideView(AdFormat::Banner);
}

void StandinAdNetwork::DestroyBanner() {
    sdk.DestroyView(AdFormat::Banner);
}

void StandinAdNetwork::SetPosition(int sdkPosition) {
    sdk.MoveView(AdFormat::Banner, sdkPosition);
}

void StandinAdNetwork::ShowMREC(int sdkPosition) {
    if (servesViews && initialized)
        sdk.ShowView(AdFormat::MRec, units.mrec, sdkPosition, false, PaidFor(AdFormat::MRec));
}

void StandinAdNetwork::HideMREC() {
    sdk.HideView(AdFormat::MRec);
}

void StandinAdNetwork::DestroyMREC() {
    sdk.DestroyView(AdFormat::MRec);
}
