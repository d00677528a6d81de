// The analytics and remote-configuration client's start-up check, run once at the start of
// the ad manager's Initialize. On success it switches collection on and starts remote
// configuration; either way its completion callback runs once (the consent flow starts then).
#pragma once

#include <atomic>
#include <functional>

class AnalyticsEvents;
class AnalyticsService;
class RemoteConfig;

class AnalyticsBootstrap {
public:
    explicit AnalyticsBootstrap(AnalyticsService& client) : client(client) {}

    void InitAnalytics(AnalyticsEvents& events, RemoteConfig& remoteConfig,
                       std::function<void()> onInitialized);
    // The client passed its check; false until then and for good if it failed.
    bool backendReady() const { return ready.load(std::memory_order_acquire); }

private:
    AnalyticsService& client;
    std::atomic<bool> ready{false};
    bool started = false;
};
