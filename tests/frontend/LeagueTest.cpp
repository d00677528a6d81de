// The premier league: the stored texts, the points table and its ranking, the simulated
// fixtures and play-offs, the fee, the hub, and a whole league played through the home scene's
// panels with scripted match results, restarting the process between matches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "frontend/LeagueMatchDayPanel.h"
#include "frontend/LeaguePanel.h"
#include "frontend/LeaguePlayOffBracket.h"
#include "frontend/LeaguePlayOffPanel.h"
#include "frontend/LeagueSelectionPanel.h"
#include "frontend/LeagueStandings.h"
#include "frontend/LeagueTexts.h"
#include "frontend/LineupPanel.h"
#include "frontend/MatchFeesPanel.h"
#include "frontend/OverSelectionPanel.h"
#include "frontend/Popup.h"
#include "frontend/TournamentFailedPanel.h"
#include "match/MatchPanels.h"
#include "match/MatchSummaryPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "state/LoadTeamData.h"

namespace {

using LeagueTexts::PlayOffKind;

// The helpers and tests share GameState, ProtectedPrefs and the panels' Instance() objects. The
// usual path is NewLeague, which leaves the hub open with an opponent chosen, then PlayMatch,
// which puts the scores into GameState and opens the summary that books them. A test that plays
// several league matches opens the hub between them, because that moves the fixtures on to the
// user's next opponent.
class LeagueTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        BuildHome();
    }
    // A new league as a player sets it up: league, team, 20 overs; the hub opens.
    static void NewLeague(int league, int team) {
        Home()->PlayLeagues();
        auto* choice = LeagueSelectionPanel::Instance();
        // A failed ASSERT here returns from this helper only; the calling test carries on with no
        // league set up.
        ASSERT_TRUE(choice);
        choice->SelectLeague(league);
        choice->ChangeMyLeagueTeam(team);
        choice->NextButtonClicked();
        // The argument is a choice, not a number of overs: 1 selects the 20 overs.
        OverSelectionPanel::Instance()->SelectOvers(1);
        OverSelectionPanel::Instance()->NextButtonClicked();
    }
    // The user's match as it ended, then the summary as the match scene opens it.
    static MatchSummaryPanel* PlayMatch(int userRuns, int oppRuns) {
        // An existing summary is used again, so one is created only for the first match or after a
        // restart has removed it.
        auto* summary = MatchSummaryPanel::Instance();
        if (!summary) summary = GameObject::Create("Summary")->AddComponent<MatchSummaryPanel>();
        TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
        TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
        EXPECT_TRUE(mine && theirs);
        // GoogleTest's ASSERT macros need a function returning void, so the null check is an
        // EXPECT followed by a plain return.
        if (!mine || !theirs) return summary;
        // The user always bats first here, so a win is worded in runs and a defeat in wickets: 10
        // per innings less the 7 lost below gives "WON by 3 wickets".
        GameState::meFirstBatting = 1;
        GameState::wicketsPerInnings = 10;
        mine->currentMatchScores = userRuns;
        // 120 balls are the full 20 overs, for both sides.
        mine->currentMatchBalls = 120;
        mine->currentMatchWickets = 4;
        theirs->currentMatchScores = oppRuns;
        theirs->currentMatchBalls = 120;
        theirs->currentMatchWickets = 7;
        // Marks the result as not yet booked. Without this the second match of a test would be
        // taken for the first one shown again and would not count; calling ShowPanel again without
        // it must change nothing.
        GameState::matchSummaryApplied = false;
        // Leaves only this match's achievements in the list, so a test cannot find a credit from
        // an earlier match.
        summary->credited.clear();
        summary->ShowPanel();
        return summary;
    }
    static std::vector<std::string> Rows(std::initializer_list<const char*> rows) {
        return {rows.begin(), rows.end()};
    }
};

// ---- the stored texts

