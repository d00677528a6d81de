// The screen that closes a match: the result in words, both innings' scores with their two best
// batsmen and the other side's two best bowlers, the man of the match. Opening it credits the
// result's achievements and, in the premier league, moves the league on (LeagueMatchEnd.cpp),
// once per match however often it opens; its continue button opens the match-complete reward.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/FlagView.h"
#include "match/MatchResult.h"
#include "match/SummaryRanking.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Text;

// One row of a top-performers list: the short name and the figures.
struct SummaryRow {
    Ref<Text> name;
    Ref<Text> figures;
    std::string text;  // the row as one line, name and figures split by a tab

    void Show(const std::string& line);
};

class MatchSummaryPanel : public Singleton<MatchSummaryPanel> {
public:
    using Rows = std::array<SummaryRow, 2>;

    Ref<GameObject> Panel;
    FlagView myTeamFlag, oppTeamFlag;
    // The first innings' block, then the second's.
    Ref<Text> myTeamName, MyTeamNameLabel, myTeamScore;
    Ref<Text> oppTeamName, OppTeamNameLabel, oppTeamScore;
    Ref<Text> MatchResultTxt, manOfTheMatch;
    Rows MyTeamBatsmanNameScore, MyTeamBowlerNameScore;
    Rows OppTeamBatsmanNameScore, OppTeamBowlerNameScore;

    // What the last opening decided and ranked.
    MatchResult result;
    SummaryRanking ranking;
    int notWon = 1;
    bool tied = false;
    // Competition progress as the match ended.
    int stage = 0, premierLeaguePlayoffs = 0, LeagueStage = 0;
    // Every achievement this panel credited in the match.
    std::vector<AchievementCredit> credited;
    // The premier league's step of the match end: the result as the league records it.
    bool leagueMatchWon = false;
    bool leagueFailed = false;  // the user's league ended without the title
    std::string leagueResultText;
    int leagueWinnerIndex = -1;
    std::string competitionKey;

    void ShowPanel();
    void HidePanel();
    void Contnue();
    // With 0 the user's team is side A; any other value swaps the sides.
    void SortPlayerForSummary(int swapSides);
    void ScreenFourDetails(int swapSides);

    // The league's record of the match just ended (premier league only): table, progress or
    // bracket moved on once. Nothing is written when a stored league text does not read.
    void LeagueResultStep(int userRuns, int userWickets, int oppRuns, int oppWickets);
    void UpdateLeagueAfterMatch(const std::string& resultText, int winnerIndex);
    void CheckPlayOffQualification();
    void EndLeague();
    void FinishLeagueStage();
    void SimulateRemainingFixtures();

private:
    void ShowMatchResult();
    void RecordCompetitionStage();
    void FillTeamBlocks();
    void FillTopPerformers();
    void ShowManOfTheMatch();
    void CreditAchievements();
    void Credit(AchievementType type);
    void LeagueFailed();
    // The stored league texts read and fit the loaded teams; the table and fixtures are taken
    // into GameState from the store. Logged when not.
    bool LeagueStoreReadable();

    int userRuns_ = 0, oppRuns_ = 0, userWickets_ = 0, oppWickets_ = 0;
};
