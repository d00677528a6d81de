// Deciding and wording the result.
#include "match/MatchResult.h"

#include "state/GameState.h"
#include "state/Records.h"

namespace {

// Turns the two teams' match totals into the outcome the summary shows: who won, by what margin,
// and which achievements follow. UserBattedFirst works out from the mode's state the side order
// that Decide takes as a parameter, and that order picks whether the margin is in runs or wickets.
// The score line is formatted separately from the same team record.
std::string Margin(int m, const char* unit, bool plural) {
    return std::to_string(m) + " " + unit + (plural ? "s" : "");
}

}  // namespace

bool MatchResult::UserBattedFirst() {
    switch (GameState::gameMode) {
        case GameMode::superOver:
            return GameState::tossChoice == "bat";
        case GameMode::superChase:
            return false;
        default:
            return GameState::meFirstBatting == 1;
    }
}

MatchResult MatchResult::Decide(const TeamRecord& mine, const TeamRecord& theirs,
                                bool userBattedFirst, int wicketsPerInnings) {
    // The record starts as not won, so the losing and tied branches leave notWon at 1.
    MatchResult r;
    const int u = mine.currentMatchScores;
    const int o = theirs.currentMatchScores;
    if (u > o) {
        r.notWon = 0;
        if (userBattedFirst) {
            const int m = u - o;
            r.text = "You won the match by " + Margin(m, "run", m > 1);
            if (m >= 50) r.achievements.push_back({AchievementType::DefendMaster});
        } else {
            // Chasing with 10 wickets in hand and 4 lost gives 6 wickets.
            const int m = wicketsPerInnings - mine.currentMatchWickets;
            r.text = "You won the match by " + Margin(m, "wicket", m > 1);
            if (mine.currentMatchWickets == 0)
                r.achievements.push_back({AchievementType::ChaseMaster});
        }
        for (AchievementType t : {AchievementType::FirstMatchWon, AchievementType::Win10Matches,
                                  AchievementType::Win50Matches})
            r.achievements.push_back({t});
    } else if (u < o) {
        // When the opponent chased, its own lost wickets count; otherwise 140 against 155 is a
        // 15-run defeat.
        const int m = userBattedFirst ? wicketsPerInnings - theirs.currentMatchWickets : o - u;
        r.text = theirs.name.value_or("") + " won the match by " +
                 Margin(m, userBattedFirst ? "wicket" : "run", m > 1);
    } else {
        r.tied = true;
        r.text = "Match Tied";
    }
    return r;
}

std::string MatchResult::FormatInningsScore(const TeamRecord& team) {
    const int balls = team.currentMatchBalls;
    // The digit after the point is balls, not tenths: 118 balls give 19 and 4.
    return std::to_string(team.currentMatchScores) + "/" +
           std::to_string(team.currentMatchWickets) + " in " + std::to_string(balls / 6) + "." +
           std::to_string(balls % 6) + " Overs";
}
