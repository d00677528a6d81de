// Defaults, typed look-ups, the fetch and the settings hand-over.
#include "services/RemoteConfig.h"

#include <charconv>
#include <exception>
#include <sstream>

#include "platform/core/Debug.h"
#include "services/AnalyticsBootstrap.h"
#include "services/TaggedLog.h"
#include "services/standins/RemoteConfigService.h"

namespace {

// Values pass through text in both directions: defaults are written as text for the client, and
// its answers are parsed into the type asked for. Start-up is a chain of callbacks, from defaults
// to fetch to activation, and a failed fetch ends it with an error line. After activation the ad
// settings are applied first and the listeners are called next. A look-up works at any point of
// that chain, since it falls back to the local table until the backend is ready.
std::string Text(const RemoteDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else {
                // The stream writes six significant digits by default, so 0.1f becomes "0.1" but
                // 1234567.0f becomes "1.23457e+06".
                std::ostringstream out;
                out << v;
                return out.str();
            }
        },
        value);
}

// The client's answer read as the kind asked for: boolean, 64-bit integer, double or text.
template <class T>
T FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Text other than these three spellings reads as false, "TRUE" and "yes" included.
        return text == "true" || text == "True" || text == "1";
    } else if constexpr (std::is_same_v<T, int>) {
        long long v = 0;
        // Parsing stops at the first character that does not fit: "12abc" gives 12 and "3.7" gives
        // 3. Text with no leading number leaves the 0.
        std::from_chars(text.data(), text.data() + text.size(), v);
        return static_cast<T>(v);
    } else {
        double v = 0;
        std::istringstream(text) >> v;
        return static_cast<T>(v);
    }
}

// A default stored as the type asked for is returned untouched. Otherwise it goes through text: a
// float 2.5 read as int becomes "2.5" and then 2, and an int 1 read as bool is true.
template <class T>
T FromDefault(const RemoteDefault& value) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    return FromText<T>(Text(value));
}

template <class T>
std::string Shown(const T& value) {
    return Text(RemoteDefault(value));
}

std::string Line(const char* order, const std::string& key, const std::string& value,
                 RemoteValueSource source) {
    return std::string(order) + " RemoteValue of key '" + key + "' is '" + value +
           "' with source '" + std::string(RemoteValueSourceName(source)) + "'";
}

}  // namespace

void RemoteConfig::SetRemoteDefault(const std::string& key, RemoteDefault value) {
    // The flag is true only for a new key; an existing key has its value replaced and is logged as
    // a warning.
    auto [it, added] = defaults.insert_or_assign(key, std::move(value));
    if (added)
        TaggedLog::LogTagged(LogTag::Firebase, "RemoteKey Added : " + key);
    else
        TaggedLog::LogTaggedWarning(LogTag::Firebase, "RemoteKey Updated : " + key);
}

int RemoteConfig::AddConfigUpdatedListener(Component* owner, std::function<void()> listener) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    listeners.push_back({++lastListenerId, OwnedCallback<>(owner, std::move(listener))});
    return lastListenerId;
}