TEST(LeagueTexts, NetRunRateTexts) {
    struct Case {
        double rate;
        const char* text;
    };
    const Case cases[] = {{1.5, "+1.500"},
                          {-0.25, "-0.250"},
                          {0.0, "0"},
                          {std::numeric_limits<double>::quiet_NaN(), "0"},
                          {std::numeric_limits<double>::infinity(), "0"},
                          {12.34567, "+12.346"}};
    for (const Case& c : cases)
        EXPECT_EQ(LeagueTexts::NetRunRateText(c.rate), c.text) << c.rate;
    // A side that has faced no overs counts its quotient as 0, not as infinity.
    LeagueTexts::Row row;
    // oversFaced keeps its default, so the 30 runs scored add nothing and the rate is 0 - 20 / 4 =
    // -5. With oversBowled also 0, both quotients are 0 and the text is "0".
    row.runsScored = 30;
    row.runsConceded = 20;
    row.oversBowled = 4;
    EXPECT_EQ(LeagueTexts::NetRunRate(row), -5.0);
    row.oversBowled = 0;
    EXPECT_EQ(LeagueTexts::NetRunRateText(LeagueTexts::NetRunRate(row)), "0");
}

TEST(LeagueTexts, RowsReadBackAndRejectDamage) {
    // As the table test below shows, the fields start with played, won, lost and tied; points is
    // the sixth, then come the net run rate, runs scored, overs faced, runs conceded and overs
    // bowled. The rate is kept as stored, not worked out again: 400 / 53.3333 - 380 / 60 would
    // give about +1.167, yet the row must come back with +1.250.
    const std::string row = "3&2&1&0&0&4&+1.250&400&53.3333&380&60";
    auto parsed = LeagueTexts::ParseRow(row);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->points, 4);
    EXPECT_FLOAT_EQ(parsed->oversFaced, 53.3333f);
    EXPECT_EQ(LeagueTexts::FormatRow(*parsed), row);
    // A row needs exactly 11 fields, each a whole number or a decimal with a point. The cases are
    // empty, too short, a decimal comma, a letter as a count, 12 fields, and a letter as the rate.
    for (const char* bad : {"", "0&0&0", "1&1&0&0&0&2&+1&100&16,5&90&20", "a&0&0&0&0&0&0&0&0&0&0",
                            "0&0&0&0&0&0&0&0&0&0&0&0", "0&0&0&0&0&0&x&0&0&0&0"})
        EXPECT_FALSE(LeagueTexts::ParseRow(bad)) << bad;
}

TEST(LeagueTexts, MarkerIsToldApartFromBracket) {
    // A bracket starts with the stage, the user's team and the match index within the stage. The
    // stage-one pairs follow, then one part each for the second qualifier and the final, both
    // still empty here.
    EXPECT_EQ(LeagueTexts::KindOfPlayOff("1&3&0&2-3|0-5##"), PlayOffKind::bracket);
    EXPECT_EQ(LeagueTexts::KindOfPlayOff("2&3&0&2-3|0-5#3-0-3#2-"), PlayOffKind::bracket);
    EXPECT_EQ(LeagueTexts::KindOfPlayOff("0|3|2|3$1$|You WON by 5 runs.&LMN WON by 3 wickets.&"),
              PlayOffKind::marker);
    // The fourth case has the shape of the ordinary progress text, which lacks the "1$" part; that
    // part is what makes a marker. The others lack a '#', hold a letter as a team, or give stage
    // 9.
    for (const char* bad : {"", "1&3&0&2-3|0-5#", "1&3&0&2-x|0-5##", "0|3|2|3$|x&", "9&3&0&2-3##"})
        EXPECT_EQ(LeagueTexts::KindOfPlayOff(bad), PlayOffKind::none) << bad;
}

// ---- points table and ranking

