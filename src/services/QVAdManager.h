// The single entry to advertising. One persistent object: the first manager made survives every
// scene change and later copies destroy themselves. It starts the analytics bootstrap, the
// consent step (or its 30 s time-out) and the two ad networks in order; picks the network for
// each ad kind; keeps the gaps between full-screen ads; pays a rewarded ad's reward once; shows
// app-open ads on return; keeps the banner and MREC wishes so full-screen ads can hide and
// restore them; and once per late frame ticks the scheduler, drains the main-thread queue and
// polls connectivity every 2 s.
//
// Every request for a full-screen ad can take an owner and a finish callback that runs exactly
// once on every path (shown, failed, not ready, no network, refused), on the main thread.
// Refusals known at once (a gap, no ad, offline) answer within the call.
//
// Index: lifecycle | start-up | full-screen ads | banner and MREC | settings and services
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "services/AdFormat.h"
#include "services/AdsConfig.h"
#include "services/AdsRemoteSettings.h"
#include "services/ConnectivityWatcher.h"
#include "services/NoInternetScreenManager.h"
#include "services/OwnedCallback.h"
#include "services/standins/StandinSettings.h"

class AdNetworkBase;
class AdmobConsentController;
class AnalyticsBootstrap;
class AnalyticsEvents;
class AnalyticsService;
class ConsentService;
class DelayedCallScheduler;
class MainThreadQueue;
class RemoteConfig;
class QVAdmobNetwork;
class QVApplovinNetwork;
class RemoteConfigService;

class QVAdManager : public Component {
public:
    using Finished = std::function<void(AdResult)>;

    QVAdManager();
    ~QVAdManager() override;

    static QVAdManager* Instance();
    // Makes the persistent ad manager's object in the active scene (or returns the one there).
    static QVAdManager* Create();

    // ---- Scene data: read in Awake from "Config/ads" and the stand-ins' settings file; a
    // test may replace them before the first frame.
    AdsConfig config;
    StandinSettings standinSettings;

    // ---- Lifecycle.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // ---- Start-up (once per process).
    void Initialize();
    void StartConsentFlow();
    void OnConsentTimeout();
    void OnConsentFinished(const std::string& message);
    void StartAdNetworks();
    void InitializeAdmob();

    // ---- Full-screen ads.
    void ShowInterstitial(bool forceAdmob = false);
    void ShowInterstitial(Component* owner, Finished onFinished, bool forceAdmob = false);
    bool HasInterstitial();
    // True when an ad is being shown; `onReward` runs at most once, only for this show.
    bool ShowRewarded(std::function<void()> onReward);
    bool ShowRewarded(Component* owner, std::function<void()> onReward, Finished onFinished = {});
    bool HasRewarded();
    void ShowAppOpen();
    void ShowAppOpen(Component* owner, Finished onFinished);
    void SetAppOpenAutoShow(bool on);
    // Pays the reward of the show that carries `token`, once; any other token pays nothing.
    void InvokeReward(uint64_t token);
    // The token of the latest accepted rewarded show (0 before any).
    uint64_t rewardedShowToken() const { return rewardToken; }
    void ExtendInterstitialTime();
    void ResetInterstitialTime();
    void ExtendAppOpenTime();
    void ExtendRewardedTime();
    void VisitPrivacyPolicy();

    // ---- Banner and MREC.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void HideAllBanners();
    void ResumeAllBanners();
    void RepositionBanner(int code);
    void RepositionMREC(int code);
    bool BannerStatus() const { return bannerStatus; }
    bool MrecStatus() const { return mrecStatus; }
    int AdmobBannerPos() const { return SdkPosition(config.BannerPos); }
    int AdmobMrecPos() const { return SdkPosition(config.MrecPos); }
    // Screen anchor code (0..8) to the SDK position; anything else is the centre.
    static int SdkPosition(int code);
    // The mediation SDK's tablet test (asked once); false without that network.
    bool isTablet();
    int GetBannerHeight() { return isTablet() ? 140 : 100; }
    // Hooks run after an ad-network banner load succeeds or fails (the adapter itself shows a
    // loaded banner while it is wanted).
    std::function<void()> OnAdmobBannerLoaded;
    std::function<void()> OnAdmobBannerFailed;

