// The ad layer's preferences and the internet test.
#include "services/MonetizationPrefs.h"

#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "services/AdsConfig.h"
#include "services/AndroidToast.h"

namespace {

constexpr const char* kUseLogs = "UseLogs";
constexpr const char* kPrivacyPolicy = "PrivacyPolicy";
constexpr const char* kRemoveAds = "RemoveAds";

}  // namespace

bool MonetizationPrefs::AreLogsEnabled() {
    // Only a stored 1 counts as on; any other number reads as off.
    return Prefs::GetInt(kUseLogs) == 1;
}

void MonetizationPrefs::EnableLogs() {
    AndroidToast::ShowToast("Logs Enabled", false);
    Prefs::SetInt(kUseLogs, 1);
    Prefs::Save();
}

bool MonetizationPrefs::IsPrivacyPolicyAccepted() {
    return Prefs::GetInt(kPrivacyPolicy) == 1;
}

void MonetizationPrefs::AcceptPrivacyPolicy() {
    Prefs::SetInt(kPrivacyPolicy, 1);
    Prefs::Save();
}

bool MonetizationPrefs::AreAdsRemoved() {
    return Prefs::GetInt(kRemoveAds) == 1;
}

bool MonetizationPrefs::IsInternetReachable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

std::optional<std::string> MonetizationPrefs::GetTestAdUnitId(AdFormat format,
                                                              const AdsConfig& config,
                                                              bool useAdmobAppopen) {
    std::string key;
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::MRec:
            // Both formats look up the one "Banner" entry, so the configuration needs no separate
            // one for MREC.
            key = "Banner";
            break;
        case AdFormat::AppOpen:
            // With app-open ads going through mediation there is no sample unit to give, even if
            // the configuration lists one.
            if (!useAdmobAppopen) return std::nullopt;
            key = "AppOpen";
            break;
        case AdFormat::Interstitial:
        case AdFormat::Rewarded:
        case AdFormat::NativeAd:
        case AdFormat::CollapsibleBanner:
            // The key is the format's printed name, so an entry in testUnits must be spelled
            // exactly as AdFormatName gives it.
            key = std::string(AdFormatName(format));
            break;
        default:
            return std::nullopt;
    }
    auto it = config.testUnits.find(key);
    // A missing entry and an empty one are treated alike, so the caller gets either a non-empty id
    // or nothing. InitializeAdmob turns nothing into an empty unit.
    if (it == config.testUnits.end() || it->second.empty()) return std::nullopt;
    return it->second;
}
