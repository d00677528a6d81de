// The four-team play-off of a premier league, kept as the bracket text under
// "PremierLeaguePlayOff" and in GameState::leagueProgress: first against second and third
// against fourth, the loser of the first against the winner of the second, then the final. The
// user's matches are played; every other one is decided at once by the teams' rankings.
#pragma once

#include <optional>

#include "frontend/LeagueTexts.h"

class LeaguePlayOffBracket {
public:
    // A new bracket from the ranked table's first four; false (logged, nothing stored) when the
    // table has fewer than four teams.
    static bool CreatePlayOffBracket();
    // The bracket held in GameState::leagueProgress; nothing (logged) when it does not read.
    static std::optional<LeagueTexts::Bracket> Current();
    // Holds and stores the bracket, with GameState's stage, team and match index from it.
    static void Store(const LeagueTexts::Bracket& bracket);
    // Decides every computer match due before the user's next one and sets that match's
    // opponent; true when a user match is set up.
    static bool AdvancePlayOff();
    // The winner of a computer match: the better (lower) ranking, an upset only in a later stage
    // between close rankings; equal rankings are settled by a fair draw.
    static int SimulatePlayOffWinner(int teamA, int teamB, int stage);

    // The user's results, written by the match end; false (logged, nothing written) when the
    // held bracket does not read.
    static bool RecordIntoFinal(int team);
    static bool RecordStageOneResult(int team);

private:
    static void RecordPlayOffResult(LeagueTexts::Bracket& bracket, int teamA, int teamB);
};
