// A whole 20-over match played headless from seeded ball results: it ends with a result, its
// books balance, no snapshot is left, and the same seed plays the same match.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "platform/core/Random.h"
#include "state/SavedMatchStore.h"

namespace {

// A plausible ball drawn from the seeded random source.
ScriptedBall RandomBall(int) {
    const int roll = Random::Range(0, 100);
    if (roll < 30) return balls::Legal(0);
    if (roll < 55) return balls::Legal(1);
    if (roll < 63) return balls::Legal(2);
    if (roll < 65) return balls::Legal(3);
    if (roll < 74) return balls::Boundary(4);
    if (roll < 78) return balls::Boundary(6);
    if (roll < 81) return balls::Wide(Random::Range(0, 5) == 0 ? 5 : 1);
    if (roll < 83) return balls::NoBall(Random::Range(0, 3));
    if (roll < 84) return balls::NoBall(4, true);
    if (roll < 86) return balls::Byes(Random::Range(1, 3));
    const int kind = Random::Range(1, 7);
    if (kind == WicketKind::runOut) {
        const int end = Random::Range(0, 2);  // drawn before the end that is out
        return balls::RunOut(end, Random::Range(0, 2) == 1);
    }
    return balls::Wicket(kind, kind == WicketKind::caught ? Random::Range(1, 11) : 0);
}

class GameCoreMatchTest : public MatchTest {
protected:
    std::string PlayMatch(uint32_t seed) {
        Runtime::Get().Reset();
        Singleton<GameCore>::ResetForTests();
        EXPECT_TRUE(SetUpMatch(3, true));
        Random::InitState(seed);
        headless::Driver match(RandomBall);
        headless::CreateController();
        EXPECT_TRUE(match.PlayToEnd());
        const TeamRecord& a = GameState::teams[0];
        const TeamRecord& b = GameState::teams[1];
        return std::to_string(a.currentMatchScores) + "/" + std::to_string(a.currentMatchWickets) +
               " v " + std::to_string(b.currentMatchScores) + "/" +
               std::to_string(b.currentMatchWickets) + " in " + std::to_string(b.currentMatchBalls);
    }

    // Runs, balls and wickets of one innings add up from the players' own figures.
    static void ExpectBooksBalance(const TeamRecord& batting, const TeamRecord& bowling) {
        int batterRuns = 0, runOuts = 0, bowlerRuns = 0, bowlerBalls = 0, bowlerWickets = 0;
        for (const PlayerRecord& p : batting.players) {
            batterRuns += p.batting.RunsScored;
            runOuts += p.batting.Status.value_or("") == "run out";
        }
        for (const PlayerRecord& p : bowling.players) {
            bowlerRuns += p.bowling.RunsGiven;
            bowlerBalls += p.bowling.BallsBowled;
            bowlerWickets += p.bowling.Wicket;
        }
        EXPECT_EQ(batterRuns + batting.currentMatchExtras, batting.currentMatchScores);
        EXPECT_EQ(bowlerRuns, batting.currentMatchScores);  // byes are charged to the bowler
        EXPECT_EQ(bowlerBalls, batting.currentMatchBalls);
        EXPECT_EQ(bowlerWickets + runOuts, batting.currentMatchWickets);
        EXPECT_LE(batting.currentMatchBalls, 120);
        EXPECT_LE(batting.currentMatchWickets, 10);
    }
};

TEST_F(GameCoreMatchTest, ASeededTwentyOverMatchEndsWithAResult) {
    const std::string score = PlayMatch(2024);
    ASSERT_TRUE(GameState::matchFinished);
    EXPECT_EQ(GameState::currentInnings, 1);
    const TeamRecord& first = GameState::teams[0];
    const TeamRecord& second = GameState::teams[1];
    EXPECT_EQ(GameState::target, first.currentMatchScores + 1);
    const bool chased = second.currentMatchScores >= GameState::target;
    const bool stopped = second.currentMatchBalls == 120 || second.currentMatchWickets == 10;
    EXPECT_TRUE(chased || stopped) << score;
    if (chased) {
        EXPECT_LT(second.currentMatchScores - GameState::target, 6) << score;
    }
    ExpectBooksBalance(first, second);
    ExpectBooksBalance(second, first);
    EXPECT_EQ(SavedMatchStore::GetSavedMatchXml(), "");
    EXPECT_EQ(PlayMatch(2024), score);         // the same seed plays the same match
    EXPECT_EQ(score, "132/10 v 99/10 in 72");  // and the one it played before
}

TEST_F(GameCoreMatchTest, ManySeedsAllFinish) {
    // The scores these seeds have always played: a change of the controller's rules shows here.
    const char* const scores[] = {"33/10 v 35/4 in 32", "131/10 v 76/10 in 49",
                                  "154/10 v 67/10 in 51", "36/10 v 39/0 in 29"};
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        EXPECT_EQ(PlayMatch(seed), scores[seed - 1]) << seed;
        EXPECT_TRUE(GameState::matchFinished) << seed;
        ExpectBooksBalance(GameState::teams[0], GameState::teams[1]);
        ExpectBooksBalance(GameState::teams[1], GameState::teams[0]);
    }
}

}  // namespace
