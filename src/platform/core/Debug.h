// Console logging for the whole game. Lines go to stderr; tests capture them with LogCapture.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
};

// While alive, every log line is recorded here (and still printed unless `quiet`).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    int Count(LogLevel level) const;
    // Number of lines containing `fragment`.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { lines.clear(); }

private:
    friend class Debug;
    std::vector<Line> lines;
    bool quiet;
    LogCapture* previous;
};
