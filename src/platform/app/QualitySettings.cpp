// The quality level: one number, reset with the runtime.
#include "platform/app/QualitySettings.h"

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

namespace {
int& Level() {
    // The initializer runs once, on first use, and registers the listener with it. The listener
    // calls Level() itself, so it must not run before the initializer has returned: entering a
    // static's initialization again is undefined.
    static int level = [] {
        Runtime::Get().AddResetListener([] { Level() = QualitySettings::defaultLevel; });
        return QualitySettings::defaultLevel;
    }();
    return level;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n{"Low", "Medium", "High", "Very High"};
    return n;
}

int QualitySettings::GetQualityLevel() {
    return Level();
}

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    // The top level follows from the list of names: with four names, 7 is stored as 3 and -2 as 0.
    int top = static_cast<int>(names().size()) - 1;
    if (level < 0 || level > top) {
        Debug::LogWarning("QualitySettings: level " + std::to_string(level) + " is not 0.." +
                          std::to_string(top) + "; clamped");
        level = level < 0 ? 0 : top;
    }
    Level() = level;
}
