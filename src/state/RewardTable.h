// Coins paid per match event (fours, sixes, wickets by kind, milestones, maidens, dot balls).
// The match controller fills it; the match-complete panel multiplies and pays.
#pragma once

#include <map>
#include <string>

class RewardTable {
public:
    // Read with at(): an event that is not here has no default amount.
    inline static std::map<std::string, int> coinRewards;

    // Replaces the table with a fresh one.
    static void FillRewardTable();
};
