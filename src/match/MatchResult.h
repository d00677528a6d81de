// The result of a finished match as the summary decides and words it, with the achievements it
// credits; and the innings score line.
#pragma once

#include <string>
#include <vector>

#include "frontend/AchievementManager.h"

struct TeamRecord;

struct AchievementCredit {
    AchievementType type;
    int amount = 1;
    bool operator==(const AchievementCredit&) const = default;
};

struct MatchResult {
    int notWon = 1;  // 0 when the user's team won; 1 when it lost or the match was tied
    bool tied = false;
    std::string text;
    std::vector<AchievementCredit> achievements;

    // Compares the user's runs with the opponent's; a win or loss by wickets counts what was
    // left of `wicketsPerInnings` to the side that batted second.
    static MatchResult Decide(const TeamRecord& mine, const TeamRecord& theirs,
                              bool userBattedFirst, int wicketsPerInnings);
    // Who batted first in the match just played, by the mode's own choice of sides: the super
    // over by the toss's choice, the super chase always with the user chasing.
    static bool UserBattedFirst();
    // "145/6 in 19.4 Overs".
    static std::string FormatInningsScore(const TeamRecord& team);
};
