// The ad network's load and show cycles, its views and its revenue events.
#include "services/QVAdmobNetwork.h"

#include <utility>

#include "services/AdmobConsentController.h"
#include "services/AnalyticsEvents.h"
#include "services/MonetizationPrefs.h"
#include "services/QVAdManager.h"
#include "services/TaggedLog.h"

QVAdmobNetwork::QVAdmobNetwork(QVAdManager& manager, AdServiceSettings settings,
                               std::shared_ptr<MainThreadQueue> queue, unsigned seed)
    : manager(manager), sdk("Ad network stand-in", std::move(settings), std::move(queue), seed) {}

// Units, positions and banner width are stored before the SDK starts, because the loads begun in
// OnAdmobInitialized read them. The callbacks given to the SDK hold a plain `this`, so this object
// must still exist whenever one of them runs.
void QVAdmobNetwork::Initialize(const AdUnits& adUnits, std::function<void()> ready) {
    TaggedLog::LogTagged(LogTag::Admob, "Initializing...");
    units = adUnits;
    onReady = std::move(ready);
    bannerPosition = manager.AdmobBannerPos();
    mrecPosition = manager.AdmobMrecPos();
    halfBanner = manager.config.bannerSize == BannerSize::Half;
    sdk.tagForUnderAgeOfConsent = false;
    sdk.tagForChildDirectedTreatment = false;
    sdk.Initialize([this] { OnAdmobInitialized(); });
}

void QVAdmobNetwork::OnAdmobInitialized() {
    // Ready first, so the loads below are taken.
    initialized = true;
    // Rewarded ads load even for a player who has removed ads; the other four kinds are skipped
    // for that player.
    RequestRewardedAd();
    if (!MonetizationPrefs::AreAdsRemoved()) {
        LoadInterstitial();
        RequestAppOpenAd();
        LoadBanner();
        LoadMrec();
    }
    TaggedLog::LogTagged(LogTag::Admob, "Successfully initialized");
    // Runs once the first loads have been requested, not once they have arrived, so an ad may
    // still be missing when the callback asks for one.
    if (onReady) onReady();
}

// The flag is inverted: a personalized choice sends "0", any other sends "1".
AdRequest QVAdmobNetwork::NewRequest() const {
    // Read at every request, so a changed privacy choice applies from the next ad on.
    return AdRequest{{{"npa", AdmobConsentController::isPersonalized() ? "0" : "1"}}};
}

// `info` is captured by value. The info fields are overwritten by the next load, and a late paid
// event must still report the ad it belongs to.
AdNetworkService::Paid QVAdmobNetwork::PaidFor(const AdImpressionInfo& info) {
    return [this, info](int64_t micros, const std::string& currency) {
        manager.Analytics().LogAdmobImpression(AdPaidValue{micros, currency}, info);
    };
}

// ---- Readiness and loads.

bool QVAdmobNetwork::HasInterstitial(bool requestIfMissing) {
    if (!initialized) return false;
    if (sdk.IsReady(AdFormat::Interstitial)) return true;
    // The answer stays false even though a load has just been requested; a later call finds the ad
    // once it is ready.
    if (requestIfMissing) LoadInterstitial();
    return false;
}

bool QVAdmobNetwork::HasRewarded(bool requestIfMissing) {
    if (!initialized) return false;
    if (sdk.IsReady(AdFormat::Rewarded)) return true;
    if (requestIfMissing) RequestRewardedAd();
    return false;
}

// A failed load stays missing until the next readiness test asks for one: no retry here.
void QVAdmobNetwork::LoadInterstitial() {
    interstitialUnitId = units.interstitial;
    // An empty unit id turns this ad kind off: nothing is requested, and readiness tests keep
    // answering false.
    if (interstitialUnitId.empty()) return;
    interstitialInfo = {interstitialUnitId, AdFormat::Interstitial};
    sdk.Load(AdFormat::Interstitial, interstitialUnitId, {}, NewRequest());
}

