// The analytics start-up check.
#include "services/AnalyticsBootstrap.h"

#include <utility>

#include "services/AnalyticsEvents.h"
#include "services/MonetizationPrefs.h"
#include "services/RemoteConfig.h"
#include "services/TaggedLog.h"
#include "services/standins/AnalyticsService.h"

// The callback keeps references to this object, events and remoteConfig, so all three must outlive
// the check. The completion callback is moved into it and runs from there.
void AnalyticsBootstrap::InitAnalytics(AnalyticsEvents& events, RemoteConfig& remoteConfig,
                                       std::function<void()> onInitialized) {
    if (started) return;
    started = true;
    client.SetLogLevel(MonetizationPrefs::AreLogsEnabled() ? AnalyticsLogLevel::Info
                                                           : AnalyticsLogLevel::Error);
    TaggedLog::LogTagged(LogTag::Firebase, "Initializing...");
    ready = false;
    client.CheckDependenciesAsync(
        [this, &events, &remoteConfig, onInitialized = std::move(onInitialized)](bool available) {
            if (available) {
                TaggedLog::LogTagged(LogTag::Firebase, "Successfully initialized");
                // Called while ready is still false, which works because EnableAnalyticsCollection
                // goes straight to the client without asking backendReady.
                events.EnableAnalyticsCollection();
                // Ready before remote configuration starts, so its look-ups may ask the client.
                ready.store(true, std::memory_order_release);
                remoteConfig.InitRemoteConfig();
            } else {
                TaggedLog::LogTaggedError(LogTag::Firebase,
                                          "Dependencies unavailable; analytics and remote "
                                          "configuration stay off");
            }
            // Comes after both branches, so a failed check still lets the ad manager go on to
            // consent and the ad networks.
            if (onInitialized) onInitialized();
        });
}
