// Ticket fee of a match, by game mode and that mode's stored overs choice. The league panels show
// it and the match-fee panel pays it through the wallet.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

class MatchFeeTable {
public:
    // Key: the game-mode digit followed by the overs-choice digit ("23").
    inline static std::map<std::string, int> matchFees;
    inline static std::string lastFeeKey;
    // Protected preference key of each game mode's overs choice, by mode 0..7.
    static constexpr std::array<std::string_view, 8> oversChoiceKeys = {
        "QPOvers", "T20Overs", "PremierLeagueOvers", "WCOvers", "SC", "SO", "MP", "TMOvers"};

    static void FillMatchFeeTable();
    // The fee of GameState::gameMode at its stored overs choice; 0 (and an error line) when the
    // table has no fee for that pair.
    static int GetMatchFee();
};