void QVAdmobNetwork::RequestRewardedAd() {
    rewardedUnitId = units.rewarded;
    if (rewardedUnitId.empty()) return;
    rewardedInfo = {rewardedUnitId, AdFormat::Rewarded};
    sdk.Load(AdFormat::Rewarded, rewardedUnitId, {}, NewRequest());
}

void QVAdmobNetwork::RequestAppOpenAd() {
    // One app-open request at a time. The flag goes up before the load and AppOpenResponse lowers
    // it on success and failure alike; left up, it would block every later request.
    if (units.appOpen.empty() || appOpenLoading) return;
    appOpenLoading = true;
    appOpenInfo = {units.appOpen, AdFormat::AppOpen};
    sdk.Load(
        AdFormat::AppOpen, units.appOpen, [this](bool loaded) { AppOpenResponse(loaded); },
        NewRequest());
}

void QVAdmobNetwork::AppOpenResponse(bool loaded) {
    appOpenLoading = false;
    if (!loaded) {
        DiscardAppOpen();
        return;
    }
    if (ShowAppOpenOnLoad) {
        // Cleared before the show, so one wish gives one show. A failed load returns above and
        // leaves the wish standing for the next load that succeeds.
        ShowAppOpenOnLoad = false;
        ShowAppOpen({});
    }
}

void QVAdmobNetwork::DiscardAppOpen() {
    appOpenShowing = false;
}

// ---- Full-screen shows.

AdNetworkService::FullScreenEvents QVAdmobNetwork::EventsFor(AdFormat format, Done done) {
    // This one wrapper is copied into both `closed` and `failedToShow`, so either ending reports
    // through the same finish.
    Done finish = Once(std::move(done));
    AdNetworkService::FullScreenEvents events;
    // `finish` comes last: by the time the caller hears of the result, the replacement load has
    // been requested, the app-open flag is down and the banners have been given back, so the
    // caller may go straight on to another ad.
    events.closed = [this, format, finish] {
        if (format == AdFormat::Interstitial) LoadInterstitial();
        if (format == AdFormat::Rewarded) RequestRewardedAd();
        if (format == AdFormat::AppOpen) {
            DiscardAppOpen();
            RequestAppOpenAd();
        }
        manager.ResumeAllBanners();
        // Shown means only that the ad closed. Whether a reward was earned travels separately,
        // through `events.reward`.
        finish(AdResult::Shown);
    };
    // The banners come back after a failed show too; the next readiness test loads again.
    events.failedToShow = [this, format, finish] {
        // Without this the showing flag would stay up and ShowAppOpen would answer Refused from
        // then on.
        if (format == AdFormat::AppOpen) DiscardAppOpen();
        manager.ResumeAllBanners();
        finish(AdResult::Failed);
    };
    const AdImpressionInfo& info = format == AdFormat::Interstitial ? interstitialInfo
                                   : format == AdFormat::Rewarded   ? rewardedInfo
                                                                    : appOpenInfo;
    events.paid = PaidFor(info);
    return events;
}

void QVAdmobNetwork::ShowInterstitial(Done done) {
    // Tested before HideAllBanners, since only the closed and failed handlers give the banners
    // back; an early return after hiding would leave them held away.
    if (!sdk.IsReady(AdFormat::Interstitial)) {
        if (done) done(AdResult::NotReady);
        return;
    }
    manager.HideAllBanners();
    sdk.Show(AdFormat::Interstitial, EventsFor(AdFormat::Interstitial, std::move(done)));
}

void QVAdmobNetwork::ShowRewardedAd(std::function<void()> onReward, Done done) {
    if (!sdk.IsReady(AdFormat::Rewarded)) {
        if (done) done(AdResult::NotReady);
        return;
    }
    manager.HideAllBanners();
    auto events = EventsFor(AdFormat::Rewarded, std::move(done));
    // EventsFor leaves `reward` unset, so it is added here, for rewarded shows alone.
    events.reward = std::move(onReward);
    sdk.Show(AdFormat::Rewarded, std::move(events));
}

