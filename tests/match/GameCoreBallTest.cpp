// One reported ball against the score, extras, strike, free hit and figures it must leave, for
// every kind of ball: legal, byes, wides, no-balls, boundaries, each wicket and each run out;
// and the batting side's streaks over two balls.
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "match/MatchFixture.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/BallResult.h"
#include "state/SavedMatchStore.h"

namespace {

// One row of the table: a ball and the whole state it must leave. The openers are squad 0, who
// faces, and 1. The rows fill the fields by position, so a field added or moved here means
// changing every row.
struct BallCase {
    const char* name;
    ScriptedBall ball;
    int teamRuns, extras, wickets, legalBalls;
    int striker, nonStriker;  // squad indices after the ball; 2 is the new batter
    bool freeHit;
    // The bowler is charged with byes in these figures as well, as the bye rows show, but not with
    // a run out as a wicket.
    int bowlerRuns, bowlerBalls, bowlerWickets;
    int batterRuns, batterBalls;  // of the batter who faced
    const char* outStatus;        // before the bowler's short name; "" for none, "=" exact text
    int fours, sixes;
};

using balls::RunOut;

// Wickets off extras.
constexpr ScriptedBall runOutOffANoBall{{.validBall = 0,
                                         .canCountBall = 1,
                                         .extraRun = 1,
                                         .isWicket = 1,
                                         .wicketType = WicketKind::runOut}};
// The two flags count different things. validBall adds to the team's and bowler's legal balls,
// canCountBall to the balls the batter faced. A no-ball has 0 and 1, so he faced it though the
// over does not advance; a wide has 0 for both.
constexpr ScriptedBall stumpedOffAWide{{.validBall = 0,
                                        .canCountBall = 0,
                                        .extraRun = 1,
                                        .isWicket = 1,
                                        .wicketType = WicketKind::stumped}};

// clang-format off
const BallCase kCases[] = {
    {"dot",              balls::Legal(0),       0, 0, 0, 1,  0, 1, false, 0, 1, 0, 0, 1, "", 0, 0},
    {"single",           balls::Legal(1),       1, 0, 0, 1,  1, 0, false, 1, 1, 0, 1, 1, "", 0, 0},
    {"two",              balls::Legal(2),       2, 0, 0, 1,  0, 1, false, 2, 1, 0, 2, 1, "", 0, 0},
    {"three",            balls::Legal(3),       3, 0, 0, 1,  1, 0, false, 3, 1, 0, 3, 1, "", 0, 0},
    // The batsmen crossed: byes and runs run on a wide change the strike when odd.
    {"leg bye",          balls::Byes(1),        1, 1, 0, 1,  1, 0, false, 1, 1, 0, 0, 1, "", 0, 0},
    {"byes run two",     balls::Byes(2),        2, 2, 0, 1,  0, 1, false, 2, 1, 0, 0, 1, "", 0, 0},
    {"byes run three",   balls::Byes(3),        3, 3, 0, 1,  1, 0, false, 3, 1, 0, 0, 1, "", 0, 0},
    {"wide",             balls::Wide(1),        1, 1, 0, 0,  0, 1, false, 1, 0, 0, 0, 0, "", 0, 0},
    {"wide run one",     balls::Wide(2),        2, 2, 0, 0,  1, 0, false, 2, 0, 0, 0, 0, "", 0, 0},
    {"wide run three",   balls::Wide(4),        4, 4, 0, 0,  1, 0, false, 4, 0, 0, 0, 0, "", 0, 0},
    {"wide to boundary", balls::Wide(5),        5, 5, 0, 0,  0, 1, false, 5, 0, 0, 0, 0, "", 0, 0},
    {"no-ball",          balls::NoBall(0),      1, 1, 0, 0,  0, 1, true,  1, 0, 0, 0, 1, "", 0, 0},
    {"no-ball single",   balls::NoBall(1),      2, 1, 0, 0,  1, 0, true,  2, 0, 0, 1, 1, "", 0, 0},
    {"no-ball four",     balls::NoBall(4, true), 5, 1, 0, 0, 0, 1, true,  5, 0, 0, 4, 1, "", 1, 0},
    {"four",             balls::Boundary(4),    4, 0, 0, 1,  0, 1, false, 4, 1, 0, 4, 1, "", 1, 0},
    {"six",              balls::Boundary(6),    6, 0, 0, 1,  0, 1, false, 6, 1, 0, 6, 1, "", 0, 1},
    {"bowled",           balls::Wicket(1),      0, 0, 1, 1,  2, 1, false, 0, 1, 1, 0, 1, "b ", 0, 0},
    {"leg before",       balls::Wicket(2),      0, 0, 1, 1,  2, 1, false, 0, 1, 1, 0, 1, "lbw ", 0, 0},
    {"caught",           balls::Wicket(3, 4),   0, 0, 1, 1,  2, 1, false, 0, 1, 1, 0, 1, "ct off b ", 0, 0},
    {"caught and bowled", balls::Wicket(3, 10), 0, 0, 1, 1,  2, 1, false, 0, 1, 1, 0, 1, "c & b ", 0, 0},
    {"caught behind",    balls::Wicket(5),      0, 0, 1, 1,  2, 1, false, 0, 1, 1, 0, 1, "ct behind b ", 0, 0},
    {"stumped",          balls::Wicket(6),      0, 0, 1, 1,  2, 1, false, 0, 1, 1, 0, 1, "st, b ", 0, 0},
    {"unknown kind",     balls::Wicket(9),      0, 0, 1, 1,  2, 1, false, 0, 1, 1, 0, 1, "=out", 0, 0},
    {"run out striker at bowler's end",     RunOut(1, false), 0, 0, 1, 1, 1, 2, false, 0, 1, 0, 0, 1, "=run out", 0, 0},
    {"run out non-striker at bowler's end", RunOut(1, true),  0, 0, 1, 1, 0, 2, false, 0, 1, 0, 0, 1, "=run out", 0, 0},
    {"run out striker at keeper's end",     RunOut(0, false), 0, 0, 1, 1, 2, 1, false, 0, 1, 0, 0, 1, "=run out", 0, 0},
    {"run out non-striker at keeper's end", RunOut(0, true),  0, 0, 1, 1, 2, 0, false, 0, 1, 0, 0, 1, "=run out", 0, 0},
    {"run out off a no-ball", runOutOffANoBall, 1, 1, 1, 0, 2, 1, true, 1, 0, 0, 0, 1, "=run out", 0, 0},
};
// clang-format on

class GameCoreBallTest : public MatchTest, public testing::WithParamInterface<BallCase> {};

// The check has two stages. The figures are read straight after the reported ball; then the match
// plays on to the next delivery, and score and strike must still be the same, so no banner or
// new-batsman card may touch them.
TEST_P(GameCoreBallTest, FirstBallLeavesTheExpectedMatch) {
    const BallCase& c = GetParam();
    GameCore& gc = Start();
    // The index is noted before the ball is reported, because the dismissal text has to name the
    // bowler of this ball.
    const int bowlerIndex = GameState::CurrentBowlerIndex;
    PlayerRecord& bowler = Bowler();
    const bool nonStrikerOut = c.ball.nonStrikerOut;

    Bowl(c.ball);

    TeamRecord& batting = Batting();
    EXPECT_EQ(batting.currentMatchScores, c.teamRuns);
    EXPECT_EQ(batting.currentMatchExtras, c.extras);
    EXPECT_EQ(batting.currentMatchWickets, c.wickets);
    EXPECT_EQ(batting.currentMatchBalls, c.legalBalls);
    // currentBall counts legal balls of the over from 0 and is -1 before the first. A dot
    // therefore leaves 1 - 1 = 0, while a wide leaves it at -1.
    EXPECT_EQ(gc.currentBall, c.legalBalls - 1);
    EXPECT_EQ(GameState::StrikerIndex, c.striker);
    EXPECT_EQ(GameState::NonStrikerIndex, c.nonStriker);
    EXPECT_EQ(GameState::FreeHit, c.freeHit);
    if (c.freeHit) {
        EXPECT_EQ(GameState::BIndex, 0);
    }
    EXPECT_EQ(bowler.bowling.RunsGiven, c.bowlerRuns);
    EXPECT_EQ(bowler.bowling.BallsBowled, c.bowlerBalls);
    EXPECT_EQ(bowler.bowling.Wicket, c.bowlerWickets);
    // Squad 0 faced the ball, so the runs are looked up under his index even when the strike has
    // changed or he is out.
    EXPECT_EQ(Batter(0).batting.RunsScored, c.batterRuns);
    EXPECT_EQ(Batter(0).batting.BallsPlayed, c.batterBalls);
    EXPECT_EQ(Batter(0).batting.Fours, c.fours);
    EXPECT_EQ(Batter(0).batting.Sixes, c.sixes);
    EXPECT_EQ(gc.ScoreStr, std::to_string(c.teamRuns) + "-" + std::to_string(c.wickets));
    EXPECT_EQ(gc.ExtraStr, "EXTRAS " + std::to_string(c.extras));

    std::string status = c.outStatus;
    if (!status.empty()) {
        // A run out can remove either opener, so the status is looked for on the one the ball put
        // out: squad 1 for the non-striker, otherwise squad 0.
        const PlayerRecord& out = Batter(nonStrikerOut ? 1 : 0);
        // "=run out" is compared without its mark, since no bowler is credited. "ct off b " gets
        // the bowler's short name added, and the space at its end is part of the text.
        std::string expected = status[0] == '='
                                   ? status.substr(1)
                                   : status + GameCore::BowlingPlayer(bowlerIndex)->shortName;
        EXPECT_EQ(out.batting.Status.value_or(""), expected);
        // The replacement is marked not out as soon as he comes in, before he has faced a ball.
        EXPECT_EQ(Batter(2).batting.Status.value_or(""), "not out");
        EXPECT_EQ(gc.NewBatsmanIndex, 2);
    }

    // The match goes on to exactly one more delivery, whatever banner or card came between.
    ASSERT_TRUE(driver.PlayToNextBall());
    // The ball under test was reported directly, so the one delivery counted by the driver is the
    // next one. Two would mean that a ball had been bowled twice.
    EXPECT_EQ(driver.ballsBowled, 1);
    EXPECT_EQ(Batting().currentMatchScores, c.teamRuns);
    EXPECT_EQ(GameState::StrikerIndex, c.striker);
    EXPECT_EQ(GameState::NonStrikerIndex, c.nonStriker);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "no-ball four"
// becomes no_ball_four. Two names that differ only in punctuation would clash and must not be
// added to the table.
INSTANTIATE_TEST_SUITE_P(Kinds, GameCoreBallTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BallCase>& info) {
                             std::string n;
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

using GameCoreBallFlowTest = MatchTest;

// The single puts squad 1 on strike and the end of the over changes the ends once more, so squad 0
// faces again. If either change were lost, the indices would come out the other way round.
TEST_F(GameCoreBallFlowTest, SingleOffTheSixthBallKeepsTheScorerOnStrike) {
    GameCore& gc = Start();
    for (int i = 0; i < 5; ++i) {
        Bowl(balls::Legal(0));
        ASSERT_TRUE(driver.PlayToNextBall());
    }
    Bowl(balls::Legal(1));
    // Once for the run, once for the end of the over.
    EXPECT_EQ(GameState::StrikerIndex, 0);
    EXPECT_EQ(GameState::NonStrikerIndex, 1);
    ASSERT_TRUE(driver.PlayToNextBall());
    // The new over starts from -1 again, while the count of completed overs goes up to 1.
    EXPECT_EQ(gc.currentBall, -1);
    EXPECT_EQ(gc.CounterPerOversPlayed, 1);
    EXPECT_EQ(GameState::StrikerIndex, 0);
}

TEST_F(GameCoreBallFlowTest, ThreeWicketsInARowOfOneBowlerMakeAHatTrick) {
    GameCore& gc = Start();
    for (int i = 0; i < 3; ++i) {
        Bowl(balls::Wicket(1));
        ASSERT_TRUE(driver.PlayToNextBall());
    }
    // All three balls belong to the same over, so Bowler() still returns the man who took the
    // wickets.
    EXPECT_EQ(Bowler().bowling.WicketsInBallCount, 3);
    EXPECT_EQ(gc.stateVar, 3);  // the hat-trick banner, not the wicket banner
    // A ball without a wicket must end the run at once, or a later wicket would count towards the
    // same hat-trick.
    Bowl(balls::Legal(0));
    EXPECT_EQ(Bowler().bowling.WicketsInBallCount, 0);
}

// The three numbers are the streaks after the last ball of the list, not totals: four then six
// expects 0 fours and 1 six.
struct StreakCase {
    const char* name;
    std::vector<ScriptedBall> balls;
    int fours, sixes, wickets;
};

// A streak grows with each ball of its own kind, and most other balls clear it. The wide is the
// exception to watch: after a four it leaves the streak at 1, but after a wicket it clears the
// streak, even when a stumping comes off it.
TEST_F(GameCoreBallFlowTest, StreaksOfTheBattingSide) {
    // clang-format off
    const StreakCase cases[] = {
        {"two wickets",         {balls::Wicket(1), balls::Wicket(2)},       0, 0, 2},
        {"wicket then a dot",   {balls::Wicket(1), balls::Legal(0)},        0, 0, 0},
        {"wicket then a wide",  {balls::Wicket(1), balls::Wide(1)},         0, 0, 0},
        {"stumped off a wide",  {balls::Wicket(1), stumpedOffAWide},        0, 0, 0},
        {"two fours",           {balls::Boundary(4), balls::Boundary(4)},   2, 0, 0},
        {"four then a six",     {balls::Boundary(4), balls::Boundary(6)},   0, 1, 0},
        {"four then a dot",     {balls::Boundary(4), balls::Legal(0)},      0, 0, 0},
        {"four then a wide",    {balls::Boundary(4), balls::Wide(1)},       1, 0, 0},
        {"six then a wicket",   {balls::Boundary(6), balls::Wicket(1)},     0, 0, 1},
    };
    // clang-format on
    for (const StreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test, so each needs a new match. The runtime goes first, then the
        // GameCore instance, and only then is the match set up; otherwise the streaks and the old
        // controller would run into the next case.
        Runtime::Get().Reset();
        Singleton<GameCore>::ResetForTests();
        ASSERT_TRUE(SetUpMatch(3, true));
        Start();
        for (std::size_t i = 0; i < c.balls.size(); ++i) {
            // The match is played on between balls but not after the last one, so the streaks are
            // read as that ball left them.
            if (i > 0) {
                ASSERT_TRUE(driver.PlayToNextBall());
            }
            Bowl(c.balls[i]);
        }
        EXPECT_EQ(GameState::fourStreak, c.fours);
        EXPECT_EQ(GameState::sixStreak, c.sixes);
        EXPECT_EQ(GameState::wicketStreak, c.wickets);
        // The wicket streak is also kept in the prefs, and that copy has to follow it back down to
        // 0 as well.
        EXPECT_EQ(ProtectedPrefs::GetInt("0contwik"), c.wickets);
    }
}

TEST_F(GameCoreBallFlowTest, BallUpdateTextsAndSnapshotFollowEveryBall) {
    GameCore& gc = Start();
    Bowl(balls::Legal(2));
    ASSERT_TRUE(driver.PlayToNextBall());
    Bowl(balls::Wicket(1));
    // Each ball has its own short text, and the snapshot joins them in order: "2" and "W" become
    // "2W".
    EXPECT_EQ(Batting().ballUpdate[0].value_or(""), "2");
    EXPECT_EQ(Batting().ballUpdate[1].value_or(""), "W");
    EXPECT_EQ(SavedMatchStore::ballUpdate.value_or(""), "2W");
    // Nothing is played on after the wicket, so the snapshot has to be taken by the report of the
    // ball itself, not by the next delivery.
    EXPECT_EQ(SavedMatchStore::currentBall, gc.currentBall);
    EXPECT_NE(SavedMatchStore::GetSavedMatchXml(), "");
}

TEST_F(GameCoreBallFlowTest, ABallForPlayersOutsideTheTeamsIsRefused) {
    GameCore& gc = Start();
    LogCapture log;
    // 40 is given both as the batter and as the batter out, and no squad reaches that far. The
    // ball would otherwise score a boundary four, so a total of 0 shows that it was dropped before
    // any figure changed.
    gc.UpdateCurrentBall(1, 1, 4, 0, 40, 0, 0, GameState::CurrentBowlerIndex, 0, 40, true);
    EXPECT_EQ(Batting().currentMatchScores, 0);
    EXPECT_TRUE(log.Contains("outside the teams"));
}

TEST_F(GameCoreBallFlowTest, OneBallResultScoresAsItsElevenNumbers) {
    // The balls are mixed on purpose, so that runs, extras, a wicket, the strike and the legal
    // count all move. The total is 1 + 1 + (1 + 4) + 0 + 6 = 13.
    const ScriptedBall over[] = {balls::Legal(1), balls::Wide(1), balls::NoBall(4, true),
                                 balls::Wicket(WicketKind::caught, 4), balls::Boundary(6)};
    struct Outcome {
        int runs, wickets, balls, extras, striker, nonStriker;
        std::string texts;
        // The defaulted comparison covers every member, so a field added to Outcome is compared
        // without further work.
        bool operator==(const Outcome&) const = default;
    };
    // Each call plays the same script in a new match. The flag changes nothing but the overload of
    // UpdateCurrentBall, so a difference between the outcomes must come from there.
    auto play = [&](bool asOneResult) {
        Runtime::Get().Reset();
        Singleton<GameCore>::ResetForTests();
        EXPECT_TRUE(SetUpMatch(3, true));
        GameCore& gc = Start();
        for (std::size_t i = 0; i < std::size(over); ++i) {
            if (i > 0) {
                EXPECT_TRUE(driver.PlayToNextBall());
            }
            BallResult r = over[i].result;
            // The ids are filled in just before each report, because the single and the wicket
            // change who is on strike. Fixed ids in the script would credit the wrong batter.
            r.batsmanID = r.batsmanOut = GameState::StrikerIndex;
            r.bowlerID = GameState::CurrentBowlerIndex;
            if (asOneResult)
                gc.UpdateCurrentBall(r);
            else
                gc.UpdateCurrentBall(r.validBall, r.canCountBall, r.runsScored, r.extraRun,
                                     r.batsmanID, r.isWicket, r.wicketType, r.bowlerID, r.catcherID,
                                     r.batsmanOut, r.isBoundary);
        }
        const TeamRecord& t = Batting();
        return Outcome{t.currentMatchScores,
                       t.currentMatchWickets,
                       t.currentMatchBalls,
                       t.currentMatchExtras,
                       GameState::StrikerIndex,
                       GameState::NonStrikerIndex,
                       SavedMatchStore::ballUpdate.value_or("")};
    };
    const Outcome elevenNumbers = play(false);
    // Without this check two matches that both refused every ball would compare equal and the test
    // would pass.
    EXPECT_EQ(elevenNumbers.runs, 13);  // the script really scored
    EXPECT_EQ(play(true), elevenNumbers);
}

TEST_F(GameCoreBallFlowTest, AQuittingMatchScoresNothing) {
    GameCore& gc = Start();
    // The flag is set once the match is running, so it is the flag that stops the six, both in the
    // score and in the count of sixes.
    gc.quitting = true;
    Bowl(balls::Boundary(6));
    EXPECT_EQ(Batting().currentMatchScores, 0);
    EXPECT_EQ(gc.CounterSix, 0);
}

}  // namespace
