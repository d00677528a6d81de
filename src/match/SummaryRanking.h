// The summary's best players: the top batsmen and bowlers of both sides (three slots each, -1 an
// empty slot, else a squad index), the achievements a side's figures earn, the rows the summary
// shows and the man of the match.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/MatchResult.h"

struct PlayerRecord;
struct TeamRecord;

struct SummaryRanking {
    using Top = std::array<int, 3>;
    Top myBatsmen{-1, -1, -1}, myBowlers{-1, -1, -1};
    Top oppBatsmen{-1, -1, -1}, oppBowlers{-1, -1, -1};
    std::vector<AchievementCredit> achievements;  // side A's big innings and hauls

    // Ranks side A into the "my" slots and side B into the "opp" slots, each over its own squad.
    static SummaryRanking Sort(const TeamRecord& a, const TeamRecord& b);
    // More runs first; equal runs, fewer balls first; a batsman without a run never enters.
    static void InsertBatsman(Top& top, const TeamRecord& team, int candidate);
    // Lower economy first; equal economy, more balls, else more wickets; no ball, no entry.
    static void InsertBowler(Top& top, const TeamRecord& team, int candidate);
    // Runs given per six balls in hundredths, rounded half to even.
    static int EconomyHundredths(const PlayerRecord& bowler);

    // "Short name<tab>45*(30)" and "Short name<tab>3-24".
    static std::string BatsmanRow(const PlayerRecord& player);
    static std::string BowlerRow(const PlayerRecord& player);

    // ---- man of the match
    static int PlayerMatchPoints(const PlayerRecord& player);  // wickets x 3 + runs x 0.2
    static std::string PlayerRole(const PlayerRecord& player);
    static bool PreferForManOfTheMatch(const PlayerRecord& candidate, const PlayerRecord& current);
    // The squad index of the side's best player; -1 when nobody has a point.
    static int BestPlayerOfTeam(const TeamRecord& team);
    // The winner's best player (on a tie the better of both, the user's on equal points);
    // "" when there is none.
    static std::string ManOfTheMatch(const MatchResult& result, const TeamRecord& mine,
                                     const TeamRecord& theirs);
};
