// The console lines of the ad layer: "[{tag}] {message}". It does not look at "UseLogs";
// callers that log only with logs on ask MonetizationPrefs::AreLogsEnabled themselves.
#pragma once

#include <exception>
#include <functional>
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
    // Runs `action`; anything it throws is logged at error level under `tag` (`what` names the
    // action in the line for a non-standard exception) and goes no further.
    static void RunLogged(LogTag tag, const std::function<void()>& action, std::string_view what);
};
