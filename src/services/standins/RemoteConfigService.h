// Desktop stand-in for the remote-configuration client: takes a table of defaults, fetches the
// "server's" values (from the stand-in settings), activates them and answers a key as text
// with its source (0 static, 1 remote, 2 default). Asynchronous steps finish on its own thread
// and continue on the main thread through the main-thread queue.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/standins/StandinSettings.h"
#include "services/standins/StandinWorker.h"

class MainThreadQueue;

enum class FetchStatus { NoFetchYet, Success, Failure };

class RemoteConfigService {
public:
    struct Answer {
        std::string text;
        int source = 0;  // the client's source code
    };

    RemoteConfigService(RemoteConfigSettings settings, std::shared_ptr<MainThreadQueue> queue);
    ~RemoteConfigService();

    RemoteConfigSettings settings;

    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);
    // `done(completed)`: false stands for a task that never finished.
    void FetchAsync(float cacheExpirationSeconds, std::function<void(bool completed)> done);
    void ActivateAsync(std::function<void(bool activated)> done);

    FetchStatus lastFetchStatus() const { return status; }
    float lastFetchTime() const { return fetchTime; }
    // Activated remote value, else the default given, else empty with source 0.
    Answer GetValue(const std::string& key) const;
    // A look-up that throws (tests of the client failing mid-call).
    bool failLookups = false;

private:
    StandinWorker worker;
    std::map<std::string, std::string> defaults, fetched, active;
    FetchStatus status = FetchStatus::NoFetchYet;
    float fetchTime = 0.0f;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

const char* FetchStatusName(FetchStatus status);
