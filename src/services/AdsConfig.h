// The ad layer's configuration, read from the resource "Config/ads": ad-unit identifiers of
// both networks, the sample units used while test ads are on, the privacy-policy address,
// banner and MREC placement and the ad settings that apply until remote ones arrive. No unit
// or key lives in code; a missing or broken file gives empty units (every ad kind then skips
// itself) and the built-in defaults, logged.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/AdFormat.h"
#include "services/AdsRemoteSettings.h"

enum class BannerSize { Full = 0, Half = 1 };

struct AdsConfig {
    static constexpr const char* resourcePath = "Config/ads";

    bool TestAds = false;
    // Start the ad layer as soon as the manager exists (until a start-up screen calls
    // Initialize itself after its privacy gate).
    bool initializeAtStart = false;
    bool ShowAppopenOnLoad = true;
    std::string PrivacyPolicy;
    BannerSize bannerSize = BannerSize::Full;
    int BannerPos = 7;  // bottom centre
    int MrecPos = 0;    // top left

    // The ad network's units.
    std::string AppID, BannerID, MrecID, InterstitialID, RewardedID, AppOpenID;
    // The mediation network's units.
    std::string MaxInterstitial, MaxRewarded, MaxAppopen;
    // Developer-only values, from the file and cleared in release builds: the hashed id of the
    // developers' test phone (consent debug geography) and the mediation SDK's account key.
    std::string consentTestDeviceHashedId;
    std::string mediationSdkKey;
    // How the no-internet popup is driven: "OnDemand", "OnUpdateLoop" or "OnSceneChange".
    std::string internetPopup = "OnSceneChange";
    // Sample units by format name ("Banner", "Interstitial", ...), for TestAds.
    std::map<std::string, std::string> testUnits;

    AdsRemoteSettings DefaultAdsSettings;

    static AdsConfig Load();
    static AdsConfig FromJson(const std::string& text);
    // Release builds: test mode off and the developer-only values empty (logged when set).
    void DropDeveloperValues();
};
