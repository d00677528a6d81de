// The mediation network's set-up per ad kind, its single retry and its shows.
#include "services/QVApplovinNetwork.h"

#include <utility>

#include "services/AdmobConsentController.h"
#include "services/AnalyticsEvents.h"
#include "services/DelayedCallScheduler.h"
#include "services/MonetizationPrefs.h"
#include "services/QVAdManager.h"
#include "services/TaggedLog.h"

namespace {

// Each ad kind runs one cycle here: a load, a readiness test, a show, and a new load once the ad
// has closed. Initialize stores the unit ids and starts the SDK, and the ready callback applies
// consent before it asks for ads. An empty unit id switches its kind off in loads, tests and shows
// alike. The three public shows meet in Show, which pairs hiding the banners with giving them
// back. Interstitial and rewarded loads share one retry routine, each with its own armed flag;
// app-open loads have none.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

QVApplovinNetwork::QVApplovinNetwork(QVAdManager& manager, AdServiceSettings settings,
                                     std::shared_ptr<MainThreadQueue> queue, unsigned seed)
    : manager(manager), sdk("Mediation stand-in", std::move(settings), std::move(queue), seed) {}

QVApplovinNetwork::~QVApplovinNetwork() {
    *alive = false;
}

// The unit ids must be stored before the SDK starts, since its ready callback reads them. With ads
// removed, the interstitial and app-open ids are not filled in, which keeps those two kinds from
// loading, while rewarded ads go on working.
void QVApplovinNetwork::Initialize(const AdUnits& units, std::function<void()> ready) {
    TaggedLog::LogTagged(LogTag::Applovin, "Initializing...");
    if (manager.config.TestAds) manager.GetAdvertisingID();
    onReady = std::move(ready);
    rewardedUnit = units.rewarded;
    if (!MonetizationPrefs::AreAdsRemoved()) {
        interstitialUnit = units.interstitial;
        appOpenUnit = units.appOpen;
    }
    sdk.verboseLogging = MonetizationPrefs::AreLogsEnabled();
    sdk.Initialize([this] { OnMaxInitialized(); });
}

// The two flags are opposites drawn from one stored choice: personalized gives do-not-sell false
// and has-consent true. It runs again after the privacy form closes, so it must stay repeatable.
void QVApplovinNetwork::ApplyConsent() {
    const bool personalized = AdmobConsentController::isPersonalized();
    sdk.doNotSell = !personalized;
    sdk.hasUserConsent = personalized;
    TaggedLog::LogTagged(LogTag::Applovin, std::string("DoNotSell : ") + TrueFalse(!personalized));
    TaggedLog::LogTagged(LogTag::Applovin,
                         std::string("HasUserConsent : ") + TrueFalse(personalized));
}

void QVApplovinNetwork::OnMaxInitialized() {
    initialized = true;
    // Consent goes to the SDK before the loads below, so that the first requests are made under
    // the stored choice.
    ApplyConsent();
    manager.Analytics().SetAnalyticsConsent(AdmobConsentController::isPersonalized());
    // The scheduler belongs to the manager and can outlast this adapter. The weak handle expires
    // together with the adapter's own pointer, so a late call ends without touching `this`.
    auto self = std::weak_ptr<bool>(alive);
    if (!rewardedUnit.empty())
        manager.Scheduler().ScheduleCall(
            [this, self] {
                if (!self.expired()) RequestRewardedAd();
            },
            firstRewardedSeconds, true);
    if (!MonetizationPrefs::AreAdsRemoved()) {
        LoadInterstitial();
        LoadAppOpen();
        if (manager.config.TestAds) sdk.ShowMediationDebugger();
    }
    TaggedLog::LogTagged(LogTag::Applovin, "Successfully initialized");
    // The caller hears last, when consent is set and the first loads have been asked for or
    // scheduled.
    if (onReady) onReady();
}

// ---- Loads and the single retry.

void QVApplovinNetwork::LoadFailed(bool& retryArmed, void (QVApplovinNetwork::*reload)()) {
    if (!retryArmed) return;
    // Disarmed before the retry is scheduled, so a second failure in a row returns at the test
    // above. For example, a load fails, the flag goes false and a reload follows after 2 s; if
    // that fails too, nothing more is scheduled until a readiness test finds an ad.
    retryArmed = false;
    manager.Scheduler().ScheduleCall(
        [this, self = std::weak_ptr<bool>(alive), reload] {
            if (!self.expired()) (this->*reload)();
        },
        retrySeconds, false);
}

void QVApplovinNetwork::RequestRewardedAd() {
    if (rewardedUnit.empty()) return;
    sdk.Load(AdFormat::Rewarded, rewardedUnit, [this](bool loaded) {
        if (!loaded) LoadFailed(rewardedRetryArmed, &QVApplovinNetwork::RequestRewardedAd);
    });
}

void QVApplovinNetwork::LoadInterstitial() {
    if (interstitialUnit.empty()) return;
    sdk.Load(AdFormat::Interstitial, interstitialUnit, [this](bool loaded) {
        if (!loaded) LoadFailed(interstitialRetryArmed, &QVApplovinNetwork::LoadInterstitial);
    });
}

void QVApplovinNetwork::LoadAppOpen() {
    if (appOpenUnit.empty()) return;
    sdk.Load(AdFormat::AppOpen, appOpenUnit, [this](bool loaded) {
        if (loaded) AppOpenLoaded();
    });
}

// Shows an app-open ad by itself when one was wanted at load time. Both flags change before the
// show, so the reload that follows its closing comes back here and only keeps the ad ready.
void QVApplovinNetwork::AppOpenLoaded() {
    if (appOpenAutoShowSpent || !ShowAppOpenOnLoad) return;
    ShowAppOpenOnLoad = false;
    appOpenAutoShowSpent = true;
    ShowAppOpen({});
}

// ---- Readiness: an ad found ready re-arms its kind's retry.

bool QVApplovinNetwork::HasInterstitial(bool requestIfMissing) {
    if (!initialized || interstitialUnit.empty()) return false;
    if (sdk.IsReady(AdFormat::Interstitial)) {
        interstitialRetryArmed = true;
        return true;
    }
    // The caller still gets false for this call; the load only helps a later test.
    if (requestIfMissing) LoadInterstitial();
    return false;
}

bool QVApplovinNetwork::HasRewarded(bool requestIfMissing) {
    if (!initialized || rewardedUnit.empty()) return false;
    if (sdk.IsReady(AdFormat::Rewarded)) {
        rewardedRetryArmed = true;
        return true;
    }
    if (requestIfMissing) RequestRewardedAd();
    return false;
}

// ---- Shows.

AdNetworkService::Paid QVApplovinNetwork::PaidFor(AdFormat format, const std::string& unit) {
    // The unit id is captured by value, so the event reports the unit that was shown even if the
    // field changes. The amount arrives in millionths: 2500 micros are 0.0025.
    return [this, format, unit](int64_t micros, const std::string&) {
        manager.Analytics().LogApplovinImpression(
            MediationAdInfo{sdk.sdkName(), unit, AnalyticsEvents::MicrosToValue(micros)}, format);
    };
}

void QVApplovinNetwork::Show(AdFormat format, const std::string& unit,
                             std::function<void()> onReward, Done done) {
    // Leaving here comes before the banners are hidden, because no closing event would follow to
    // give them back.
    if (unit.empty() || !sdk.IsReady(format)) {
        if (done) done(AdResult::NotReady);
        return;
    }
    manager.HideAllBanners();
    // Both endings share this one wrapped callback, so the caller gets a single result.
    Done finish = Once(std::move(done));
    AdNetworkService::FullScreenEvents events;
    events.closed = [this, format, finish] {
        // The next ad is requested first and the caller told last, so by the time `finish` runs
        // the banners are back and the app-open flag is clear.
        if (format == AdFormat::Interstitial) LoadInterstitial();
        if (format == AdFormat::Rewarded) RequestRewardedAd();
        if (format == AdFormat::AppOpen) {
            LoadAppOpen();
            appOpenShowing = false;
        }
        manager.ResumeAllBanners();
        finish(AdResult::Shown);
    };
    // A failed display gives the banners back and reports once; the ad manager decides what
    // a failed rewarded display pays.
    events.failedToShow = [this, format, finish] {
        if (format == AdFormat::AppOpen) appOpenShowing = false;
        manager.ResumeAllBanners();
        finish(AdResult::Failed);
    };
    if (format == AdFormat::AppOpen) events.opened = [this] { appOpenShowing = true; };
    events.reward = std::move(onReward);
    events.paid = PaidFor(format, unit);
    sdk.Show(format, std::move(events));
}

void QVApplovinNetwork::ShowInterstitial(Done done) {
    Show(AdFormat::Interstitial, interstitialUnit, {}, std::move(done));
}

void QVApplovinNetwork::ShowRewardedAd(std::function<void()> onReward, Done done) {
    Show(AdFormat::Rewarded, rewardedUnit, std::move(onReward), std::move(done));
}

void QVApplovinNetwork::ShowAppOpen(Done done) {
    if (!initialized || appOpenUnit.empty() || appOpenShowing) {
        // Before the SDK is ready the answer is NotReady. After that, a missing unit or an
        // app-open ad already on screen gives Refused.
        if (done) done(initialized ? AdResult::Refused : AdResult::NotReady);
        return;
    }
    if (!sdk.IsReady(AdFormat::AppOpen)) {
        LoadAppOpen();
        if (done) done(AdResult::NotReady);
        return;
    }
    // Set before the SDK reports the ad as opened, so a second call in between is refused. Closing
    // or failing clears it.
    appOpenShowing = true;
    Show(AdFormat::AppOpen, appOpenUnit, {}, std::move(done));
}

bool QVApplovinNetwork::IsTablet() {
    // The SDK is asked once, and the answer is kept as 1 or 0 in place of -1.
    if (tabletState == -1) tabletState = sdk.IsTablet() ? 1 : 0;
    return tabletState == 1;
}
