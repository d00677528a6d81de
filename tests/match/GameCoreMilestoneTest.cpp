// Fifties and hundreds (counted once, celebrated on the ball that reaches them or within five
// runs), the further marks after a hundred, the batting side's confidence, the loft meter step
// and the career totals.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "platform/core/ProtectedPrefs.h"

namespace {

using GameCoreMilestoneTest = MatchTest;

// One ball bowled to a batter who already has `before` runs. `fifty` and `hundred` are the flags
// expected after the ball, not marks reached by it: from 98 the fifty is true although it was made
// earlier.
struct MarkCase {
    int before;
    ScriptedBall ball;
    bool fifty, hundred;
};

TEST_F(GameCoreMilestoneTest, FiftiesAndHundredsCountOnceAndHoldTheBallForTheCelebration) {
    const MarkCase cases[] = {
        {48, balls::Boundary(4), true, false}, {49, balls::Boundary(6), true, false},
        {98, balls::Boundary(6), true, true},  {96, balls::Boundary(6), true, true},
        {47, balls::Legal(2), false, false},   {99, balls::Legal(1), true, true},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.before);
        // Each case needs a fresh runtime, controller and teams, or the counters and flags of the
        // previous case would carry over.
        Runtime::Get().Reset();
        Singleton<GameCore>::ResetForTests();
        ASSERT_TRUE(SetUpMatch(3, true));
        GameCore& gc = Start();
        PlayerRecord& batter = Batter(0);
        batter.batting.RunsScored = c.before;
        // A batter placed beyond fifty must already carry the flag, or the next ball would count a
        // fifty he passed earlier.
        batter.reachedHalfCentury = c.before >= 50;
        // Only a mark crossed by this very ball is celebrated. From 48 a four makes 52 and
        // celebrates; from 47 a two makes 49 and does not.
        const bool celebrates = (c.fifty && c.before < 50) || (c.hundred && c.before < 100);

        const int ballsBefore = driver.ballsBowled;
        Bowl(c.ball);
        EXPECT_EQ(gc.IsMilestoneReached(0, 0), false);  // flags are set by the ball's end
        EXPECT_EQ(batter.reachedHalfCentury, c.fifty);
        EXPECT_EQ(batter.reachedCentury, c.hundred);
        EXPECT_EQ(gc.CounterFifty, c.fifty && c.before < 50 ? 1 : 0);
        EXPECT_EQ(gc.CounterCentury, c.hundred ? 1 : 0);

        // The wait is measured in frames up to the next delivery. The check uses 180 for three
        // seconds, so 60 frames are one second of game time.
        const int framesBefore = driver.frames;
        ASSERT_TRUE(driver.PlayToNextBall());
        // The celebration holds the match for three seconds of game time.
        EXPECT_EQ(driver.frames - framesBefore >= 180, celebrates);
        EXPECT_EQ(driver.ballsBowled, ballsBefore + 1);
        // Checked again after the celebration, which must not count the same fifty twice.
        EXPECT_EQ(gc.CounterFifty, c.fifty && c.before < 50 ? 1 : 0);
    }
}

TEST_F(GameCoreMilestoneTest, MarksAfterAHundredCelebrateOnceEachAndReArm) {
    GameCore& gc = Start();
    PlayerRecord& batter = Batter(0);
    batter.batting.RunsScored = 146;
    // Both flags are set by hand so that the next ball concerns only the mark at 150, not the
    // fifty or the hundred.
    batter.reachedHalfCentury = batter.reachedCentury = true;

    Bowl(balls::Boundary(4));  // 150
    EXPECT_TRUE(batter.milestoneFlag);
    ASSERT_TRUE(driver.PlayToNextBall());
    Bowl(balls::Legal(2));  // 152: within five runs, but already celebrated
    EXPECT_FALSE(gc.IsMilestoneReached(0, 0));
    ASSERT_TRUE(driver.PlayToNextBall());
    // The ends are put back by hand so that batter 0 faces the ball that takes him from 158 to
    // 160.
    GameState::StrikerIndex = 0;
    GameState::NonStrikerIndex = 1;
    batter.batting.RunsScored = 158;
    Bowl(balls::Legal(2));  // 160: ten past the mark re-arms it
    EXPECT_FALSE(batter.milestoneFlag);
    EXPECT_EQ(gc.CounterCentury, 0);  // the hundred itself was not made in this match
}

