// The match summary: the result worded for every way a match ends (ties, the super over and the
// super chase included), the top batsmen and bowlers of both sides with their rows, the blocks by
// who batted first, the man of the match, and achievements credited once per match.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/MatchSummaryPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/MatchCards.h"
#include "state/GameState.h"
#include "support/HeadlessMatch.h"
#include "support/RuntimeTest.h"

namespace {

using AT = AchievementType;

// Checks the summary against figures written straight into GameState, without playing a ball. The
// fixture sets up a quick match, builds the summary on a canvas and keeps the panel. A test then
// fills in figures through Score, Bat and Bowl, and either opens the panel to read its texts and
// credits or calls the SummaryRanking functions on the records directly. Figures must be in place
// before ShowPanel, which works from them as it opens. The helpers do not keep team totals and
// player figures in step, so a test sets whichever its check depends on.
class MatchSummaryTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The old panel is dropped before BuildSummary, so that the instance fetched below is the
        // one built for this test and carries no credits over from an earlier one.
        Singleton<MatchSummaryPanel>::ResetForTests();
        ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 3, true));
        // Short and full names are made equal, so the expected rows read the same whichever of the
        // two is printed. A player without a name gets an empty text.
        for (TeamRecord& team : GameState::teams)
            for (PlayerRecord& p : team.players)
                p.shortName = p.name.value_or("");
        GameObject* canvas = Ui::Canvas("MatchCanvas", 1).gameObject();
        MatchCards::BuildSummary(Ui::Widget(canvas));
        panel = MatchSummaryPanel::Instance();
    }

    // Team 0 is the user's side, Northport in the expected texts, and team 1 is Southvale, whoever
    // bats first.
    static TeamRecord& Mine() { return GameState::teams[0]; }
    static TeamRecord& Theirs() { return GameState::teams[1]; }
    // Writes the innings total alone and leaves the player records as they are. Balls are a plain
    // count, the default 120 being 20 overs.
    static void Score(TeamRecord& team, int runs, int wickets, int balls = 120) {
        team.currentMatchScores = runs;
        team.currentMatchWickets = wickets;
        team.currentMatchBalls = balls;
    }
    // The status decides the star in the summary row: the default gives 45*(30), while a dismissal
    // such as "b Crane" gives 61(40). The index must lie within the squad.
    static void Bat(TeamRecord& team, int i, int runs, int balls, const char* status = "not out") {
        PlayerRecord& p = team.players[static_cast<std::size_t>(i)];
        p.batting.RunsScored = runs;
        p.batting.BallsPlayed = balls;
        p.batting.Status = status;
    }
    // Takes balls and runs before wickets, whereas the row prints wickets first: 24, 24, 3 comes
    // out as 3-24.
    static void Bowl(TeamRecord& team, int i, int balls, int runs, int wickets) {
        PlayerRecord& p = team.players[static_cast<std::size_t>(i)];
        p.bowling.BallsBowled = balls;
        p.bowling.RunsGiven = runs;
        p.bowling.Wicket = wickets;
    }

    MatchSummaryPanel* panel = nullptr;
};

// ---- the result in words ------------------------------------------------------------------------

