// When an innings ends (overs, wickets, target), what the overs text and run rates say, maiden
// overs, and the inputs the result is worded from.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "state/SavedMatchStore.h"

namespace {

using GameCoreInningsTest = MatchTest;

// Plays `count` copies of a ball, each followed by whatever comes before the next delivery.
void PlayBalls(MatchTest& t, headless::Driver& driver, const ScriptedBall& ball, int count,
               ScriptedBall& next) {
    (void)t;
    // A finished match ends the loop early, so asking for more balls than the match has left does
    // no harm.
    for (int i = 0; i < count && !GameState::matchFinished; ++i) {
        // The step comes before the delivery, so the helper returns right after its last ball, and
        // checks see the state before any new over, batter or innings. A false result ends the
        // helper silently; the caller's own expectations have to notice the balls that were not
        // bowled.
        if (!driver.PlayToNextBall()) return;
        next = ball;
        driver.Bowl(*GameCore::Instance());
    }
}

TEST_F(GameCoreInningsTest, TheFirstInningsEndsAfterItsOvers) {
    ASSERT_TRUE(SetUpMatch(0, true));  // 3 overs
    GameCore& gc = Start();
    // Three overs are 18 legal balls, so 17 singles leave the innings one ball short and the next
    // call completes it.
    PlayBalls(*this, driver, balls::Legal(1), 17, next);
    EXPECT_FALSE(gc.CheckForInningsComplete());
    PlayBalls(*this, driver, balls::Legal(1), 1, next);
    EXPECT_TRUE(gc.CheckForInningsComplete());
    EXPECT_TRUE(GameState::inningsCompleted);
    EXPECT_EQ(gc.CounterPerOversPlayed, 2);  // the last over closes the innings, not an over

    // Through the scorecards to the target panel, and on to the second innings.
    for (int i = 0; i < 10 && gc.action != 10; ++i)
        driver.Step();
    EXPECT_EQ(gc.action, 10);
    // The sides change on the way to the next delivery, so the second innings' values can be read
    // only after this step. The 18 singles make a target of 18 + 1 = 19.
    ASSERT_TRUE(driver.PlayToNextBall());
    EXPECT_EQ(GameState::currentInnings, 1);
    EXPECT_EQ(GameState::target, 19);
    EXPECT_EQ(GameState::BattingTeamIndex, 1);
    EXPECT_EQ(Batting().currentMatchBalls, 0);
}

TEST_F(GameCoreInningsTest, TheTenthWicketEndsTheInningsAndSendsNobodyIn) {
    GameCore& gc = Start();
    // Ten balls are far fewer than the innings has, so only the wickets can end it.
    PlayBalls(*this, driver, balls::Wicket(1), 10, next);
    EXPECT_EQ(Batting().currentMatchWickets, 10);
    EXPECT_TRUE(gc.CheckForInningsComplete());
    // Batters 0 and 1 open and the first nine wickets bring in 2 to 10. The tenth leaves the index
    // at 10 because nobody is left to come in.
    EXPECT_EQ(gc.NewBatsmanIndex, 10);
    // Every dismissed batter keeps his dismissal; the one left is not out.
    int notOut = 0, bowled = 0;
    for (int i = 0; i <= 10; ++i) {
        const std::string status = Batter(i).batting.Status.value_or("");
        notOut += status == "not out";
        // Searching backwards from position 0 can match only at the start of the text, so this
        // counts statuses that begin with "b ". The comparison adds 1 or 0.
        bowled += status.rfind("b ", 0) == 0;
    }
    EXPECT_EQ(notOut, 1);
    EXPECT_EQ(bowled, 10);
    // The limit keeps a controller that never reaches the target panel from hanging the test; the
    // check after the loop then fails instead.
    for (int i = 0; i < 500 && gc.action != 10; ++i)
        driver.Step();
    EXPECT_EQ(gc.action, 10);
}

TEST_F(GameCoreInningsTest, TheChaseEndsMidOverOnTheWinningRun) {
    ASSERT_TRUE(SetUpMatch(0, true));
    GameCore& gc = Start();
    PlayBalls(*this, driver, balls::Legal(0), 18, next);  // 0 all out of overs: target 1
    for (int i = 0; i < 10 && gc.action != 10; ++i)
        driver.Step();
    PlayBalls(*this, driver, balls::Legal(0), 2, next);
    EXPECT_FALSE(GameState::matchFinished);
    PlayBalls(*this, driver, balls::Legal(1), 1, next);
    EXPECT_TRUE(GameState::matchFinished);
    // Balls in an over are numbered from 0: the two dots are 0 and 1 and the winning single is 2,
    // so the match ended with half the over unbowled.
    EXPECT_EQ(gc.currentBall, 2);
    // A decided match leaves no snapshot to resume.
    EXPECT_EQ(SavedMatchStore::GetSavedMatchXml(), "");
}

TEST_F(GameCoreInningsTest, TheFirstInningsNeverEndsOnRuns) {
    GameCore& gc = Start();
    // Six runs pass this target of 3, yet the innings must go on, because in the first innings the
    // score is not held against a target. It is set after Start so that starting the match cannot
    // replace it.
    GameState::target = 3;
    PlayBalls(*this, driver, balls::Boundary(6), 1, next);
    EXPECT_FALSE(gc.CheckForInningsComplete());
}

TEST_F(GameCoreInningsTest, TheSuperOverLastsOneOverAndTwoWickets) {
    ASSERT_TRUE(SetUpMatch(3, true, 4));
    GameCore& gc = Start();
    // The overs choice of 3 gives 20 overs in an ordinary match; here the third argument, 4, makes
    // it a single over with two wickets.
    EXPECT_EQ(GameState::matchOvers, 1);
    EXPECT_EQ(GameState::wicketsPerInnings, 2);
    PlayBalls(*this, driver, balls::Legal(1), 5, next);
    EXPECT_FALSE(gc.CheckForInningsComplete());
    PlayBalls(*this, driver, balls::Legal(1), 1, next);
    EXPECT_TRUE(gc.CheckForInningsComplete());
}

TEST_F(GameCoreInningsTest, TheSuperOverEndsAtItsSecondWicket) {
    ASSERT_TRUE(SetUpMatch(3, true, 4));
    GameCore& gc = Start();
    PlayBalls(*this, driver, balls::Wicket(1), 1, next);
    EXPECT_FALSE(gc.CheckForInningsComplete());
    PlayBalls(*this, driver, balls::Wicket(1), 1, next);
    EXPECT_TRUE(gc.CheckForInningsComplete());
    // Batters 0 and 1 open and 2 replaces the first one out. Batter 3 would be next, and his empty
    // status shows that he was never sent in.
    EXPECT_EQ(Batter(3).batting.Status.value_or(""), "");  // nobody after the second wicket
}

// One score with the text and rates it must give. Rates are runs * 6 / balls, cut rather than
// rounded to two decimals: 50 off 31 is 9.677 and gives 9.67. The required rate uses what is left:
// 30 - 10 = 20 runs off 18 - 7 = 11 balls is 10.909, which gives 10.9.
struct RateCase {
    int runs, balls, innings, target, overs;
    const char* text;
    float current, required;
};
// clang-format off
const RateCase kRates[] = {
    {0,   0,   0, 0,   20, "0.0",  0.0f,  0.0f},
    {6,   6,   0, 0,   20, "1.0",  6.0f,  0.0f},
    {50,  31,  0, 0,   20, "5.1",  9.67f, 0.0f},
    {110, 114, 1, 121, 20, "19.0", 5.78f, 11.0f},
    {100, 120, 1, 150, 20, "20.0", 5.0f,  0.0f},  // no balls left: rate left as it was
    {10,  7,   1, 30,  3,  "1.1",  8.57f, 10.9f},
};
// clang-format on

TEST_F(GameCoreInningsTest, OversTextAndRunRates) {
    GameCore& gc = Start();
    // The row with no balls has to stay first: the current rate is not reset between rows, and
    // without a ball it keeps the value it had.
    for (const RateCase& c : kRates) {
        Batting().currentMatchScores = c.runs;
        Batting().currentMatchBalls = c.balls;
        GameState::currentInnings = c.innings;
        GameState::target = c.target;
        GameState::matchOvers = c.overs;
        // Clearing the rate stops one row's result from leaking into the next. Otherwise the 11.0
        // of the 110 row would still stand in the row with no balls left, which expects 0.
        GameState::requiredRunRate = 0.0f;
        // GetOverStr also updates both run rates, so it has to run before they are read.
        EXPECT_EQ(gc.GetOverStr(), c.text);
        EXPECT_FLOAT_EQ(GameState::currentRunRate, c.current) << c.text;
        EXPECT_FLOAT_EQ(GameState::requiredRunRate, c.required) << c.text;
    }
}

TEST_F(GameCoreInningsTest, RunRatesKeepTheirLastValueWhenNothingCanBeDivided) {
    GameCore& gc = Start();
    GameState::currentInnings = 1;
    GameState::target = 150;
    GameState::matchOvers = 20;
    GameState::currentRunRate = 4.5f;
    // At the first call 150 runs off 120 balls also works out at 7.5, so the last check expects
    // the same figure whether or not that call recalculated it.
    GameState::requiredRunRate = 7.5f;
    Batting().currentMatchScores = 0;
    Batting().currentMatchBalls = 0;
    EXPECT_EQ(gc.GetOverStr(), "0.0");
    EXPECT_FLOAT_EQ(GameState::currentRunRate, 4.5f);  // no ball faced yet
    Batting().currentMatchScores = 100;
    Batting().currentMatchBalls = 120;
    EXPECT_EQ(gc.GetOverStr(), "20.0");
    EXPECT_FLOAT_EQ(GameState::currentRunRate, 5.0f);
    EXPECT_FLOAT_EQ(GameState::requiredRunRate, 7.5f);  // no ball left
}

TEST_F(GameCoreInningsTest, PowerPlayCoversTheFirstThirtyPerCentOfOvers) {
    GameCore& gc = Start();
    EXPECT_EQ(gc.powerplayOvers, 6);
    Batting().currentMatchBalls = 35;
    // Called for its side effect: it refreshes the power play flag from the ball count. Six overs
    // are 36 balls, so 35 is still inside and 36 is the first count outside.
    gc.GetOverStr();
    EXPECT_TRUE(GameState::powerPlay);
    Batting().currentMatchBalls = 36;
    gc.GetOverStr();
    EXPECT_FALSE(GameState::powerPlay);
}

TEST_F(GameCoreInningsTest, AMaidenOverCountsForTheUserBowling) {
    ASSERT_TRUE(SetUpMatch(3, false));
    GameCore& gc = Start();
    // Remembered before the over is bowled, so the check finds the right bowler even if the
    // current index moves on.
    const int bowler = GameState::CurrentBowlerIndex;
    PlayBalls(*this, driver, balls::Legal(0), 6, next);
    EXPECT_EQ(GameCore::BowlingPlayer(bowler)->bowling.Maiden, 1);
    EXPECT_EQ(gc.CounterMaiden, 1);
    EXPECT_EQ(gc.CounterDot, 6);
    EXPECT_EQ(ProtectedPrefs::GetInt("0CounterMaiden"), 1);
}

TEST_F(GameCoreInningsTest, AWideSpoilsTheMaiden) {
    ASSERT_TRUE(SetUpMatch(3, false));
    GameCore& gc = Start();
    const int bowler = GameState::CurrentBowlerIndex;
    PlayBalls(*this, driver, balls::Legal(0), 4, next);
    PlayBalls(*this, driver, balls::Wide(1), 1, next);
    // With the four dots before the wide these make six legal balls, so the over is complete and
    // no batter scored. The wide alone costs the maiden.
    PlayBalls(*this, driver, balls::Legal(0), 2, next);
    EXPECT_EQ(GameCore::BowlingPlayer(bowler)->bowling.Maiden, 0);
    EXPECT_EQ(gc.CounterMaiden, 0);
    EXPECT_EQ(GameState::WideInAOver, 1);
}

// The summary words the result from the two totals, the target, the wickets and the balls.
TEST_F(GameCoreInningsTest, ResultInputsOfADefendedTotal) {
    ASSERT_TRUE(SetUpMatch(0, true));
    Start();
    PlayBalls(*this, driver, balls::Legal(2), 18, next);  // 36 in 3 overs
    // The first of these calls also steps through the innings change. The reply of 18 is short of
    // 37, so it is the 18th ball that ends the match.
    PlayBalls(*this, driver, balls::Legal(1), 18, next);  // 18 in reply
    ASSERT_TRUE(GameState::matchFinished);
    const TeamRecord& mine = GameState::teams[0];
    const TeamRecord& theirs = GameState::teams[1];
    EXPECT_EQ(mine.currentMatchScores, 36);
    EXPECT_EQ(GameState::target, 37);
    EXPECT_EQ(theirs.currentMatchScores, 18);
    EXPECT_EQ(theirs.currentMatchBalls, 18);
    EXPECT_EQ(theirs.currentMatchWickets, 0);
    EXPECT_EQ(GameState::BattingTeamIndex, 1);
}

TEST_F(GameCoreInningsTest, ResultInputsOfAChase) {
    ASSERT_TRUE(SetUpMatch(0, false));
    Start();
    PlayBalls(*this, driver, balls::Legal(1), 18, next);  // the computer makes 18
    PlayBalls(*this, driver, balls::Wicket(1), 2, next);
    // After two wickets, three sixes make 18, one short of the target of 19, so the fourth is
    // needed. Two wickets and four sixes are the six balls checked below.
    PlayBalls(*this, driver, balls::Boundary(6), 4, next);
    ASSERT_TRUE(driver.PlayToEnd(1000));  // the last six's banner comes first
    const TeamRecord& mine = GameState::teams[0];
    EXPECT_EQ(GameState::target, 19);
    EXPECT_EQ(mine.currentMatchScores, 24);
    EXPECT_EQ(mine.currentMatchWickets, 2);
    EXPECT_EQ(mine.currentMatchBalls, 6);
    EXPECT_EQ(GameCore::Instance()->CounterSix, 4);
}

TEST_F(GameCoreInningsTest, QuittingLeavesTheSnapshotForLater) {
    GameCore& gc = Start();
    PlayBalls(*this, driver, balls::Legal(2), 3, next);
    const std::string saved = SavedMatchStore::GetSavedMatchXml();
    // An empty snapshot would make the final comparison pass without proving anything, so the test
    // stops here if there is none.
    ASSERT_NE(saved, "");
    GameState::fielderChangeIndex = 7;
    LogCapture quiet;
    gc.GameQuitted();
    EXPECT_TRUE(gc.quitting);
    EXPECT_TRUE(GameState::matchQuitting);
    EXPECT_TRUE(GameState::matchStarting);
    EXPECT_EQ(GameState::fielderChangeIndex, 1);
    EXPECT_EQ(GameState::computerFielderChangeIndex, 0);
    EXPECT_EQ(SavedMatchStore::GetSavedMatchXml(), saved);
}

}  // namespace
