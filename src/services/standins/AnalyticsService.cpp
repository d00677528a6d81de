// The analytics stand-in: its start-up check and the event file.
#include "services/standins/AnalyticsService.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/DataFiles.h"
#include "platform/core/Time.h"

// Answers the start-up check after a delay and writes events as JSON lines. LogEvent depends on
// state set beforehand: collection switched on, ad-storage consent granted and a file path found
// at construction. Failing one of these it returns false and writes nothing.
AnalyticsService::AnalyticsService(AnalyticsSettings settings,
                                   std::shared_ptr<MainThreadQueue> queue)
    : settings(std::move(settings)), worker(std::move(queue)), path(DataFiles::PathOf(fileName)) {}

AnalyticsService::~AnalyticsService() {
    *alive = false;
}

void AnalyticsService::CheckDependenciesAsync(std::function<void(bool)> done) {
    // Read now, so changing the settings while the answer is pending does not alter it.
    const bool available = settings.available;
    worker.Post(settings.latencySeconds,
                [alive = std::weak_ptr<bool>(alive), available, done = std::move(done)] {
                    if (alive.expired()) return;
                    if (done) done(available);
                });
}

std::optional<bool> AnalyticsService::ConsentFor(ConsentKind kind) const {
    auto it = consent.find(kind);
    if (it == consent.end()) return std::nullopt;
    return it->second;
}

bool AnalyticsService::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Consent that was never set is an empty optional, which also differs from true, so silence
    // counts as refusal.
    if (!collecting || ConsentFor(ConsentKind::AdStorage) != true || !path) return false;
    nlohmann::ordered_json line;
    line["event"] = name;
    line["time"] = Time::unscaledTimeExact;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Each value keeps its type, text or number, as in {"score":3.0}. A repeated name overwrites
    // the earlier value.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& v) { params[parameter.first] = v; }, parameter.second);
    line["parameters"] = params;
    if (!DataFiles::AppendLine(*path, line.dump())) return false;
    ++recorded;
    return true;
}
