// Reading the stand-ins' settings file.
#include "services/standins/StandinSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/DataFiles.h"
#include "platform/core/Debug.h"

namespace {

// Copies one member into its field. A missing key keeps the default silently; a value of the wrong
// type keeps it too, but logs a warning.
template <class T>
void Take(const nlohmann::json& obj, const char* key, T& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    bool fits = false;
    // bool has to be tested before the integral case, since it is itself an integral type.
    // Floating fields accept any number, so a latency may be written 1 or 1.0, while an integer
    // field rejects 1.5.
    if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        fits = it->is_string();
    else if constexpr (std::is_integral_v<T>)
        fits = it->is_number_integer();
    else
        fits = it->is_number();
    if (fits)
        field = it->get<T>();
    else
        Debug::LogWarning(std::string("Stand-in setting '") + key + "' has the wrong type");
}

void TakeAds(const nlohmann::json& in, const char* key, AdServiceSettings& s) {
    auto it = in.find(key);
    if (it == in.end() || !it->is_object()) return;
    Take(*it, "sdkReady", s.sdkReady);
    Take(*it, "fill", s.fill);
    Take(*it, "displayFailure", s.displayFailure);
    Take(*it, "latencySeconds", s.latencySeconds);
    Take(*it, "revenueMicros", s.revenueMicros);
    Take(*it, "currency", s.currency);
}

}  // namespace

StandinSettings StandinSettings::Load() {
    // No file gives the defaults without a log line; only text that doesn't parse to an object is
    // reported as an error.
    auto text = DataFiles::ReadText(fileName);
    return text ? FromJson(*text) : StandinSettings{};
}

StandinSettings StandinSettings::FromJson(const std::string& text) {
    StandinSettings s;
    // The last argument turns exceptions off: malformed text yields a discarded value, which the
    // next test catches.
    nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        Debug::LogError(std::string(fileName) + " is not a JSON object; using the defaults");
        return s;
    }
    TakeAds(in, "adNetwork", s.adNetwork);
    TakeAds(in, "mediation", s.mediation);
    if (auto it = in.find("remoteConfig"); it != in.end() && it->is_object()) {
        Take(*it, "fetchSucceeds", s.remoteConfig.fetchSucceeds);
        Take(*it, "latencySeconds", s.remoteConfig.latencySeconds);
        // Remote values are kept as text. A JSON string loses its quotes, and anything else is
        // stored as its JSON form: 5 becomes "5" and {"a": 1} becomes {"a":1}.
        if (auto v = it->find("values"); v != it->end() && v->is_object())
            for (const auto& [key, value] : v->items())
                s.remoteConfig.values[key] =
                    value.is_string() ? value.get<std::string>() : value.dump();
    }
    if (auto it = in.find("analytics"); it != in.end() && it->is_object()) {
        Take(*it, "available", s.analytics.available);
        Take(*it, "latencySeconds", s.analytics.latencySeconds);
    }
    if (auto it = in.find("consent"); it != in.end() && it->is_object()) {
        Take(*it, "settles", s.consent.settles);
        Take(*it, "latencySeconds", s.consent.latencySeconds);
        Take(*it, "required", s.consent.required);
        Take(*it, "updateError", s.consent.updateError);
        Take(*it, "formError", s.consent.formError);
    }
    // Read last but independent of the sections above: a missing or mistyped section leaves only
    // its own defaults in place.
    Take(in, "seed", s.seed);
    return s;
}

// Changes this object and returns it, so the call can be chained onto freshly built settings.
StandinSettings& StandinSettings::Immediate() {
    adNetwork.latencySeconds = mediation.latencySeconds = 0.0f;
    remoteConfig.latencySeconds = analytics.latencySeconds = consent.latencySeconds = 0.0f;
    return *this;
}