TEST_F(LeagueTest, TableRecordsWinsTiesAndOversOfBothSides) {
    GameState::gameMode = GameMode::quickMatch;  // rows only, nothing stored
    std::vector<std::string> rows(3, LeagueTexts::emptyRow);
    // Each side is passed as team, runs and overs. Team 0 gets 150/20 - 120/20 = +1.500 and 2
    // points for the win.
    LeagueStandings::UpdatePointsTable(0, 150, 20, 1, 120, 20, rows);
    LeagueStandings::UpdatePointsTable(1, 100, 20, 2, 100, 20, rows);
    EXPECT_EQ(rows[0], "1&1&0&0&0&2&+1.500&150&20&120&20");
    // Team 1 adds up both matches before its rate is taken: 120 + 100 = 220 scored and 150 + 100 =
    // 250 conceded, each over 40 overs, so 5.5 - 6.25 = -0.750. Its one point comes from the tie.
    EXPECT_EQ(rows[1], "2&0&1&1&0&1&-0.750&220&40&250&40");
    EXPECT_EQ(rows[2], "1&0&0&1&0&1&0&100&20&100&20");
    EXPECT_FALSE(ProtectedPrefs::HasKey("PremierLeaguePointsTable"));
    EXPECT_EQ(GameState::leagueMatchIndex, 0);
}

TEST_F(LeagueTest, EqualPointsRankByNetRunRateAndKeepOrderWhenLevel) {
    const auto rows =
        Rows({"1&0&1&0&0&0&-0.100&0&0&0&0", "1&1&0&0&0&2&0&0&0&0&0", "1&1&0&0&0&2&+0.500&0&0&0&0",
              "1&0&1&0&0&0&-0.100&0&0&0&0", "1&1&0&0&0&2&0&0&0&0&0"});
    // Teams 2, 1 and 4 have two points and team 2 the best rate. Teams 1 and 4 are level on both,
    // as are 0 and 3, so the sort has to be stable to keep each pair in index order.
    EXPECT_EQ(LeagueStandings::RankStandings(rows), (std::vector<int>{2, 1, 4, 0, 3}));
}

TEST_F(LeagueTest, DamagedStoredTextsReadEmptyAndAreNotRewritten) {
    GameState::gameMode = GameMode::premierLeague;
    // The second row has a decimal comma and the third is absent. Only those two read as empty;
    // the good first row is kept.
    const std::string table = "1&1&0&0&0&2&+1.500&150&20&120&20|1&0&1&0&0&0&1,5&120&20&150&20|";
    ProtectedPrefs::SetString("PremierLeaguePointsTable", table);
    ProtectedPrefs::SetString("PremierLeague", "0|2|1|5$|");
    LogCapture log;
    const auto rows = LeagueStandings::LoadPointsTable(3);
    EXPECT_EQ(rows[0], "1&1&0&0&0&2&+1.500&150&20&120&20");
    EXPECT_EQ(rows[1], LeagueTexts::emptyRow);
    EXPECT_EQ(rows[2], LeagueTexts::emptyRow);
    // One message covers the whole table, however many rows are bad.
    EXPECT_EQ(log.Count("points table"), 1);
    LeagueStandings::LoadLeagueProgress();
    EXPECT_EQ(GameState::leagueMatchesPlayed, 0);
    EXPECT_EQ(GameState::leagueProgress, "");
    EXPECT_EQ(log.Count("progress"), 1);
    // Loading must leave the stored texts as they are, so the damaged values are still there
    // afterwards.
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePointsTable"), table);
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeague"), "0|2|1|5$|");
}

TEST_F(LeagueTest, MarkerAloneReadsAsRoundRobinDoneWithoutBracket) {
    GameState::gameMode = GameMode::premierLeague;
    ProtectedPrefs::SetString("PremierLeaguePlayOff", "0|3|2|3$1$|You WON by 5 runs.&LMN WON&");
    LeagueStandings::LoadLeagueProgress();
    EXPECT_EQ(GameState::playOffStage, 0);
    EXPECT_EQ(GameState::myTeamIndex, 3);
    EXPECT_EQ(GameState::leagueMatchesPlayed, 2);
    // The bracket replaces the marker under the same key, and its first field now gives the stage.
    ProtectedPrefs::SetString("PremierLeaguePlayOff", "2&3&0&2-3|0-5#3-0-3#2-");
    LeagueStandings::LoadLeagueProgress();
    EXPECT_EQ(GameState::playOffStage, 2);
    EXPECT_EQ(GameState::leagueMatchIndex, 0);
}

