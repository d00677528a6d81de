// The coins a match pays: each counted event at its reward-table value, plus the bonus every
// match pays whatever its result; and the achievements the match's counters feed.
#pragma once

#include <array>
#include <vector>

#include "match/MatchResult.h"

class GameCore;

// The match counters the reward reads, in display order.
struct RewardCounters {
    int fours = 0, sixes = 0, fifties = 0, centuries = 0, maidens = 0, dots = 0;
    int bowled = 0, caught = 0, otherWickets = 0;

    static RewardCounters Of(const GameCore& core);
    int Wickets() const { return bowled + caught + otherWickets; }
};

struct MatchReward {
    static constexpr int categoryCount = 9;
    static constexpr int winningBonus = 100;
    // The reward table's key of each category, in display order.
    static constexpr std::array<const char*, categoryCount> coinKeys = {
        "FoursHitCoins", "SixHitCoins", "FiftyCoins",  "CenturyCoins",     "MaidenOverCoins",
        "DotBallCoins",  "BowledCoins", "CaughtCoins", "WicketOthersCoins"};

    std::array<int, categoryCount> coins{};  // per category, in display order
    int bonus = winningBonus;
    int total = 0;

    static MatchReward Compute(const RewardCounters& counters, int multiplier = 1);
    static std::vector<AchievementCredit> Achievements(const RewardCounters& counters);
};
