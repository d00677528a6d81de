// The tags of the ad layer's console lines, printed by member name ("[Admob] ...").
#pragma once

#include <string_view>

// The values index the name table in LogTagName, so they must stay contiguous from 0 and in the
// same order as that table.
enum class LogTag {
    Admob = 0,
    Applovin = 1,
    Consent = 2,
    Firebase = 3,
    Adjust = 4,
    Appmetrica = 5,
    GameAnalytics = 6,
    CustomEvent = 7,
    InAppPurchasing = 8,
    InAppReview = 9,
    Dispatcher = 10,
    AppCycle = 11
};

constexpr std::string_view LogTagName(LogTag tag) {
    constexpr std::string_view names[] = {"Admob",         "Applovin",    "Consent",
                                          "Firebase",      "Adjust",      "Appmetrica",
                                          "GameAnalytics", "CustomEvent", "InAppPurchasing",
                                          "InAppReview",   "Dispatcher",  "AppCycle"};
    const auto i = static_cast<int>(tag);
    // The range is tested before indexing, so a value cast from outside the enum gives "Unknown":
    // 3 gives "Firebase", 12 gives "Unknown".
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "Unknown";
}
