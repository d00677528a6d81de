// The ad kinds the networks, the ad manager and the analytics events share, printed by member
// name ("Interstitial"), and what a finished ad request came to.
#pragma once

#include <string>
#include <string_view>

enum class AdFormat {
    Banner = 0,
    MRec = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    NativeAd = 5,
    CollapsibleBanner = 6
};

constexpr std::string_view AdFormatName(AdFormat format) {
    constexpr std::string_view names[] = {"Banner",  "MRec",     "Interstitial",     "Rewarded",
                                          "AppOpen", "NativeAd", "CollapsibleBanner"};
    const auto i = static_cast<int>(format);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "Unknown";
}

// How a request for a full-screen ad ended. Every request ends in exactly one of these, so a
// flow that waits for an ad always goes on.
enum class AdResult {
    Shown,      // shown and closed by the player
    Failed,     // the network could not display it
    NotReady,   // no ad loaded on any network (loads were started)
    NoNetwork,  // the device is offline
    Refused     // a gap, a cool-down, removed ads or another ad already on its way
};

constexpr std::string_view AdResultName(AdResult result) {
    constexpr std::string_view names[] = {"Shown", "Failed", "NotReady", "NoNetwork", "Refused"};
    return names[static_cast<int>(result)];
}

// The unit and kind of an ad, kept with it for its revenue event.
struct AdImpressionInfo {
    std::string adUnitName;
    AdFormat adFormat = AdFormat::Banner;
};