// ---- simulation

TEST_F(LeagueTest, SeededFixturesReplayAndStopAtTheUsersMatch) {
    GameState::gameMode = GameMode::premierLeague;
    GameState::leagueCountry = LeagueCountry::PAK;
    LoadTeamData::Instance()->LoadLeagueTeams("Schedule/PSLMatches");
    ASSERT_EQ(GameState::teams.size(), 6u);
    // Everything the simulation reads or changes is set again on each call, the random seed
    // included; otherwise the second run would start from fixture 2 and from filled rows.
    auto run = [] {
        Random::InitState(99);
        GameState::myTeamIndex = 3;  // plays fixture 1 ("4-3")
        GameState::leagueMatchIndex = 0;
        GameState::pointsTableRows.assign(6, LeagueTexts::emptyRow);
        const auto fixtures = LeagueStandings::Fixtures();
        EXPECT_TRUE(LeagueStandings::SimulateOtherFixture(fixtures, 0));
        // False means the fixture is the user's own: it is not simulated and leagueMatchIndex
        // stays at 1.
        EXPECT_FALSE(LeagueStandings::SimulateOtherFixture(fixtures, 1));
        return GameState::pointsTableRows;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    EXPECT_EQ(GameState::leagueMatchIndex, 1);
    // Fixture 0 is between teams 0 and 2, and team 0 bats first.
    const auto a = LeagueTexts::ParseRow(first[0]), b = LeagueTexts::ParseRow(first[2]);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->played + b->played, 2);
    EXPECT_EQ(a->oversFaced, 20.0f);  // the side batting first bats its full 20 overs
    // A side that wins while batting second may finish early, so its overs are a range instead of
    // exactly 20.
    if (b->won == 1) {
        EXPECT_TRUE(b->oversFaced >= 16.0f && b->oversFaced <= 20.0f);
    }
}

TEST_F(LeagueTest, PlayOffWinnerIsAlwaysOneOfTheTwoTeams) {
    GameState::teams.resize(2);
    GameState::teams[0].ranking = "3";
    GameState::teams[1].ranking = "3";
    int wins[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        const int w = LeaguePlayOffBracket::SimulatePlayOffWinner(0, 1, 1);
        ASSERT_TRUE(w == 0 || w == 1);
        ++wins[w];
    }
    // At even odds each team would win about 100 of the 200 draws with a standard deviation of
    // about 7, so a count of 50 or less would mean that the draw is lopsided, not unlucky.
    EXPECT_GT(wins[0], 50);
    EXPECT_GT(wins[1], 50);
    // Stage 1 never has an upset: the better ranking wins.
    GameState::teams[1].ranking = "4";
    // Rankings count from the best, so "3" beats "4". One draw could come out right by chance,
    // hence the fifty.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(LeaguePlayOffBracket::SimulatePlayOffWinner(0, 1, 1), 0);
}

TEST_F(LeagueTest, BracketOfUserThirdWhoLosesTheFirstQualifier) {
    GameState::gameMode = GameMode::premierLeague;
    LoadTeamData::Instance()->LoadLeagueTeams("Schedule/PSLMatches");
    GameState::myTeamIndex = 3;
    // Table order 2, 3, 0, 5, 1, 4.
    GameState::pointsTableRows =
        Rows({"10&5&5&0&0&10&0&0&0&0&0", "10&2&8&0&0&4&0&0&0&0&0", "10&8&2&0&0&16&0&0&0&0&0",
              "10&7&3&0&0&14&0&0&0&0&0", "10&1&9&0&0&2&0&0&0&0&0", "10&4&6&0&0&8&0&0&0&0&0"});
    ASSERT_TRUE(LeaguePlayOffBracket::CreatePlayOffBracket());
    // First plays second (2-3) and third plays fourth (0-5); teams 1 and 4 are out. The user is
    // team 3, second in the table.
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePlayOff"), "1&3&0&2-3|0-5##");
    // True means that a match of the user's is waiting, with its opponent set.
    EXPECT_TRUE(LeaguePlayOffBracket::AdvancePlayOff());
    EXPECT_EQ(GameState::opponentTeamIndex, 2);
    // The user loses match 0 to team 2; team 0 (ranked 2) then beats team 5 (ranked 5).
    ASSERT_TRUE(LeaguePlayOffBracket::RecordStageOneResult(3));
    // The 3 recorded above is the losing team. Advancing then simulates the eliminator, which has
    // no upsets, so the result is fixed: loser 3 meets winner 0 in the second qualifier, and team
    // 2 already waits in the final.
    EXPECT_TRUE(LeaguePlayOffBracket::AdvancePlayOff());
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePlayOff"), "2&3&0&2-3|0-5#3-0-3#2-");
    EXPECT_EQ(GameState::opponentTeamIndex, 0);
}

