// The graphics quality level the renderer reads (0 "Low", 1 "Medium", 2 "High", 3 "Very High").
#pragma once

#include <string>
#include <vector>

class QualitySettings {
public:
    // "High", the full picture: what the renderer draws until the saved settings are read (the
    // demos and tools that read none).
    static constexpr int defaultLevel = 2;
    // "Medium": what a new player's settings hold until he chooses; slower machines come first.
    static constexpr int freshInstallLevel = 1;
    static int GetQualityLevel();
    // Out-of-range levels are clamped (logged).
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& names();
};
