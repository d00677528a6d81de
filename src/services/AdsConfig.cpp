// Reading the ad configuration resource.
#include "services/AdsConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Resources.h"
#include "services/LogTag.h"
#include "services/TaggedLog.h"

namespace {

// Turns the JSON text into an AdsConfig field by field, so a missing or wrongly typed value costs
// only that field and the rest still loads. Load fetches the resource and hands its text to
// FromJson, which starts from the struct's defaults and overwrites what it can read through two
// small typed readers. Developer values are dropped as the last step outside development builds,
// once all fields are filled.
std::string Text(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Types are matched strictly: for a bool the number 1 or the text "true" gives the fallback, and
// for an int so does 7.0, which JSON parsing stores as a float.
template <class T>
T Value(const nlohmann::json& obj, const char* key, T fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else {
        return it->is_number_integer() ? it->get<T>() : fallback;
    }
}

}  // namespace

AdsConfig AdsConfig::Load() {
    auto asset = Resources::Load<TextAsset>(resourcePath);
    if (!asset) {
        TaggedLog::LogTaggedWarning(LogTag::Admob, std::string("No ad configuration at '") +
                                                       resourcePath + "'; every ad unit is empty");
        // The defaults already have test ads off and the developer values empty, so this path
        // needs no DropDeveloperValues.
        return {};
    }
    return FromJson(asset->text);
}

AdsConfig AdsConfig::FromJson(const std::string& text) {
    AdsConfig c;
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches together with valid JSON that is not an object.
    nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        TaggedLog::LogTaggedError(LogTag::Admob,
                                  "The ad configuration is not a JSON object; every ad unit is "
                                  "empty");
        return c;
    }
    // The fallback is the field's current value, which keeps the defaults in the struct alone.
    c.TestAds = Value(in, "testAds", c.TestAds);
    c.initializeAtStart = Value(in, "initializeAtStart", c.initializeAtStart);
    c.ShowAppopenOnLoad = Value(in, "showAppOpenOnLoad", c.ShowAppopenOnLoad);
    c.PrivacyPolicy = Text(in, "privacyPolicy");
    // Only the exact text "Half" selects the half size; a missing or different value means Full.
    c.bannerSize = Text(in, "bannerSize") == "Half" ? BannerSize::Half : BannerSize::Full;
    c.BannerPos = Value(in, "bannerPos", c.BannerPos);
    c.MrecPos = Value(in, "mrecPos", c.MrecPos);
    // Stands in for an absent section and must outlive the references below. A section that is not
    // an object also yields empty units, because find on it returns end().
    const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& network = in.contains("adNetwork") ? in["adNetwork"] : empty;
    c.AppID = Text(network, "appId");
    c.BannerID = Text(network, "banner");
    c.MrecID = Text(network, "mrec");
    c.InterstitialID = Text(network, "interstitial");
    c.RewardedID = Text(network, "rewarded");
    c.AppOpenID = Text(network, "appOpen");
    const nlohmann::json& mediation = in.contains("mediation") ? in["mediation"] : empty;
    c.MaxInterstitial = Text(mediation, "interstitial");
    c.MaxRewarded = Text(mediation, "rewarded");
    c.MaxAppopen = Text(mediation, "appOpen");
    c.consentTestDeviceHashedId = Text(in, "consentTestDeviceHashedId");
    c.mediationSdkKey = Text(mediation, "sdkKey");
    // Assigned only when there is text, so an absent or empty entry keeps the default mode.
    if (std::string popup = Text(in, "internetPopup"); !popup.empty()) c.internetPopup = popup;
    if (auto it = in.find("testUnits"); it != in.end() && it->is_object())
        for (const auto& [format, unit] : it->items())
            if (unit.is_string()) c.testUnits[format] = unit.get<std::string>();
    // The settings parser takes text, so the section is serialised again. If it yields nothing,
    // the built-in settings stay.
    if (auto it = in.find("defaultAdsSettings"); it != in.end())
        if (auto settings = AdsRemoteSettings::FromJson(it->dump()))
            c.DefaultAdsSettings = *settings;
    if (!Application::isDevelopmentBuild) c.DropDeveloperValues();
    return c;
}

// The check has to come before the clearing, or there would be nothing left to warn about. The
// sample units stay loaded; only the switch for them is turned off.
void AdsConfig::DropDeveloperValues() {
    if (TestAds || !consentTestDeviceHashedId.empty() || !mediationSdkKey.empty())
        TaggedLog::LogTaggedWarning(LogTag::Admob,
                                    "Test ads and developer ids are refused in a release build");
    TestAds = false;
    consentTestDeviceHashedId.clear();
    mediationSdkKey.clear();
}