struct ResultCase {
    // Also becomes the suffix of the generated test's name, so it must be unique in the suite and
    // made of letters, digits and underscores.
    const char* name;
    int gameMode;
    // Goes into meFirstBatting. In the super over rows the toss choice decides instead: 1 with
    // "bowl" is a user who chased, 0 with "bat" one who defended.
    int userBatsFirst;
    const char* tossChoice;
    // A chase is won by this number less the wickets the chasing side lost: 10 - 9 gives 1 wicket,
    // and 2 - 1 in the super over gives 1 as well.
    int wicketsPerInnings;
    int myRuns, myWickets, theirRuns, theirWickets;
    const char* text;
    // Is 1 for a defeat and for a tie alike, so tied is needed to tell the two apart.
    int notWon;
    bool tied;
    // Compared as a whole, order and length included, so a row also proves that nothing further
    // was credited.
    std::vector<AchievementCredit> achievements;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Failures then show the case name instead of raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

// One win is credited to the ten and fifty match achievements too, not just to the first win.
const std::vector<AchievementCredit> kWin = {
    {AT::FirstMatchWon}, {AT::Win10Matches}, {AT::Win50Matches}};
// The extra credit goes in front because the panel lists it before the three of the win, and the
// comparison is sensitive to order.
std::vector<AchievementCredit> WinWith(AT extra) {
    std::vector<AchievementCredit> all = {{extra}};
    all.insert(all.end(), kWin.begin(), kWin.end());
    return all;
}

// Adds the parameter to the existing fixture. Deriving from TestWithParam as well would bring in
// the GoogleTest base class a second time.
class ResultWording : public MatchSummaryTest, public ::testing::WithParamInterface<ResultCase> {};

// SetUp has left a match with the user batting first, so the row's mode, order and toss must
// overwrite it before the panel opens. Equal runs alone make a tie: the rows with 6 against 9
// wickets and 2 against 1 are still tied.
TEST_P(ResultWording, SaysWhoWonAndByHowMuch) {
    const ResultCase& c = GetParam();
    GameState::gameMode = c.gameMode;
    GameState::meFirstBatting = c.userBatsFirst;
    GameState::tossChoice = c.tossChoice;
    GameState::wicketsPerInnings = c.wicketsPerInnings;
    Score(Mine(), c.myRuns, c.myWickets);
    Score(Theirs(), c.theirRuns, c.theirWickets);
    panel->ShowPanel();
    EXPECT_EQ(panel->MatchResultTxt->text, c.text);
    EXPECT_EQ(panel->notWon, c.notWon);
    EXPECT_EQ(panel->tied, c.tied);
    EXPECT_EQ(panel->credited, c.achievements);
    EXPECT_TRUE(panel->Panel->activeSelf());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ends, ResultWording, ::testing::Values(
    ResultCase{"DefendedByOneRun", 0, 1, "bat", 10, 150, 6, 149, 8,
               "You won the match by 1 run", 0, false, kWin},
    ResultCase{"DefendedByFortyNine", 0, 1, "bat", 10, 150, 6, 101, 10,
               "You won the match by 49 runs", 0, false, kWin},
    ResultCase{"DefendedByFifty", 0, 1, "bat", 10, 150, 6, 100, 10,
               "You won the match by 50 runs", 0, false, WinWith(AT::DefendMaster)},
    ResultCase{"ChasedNineDown", 0, 0, "bat", 10, 151, 9, 150, 6,
               "You won the match by 1 wicket", 0, false, kWin},
    ResultCase{"ChasedWithoutLoss", 0, 0, "bat", 10, 151, 0, 150, 6,
               "You won the match by 10 wickets", 0, false, WinWith(AT::ChaseMaster)},
    ResultCase{"OpponentChasedFourDown", 0, 1, "bat", 10, 150, 8, 151, 4,
               "Southvale won the match by 6 wickets", 1, false, {}},
    ResultCase{"OpponentChasedNineDown", 0, 1, "bat", 10, 150, 8, 151, 9,
               "Southvale won the match by 1 wicket", 1, false, {}},
    ResultCase{"OpponentDefendedByOne", 0, 0, "bat", 10, 149, 10, 150, 5,
               "Southvale won the match by 1 run", 1, false, {}},
    ResultCase{"OpponentDefendedByTwenty", 0, 0, "bat", 10, 130, 10, 150, 5,
               "Southvale won the match by 20 runs", 1, false, {}},
    ResultCase{"Tied", 0, 1, "bat", 10, 150, 6, 150, 9, "Match Tied", 1, true, {}},
    // The super over: two wickets an innings, sides by the toss's choice.
    ResultCase{"SuperOverChasedOneDown", 4, 1, "bowl", 2, 14, 1, 13, 2,
               "You won the match by 1 wicket", 0, false, kWin},
    ResultCase{"SuperOverDefended", 4, 0, "bat", 2, 14, 1, 10, 2,
               "You won the match by 4 runs", 0, false, kWin},
    ResultCase{"SuperOverTied", 4, 1, "bowl", 2, 12, 2, 12, 1, "Match Tied", 1, true, {}},
    // The super chase: the user always chases.
    ResultCase{"SuperChaseMade", 5, 1, "bat", 10, 61, 3, 60, 0,
               "You won the match by 7 wickets", 0, false, kWin},
    ResultCase{"SuperChaseShort", 5, 1, "bat", 10, 55, 4, 60, 0,
               "Southvale won the match by 5 runs", 1, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(MatchSummaryTest, TheInningsBlocksFollowWhoBattedFirst) {
    GameState::meFirstBatting = 0;  // the opponent batted first
    Score(Mine(), 120, 4, 95);
    Score(Theirs(), 145, 6, 118);
    Bat(Theirs(), 0, 45, 30);
    Bowl(Mine(), 7, 24, 24, 3);
    Bat(Mine(), 1, 61, 40, "b Crane");
    Bowl(Theirs(), 6, 18, 30, 1);
    panel->ShowPanel();
    // In the text fields "my" means the innings played first, here Southvale's, and "opp" the
    // second. Reading them as user and opponent would turn these expectations round.
    EXPECT_EQ(panel->myTeamName->text, "SOUTHVALE");
    EXPECT_EQ(panel->MyTeamNameLabel->text, "SVL");
    // 118 balls are 19 full overs (114) and 4 balls, so the digit after the point counts balls and
    // is no decimal fraction.
    EXPECT_EQ(panel->myTeamScore->text, "145/6 in 19.4 Overs");
    EXPECT_EQ(panel->MyTeamBatsmanNameScore[0].text, "Abel Crane\t45*(30)");
    EXPECT_EQ(panel->MyTeamBowlerNameScore[0].text, "Oswin Pell\t3-24") << "the user's bowlers";
    EXPECT_EQ(panel->oppTeamName->text, "NORTHPORT");
    EXPECT_EQ(panel->oppTeamScore->text, "120/4 in 15.5 Overs");
    EXPECT_EQ(panel->OppTeamBatsmanNameScore[0].text, "Cyril Dunmor\t61(40)");
    EXPECT_EQ(panel->OppTeamBowlerNameScore[0].text, "Gus Ibbot\t1-30");
    EXPECT_EQ(panel->MyTeamBatsmanNameScore[1].text, "") << "nobody else scored";
    // The row shows its name and figures apart.
    EXPECT_EQ(panel->MyTeamBatsmanNameScore[0].name->text, "Abel Crane");
    EXPECT_EQ(panel->MyTeamBatsmanNameScore[0].figures->text, "45*(30)");
    // The flags stay with the teams, not with the blocks.
    EXPECT_EQ(panel->myTeamFlag.label->text, "NPT");
    EXPECT_EQ(panel->oppTeamFlag.label->text, "SVL");
}

// ---- the rankings
// ---------------------------------------------------------------------------------

TEST_F(MatchSummaryTest, BatsmenRankByRunsThenFewerBalls) {
    Bat(Mine(), 0, 30, 25);
    Bat(Mine(), 1, 30, 20);  // same runs off fewer balls: above
    Bat(Mine(), 2, 30, 25);  // same runs and balls as a listed one: below it
    Bat(Mine(), 3, 50, 60);
    Bat(Mine(), 4, 0, 10);  // no run, no entry
    const SummaryRanking r = SummaryRanking::Sort(Mine(), Theirs());
    // A ranking holds squad indexes, best first, in three places. Players 0 and 2 are level on 30
    // off 25, so the earlier index stays ahead and 2 drops out.
    EXPECT_EQ(r.myBatsmen, (SummaryRanking::Top{3, 1, 0}));
    // -1 marks a place that nobody earned; it must not be used as an index.
    EXPECT_EQ(r.oppBatsmen, (SummaryRanking::Top{-1, -1, -1}));
}

TEST_F(MatchSummaryTest, BowlersRankByEconomyThenBallsThenWickets) {
    // Economy is runs * 6 / balls, lower being better: 30 * 6 / 24 = 7.50. With three bowlers at
    // 6.00 this one comes fourth and drops out.
    Bowl(Theirs(), 6, 24, 30, 1);  // 7.50
    Bowl(Theirs(), 7, 12, 12, 0);  // 6.00
    Bowl(Theirs(), 8, 24, 24, 0);  // 6.00 off more balls: above 7
    Bowl(Theirs(), 9, 12, 12, 2);  // 6.00 with more wickets: above 8 despite fewer balls
    Bowl(Theirs(), 10, 0, 0, 0);   // no ball, no entry
    const SummaryRanking r = SummaryRanking::Sort(Mine(), Theirs());
    EXPECT_EQ(r.oppBowlers, (SummaryRanking::Top{9, 8, 7}));
}

TEST_F(MatchSummaryTest, EconomyRoundsHalvesToEven) {
    PlayerRecord p;
    // Both values fall exactly halfway in hundredths: 637.5 goes up to the even 638, and 562.5
    // below goes down to the even 562. Plain rounding up would give 563.
    p.bowling.BallsBowled = 16;
    p.bowling.RunsGiven = 17;  // 6.375
    EXPECT_EQ(SummaryRanking::EconomyHundredths(p), 638);
    p.bowling.RunsGiven = 15;  // 5.625
    EXPECT_EQ(SummaryRanking::EconomyHundredths(p), 562);
    // Without a ball there is nothing to divide by, so a fixed 100.00 stands in for the economy.
    p.bowling.BallsBowled = 0;
    EXPECT_EQ(SummaryRanking::EconomyHundredths(p), 10000);
}

TEST_F(MatchSummaryTest, EachSideIsRankedOverItsOwnSquad) {
    // Only the opponent's squad grows, so a loop bounded by the size of the user's squad could
    // stop short of the added players.
    PlayerRecord extra = Theirs().players.back();
    extra.name = extra.shortName = "Late Order";
    Theirs().players.push_back(extra);
    Theirs().players.push_back(extra);
    Bat(Theirs(), 12, 77, 50);
    Bowl(Theirs(), 12, 6, 2, 1);
    const SummaryRanking r = SummaryRanking::Sort(Mine(), Theirs());
    EXPECT_EQ(r.oppBatsmen[0], 12);
    EXPECT_EQ(r.oppBowlers[0], 12);
}

TEST_F(MatchSummaryTest, BigInningsAndHaulsOfTheUsersSideEarnTheirAchievements) {
    // One run below the mark earns nothing; 200 in the next step does.
    Bat(Mine(), 0, 199, 120);
    EXPECT_TRUE(SummaryRanking::Sort(Mine(), Theirs()).achievements.empty());
    Bat(Mine(), 0, 200, 120);
    Bowl(Mine(), 7, 60, 50, 8);
    Bat(Theirs(), 0, 250, 120);  // the opponent's earn nothing
    Bowl(Theirs(), 7, 60, 50, 9);
    EXPECT_EQ(SummaryRanking::Sort(Mine(), Theirs()).achievements,
              (std::vector<AchievementCredit>{{AT::GoldenBat}, {AT::GoldenBall}}));
}

// ---- man of the match
// -----------------------------------------------------------------------------

TEST_F(MatchSummaryTest, PointsRolesAndPreferences) {
    PlayerRecord bowler;
    bowler.bowling.Wicket = 2;
    bowler.batting.RunsScored = 14;
    // The points agree with three a wicket and one for each full five runs: 2 * 3 + 14 / 5 = 6 + 2
    // = 8.
    EXPECT_EQ(SummaryRanking::PlayerMatchPoints(bowler), 8);
    EXPECT_EQ(SummaryRanking::PlayerRole(bowler), "AllRounder");
    PlayerRecord batsman;
    batsman.batting.RunsScored = 40;
    batsman.batting.BallsPlayed = 20;
    EXPECT_EQ(SummaryRanking::PlayerRole(batsman), "Batsman");
    EXPECT_EQ(SummaryRanking::PlayerRole(PlayerRecord{}), "");
    // The batsman's 40 runs are worth 8 points too, so the all-rounder is preferred at equal
    // points.
    EXPECT_TRUE(SummaryRanking::PreferForManOfTheMatch(bowler, batsman));
    EXPECT_FALSE(SummaryRanking::PreferForManOfTheMatch(batsman, bowler));
    PlayerRecord quicker = batsman;
    quicker.batting.BallsPlayed = 15;
    EXPECT_TRUE(SummaryRanking::PreferForManOfTheMatch(quicker, batsman));
    PlayerRecord wicketTaker;
    wicketTaker.bowling.Wicket = 3;
    // Three wickets are worth 9 points against the batsman's 8, yet the batsman is preferred: this
    // comparison goes by role. Points have to be compared before it, as the next test shows with a
    // 9 point bowler winning.
    EXPECT_TRUE(SummaryRanking::PreferForManOfTheMatch(batsman, wicketTaker));
    EXPECT_FALSE(SummaryRanking::PreferForManOfTheMatch(wicketTaker, batsman));
}

TEST_F(MatchSummaryTest, TheWinnersBestPlayerIsManOfTheMatch) {
    Score(Mine(), 150, 5);
    Score(Theirs(), 140, 10);
    Bat(Mine(), 0, 40, 30);      // 8 points
    Bowl(Mine(), 7, 24, 20, 3);  // 9 points
    Bat(Theirs(), 0, 90, 60);    // 18 points, but on the losing side
    panel->ShowPanel();
    EXPECT_EQ(panel->manOfTheMatch->text, "Man of the Match: Oswin Pell (Northport)");
}

TEST_F(MatchSummaryTest, OnATieTheUsersPlayerWinsEqualPoints) {
    Score(Mine(), 150, 5);
    Score(Theirs(), 150, 8);
    Bat(Mine(), 1, 50, 30);    // 10 points
    // Fewer balls would favour this batsman, but at equal points across the two sides the user's
    // player comes first.
    Bat(Theirs(), 3, 50, 25);  // 10 points
    panel->ShowPanel();
    EXPECT_EQ(panel->manOfTheMatch->text, "Man of the Match: Cyril Dunmor (Northport)");
    // One more point is enough to overturn that. Opening the panel again works out the name
    // afresh, although this match has been credited already.
    Bat(Theirs(), 3, 55, 25);  // 11 points
    panel->ShowPanel();
    EXPECT_EQ(panel->manOfTheMatch->text, "Man of the Match: Dane Fitch (Southvale)");
}

TEST_F(MatchSummaryTest, ASideWithoutARunOrWicketHasNoManOfTheMatch) {
    // Southvale wins by its team total, but no player record holds a run or a wicket, so the
    // winner's best player has no points and the line stays empty.
    Score(Mine(), 0, 10, 30);
    Score(Theirs(), 1, 0, 1);
    panel->ShowPanel();
    EXPECT_EQ(panel->manOfTheMatch->text, "");
}

// ---- once per match
// -------------------------------------------------------------------------------

TEST_F(MatchSummaryTest, OpenedTwiceItCreditsOnceUntilTheNextMatch) {
    Score(Mine(), 200, 3);
    Score(Theirs(), 120, 10);
    Bat(Mine(), 0, 200, 110);
    panel->ShowPanel();
    // A copy, because the panel's own list may change on the next opening.
    const std::vector<AchievementCredit> once = panel->credited;
    EXPECT_EQ(once.size(), 5u);  // the win's four and the big innings
    panel->ShowPanel();
    EXPECT_EQ(panel->credited, once);
    EXPECT_EQ(panel->MatchResultTxt->text, "You won the match by 80 runs");
    GameCore::ClearMatchEnd();  // a new match
    panel->ShowPanel();
    // Clearing the match end leaves the scores and the list alone, so the same five credits are
    // added again: 5 + 5 = 10.
    EXPECT_EQ(panel->credited.size(), 2 * once.size());
}

}  // namespace
