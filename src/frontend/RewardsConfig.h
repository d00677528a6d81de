// The rewards' scene data, read from the resource "Config/rewards": the achievement list, the
// seven days of the daily reward and the wheel's slices with its spin time and price. An entry
// that cannot be used is logged and left out; a missing or unreadable resource gives empty
// lists, which switch those screens off.
#pragma once

#include <string>
#include <vector>

#include "frontend/AchievementManager.h"
#include "frontend/DailyRewardSystem.h"
#include "frontend/SpinnerManager.h"

struct RewardsConfig {
    static constexpr const char* resourcePath = "Config/rewards";

    std::vector<AchievementData> achievements;
    std::vector<DailyReward> dailyRewards;
    std::vector<SpinnerReward> wheel;
    float spinDuration = 4.0f;
    int paidSpinCost = 200;

    static RewardsConfig Load();
    static RewardsConfig FromJson(const std::string& text);
};