void QVAdmobNetwork::ShowAppOpen(Done done) {
    if (!initialized || appOpenShowing) {
        // Before initialization the answer is NotReady; with an app-open ad already up it is
        // Refused.
        if (done) done(initialized ? AdResult::Refused : AdResult::NotReady);
        return;
    }
    if (!sdk.IsReady(AdFormat::AppOpen)) {
        RequestAppOpenAd();  // nothing when one is already on its way
        if (done) done(AdResult::NotReady);
        return;
    }
    manager.HideAllBanners();
    // Raised before the SDK call, so a second request made before `opened` arrives is already
    // refused.
    appOpenShowing = true;
    auto events = EventsFor(AdFormat::AppOpen, std::move(done));
    events.opened = [this] { appOpenShowing = true; };
    sdk.Show(AdFormat::AppOpen, std::move(events));
}

// ---- Banner and MREC.

void QVAdmobNetwork::LoadBanner() {
    if (units.banner.empty()) return;
    // The old view goes first, so a reload replaces the banner. An empty unit id returns above and
    // leaves an existing view alone.
    sdk.DestroyView(AdFormat::Banner);
    bannerInfo = {units.banner, AdFormat::Banner};
    sdk.LoadView(
        AdFormat::Banner, units.banner, bannerPosition,
        halfBanner ? halfBannerWidth : fullBannerWidth, NewRequest(),
        [this](bool loaded) {
            if (!loaded) {
                if (manager.OnAdmobBannerFailed) manager.OnAdmobBannerFailed();
                return;
            }
            // A view shows only while the game wants its banner.
            if (manager.BannerStatus()) sdk.ShowView(AdFormat::Banner);
            if (manager.OnAdmobBannerLoaded) manager.OnAdmobBannerLoaded();
        },
        PaidFor(bannerInfo));
}

// A view that already exists is shown as it stands: the position and width stored here are used by
// the next LoadBanner, while SetPosition moves a live view.
void QVAdmobNetwork::ShowBanner(int sdkPosition, bool halfWidth) {
    if (!initialized) return;
    bannerPosition = sdkPosition;
    halfBanner = halfWidth;
    if (sdk.HasView(AdFormat::Banner))
        sdk.ShowView(AdFormat::Banner);
    else
        LoadBanner();
}

void QVAdmobNetwork::HideBanner() {
    sdk.HideView(AdFormat::Banner);
}

void QVAdmobNetwork::DestroyBanner() {
    sdk.DestroyView(AdFormat::Banner);
}

void QVAdmobNetwork::SetPosition(int sdkPosition) {
    // Kept as well as applied, so a banner loaded after DestroyBanner opens at the latest
    // position.
    bannerPosition = sdkPosition;
    sdk.MoveView(AdFormat::Banner, sdkPosition);
}

void QVAdmobNetwork::LoadMrec() {
    if (units.mrec.empty()) return;
    sdk.DestroyView(AdFormat::MRec);
    mrecInfo = {units.mrec, AdFormat::MRec};
    sdk.LoadView(
        AdFormat::MRec, units.mrec, mrecPosition, 300.0f, NewRequest(),
        [this](bool loaded) {
            if (!loaded) {
                mrecShown = false;
                return;
            }
            // Uses the position stored at this moment, which a ShowMREC call made during the load
            // may have changed.
            if (manager.MrecStatus()) ShowMREC(mrecPosition);
        },
        PaidFor(mrecInfo));
}

void QVAdmobNetwork::ShowMREC(int sdkPosition) {
    // A call this early stores nothing, but the load made at start-up still tests the manager's
    // MREC wish when it arrives.
    if (!initialized) return;
    mrecShown = true;
    mrecPosition = sdkPosition;
    if (sdk.HasView(AdFormat::MRec))
        sdk.ShowView(AdFormat::MRec);
    else
        LoadMrec();
}

// Hiding keeps the view, so the next ShowMREC needs no load; after DestroyMREC it has to load
// again.
void QVAdmobNetwork::HideMREC() {
    mrecShown = false;
    sdk.HideView(AdFormat::MRec);
}

void QVAdmobNetwork::DestroyMREC() {
    mrecShown = false;
    sdk.DestroyView(AdFormat::MRec);
}