// ---- fee, match day and hub

TEST_F(LeagueTest, FeeIsPaidOnlyWhenTheTicketsCoverIt) {
    struct Case {
        int tickets, stage;
        int left;
        bool feePanel, paid, lineup;
    };
    // The fee is 40 tickets: 100 leaves 60, while 10 is too few and stays untouched. In a play-off
    // the same 10 tickets lead straight to the line-up.
    const Case cases[] = {{100, 0, 60, true, true, true},    // paid
                          {10, 0, 10, true, false, false},   // insufficient
                          {10, 1, 10, false, false, true}};  // play-off: no fee
    for (const Case& c : cases) {
        NewLeague(0, 0);
        SetWallet(0, c.tickets);
        // Set after NewLeague, whose hub has opened in the round-robin, so that only the match-day
        // panel meets the play-off stage.
        GameState::playOffStage = c.stage;
        LeagueMatchDayPanel::Instance()->ShowPanel();
        LeagueMatchDayPanel::Instance()->NextButtonClicked();
        EXPECT_EQ(MatchFeesPanel::Instance()->Panel->activeSelf(), c.feePanel);
        if (c.feePanel) MatchFeesPanel::Instance()->PayMatchFee();
        EXPECT_EQ(UserDataStore::Tickets(), c.left) << c.tickets;
        // The flag records a fee actually paid, so it stays 0 in a play-off although the line-up
        // opens.
        EXPECT_EQ(ProtectedPrefs::GetInt("LeagueStagePayment", 0), c.paid ? 1 : 0);
        EXPECT_EQ(LineupPanel::Instance()->Panel->activeSelf(), c.lineup);
        if (c.tickets < 40 && c.stage == 0) {
            EXPECT_EQ(Popup::Instance()->popupType, PopupType::InsuffTickets);
            EXPECT_TRUE(Popup::Instance()->Panel->activeSelf());
        }
        // The same panels and store serve the next case. A line-up left open by the paid case
        // could still be active when the insufficient one expects it closed.
        LeaguePanel::Instance()->ResetLeague();
        LineupPanel::Instance()->HidePanel();
        MatchFeesPanel::Instance()->Hide();
        Popup::Instance()->Hide();
    }
}

TEST_F(LeagueTest, HubOpenedTwiceSimulatesOnce) {
    NewLeague(0, 3);  // team 3's first fixture is the second of the list
    const std::string table = ProtectedPrefs::GetString("PremierLeaguePointsTable");
    // NewLeague opened the hub once, which simulated fixture 0 and stopped at the user's fixture
    // 1. Opening it again finds the user's match still next and must add nothing to the table.
    EXPECT_EQ(GameState::leagueMatchIndex, 1);
    EXPECT_FALSE(table.empty());
    LeaguePanel::Instance()->ShowPanel();
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePointsTable"), table);
    EXPECT_EQ(GameState::leagueMatchIndex, 1);
    EXPECT_EQ(GameState::opponentTeamIndex, 4);
}

// ---- the match end

