// How the desktop stand-ins of the outside services behave: whether each comes up, its fill
// and failure rates and its answer latency (real seconds). Read from "standins.json" in the
// data folder when present (the prefs folder: $CRICKET_DATA_DIR, else the XDG data folder);
// tests set the fields directly. Every member is optional; a broken file is logged and the
// defaults apply. Example:
//
//   {"adNetwork": {"fill": 0.8, "latencySeconds": 1.0, "displayFailure": 0.1},
//    "mediation": {"sdkReady": false},
//    "remoteConfig": {"fetchSucceeds": true, "values": {"AdsSettings": "{...}"}},
//    "analytics": {"available": true}, "seed": 7,
//    "consent": {"settles": true, "required": true, "updateError": "", "formError": ""}}
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct AdServiceSettings {
    bool sdkReady = true;          // the SDK's initialization completes
    double fill = 1.0;             // chance that a load brings an ad
    double displayFailure = 0.0;   // chance that a loaded full-screen ad fails to show
    float latencySeconds = 0.5f;   // initialization, load and event latency
    int64_t revenueMicros = 2500;  // paid per impression, in micro-units
    std::string currency = "USD";
};

struct RemoteConfigSettings {
    bool fetchSucceeds = true;
    float latencySeconds = 0.3f;
    std::map<std::string, std::string> values;  // the "server's" values by key
};

struct AnalyticsSettings {
    bool available = true;  // the dependency check passes
    float latencySeconds = 0.1f;
};

struct ConsentSettings {
    bool settles = true;  // false: the update never answers, so the ad manager's time-out runs
    float latencySeconds = 0.2f;
    // The player is where the GDPR applies: a form until answered. On by default so a desktop
    // first start asks, as a first start in Europe does.
    bool required = true;
    std::string updateError;  // not empty: the consent information update fails with it
    std::string formError;    // not empty: the consent form fails to show with it
};

struct StandinSettings {
    static constexpr const char* fileName = "standins.json";

    AdServiceSettings adNetwork;
    AdServiceSettings mediation;
    RemoteConfigSettings remoteConfig;
    AnalyticsSettings analytics;
    ConsentSettings consent;
    unsigned seed = 1;

    static StandinSettings Load();
    static StandinSettings FromJson(const std::string& text);
    // Every latency 0: answers arrive at the next drain of the main-thread queue (tests).
    StandinSettings& Immediate();
};