    // ---- Settings and services.
    // The remote ad settings: read lazily, replaced when remote values arrive.
    static AdsRemoteSettings RemoteSettings();
    static void SetRemoteSettings(const AdsRemoteSettings& settings);
    void SetInternetCallback(std::function<void(bool)> callback);
    // Shows (true) or removes (false) the no-internet popup.
    void ShowInternetPanel(bool show);
    // Logs whether an advertising id is available and the limit flag, never the id itself;
    // always answers nothing.
    std::string GetAdvertisingID();

    MainThreadQueue& Queue() { return *queue; }
    std::shared_ptr<MainThreadQueue> QueueHandle() { return queue; }
    DelayedCallScheduler& Scheduler() { return *scheduler; }
    RemoteConfig& Remote() { return *remoteConfig; }
    AnalyticsEvents& Analytics() { return *analyticsEvents; }
    const AnalyticsBootstrap& Bootstrap() const { return *analyticsBootstrap; }
    // The two network adapters, the consent flow and the popup manager.
    QVAdmobNetwork& AdNetwork() { return *admob; }
    QVApplovinNetwork& Mediation() { return *applovin; }
    AdmobConsentController* ConsentController() { return consentController.get(); }
    NoInternetScreenManager* InternetPanel() { return internetPanel.get(); }
    ConnectivityWatcher& Connectivity() { return connectivityWatcher; }
    // The stand-ins behind the services (desktop and tests).
    AnalyticsService& AnalyticsClient() { return *analyticsService; }
    RemoteConfigService& RemoteConfigClient() { return *remoteConfigService; }
    ConsentService& Consent() { return *consentService; }

    // ---- State, in the names the rest of the ad layer uses.
    bool initialized = false;
    bool consentFinished = false;
    bool networksStarted = false;
    bool UseAdmobAppopen = true;
    bool useAdmobSdk = true;
    float nextInterstitialTime = 0.0f;  // scaled seconds
    float nextAppOpenTime = 3.0f;       // scaled seconds: none in the first 3 s
    int appOpenCooldown = 5;            // seconds added after every full-screen ad
    float nextRewardedTime = 0.0f;      // unscaled seconds
    static constexpr float consentTimeoutSeconds = 30.0f;
    static constexpr float rewardedDebounceSeconds = 1.5f;

private:
    void EnsureServices();
    void StopServices();
    void ShowAppOpenNow(OwnedCallback<AdResult> done);
    void RewardedEnded(uint64_t token, AdResult result);
    const AdsRemoteSettings& ReadRemoteSettings();
    void TickConnectivity();
    void EnsureLoadingPanel();

    static inline Ref<QVAdManager> instance;  // the kept one; reads null once it is gone

    bool duplicate = false;
    bool admobStarted = false;
    bool interstitialPending = false;
    bool bannerStatus = false, mrecStatus = false;
    bool savedBannerStatus = false, savedMrecStatus = false;
    int bannerHolds = 0;  // full-screen ads and popups holding the banners away
    uint64_t rewardSerial = 0, rewardToken = 0;
    OwnedCallback<> rewardCallback;
    std::optional<AdsRemoteSettings> remoteSettingsCache;
    ConnectivityWatcher connectivityWatcher;
    Ref<NoInternetScreenManager> internetPanel;

    std::shared_ptr<MainThreadQueue> queue;
    std::unique_ptr<DelayedCallScheduler> scheduler;
    std::unique_ptr<AnalyticsService> analyticsService;
    std::unique_ptr<RemoteConfigService> remoteConfigService;
    std::unique_ptr<ConsentService> consentService;
    std::unique_ptr<AnalyticsBootstrap> analyticsBootstrap;
    std::unique_ptr<AnalyticsEvents> analyticsEvents;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<AdmobConsentController> consentController;
    std::unique_ptr<QVApplovinNetwork> applovin;
    std::unique_ptr<QVAdmobNetwork> admob;
};