TEST_F(LeagueTest, MatchEndWithDamagedTableWritesNothing) {
    NewLeague(0, 0);
    ProtectedPrefs::SetString("PremierLeaguePointsTable", "garbage|");
    ProtectedPrefs::SetInt("LeagueStagePayment", 1);
    LogCapture log;
    MatchSummaryPanel* summary = PlayMatch(150, 120);
    // The result is still worked out and shown; only the booking is refused.
    EXPECT_EQ(summary->leagueResultText, "You WON by 30 runs.");
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePointsTable"), "garbage|");
    EXPECT_FALSE(ProtectedPrefs::HasKey("PremierLeague"));
    // As the match was not counted, the fee paid for it stays recorded too.
    EXPECT_EQ(ProtectedPrefs::GetInt("LeagueStagePayment"), 1);
    EXPECT_EQ(GameState::leagueMatchesPlayed, 0);
    EXPECT_TRUE(log.Contains("left as it was"));
}

TEST_F(LeagueTest, TiedMatchIsTheUsersWinAndCountsOncePerMatch) {
    NewLeague(0, 0);
    MatchSummaryPanel* summary = PlayMatch(140, 140);
    // Level scores in the user's own match count as a win, unlike the level scores given straight
    // to UpdatePointsTable above, which book a tie for both teams.
    EXPECT_TRUE(summary->leagueMatchWon);
    EXPECT_EQ(summary->leagueResultText, "You WON by Net Run Rate");
    EXPECT_NE(std::find(summary->credited.begin(), summary->credited.end(),
                        AchievementCredit{AchievementType::WinLeagueMatch}),
              summary->credited.end());
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeague"), "0|0|1|0$|You WON by Net Run Rate&");
    // The summary opening again at the same match's end changes nothing.
    const std::string table = ProtectedPrefs::GetString("PremierLeaguePointsTable");
    // PlayMatch is not used here because it would clear matchSummaryApplied and so start a new
    // match.
    summary->ShowPanel();
    EXPECT_EQ(GameState::leagueMatchesPlayed, 1);
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePointsTable"), table);
}

TEST_F(LeagueTest, OnlyALostPlayOffMatchClearsThePaidFlag) {
    NewLeague(0, 0);
    ProtectedPrefs::SetInt("PremierLeaguePaid", 1);
    PlayMatch(100, 150);
    EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeaguePaid"), 1);
    // The third field is the number of matches played, and one result text follows for each of
    // them.
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeague"), "0|0|1|2$|IEG WON by 3 wickets.&");
    // A first qualifier lost: into the second qualifier, its winner opens the final.
    ProtectedPrefs::DeleteKey("PremierLeague");
    // The round-robin progress is removed and a bracket stored instead, so PlayLeagues opens the
    // play-off panel with team 0 against team 1.
    ProtectedPrefs::SetString("PremierLeaguePlayOff", "1&0&0&0-1|2-3##");
    Home()->PlayLeagues();
    ASSERT_TRUE(LeaguePlayOffPanel::Instance()->Panel->activeSelf());
    EXPECT_EQ(GameState::opponentTeamIndex, 1);
    PlayMatch(100, 150);
    EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeaguePaid"), 0);
    // The match index moves from 0 to 1, since 2-3 is still to be played. The user's team 0 goes
    // to the second qualifier and team 1 to the final.
    EXPECT_EQ(ProtectedPrefs::GetString("PremierLeaguePlayOff"), "1&0&1&0-1|2-3#0-#1-");
}

