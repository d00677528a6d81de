// Consent, collection and the ad-impression event.
#include "services/AnalyticsEvents.h"

#include "services/AnalyticsBootstrap.h"
#include "services/TaggedLog.h"
#include "services/standins/AnalyticsService.h"

void AnalyticsEvents::SetAnalyticsConsent(bool isPersonalized) {
    if (!bootstrap.backendReady()) return;
    TaggedLog::LogTagged(LogTag::Firebase, std::string("Consent status is ") +
                                               (isPersonalized ? "Granted" : "Denied"));
    // Analytics storage itself is left as the client has it.
    for (ConsentKind kind :
         {ConsentKind::AdStorage, ConsentKind::AdUserData, ConsentKind::AdPersonalization})
        client.SetConsent(kind, isPersonalized);
}

// Has no readiness gate, unlike the consent and impression methods: InitAnalytics calls it just
// before setting the ready flag, so a gate here would turn the call into nothing.
void AnalyticsEvents::EnableAnalyticsCollection() {
    client.SetCollectionEnabled(true);
    TaggedLog::LogTagged(LogTag::Firebase, "Analytics collection enabled");
}

bool AnalyticsEvents::LogApplovinImpression(const std::optional<MediationAdInfo>& info,
                                            AdFormat format) {
    // An absent report and a client that isn't ready end the same way, with false and no event.
    if (!info || !bootstrap.backendReady()) return false;
    // The mediation revenue is already in dollars, so it goes out unconverted under a fixed
    // currency.
    return Send("AppLovin", info->networkName, info->adUnitIdentifier, format, info->revenue,
                "USD");
}

bool AnalyticsEvents::LogAdmobImpression(const std::optional<AdPaidValue>& paid,
                                         const AdImpressionInfo& ad) {
    if (!paid || !bootstrap.backendReady()) return false;
    // The paid value arrives in micro-units: 12500 becomes 0.0125 of the currency named in the
    // same report. The source is fixed text here, since the report names no network.
    return Send("Admob", "Admob_Native", ad.adUnitName, ad.adFormat,
                MicrosToValue(paid->valueMicros), paid->currency);
}

bool AnalyticsEvents::Send(const std::string& platform, const std::string& source,
                           const std::string& unit, AdFormat format, double value,
                           const std::string& currency) {
    // Both networks end here, so their events carry the same six parameters. The value is passed
    // as a number, not as text.
    return client.LogEvent("ad_impression", {{"ad_platform", platform},
                                             {"ad_source", source},
                                             {"ad_unit_name", unit},
                                             {"ad_format", std::string(AdFormatName(format))},
                                             {"value", value},
                                             {"currency", currency}});
}
