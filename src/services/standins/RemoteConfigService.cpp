// The remote-configuration stand-in's steps.
#include "services/standins/RemoteConfigService.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Time.h"

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings,
                                         std::shared_ptr<MainThreadQueue> queue)
    : settings(std::move(settings)), worker(std::move(queue)) {}

RemoteConfigService::~RemoteConfigService() {
    *alive = false;
}

void RemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> table,
                                           std::function<void()> done) {
    worker.Post(settings.latencySeconds, [this, alive = std::weak_ptr<bool>(alive),
                                          table = std::move(table), done = std::move(done)] {
        // The main-thread queue can still hold this action after the service has gone. The weak
        // pointer has then expired, and `this` must not be touched.
        if (alive.expired()) return;
        defaults = table;
        if (done) done();
    });
}

void RemoteConfigService::FetchAsync(float /*cacheExpirationSeconds*/,
                                     std::function<void(bool)> done) {
    // Outcome and values are copied at the call, so a change to `settings` during the latency
    // affects only later fetches.
    const bool succeeds = settings.fetchSucceeds;
    auto values = settings.values;
    worker.Post(settings.latencySeconds, [this, alive = std::weak_ptr<bool>(alive), succeeds,
                                          values = std::move(values), done = std::move(done)] {
        if (alive.expired()) return;
        // A failure changes the status alone: the values and time of the last successful fetch
        // stay, and can still be activated.
        status = succeeds ? FetchStatus::Success : FetchStatus::Failure;
        if (succeeds) {
            fetched = values;
            fetchTime = Time::unscaledTime;
        }
        // True even for a failed fetch, because the flag only says that the task finished; callers
        // read the outcome from lastFetchStatus().
        if (done) done(true);
    });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    worker.Post(settings.latencySeconds,
                [this, alive = std::weak_ptr<bool>(alive), done = std::move(done)] {
                    if (alive.expired()) return;
                    // Compared before the copy, so activating twice with no new fetch between
                    // reports false the second time. The whole table is replaced: a key absent
                    // from the latest fetch falls back to its default.
                    const bool changed = active != fetched;
                    active = fetched;
                    if (done) done(changed);
                });
}

RemoteConfigService::Answer RemoteConfigService::GetValue(const std::string& key) const {
    if (failLookups) throw std::runtime_error("remote configuration client unavailable");
    // Presence decides, not content: an empty remote text still wins over a default, with source
    // 1.
    if (auto it = active.find(key); it != active.end()) return {it->second, 1};
    if (auto it = defaults.find(key); it != defaults.end()) return {it->second, 2};
    return {};
}

const char* FetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::NoFetchYet:
            return "NoFetchYet";
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
    }
    return "?";
}
