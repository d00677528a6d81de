// The console lines of the ad layer: "[{tag}] {message}". It does not look at "UseLogs";
// callers that log only with logs on ask MonetizationPrefs::AreLogsEnabled themselves.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "services/LogTag.h"

class TaggedLog {
public:
    static std::string Format(LogTag tag, std::string_view message);
    static void LogTagged(LogTag tag, std::string_view message);
    static void LogTaggedWarning(LogTag tag, std::string_view message);
    static void LogTaggedError(LogTag tag, std::string_view message);
    static void LogException(LogTag tag, const std::exception& exception);
};
