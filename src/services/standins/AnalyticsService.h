// Desktop stand-in for the analytics client: a dependency check answered on its own thread
// (through the main-thread queue), a log level, a collection switch, consent per kind, and
// events appended as JSON lines to "analytics.jsonl" in the data folder, only while collection
// is on and ad-storage consent is granted.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/standins/StandinSettings.h"
#include "services/standins/StandinWorker.h"

class MainThreadQueue;

enum class ConsentKind { AdStorage, AdUserData, AdPersonalization };
enum class AnalyticsLogLevel { Info, Error };

class AnalyticsService {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    using Parameter = std::pair<std::string, std::variant<std::string, double>>;

    AnalyticsService(AnalyticsSettings settings, std::shared_ptr<MainThreadQueue> queue);
    ~AnalyticsService();

    AnalyticsSettings settings;

    void CheckDependenciesAsync(std::function<void(bool available)> done);
    void SetLogLevel(AnalyticsLogLevel level) { logLevel = level; }
    void SetCollectionEnabled(bool on) { collecting = on; }
    void SetConsent(ConsentKind kind, bool granted) { consent[kind] = granted; }
    std::optional<bool> ConsentFor(ConsentKind kind) const;
    // False when the event was not recorded (no collection or no consent).
    bool LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    int eventsRecorded() const { return recorded; }
    std::optional<std::filesystem::path> file() const { return path; }

private:
    StandinWorker worker;
    AnalyticsLogLevel logLevel = AnalyticsLogLevel::Error;
    bool collecting = false;
    std::map<ConsentKind, bool> consent;
    std::optional<std::filesystem::path> path;
    int recorded = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
