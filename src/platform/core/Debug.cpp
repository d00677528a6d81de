/*
 * Routes each log line to the most recently created live LogCapture and, unless that one is quiet,
 * to stderr. The named log calls only choose a level; Write does the work. Captures nest through
 * one shared pointer, so they must be destroyed in reverse order of creation.
 */
#include "platform/core/Debug.h"

#include <cstdio>

namespace {
LogCapture* activeCapture = nullptr;
}

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    if (activeCapture) {
        activeCapture->lines.push_back({level, std::string(message)});
        if (activeCapture->quiet) return;
    }
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    // The view need not end in a null byte, so its length is passed along with the pointer.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture(bool quiet) : quiet(quiet), previous(activeCapture) {
    activeCapture = this;
}
LogCapture::~LogCapture() {
    activeCapture = previous;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines)
        n += l.level == level;
    return n;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines)
        n += l.text.find(fragment) != std::string::npos;
    return n;
}
