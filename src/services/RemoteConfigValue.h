// A remote-configuration value with where it came from. The source codes are those of the
// remote-configuration client, taken over by number.
#pragma once

#include <string_view>
#include <utility>

enum class RemoteValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

constexpr std::string_view RemoteValueSourceName(RemoteValueSource source) {
    switch (source) {
        case RemoteValueSource::RemoteValue:
            return "RemoteValue";
        case RemoteValueSource::DefaultValue:
            return "DefaultValue";
        default:
            return "StaticValue";
    }
}

template <class T>
struct RemoteConfigValue {
    T Value{};
    RemoteValueSource Source = RemoteValueSource::StaticValue;

    RemoteConfigValue() = default;
    RemoteConfigValue(T value, RemoteValueSource source)
        : Value(std::move(value)), Source(source) {}
};
