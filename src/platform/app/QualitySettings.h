// The graphics quality level the renderer reads (0 "Low", 1 "Medium", 2 "High", 3 "Very High").
#pragma once

#include <string>
#include <vector>

class QualitySettings {
public:
    // "High", the full picture: also what a fresh install of the game saves, so the level a
    // player first sees is the one every run without saved settings draws.
    static constexpr int defaultLevel = 2;
    static int GetQualityLevel();
    // Out-of-range levels are clamped (logged).
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static const std::vector<std::string>& names();
};
