// Remote configuration over its client: a local table of defaults handed to the client, one
// fetch and activation per process once analytics is up, typed look-ups with the source of
// each value, and listeners told when remote values arrived. The "AdsSettings" text reaches
// the ad manager through `onAdsSettings` and only when it is longer than 2 characters and
// well-formed; otherwise the current settings stay.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "services/AdsRemoteSettings.h"
#include "services/OwnedCallback.h"
#include "services/RemoteConfigValue.h"

class AnalyticsBootstrap;
class RemoteConfigService;

using RemoteDefault = std::variant<bool, int, float, std::string>;

class RemoteConfig {
public:
    RemoteConfig(RemoteConfigService& client, const AnalyticsBootstrap& bootstrap)
        : client(client), bootstrap(bootstrap) {}

    void SetRemoteDefault(const std::string& key, RemoteDefault value);
    // A listener belongs to `owner` (may be null) and dies with it; returns an id to remove it.
    int AddConfigUpdatedListener(Component* owner, std::function<void()> listener);
    void RemoveConfigUpdatedListener(int id);

    // The string value of `key` with its source: fetched (once the backend is ready), else the
    // local default, else "" with StaticValue.
    RemoteConfigValue<std::string> GetRemoteValue(const std::string& key);
    // The same look-up for bool, int, float or std::string.
    template <class T>
    RemoteConfigValue<T> GetRemoteValueAs(const std::string& key);

    // Called once by the analytics bootstrap when the backend is up.
    void InitRemoteConfig();
    void ApplyAdsSettings();

    // The ad manager's settings sink.
    std::function<void(const AdsRemoteSettings&)> onAdsSettings;

private:
    void FetchRemoteConfig();
    void OnFetchComplete(bool completed);
    void OnActivated();
    void RaiseConfigUpdated();

    RemoteConfigService& client;
    const AnalyticsBootstrap& bootstrap;
    std::map<std::string, RemoteDefault> defaults;
    struct Listener {
        int id;
        OwnedCallback<> callback;
    };
    std::vector<Listener> listeners;
    int lastListenerId = 0;
    bool started = false;
};