// A whole league: the user wins every match, restarting the process between any two; the table
// and the bracket come back from the store each time, and the final crowns the user.
TEST_F(LeagueTest, WholeLeaguePlayedToTheTitleAcrossRestarts) {
    NewLeague(0, 0);
    const int total = LeagueStandings::TotalLeagueMatches();
    ASSERT_EQ(total, 10);
    for (int match = 0; match < total; ++match) {
        // The restart comes before the first match too, so a league with no result yet must also
        // be found again from the store.
        Restart();
        Home()->PlayLeagues();
        ASSERT_TRUE(LeaguePanel::Instance()->Panel->activeSelf()) << match;
        ASSERT_EQ(GameState::leagueMatchesPlayed, match);
        // The opponents' score rises from 120 to 129, so the results differ while 180 always wins.
        PlayMatch(180, 120 + match);
    }
    // The round-robin is over: every fixture was recorded, the user's team tops the table.
    auto rows = LeagueStandings::LoadPointsTable(6);
    int played = 0;
    for (const std::string& row : rows)
        played += LeagueTexts::ParseRow(row)->played;
    // Six teams with 10 matches each make 30 fixtures, and each fixture counts once for both of
    // its teams.
    EXPECT_EQ(played, 60);
    // Ten wins at two points each.
    EXPECT_EQ(LeagueTexts::ParseRow(rows[0])->points, 20);
    EXPECT_EQ(LeagueTexts::KindOfPlayOff(ProtectedPrefs::GetString("PremierLeaguePlayOff")),
              PlayOffKind::marker);

    Restart();
    Home()->PlayLeagues();
    ASSERT_TRUE(LeaguePanel::Instance()->Panel->activeSelf());
    // This step turns the marker into a bracket and drops the round-robin progress, which the
    // checks below confirm.
    LeaguePanel::Instance()->NextButtonClicked();  // "PLAY OFF"
    ASSERT_TRUE(LeaguePlayOffPanel::Instance()->Panel->activeSelf());
    EXPECT_FALSE(ProtectedPrefs::HasKey("PremierLeague"));
    EXPECT_EQ(GameState::playOffStage, 1);
    PlayMatch(200, 100);  // first qualifier: into the final
    Restart();
    Home()->PlayLeagues();  // the computer's eliminator and second qualifier, then the final
    ASSERT_TRUE(LeaguePlayOffPanel::Instance()->Panel->activeSelf());
    // Stage 2 is passed over for the user: the winner of the first qualifier goes straight to the
    // final.
    EXPECT_EQ(GameState::playOffStage, 3);
    MatchSummaryPanel* summary = PlayMatch(200, 100);
    EXPECT_NE(std::find(summary->credited.begin(), summary->credited.end(),
                        AchievementCredit{AchievementType::LeagueChampion}),
              summary->credited.end());
    EXPECT_FALSE(summary->leagueFailed);
    // The title clears the league from the store, so no finished league is left to resume.
    for (const char* key : {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable",
                            "PremierLeagueMatchIndex"})
        EXPECT_FALSE(ProtectedPrefs::HasKey(key)) << key;
}

TEST_F(LeagueTest, FifthPlaceEndsTheLeagueAsFailed) {
    // The match scene's card, as leaving the match finds it.
    auto* failed = GameObject::Create("Failed")->AddComponent<TournamentFailedPanel>();
    failed->Panel = GameObject::Create("FailedCard");
    // Hidden first, so that an active card at the end can only come from ShowTournamentFailed.
    failed->HidePanel();
    // With no failed league behind it, the call reports false and the match can be left as usual.
    EXPECT_FALSE(MatchPanels::ShowTournamentFailed());
    NewLeague(0, 0);
    for (int match = 0; match < 10; ++match) {
        // Opening the hub plays the computer's fixtures up to the user's next one and sets that
        // opponent. Without it, the next match would be booked against the previous opponent.
        LeaguePanel::Instance()->ShowPanel();
        PlayMatch(100, 200);
    }
    // Ten defeats leave the user without a point and outside the four places of the bracket, so
    // the league ends here and neither progress nor a marker stays stored.
    EXPECT_TRUE(MatchSummaryPanel::Instance()->leagueFailed);
    EXPECT_TRUE(MatchPanels::ShowTournamentFailed());
    EXPECT_TRUE(failed->Panel->activeSelf());
    EXPECT_FALSE(ProtectedPrefs::HasKey("PremierLeague"));
    EXPECT_FALSE(ProtectedPrefs::HasKey("PremierLeaguePlayOff"));
}

}  // namespace
