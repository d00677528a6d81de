// Tagged console lines over the game's Debug log.
#include "services/TaggedLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Debug.h"
#include "services/MonetizationPrefs.h"

namespace {

// C++ exceptions carry no stack trace; the dynamic type is the most useful stand-in.
std::string TypeOf(const std::exception& e) {
    int status = 0;
    // The demangler returns memory from malloc, so the pointer must release it with std::free and
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw type name is used instead.
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(e).name());
}

}  // namespace

std::string TaggedLog::Format(LogTag tag, std::string_view message) {
    std::string line = "[";
    line += LogTagName(tag);
    line += "] ";
    line += message;
    return line;
}

// Plain lines appear only while logs are enabled. Warnings and errors below skip that test and are
// written in either case.
void TaggedLog::LogTagged(LogTag tag, std::string_view message) {
    if (MonetizationPrefs::AreLogsEnabled()) Debug::Log(Format(tag, message));
}

void TaggedLog::LogTaggedWarning(LogTag tag, std::string_view message) {
    Debug::LogWarning(Format(tag, message));
}

void TaggedLog::LogTaggedError(LogTag tag, std::string_view message) {
    Debug::LogError(Format(tag, message));
}

// Gives a line such as "Exception > Message : bad value, StackTrace : (std::runtime_error)" after
// the tag; the type stands in the place of a trace.
void TaggedLog::LogException(LogTag tag, const std::exception& exception) {
    LogTaggedError(tag, std::string("Exception > Message : ") + exception.what() +
                            ", StackTrace : (" + TypeOf(exception) + ")");
}

// The standard handler comes first because it can report the message; other thrown values have
// only `what` to identify them. An empty `action` throws std::bad_function_call, which is logged
// as well.
void TaggedLog::RunLogged(LogTag tag, const std::function<void()>& action, std::string_view what) {
    try {
        action();
    } catch (const std::exception& e) {
        LogException(tag, e);
    } catch (...) {
        LogTaggedError(tag, std::string(what) + " threw a non-standard exception");
    }
}