void RemoteConfig::RemoveConfigUpdatedListener(int id) {
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

// Tries the client, then the local table, then an empty value. Once the backend is ready, whatever
// the client returns is final and carries the client's own source; the table is reached only while
// the backend is not ready or when the look-up throws. The "1st", "2nd" and "3rd" in the log tell
// which step answered.
template <class T>
RemoteConfigValue<T> RemoteConfig::GetRemoteValueAs(const std::string& key) {
    RemoteConfigValue<T> start;
    if (bootstrap.backendReady()) {
        try {
            RemoteConfigService::Answer answer = client.GetValue(key);
            RemoteConfigValue<T> fetched(FromText<T>(answer.text),
                                         static_cast<RemoteValueSource>(answer.source));
            TaggedLog::LogTagged(LogTag::Firebase,
                                 Line("1st", key, Shown(fetched.Value), fetched.Source));
            return fetched;
        } catch (const std::exception& e) {
            TaggedLog::LogTaggedError(LogTag::Firebase,
                                      "1st RemoteValue of key '" + key + "' failed!");
            TaggedLog::LogException(LogTag::Firebase, e);
        }
    }
    if (auto it = defaults.find(key); it != defaults.end()) {
        RemoteConfigValue<T> local(FromDefault<T>(it->second), RemoteValueSource::DefaultValue);
        TaggedLog::LogTagged(LogTag::Firebase, Line("2nd", key, Shown(local.Value), local.Source));
        return local;
    }
    TaggedLog::LogTagged(LogTag::Firebase, Line("3rd", key, Shown(start.Value), start.Source));
    return start;
}

// The template's body is in this source file, so other files can link only against the types
// listed here. A further type needs its own line.
template RemoteConfigValue<bool> RemoteConfig::GetRemoteValueAs<bool>(const std::string&);
template RemoteConfigValue<int> RemoteConfig::GetRemoteValueAs<int>(const std::string&);
template RemoteConfigValue<float> RemoteConfig::GetRemoteValueAs<float>(const std::string&);
template RemoteConfigValue<std::string> RemoteConfig::GetRemoteValueAs<std::string>(
    const std::string&);

RemoteConfigValue<std::string> RemoteConfig::GetRemoteValue(const std::string& key) {
    return GetRemoteValueAs<std::string>(key);
}

void RemoteConfig::InitRemoteConfig() {
    if (started) return;
    // Never reset, so a later call does nothing, even if the first fetch failed.
    started = true;
    Debug::Log("Enabling firebase RemoteConfig");
    // Only the defaults present now reach the client; later ones serve the local fall-back.
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : defaults)
        table[key] = Text(value);
    // The fetch waits for the defaults to be in place.
    client.SetDefaultsAsync(std::move(table), [this] { FetchRemoteConfig(); });
}

void RemoteConfig::FetchRemoteConfig() {
    Debug::Log("RemoteConfig Fetching remote data...");
    client.FetchAsync(0.0f, [this](bool completed) { OnFetchComplete(completed); });
}

void RemoteConfig::OnFetchComplete(bool completed) {
    if (!completed) {
        Debug::LogError("RemoteConfig Retrieval hasn't finished.");
        return;
    }
    if (client.lastFetchStatus() != FetchStatus::Success) {
        Debug::LogError(std::string("RemoteConfig FetchComplete was unsuccessful "
                                    "info.LastFetchStatus : ") +
                        FetchStatusName(client.lastFetchStatus()));
        return;
    }
    // Activation is reached only after a finished and successful fetch. The flag it hands back is
    // not read, so settings and listeners are handled either way.
    client.ActivateAsync([this](bool) { OnActivated(); });
}

void RemoteConfig::OnActivated() {
    std::ostringstream line;
    line << "RemoteConfig data loaded and ready for use. Last fetch time " << client.lastFetchTime()
         << ".";
    Debug::Log(line.str());
    // The ad settings go in before the listeners run, so a listener that asks the ad manager finds
    // them already handed over.
    ApplyAdsSettings();
    RaiseConfigUpdated();
}

void RemoteConfig::RaiseConfigUpdated() {
    // A copy: a listener may add or remove listeners.
    std::vector<Listener> copy = listeners;
    for (Listener& l : copy)
        if (l.callback) l.callback.RunOnce();
}

void RemoteConfig::ApplyAdsSettings() {
    const std::string text = GetRemoteValue(AdsRemoteSettings::RemoteKey).Value;
    // An empty text or an empty object ("{}") never replaces the settings.
    if (text.size() <= 2) return;
    // Text that cannot be parsed yields no settings, and the sink is then not called.
    if (auto settings = AdsRemoteSettings::FromJson(text); settings && onAdsSettings)
        onAdsSettings(*settings);
}
