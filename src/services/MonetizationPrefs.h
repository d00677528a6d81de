// The ad layer's own preferences in the plain store ("UseLogs", "PrivacyPolicy", "RemoveAds";
// a missing key reads as 0), the sample ad units used while test ads are on, and the game's one
// internet test.
#pragma once

#include <optional>
#include <string>

#include "services/AdFormat.h"

struct AdsConfig;

class MonetizationPrefs {
public:
    static bool AreLogsEnabled();
    // Shows "Logs Enabled" and stores "UseLogs" = 1 at once.
    static void EnableLogs();
    static bool IsPrivacyPolicyAccepted();
    static void AcceptPrivacyPolicy();
    // Every ad but the rewarded one is suppressed.
    static bool AreAdsRemoved();
    // The system reports a carrier or local network; no server is contacted.
    static bool IsInternetReachable();
    // The sample unit for `format`: banner and MREC share one; app-open has one only while
    // app-open ads go through the ad network; other formats have none.
    static std::optional<std::string> GetTestAdUnitId(AdFormat format, const AdsConfig& config,
                                                      bool useAdmobAppopen);
};
