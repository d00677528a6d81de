// The analytics the game sends: the user's consent choice, the collection switch, and one
// "ad_impression" event per paid ad impression. Nothing is sent (nor kept for later) before
// the client has passed its start-up check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/AdFormat.h"

class AnalyticsBootstrap;
class AnalyticsService;

// The paid event of the ad network: the value in micro-units of `currency`.
struct AdPaidValue {
    int64_t valueMicros = 0;
    std::string currency;
};

// The revenue report of the mediation network: US dollars.
struct MediationAdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    double revenue = 0.0;
};

class AnalyticsEvents {
public:
    AnalyticsEvents(AnalyticsService& client, const AnalyticsBootstrap& bootstrap)
        : client(client), bootstrap(bootstrap) {}

    // Granted when ads may be personalised, for ad storage, ad user data and personalisation.
    void SetAnalyticsConsent(bool isPersonalized);
    void EnableAnalyticsCollection();
    // False when nothing was sent.
    bool LogApplovinImpression(const std::optional<MediationAdInfo>& info, AdFormat format);
    bool LogAdmobImpression(const std::optional<AdPaidValue>& paid, const AdImpressionInfo& ad);

    // Micro-units to currency units, in double precision throughout.
    static double MicrosToValue(int64_t micros) { return static_cast<double>(micros) / 1e6; }

private:
    bool Send(const std::string& platform, const std::string& source, const std::string& unit,
              AdFormat format, double value, const std::string& currency);

    AnalyticsService& client;
    const AnalyticsBootstrap& bootstrap;
};
