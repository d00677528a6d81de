// The ad settings the operator changes remotely: one record that travels as JSON text under
// the remote key "AdsSettings", one member per field named as the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct AdsRemoteSettings {
    static constexpr const char* RemoteKey = "AdsSettings";

    bool ShowInternetPopup = true;
    bool UseAdmobSDK = true;
    bool UseMaxSDK = true;
    bool UseAdmobAppopen = true;
    bool DisableMaxOn2GBDevices = true;
    int NextInterstitialDelay = 10;  // seconds; never below 0
    int BannerRefreshRate = 10;
    int MRecRefreshRate = 10;
    std::string AppVersion = "1.0";
    bool UpdateFromUser = false;

    std::string ToJson() const;
    // Reads a settings text. Malformed text (or not an object) gives nothing, logged; a missing
    // member or one of the wrong type keeps its default (a wrong type is logged).
    static std::optional<AdsRemoteSettings> FromJson(std::string_view text);

    bool operator==(const AdsRemoteSettings&) const = default;
};
