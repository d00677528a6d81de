// The ad manager: persistence, start-up order, the gates of every ad kind and the frame hooks.
#include "services/QVAdManager.h"

#include <cmath>
#include <utility>

#include "platform/app/MobileBridge.h"
#include "platform/app/SystemInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "services/AdLoadingPanel.h"
#include "services/AdmobConsentController.h"
#include "services/AnalyticsBootstrap.h"
#include "services/AnalyticsEvents.h"
#include "services/AndroidToast.h"
#include "services/DelayedCallScheduler.h"
#include "services/MainThreadQueue.h"
#include "services/MonetizationPrefs.h"
#include "services/NoInternetScreenManager.h"
#include "services/QVAdmobNetwork.h"
#include "services/QVApplovinNetwork.h"
#include "services/RemoteConfig.h"
#include "services/TaggedLog.h"
#include "services/standins/AnalyticsService.h"
#include "services/standins/ConsentService.h"
#include "services/standins/RemoteConfigService.h"

namespace {

// The index is the configured position code and the value is the one handed to the ad network:
// code 0 gives 2, and codes 3, 4 and 5 all give 6. SdkPosition takes its valid range from the
// table's length.
constexpr int kSdkPositions[] = {2, 0, 3, 6, 6, 6, 4, 1, 5};
constexpr int kSdkCentre = 6;
constexpr int kTwoGigabytes = 2048;
constexpr float kInterstitialOverlaySeconds = 2.0f;
constexpr float kAdmobAfterMediationSeconds = 0.5f;

InternetPopupVisibility VisibilityNamed(const std::string& name) {
    if (name == "OnDemand") return InternetPopupVisibility::OnDemand;
    if (name == "OnUpdateLoop") return InternetPopupVisibility::OnUpdateLoop;
    // The correct name reaches this point too, and only an unknown one is logged; both give the
    // scene-change mode.
    if (name != "OnSceneChange")
        TaggedLog::LogTaggedWarning(LogTag::AppCycle,
                                    "Unknown internet popup mode '" + name + "'; OnSceneChange");
    return InternetPopupVisibility::OnSceneChange;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// ============================================================================ lifecycle

QVAdManager::QVAdManager()
    : queue(std::make_shared<MainThreadQueue>()),
      scheduler(std::make_unique<DelayedCallScheduler>()) {}

QVAdManager::~QVAdManager() {
    // OnDestroy may have stopped the services already. Resetting the empty pointers again does
    // nothing.
    StopServices();
}

QVAdManager* QVAdManager::Instance() {
    return instance.get();
}

QVAdManager* QVAdManager::Create() {
    if (auto* kept = Instance()) return kept;
    return GameObject::Create("QVAdManager")->AddComponent<QVAdManager>();
}

void QVAdManager::Awake() {
    // A second manager gives way to the first and destroys its own object. The flag stays set so
    // that Start, LateUpdate and the pause hook do nothing if they still run on it.
    if (QVAdManager* kept = instance.get(); kept && kept != this) {
        duplicate = true;
        Object::Destroy(gameObject);
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject);
    config = AdsConfig::Load();
    standinSettings = StandinSettings::Load();
    internetPanel = gameObject->AddComponent<NoInternetScreenManager>();
}

void QVAdManager::EnsureServices() {
    // analyticsService is the first one built and so marks the whole set as built. Public calls
    // can come before Start, so each that needs a service calls this first.
    if (analyticsService || duplicate) return;
    const StandinSettings& s = standinSettings;
    analyticsService = std::make_unique<AnalyticsService>(s.analytics, queue);
    remoteConfigService = std::make_unique<RemoteConfigService>(s.remoteConfig, queue);
    consentService = std::make_unique<ConsentService>(s.consent, queue);
    // The order matters from here: the bootstrap takes the analytics client, the events take both,
    // and the remote configuration takes its service and the bootstrap, all by reference.
    analyticsBootstrap = std::make_unique<AnalyticsBootstrap>(*analyticsService);
    analyticsEvents = std::make_unique<AnalyticsEvents>(*analyticsService, *analyticsBootstrap);
    remoteConfig = std::make_unique<RemoteConfig>(*remoteConfigService, *analyticsBootstrap);
    // Fresh settings replace the cached copy, so the next ReadRemoteSettings sees them. Values
    // already copied out, such as UseAdmobAppopen, stay as they were.
    remoteConfig->onAdsSettings = [this](const AdsRemoteSettings& settings) {
        remoteSettingsCache = settings;
    };
    consentController = std::make_unique<AdmobConsentController>(*this, *consentService,
                                                                 config.consentTestDeviceHashedId);
    applovin = std::make_unique<QVApplovinNetwork>(*this, s.mediation, queue, s.seed);
    admob = std::make_unique<QVAdmobNetwork>(*this, s.adNetwork, queue, s.seed + 1);
}

void QVAdManager::StopServices() {
    // Networks first (their placeholders go), then the clients; each joins its thread.
    admob.reset();
    applovin.reset();
    consentController.reset();
    remoteConfig.reset();
    analyticsEvents.reset();
    analyticsBootstrap.reset();
    consentService.reset();
    remoteConfigService.reset();
    // Last, because the order is the exact reverse of EnsureServices: the events and the bootstrap
    // hold references to this client and must be gone before it.
    analyticsService.reset();
}

void QVAdManager::Start() {
    if (duplicate) return;
    EnsureServices();
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    // Registered before Initialize can start the remote configuration, so the configured settings
    // are already in place as its default.
    remoteConfig->SetRemoteDefault(AdsRemoteSettings::RemoteKey,
                                   config.DefaultAdsSettings.ToJson());
    // Has an effect here only if consent has already been gathered; otherwise SetAppOpenAutoShow
    // returns at once.
    SetAppOpenAutoShow(config.ShowAppopenOnLoad);
    EnsureLoadingPanel();
    SceneManager::OnSceneLoaded(this, [this](const Scene&) { EnsureLoadingPanel(); });
    if (config.initializeAtStart) Initialize();
}

// Every scene gets the overlay panel the interstitial and MREC flows need, unless it built its
// own.
void QVAdManager::EnsureLoadingPanel() {
    if (!AdLoadingPanel::Instance()) AdLoadingPanel::Create();
}

void QVAdManager::LateUpdate() {
    if (duplicate) return;
    // Runs before the queue is drained, so a due call that enqueues work, as the consent time-out
    // does, sees it run in the same frame. A call scheduled by a queued callback waits for the
    // next frame.
    scheduler->TickScheduledCalls();
    queue->DrainMainThreadQueue();
    TickConnectivity();
}

void QVAdManager::TickConnectivity() {
    // The state is compared around the tick rather than logged from the callback, so a change is
    // logged even when no callback is set.
    const bool before = connectivityWatcher.lastOnline;
    connectivityWatcher.Tick(Time::unscaledDeltaTime);
    if (connectivityWatcher.lastOnline != before)
        TaggedLog::LogTagged(LogTag::AppCycle, std::string("Internet reachable : ") +
                                                   TrueFalse(connectivityWatcher.lastOnline));
}

void QVAdManager::SetInternetCallback(std::function<void(bool)> callback) {
    connectivityWatcher.onChanged = std::move(callback);
}

void QVAdManager::ShowInternetPanel(bool show) {
    // The sense turns round here: Hide takes true to remove the popup.
    if (internetPanel) internetPanel->Hide(!show);
}

void QVAdManager::OnApplicationPause(bool paused) {
    if (duplicate) return;
    TaggedLog::LogTagged(LogTag::AppCycle,
                         std::string("OnApplicationPause : ") + TrueFalse(paused));
    // Coming back to the game asks for an app-open ad. The cooldown is what stops one from
    // following another full-screen ad or a visit to the privacy page, since both extend it first.
    if (!paused) ShowAppOpen();
}

void QVAdManager::OnDestroy() {
    remoteSettingsCache.reset();
    if (duplicate) return;
    StopServices();
}

// ============================================================================ start-up

void QVAdManager::Initialize() {
    if (initialized || duplicate) return;
    EnsureServices();
    Debug::Log("Initializing Quorvale Monetization v:1.2 Production");
    // Set before anything is started, so a repeated call can't start the consent flow a second
    // time.
    initialized = true;
    if (internetPanel) {
        // Must come before the panel's Initialize, which reads the mode to decide whether to hook
        // the connectivity poll.
        internetPanel->Visibility = VisibilityNamed(config.internetPopup);
        internetPanel->Initialize();
    }
    analyticsBootstrap->InitAnalytics(*analyticsEvents, *remoteConfig,
                                      [this] { StartConsentFlow(); });
    // Runs beside the consent flow, so a flow that never reports can't hold the ad networks back
    // for good. The false selects scaled time: the wait stands still while the time scale is 0.
    scheduler->ScheduleCall([this] { OnConsentTimeout(); }, consentTimeoutSeconds, false);
}

void QVAdManager::StartConsentFlow() {
    consentController->GatherConsent(
        false, false, [this](const std::string& message) { OnConsentFinished(message); });
}

void QVAdManager::OnConsentTimeout() {
    OnConsentFinished("Consent Skipped");
}

void QVAdManager::OnConsentFinished(const std::string& message) {
    if (consentFinished) return;
    // Both the report and the time-out may be queued; StartAdNetworks runs its body once.
    queue->EnqueueOnMainThread([this, message] {
        consentFinished = true;
        TaggedLog::LogTagged(LogTag::Consent, message);
        StartAdNetworks();
    });
}

void QVAdManager::StartAdNetworks() {
    if (networksStarted) return;
    networksStarted = true;
    const AdsRemoteSettings& s = ReadRemoteSettings();
    // The memory test is strict: with both switches on, a device reporting 2047 skips mediation
    // and one reporting 2048 uses it. With UseMaxSDK off the memory doesn't matter.
    const bool useMediation = s.UseMaxSDK && !(s.DisableMaxOn2GBDevices &&
                                               SystemInfo::systemMemorySize() < kTwoGigabytes);
    if (!useMediation) {
        analyticsEvents->SetAnalyticsConsent(AdmobConsentController::isPersonalized());
        InitializeAdmob();
        TaggedLog::LogTaggedWarning(LogTag::Applovin,
                                    "Failed to initialize MAX because of 2GB device!");
        return;
    }
    // Only the three full-screen units are filled in; banners and MRECs are shown through the
    // AdMob network alone.
    AdUnits units;
    units.rewarded = config.MaxRewarded;
    units.interstitial = config.MaxInterstitial;
    units.appOpen = config.MaxAppopen;
    // AdMob is started from this callback, half an unscaled second later, so the two networks
    // start one after the other. The delay runs on even at time scale 0.
    applovin->Initialize(units, [this] {
        scheduler->ScheduleCall([this] { InitializeAdmob(); }, kAdmobAfterMediationSeconds, true);
    });
}

void QVAdManager::InitializeAdmob() {
    if (admobStarted) return;
    admobStarted = true;
    const AdsRemoteSettings& s = ReadRemoteSettings();
    // Must be set before the unit lambda is called, which reads it to choose the app-open sample.
    // This member and useAdmobSdk keep the values read now, even if new settings arrive later.
    UseAdmobAppopen = s.UseAdmobAppopen;
    useAdmobSdk = s.UseAdmobSDK;
    auto unit = [this](AdFormat format, const std::string& real) {
        // With test ads on, the real id is never used: a format without a sample gets an empty
        // unit instead.
        if (!config.TestAds) return real;
        return MonetizationPrefs::GetTestAdUnitId(format, config, UseAdmobAppopen)
            .value_or(std::string());
    };
    AdUnits units{unit(AdFormat::Banner, config.BannerID), unit(AdFormat::MRec, config.MrecID),
                  unit(AdFormat::Interstitial, config.InterstitialID),
                  unit(AdFormat::Rewarded, config.RewardedID),
                  unit(AdFormat::AppOpen, config.AppOpenID)};
    // Needed for real ids, which the lambda returns without looking at the switch; the sample
    // lookup already gives nothing in this case.
    if (!UseAdmobAppopen) units.appOpen.clear();
    if (!useAdmobSdk) {
        units.interstitial.clear();
        units.rewarded.clear();
        units.banner.clear();
        // With both switches off the network is not initialised at all. With only UseAdmobSDK off
        // it still starts, because app-open ads go through it.
        if (!UseAdmobAppopen) return;
    }
    admob->Initialize(units, {});
}

// ============================================================================ full-screen ads

void QVAdManager::ShowInterstitial(bool forceAdmob) {
    ShowInterstitial(nullptr, {}, forceAdmob);
}

void QVAdManager::ShowInterstitial(Component* owner, Finished onFinished, bool forceAdmob) {
    // Ties the callback to its owner, so a caller destroyed during the overlay or the ad is not
    // called back. Refusals report through it as well, before this method returns.
    OwnedCallback<AdResult> done(owner, std::move(onFinished));
    if (duplicate || MonetizationPrefs::AreAdsRemoved() || Time::time <= nextInterstitialTime ||
        interstitialPending) {
        done.RunOnce(AdResult::Refused);
        return;
    }
    EnsureServices();
    // Both asks start loads where none was ready.
    bool useMediation = !forceAdmob && applovin->HasInterstitial(true);
    // Mediation has priority. AdMob is asked, and so starts a load, only when mediation has
    // nothing ready or forceAdmob passed it over.
    if (!useMediation && !admob->HasInterstitial(true)) {
        done.RunOnce(AdResult::NotReady);
        return;
    }
    // Stays set until the step runs, so a second request during the two-second overlay is refused
    // instead of queuing another ad.
    interstitialPending = true;
    auto step = [self = Ref<QVAdManager>(this), useMediation, done]() mutable {
        // The overlay delays this step, so the manager may be gone by then; the caller still hears
        // of the failure.
        if (!self) return done.RunOnce(AdResult::Failed);
        self->interstitialPending = false;
        // Both cooldowns start when the ad is shown, not when it was asked for, so the overlay's
        // time doesn't shorten them. The app-open one keeps the return to the game from bringing
        // up another ad.
        self->ExtendAppOpenTime();
        self->ExtendInterstitialTime();
        AdNetworkBase& network = useMediation ? static_cast<AdNetworkBase&>(*self->applovin)
                                              : static_cast<AdNetworkBase&>(*self->admob);
        network.ShowInterstitial([done](AdResult result) mutable { done.RunOnce(result); });
    };
    // Without a running overlay panel the ad shows at once rather than never.
    if (auto* panel = AdLoadingPanel::Instance(); panel && panel->isActiveAndEnabled())
        panel->ShowINTERLoadingAD(kInterstitialOverlaySeconds, std::move(step));
    else
        step();
}

bool QVAdManager::HasInterstitial() {
    // admob is built last and released first, so when it exists applovin does too. The false
    // arguments below ask for the state without starting a load.
    if (!admob) return false;
    return (applovin->HasInterstitial(false) || admob->HasInterstitial(false)) &&
           Time::time > nextInterstitialTime;
}

bool QVAdManager::ShowRewarded(std::function<void()> onReward) {
    return ShowRewarded(nullptr, std::move(onReward), {});
}

bool QVAdManager::ShowRewarded(Component* owner, std::function<void()> onReward,
                               Finished onFinished) {
    OwnedCallback<AdResult> done(owner, std::move(onFinished));
    if (duplicate) {
        done.RunOnce(AdResult::Refused);
        return false;
    }
    // Tested before the debounce, so an offline player gets the message on each try.
    if (!MonetizationPrefs::IsInternetReachable()) {
        AndroidToast::ShowToast("Sorry, No Internet Connection!", true);
        rewardCallback.Clear();
        done.RunOnce(AdResult::NoNetwork);
        return false;
    }
    // A second request within 1.5 s of the last accepted one is ignored without a message.
    if (Time::unscaledTime <= nextRewardedTime) {
        done.RunOnce(AdResult::Refused);
        return false;
    }
    EnsureServices();
    // Started before it is known whether an ad is ready, so quick repeated taps with nothing
    // loaded don't repeat the toast.
    ExtendRewardedTime();
    AdNetworkBase* network = nullptr;
    // Mediation first; AdMob is asked, and told to load, only when mediation has no video ready.
    if (applovin->HasRewarded(true))
        network = applovin.get();
    else if (admob->HasRewarded(true))
        network = admob.get();
    if (!network) {
        AndroidToast::ShowToast("Video Ad not Available!", false);
        rewardCallback.Clear();
        done.RunOnce(AdResult::NotReady);
        return false;
    }
    // Names this one show. If show 4 reports its reward after show 5 has begun, 4 no longer
    // matches rewardToken and InvokeReward ignores it.
    const uint64_t token = ++rewardSerial;
    rewardToken = token;
    rewardCallback = OwnedCallback<>(owner, std::move(onReward));
    // A rewarded video also counts as a full-screen ad for the other two cooldowns, so neither an
    // app-open ad nor an interstitial follows it at once.
    ExtendAppOpenTime();
    ExtendInterstitialTime();
    Ref<QVAdManager> self(this);
    // Both callbacks may come after the manager is gone; then no reward is paid, but the caller
    // still learns the result. The end closes the reward before onFinished runs, so a reward
    // reported after the end is ignored.
    network->ShowRewardedAd(
        [self, token] {
            if (self) self->InvokeReward(token);
        },
        [self, token, done](AdResult result) mutable {
            if (self) self->RewardedEnded(token, result);
            done.RunOnce(result);
        });
    return true;
}

void QVAdManager::InvokeReward(uint64_t token) {
    // The callback is also empty when this show was already paid or when its owner has been
    // destroyed.
    if (token != rewardToken || !rewardCallback) {
        TaggedLog::LogTaggedWarning(LogTag::Admob, "A reward for an ad no longer shown; ignored");
        return;
    }
    // RunOnce empties the callback before calling it, so a second report for the same show ends in
    // the warning above.
    rewardCallback.RunOnce();
}

void QVAdManager::RewardedEnded(uint64_t token, AdResult result) {
    // Whatever the end, this show's reward can no longer be paid (a failed display pays
    // nothing).
    if (token == rewardToken) rewardCallback.Clear();
    if (result == AdResult::Failed)
        TaggedLog::LogTaggedWarning(LogTag::Admob, "Rewarded ad failed to display; no reward");
}

bool QVAdManager::HasRewarded() {
    if (!admob) return false;
    return applovin->HasRewarded(false) || admob->HasRewarded(false);
}

void QVAdManager::ShowAppOpen() {
    ShowAppOpen(nullptr, {});
}

void QVAdManager::ShowAppOpen(Component* owner, Finished onFinished) {
    OwnedCallback<AdResult> done(owner, std::move(onFinished));
    if (duplicate || Time::time <= nextAppOpenTime || MonetizationPrefs::AreAdsRemoved()) {
        done.RunOnce(AdResult::Refused);
        return;
    }
    EnsureServices();
    // Through the queue even from the main thread: its effect comes at the next late frame.
    queue->EnqueueOnMainThread([self = Ref<QVAdManager>(this), done]() mutable {
        if (self)
            self->ShowAppOpenNow(std::move(done));
        else
            done.RunOnce(AdResult::Failed);
    });
}

void QVAdManager::ShowAppOpenNow(OwnedCallback<AdResult> done) {
    // The cooldown starts with the attempt, before the result is known, so a show that fails also
    // holds off the next request.
    ExtendAppOpenTime();
    // One network alone handles app-open ads, chosen by the switch; there is no falling back to
    // the other as with interstitials and rewarded videos.
    AdNetworkBase& network = UseAdmobAppopen ? static_cast<AdNetworkBase&>(*admob)
                                             : static_cast<AdNetworkBase&>(*applovin);
    network.ShowAppOpen([done](AdResult result) mutable { done.RunOnce(result); });
}

void QVAdManager::SetAppOpenAutoShow(bool on) {
    // Only once the consent flow has reported: no app-open ad may pop up over its form.
    if (!AdmobConsentController::consentGathered()) return;
    EnsureServices();
    // Switching off clears both networks, since the setting that chose one may have changed since.
    // Switching on sets only the network now in charge.
    if (!on) {
        admob->ShowAppOpenOnLoad = false;
        applovin->ShowAppOpenOnLoad = false;
    } else if (ReadRemoteSettings().UseAdmobAppopen) {
        admob->ShowAppOpenOnLoad = true;
    } else {
        applovin->ShowAppOpenOnLoad = true;
    }
}

void QVAdManager::ExtendInterstitialTime() {
    // The delay is read anew each time, so changed settings count from the next ad on. With a
    // delay of 10 and an ad at 50 s, requests are refused up to and including 60 s.
    nextInterstitialTime =
        Time::time + static_cast<float>(ReadRemoteSettings().NextInterstitialDelay);
}

void QVAdManager::ResetInterstitialTime() {
    nextInterstitialTime = 0.0f;
}

void QVAdManager::ExtendAppOpenTime() {
    nextAppOpenTime = Time::time + static_cast<float>(appOpenCooldown);
}

void QVAdManager::ExtendRewardedTime() {
    // Measured on unscaled time, unlike the two cooldowns above, so the debounce also runs out in
    // a menu that has stopped the time scale.
    nextRewardedTime = Time::unscaledTime + rewardedDebounceSeconds;
}

void QVAdManager::VisitPrivacyPolicy() {
    // The return from the browser shows no app-open ad at once.
    ExtendAppOpenTime();
    if (config.PrivacyPolicy.empty()) {
        AndroidToast::ShowToast("PrivacyPolicy is missing!", false);
        return;
    }
    Application::OpenURL(config.PrivacyPolicy);
}

// ============================================================================ banner and MREC

int QVAdManager::SdkPosition(int code) {
    // A code outside the table, such as -1 or 9, falls back to the centre value instead of reading
    // past the end.
    return code >= 0 && code < static_cast<int>(std::size(kSdkPositions)) ? kSdkPositions[code]
                                                                          : kSdkCentre;
}

// While full-screen content holds the banners (holds > 0), a wish to show or hide one is kept
// for the moment the last hold ends, so nothing shows over an ad or the no-internet popup.
void QVAdManager::ShowBanner() {
    if (MonetizationPrefs::AreAdsRemoved() || duplicate) return;
    if (bannerHolds > 0) {
        savedBannerStatus = true;
        return;
    }
    EnsureServices();
    // Records the wish, not what is on screen. The first hold saves this flag and the last one
    // uses the saved copy to bring the banner back.
    bannerStatus = true;
    admob->ShowBanner(AdmobBannerPos(), config.bannerSize == BannerSize::Half);
}

void QVAdManager::HideBanner() {
    // A hide during a hold must cancel the saved wish as well, or the end of the last hold would
    // bring the banner back.
    if (bannerHolds > 0) savedBannerStatus = false;
    bannerStatus = false;
    if (admob) admob->HideBanner();
}

void QVAdManager::DestroyBanner() {
    if (bannerHolds > 0) savedBannerStatus = false;
    bannerStatus = false;
    if (admob) admob->DestroyBanner();
}

void QVAdManager::ShowMREC() {
    if (MonetizationPrefs::AreAdsRemoved() || duplicate) return;
    if (bannerHolds > 0) {
        savedMrecStatus = true;
        return;
    }
    EnsureServices();
    mrecStatus = true;
    admob->ShowMREC(AdmobMrecPos());
}

void QVAdManager::HideMREC() {
    if (bannerHolds > 0) savedMrecStatus = false;
    mrecStatus = false;
    if (admob) admob->HideMREC();
}

void QVAdManager::DestroyMREC() {
    if (bannerHolds > 0) savedMrecStatus = false;
    mrecStatus = false;
    if (admob) admob->DestroyMREC();
}

// Holds nest (an ad under the popup, an ad that fails while another shows): the wishes are
// saved by the first and given back by the last.
void QVAdManager::HideAllBanners() {
    // Only the first hold saves. With a banner on, an ad saves true and clears bannerStatus; if
    // the popup then saved again it would store false, and the banner would never return.
    if (bannerHolds++ == 0) {
        savedBannerStatus = bannerStatus;
        savedMrecStatus = mrecStatus;
    }
    bannerStatus = mrecStatus = false;
    if (admob) {
        admob->HideBanner();
        admob->HideMREC();
    }
}

void QVAdManager::ResumeAllBanners() {
    // The count must reach 0 before the calls below, because ShowBanner and ShowMREC only save the
    // wish while a hold remains.
    if (bannerHolds > 0 && --bannerHolds > 0) return;
    if (savedBannerStatus) ShowBanner();
    if (savedMrecStatus) ShowMREC();
}

void QVAdManager::RepositionBanner(int code) {
    if (code == config.BannerPos) return;
    // Kept in the loaded configuration, so a later ShowBanner uses the new place even if no
    // network exists yet to move a banner now.
    config.BannerPos = code;
    if (admob) admob->SetPosition(AdmobBannerPos());
}

void QVAdManager::RepositionMREC(int code) {
    // Taken up when the MREC view is next made.
    if (code != config.MrecPos) config.MrecPos = code;
}

bool QVAdManager::isTablet() {
    // Answers false until the services have been built.
    return applovin && applovin->IsTablet();
}

// ============================================================================ settings

const AdsRemoteSettings& QVAdManager::ReadRemoteSettings() {
    // Reads the remote text only while the cache is empty. The returned reference points into that
    // cache, which later settings overwrite, so copy whatever must stay fixed.
    if (!remoteSettingsCache) {
        EnsureServices();
        const std::string text = remoteConfig->GetRemoteValue(AdsRemoteSettings::RemoteKey).Value;
        std::optional<AdsRemoteSettings> read;
        // Text of two characters or fewer counts as no settings. "{}" is therefore not parsed:
        // parsing it would give the struct's defaults, while skipping it gives those of the
        // configuration, as does malformed text.
        if (text.size() > 2) read = AdsRemoteSettings::FromJson(text);
        remoteSettingsCache = read.value_or(config.DefaultAdsSettings);
    }
    return *remoteSettingsCache;
}

AdsRemoteSettings QVAdManager::RemoteSettings() {
    if (QVAdManager* ads = Instance()) return ads->ReadRemoteSettings();
    // Without a manager the caller gets the record's built-in defaults, not the configured ones.
    return AdsRemoteSettings{};
}

void QVAdManager::SetRemoteSettings(const AdsRemoteSettings& settings) {
    if (QVAdManager* ads = Instance()) ads->remoteSettingsCache = settings;
}

std::string QVAdManager::GetAdvertisingID() {
    // The id itself is personal data and never reaches the log.
    const std::string id = MobileBridge::advertisingId();
    // Only whether an id exists is written.
    Debug::Log(std::string("Ad ID: ") + (id.empty() ? "unavailable" : "available"));
    Debug::Log(std::string("Limit Ad Tracking Enabled: ") +
               TrueFalse(MobileBridge::isLimitAdTrackingEnabled()));
    return {};
}
