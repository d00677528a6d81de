// The premier league's bookkeeping: the points table with net run rate, the ranking, the stored
// progress and the simulation of the fixtures the user's team does not play. Static operations
// only; what lasts lives in GameState and the protected preference store.
#pragma once

#include <string>
#include <vector>

class LeagueStandings {
public:
    static constexpr int pointsForWin = 2;
    static constexpr int pointsForTie = 1;
    // Computer fixtures are 20-over matches whatever the league's overs.
    static constexpr int simulatedOvers = 20;

    // Records one finished match of team A against team B into `rows` (overs as balls / 6).
    // In the premier league it also stores the table and the progress and advances the match
    // index. A row that does not read starts again from the empty row.
    static void UpdatePointsTable(int teamA, int runsA, float oversA, int teamB, int runsB,
                                  float oversB, std::vector<std::string>& rows);
    // Team indices in table order: most points first, then the higher net run rate; rows equal
    // in both keep their order.
    static std::vector<int> RankStandings(const std::vector<std::string>& rows);
    // `teamCount` rows: the stored table in the premier league, else (or when absent) empty
    // rows. A stored row that does not read is shown empty (logged); the key is not rewritten.
    static std::vector<std::string> LoadPointsTable(int teamCount);
    // The league fields of GameState from the stored progress, play-off text and match index.
    static void LoadLeagueProgress();
    // Simulates fixture `index` unless the user's team plays in it (false then, nothing done).
    static bool SimulateOtherFixture(const std::vector<std::string>& fixtures, int index);
    // Both innings of a computer fixture, team A batting first, recorded into `rows`.
    static void SimulateFixture(int teamA, int teamB, std::vector<std::string>& rows);

    // The five-field progress text of GameState's league fields.
    static std::string ProgressText();
    // Every row followed by "|", for each team of GameState::teams.
    static std::string TableText(const std::vector<std::string>& rows);
    // The fixture list text of the current league ("0&a-b|...").
    static const std::string& FixtureListText();
    // The fixtures of the current league's list, in play order.
    static std::vector<std::string> Fixtures();
    // The schedule resource and the title of the current league.
    static const char* ScheduleResource();
    static const char* LeagueTitle();
    // The user's team's number of round-robin matches (0 when its team is not loaded).
    static int TotalLeagueMatches();
};