TEST_F(GameCoreMilestoneTest, TheLeaguesMarksAfterAHundredStaySpent) {
    ASSERT_TRUE(SetUpMatch(3, true, 2));
    Start();
    PlayerRecord& batter = Batter(0);
    batter.batting.RunsScored = 158;
    // The same step from 158 to 160 that re-arms the mark in the test before; with 2 as the third
    // argument of SetUpMatch the flag must stay set.
    batter.reachedHalfCentury = batter.reachedCentury = batter.milestoneFlag = true;
    Bowl(balls::Legal(2));
    EXPECT_TRUE(batter.milestoneFlag);
}

TEST_F(GameCoreMilestoneTest, ConfidenceStaysWithinZeroAndTen) {
    Start();
    // Less than a dot ball takes away, so the result would be negative without the lower limit.
    // Likewise 9.99 plus a gain of 0.25 would be 10.24 without the upper one. Dots and twos keep
    // batter 0 on strike throughout.
    Batter(0).ConfidenceVal = 0.02f;
    Bowl(balls::Legal(0));
    EXPECT_FLOAT_EQ(Batter(0).ConfidenceVal, 0.0f);
    ASSERT_TRUE(driver.PlayToNextBall());
    Batter(0).ConfidenceVal = 9.99f;
    Bowl(balls::Legal(2));
    EXPECT_FLOAT_EQ(Batter(0).ConfidenceVal, 10.0f);
    ASSERT_TRUE(driver.PlayToNextBall());
    // A gain per run of 0.5, scaled by 10 over 20 overs: 0.25 a scoring ball.
    Batter(0).ConfidenceVal = 5.0f;
    Bowl(balls::Legal(2));
    EXPECT_FLOAT_EQ(Batter(0).ConfidenceVal, 5.25f);
}

TEST_F(GameCoreMilestoneTest, SixesCountForTheSideThatHitThem) {
    ASSERT_TRUE(SetUpMatch(3, false));  // the opponent bats
    GameCore& gc = Start();
    Bowl(balls::Boundary(6));
    EXPECT_EQ(gc.CounterOppSix, 1);
    EXPECT_EQ(gc.CounterSix, 0);
    // The career totals belong to the user, so a six by the opponent must leave them untouched.
    EXPECT_EQ(ProtectedPrefs::GetInt("PlayerSixesCounter"), 0);
    EXPECT_EQ(ProtectedPrefs::GetInt("ArcadeSixes"), 0);
}

TEST_F(GameCoreMilestoneTest, TheUsersBoundariesFeedTheCareerTotals) {
    GameCore& gc = Start();
    Bowl(balls::Boundary(6));
    ASSERT_TRUE(driver.PlayToNextBall());
    Bowl(balls::Boundary(4));
    ASSERT_TRUE(driver.PlayToNextBall());
    // Four runs without a boundary must leave every count of fours as it was, so the checks below
    // still expect 1. Even scores also keep the same batter on strike.
    Bowl(balls::Legal(4));  // four run, not a boundary
    EXPECT_EQ(gc.CounterSix, 1);
    EXPECT_EQ(gc.CounterFour, 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("PlayerSixesCounter"), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("PlayerFourCounter"), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("ArcadeSixes"), 1);
    EXPECT_EQ(GameState::arcadeSixesCount, 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("0CounterSix"), 1);
    EXPECT_EQ(GameState::matchFours, 1);
    EXPECT_EQ(GameState::sixStreak, 0);
    EXPECT_EQ(ProtectedPrefs::GetInt("0contfour"), 1);
}

// The step expected for one ball under a difficulty and an overs choice. A dot and a six both give
// 0, a wicket gives -1, and a difficulty with an unknown name still gives a step.
struct StepCase {
    const char* difficulty;
    int oversChoice, runs, wicket;
    float step;
};
TEST_F(GameCoreMilestoneTest, LoftMeterStepByDifficultyAndMatchLength) {
    GameCore& gc = Start();
    const StepCase cases[] = {
        {"medium", 3, 1, 0, 4.0f}, {"easy", 0, 2, 0, 15.0f}, {"hard", 5, 4, 0, 8.0f},
        {"hard", 5, 6, 0, 0.0f},   {"easy", 0, 0, 1, -1.0f}, {"other", 2, 3, 0, 10.0f},
        {"medium", 1, 0, 0, 0.0f},
    };
    for (const StepCase& c : cases) {
        // MeterStepByDifficulty takes only the runs and the wicket as arguments; difficulty and
        // match length come from these globals, so they must be set before the call.
        GameState::difficultyMode = c.difficulty;
        GameState::oversSelectedIndex = c.oversChoice;
        EXPECT_FLOAT_EQ(gc.MeterStepByDifficulty(c.runs, c.wicket), c.step)
            << c.difficulty << " " << c.oversChoice << " " << c.runs;
    }
}

}  // namespace
