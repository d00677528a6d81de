// How a match starts: display names, the difficulty key, and resuming from the snapshot written
// after every ball (identical state, counters kept, a missing or broken snapshot starts anew).
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "match/MatchFixture.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/SavedMatchStore.h"

namespace {

class GameCoreStartTest : public MatchTest {
protected:
    // Plays the given balls, each after whatever comes before its delivery.
    void Play(std::initializer_list<ScriptedBall> list) {
        for (const ScriptedBall& b : list) {
            // A failed ASSERT leaves only this helper, not the test that called it, so later
            // checks in the test still run.
            ASSERT_TRUE(driver.PlayToNextBall());
            Bowl(b);
        }
        // Going on to the next delivery lets a new batter, a change of over or a banner settle, so
        // the state is at rest when a test records it.
        ASSERT_TRUE(driver.PlayToNextBall());
    }

    // What a new process does with the stored snapshot: fresh teams, the resume flag, a new
    // controller.
    void ResumeInNewProcess() {
        // Everything held in memory is dropped while the stored snapshot stays, so whatever the
        // resumed match knows must have been read back from storage.
        Runtime::Get().Reset();
        Singleton<GameCore>::ResetForTests();
        Prefs::Close();
        ProtectedPrefs::ResetKey();
        // These are static and would outlive the controller. Left alone, they could hand the old
        // over's figures to the new match and hide a value that the snapshot fails to restore.
        SavedMatchStore::currentBall = 0;
        SavedMatchStore::runsScoredInOver = 0;
        SavedMatchStore::WicketsInOver = 0;
        SavedMatchStore::currentPartnership = 0;
        SavedMatchStore::ballUpdate.reset();
        SavedMatchStore::ballListInfo.reset();
        ASSERT_TRUE(SetUpMatch(3, true));
        // Has to be set before the controller is created and stepped, since the flag decides
        // between a resume and a new match.
        GameState::resumeSavedMatch = true;
        // From here on tests must read `core`: a GameCore reference taken before the resume
        // belongs to the controller that was dropped.
        core = headless::CreateController();
    }

    // Writes the match as one text, so two states compare with a single check and a failure shows
    // where they differ. A field missing from this text is not covered by the resume test, so new
    // saved state should be added here.
    static std::string Dump() {
        std::ostringstream o;
        // Three fixed decimals give confidence values the same form on both sides; smaller
        // differences are lost in the rounding.
        o << std::fixed << std::setprecision(3);
        GameCore& gc = *GameCore::Instance();
        o << "sides " << GameState::BattingTeamIndex << GameState::BowlingTeamIndex << " ends "
          << GameState::StrikerIndex << "," << GameState::NonStrikerIndex << " bowler "
          << GameState::CurrentBowlerIndex << " innings " << GameState::currentInnings
          << " freeHit " << GameState::FreeHit << "/" << GameState::BIndex << " overs "
          << GameState::matchOvers << " wkts " << GameState::wicketsPerInnings << "\n";
        o << "over " << gc.currentBall << " " << gc.runsScoredInOver << " " << gc.WicketsInOver
          << " partnership " << gc.currentPartnership << " next " << gc.NewBatsmanIndex << " "
          << gc.ScoreStr << " " << gc.ExtraStr << " " << gc.OversStr << "\n";
        o << "counters " << gc.CounterFour << gc.CounterSix << gc.CounterMaiden << gc.CounterDot
          << gc.CounterWicketBowled << gc.CounterWicketCatch << gc.CounterWicketOthers
          << gc.CounterFifty << gc.CounterCentury << gc.CounterPerOversPlayed << gc.CounterOppSix
          << "\n";
        for (const TeamRecord& t : GameState::teams) {
            o << t.name.value_or("") << " " << t.currentMatchScores << "/" << t.currentMatchWickets
              << " balls " << t.currentMatchBalls << " extras " << t.currentMatchExtras
              << " over [";
            for (const auto& b : t.ballUpdate)
                o << b.value_or("") << ",";
            o << "]\n";
            for (const PlayerRecord& p : t.players) {
                const BattingStats& b = p.batting;
                const BowlingStats& w = p.bowling;
                o << "  " << p.name.value_or("") << "|" << p.shortName << "|"
                  << b.Status.value_or("") << "|" << b.RunsScored << "(" << b.BallsPlayed << ") "
                  << b.Fours << "x4 " << b.Sixes << "x6 fow " << b.FOW << " stay " << b.currentRuns
                  << "(" << b.currentBalls << ") bowl " << w.RunsGiven << "/" << w.Wicket << " in "
                  << w.BallsBowled << " m" << w.Maiden << " row " << w.WicketsInBallCount << " ms "
                  << p.reachedHalfCentury << p.reachedCentury << " conf " << p.ConfidenceVal
                  << "\n";
            }
        }
        return o.str();
    }
};

TEST_F(GameCoreStartTest, PlayerNamesAreTitleCasedShortenedAndTrimmedInBothSquads) {
    // Title case gives "Ab Cdefg Hijkl", 14 characters, which is cut to 12 as "Ab Cdefg Hij". The
    // short name keeps the whole last word, "Hijkl", so it cannot come from the cut name.
    GameState::teams[0].players[3].name = "AB CDEFG HIJKL";
    GameState::teams[1].players[0].name = "Abel Crane ";
    PlayerRecord extra;  // the opponent's squad is longer than the user's
    extra.name = "LAST  MAN";
    // Becomes index 11, a place the user's squad does not have; a loop bounded by the user's squad
    // would leave this name as it was.
    GameState::teams[1].players.push_back(extra);
    Start();
    const auto& mine = GameState::teams[0].players;
    const auto& theirs = GameState::teams[1].players;
    EXPECT_EQ(mine[3].name.value_or(""), "Ab Cdefg Hij");
    EXPECT_EQ(mine[3].shortName, "A C Hijkl");
    EXPECT_EQ(mine[0].name.value_or(""), "Aldo Brent");
    EXPECT_EQ(mine[2].name.value_or(""), "Evan Fairley");  // two blanks in a row keep one
    EXPECT_EQ(mine[2].shortName, "E Fairley");
    EXPECT_EQ(theirs[0].name.value_or(""), "Abel Crane");
    EXPECT_EQ(theirs[11].name.value_or(""), "Last Man");
    EXPECT_EQ(theirs[11].shortName, "L Man");
}

// The difficulty in force before the start is "hard", so "hard" as the expected value means that
// the stored key was ignored.
struct DifficultyCase {
    const char* stored;  // nullptr: no key
    const char* expected;
};
TEST_F(GameCoreStartTest, TheModesDifficultyKeyWinsOnlyWhenItHoldsADifficulty) {
    const DifficultyCase cases[] = {{nullptr, "hard"}, {"easy", "easy"}, {"bogus", "hard"}};
    for (const DifficultyCase& c : cases) {
        Runtime::Get().Reset();
        Singleton<GameCore>::ResetForTests();
        // The key is removed for each case so that a value stored by an earlier one cannot stand
        // in for the missing key.
        ProtectedPrefs::DeleteKey("exdiff");
        if (c.stored) ProtectedPrefs::SetString("exdiff", c.stored);
        GameState::difficultyMode = "hard";
        LogCapture quiet;
        headless::CreateController();
        EXPECT_EQ(GameState::difficultyMode, c.expected) << (c.stored ? c.stored : "none");
    }
}

TEST_F(GameCoreStartTest, ANewMatchClearsTheCountersAndTheirKeys) {
    // Left over from an earlier match on purpose: the start must remove the keys themselves, not
    // only set the counters to 0.
    ProtectedPrefs::SetInt("0CounterSix", 4);
    ProtectedPrefs::SetInt("0lastball", 1);
    GameCore& gc = Start();
    EXPECT_EQ(gc.CounterSix, 0);
    EXPECT_FALSE(ProtectedPrefs::HasKey("0CounterSix"));
    EXPECT_FALSE(ProtectedPrefs::HasKey("0lastball"));
    EXPECT_EQ(GameState::BattingTeamIndex, 0);
    EXPECT_EQ(Batter(0).batting.Status.value_or(""), "not out");
    EXPECT_EQ(Batter(1).batting.Status.value_or(""), "not out");
    // An ASSERT, because the next lines read places 0 and 10. The keeper comes first and the
    // bowler last among the eleven.
    ASSERT_EQ(GameState::fielderSquadIndex.size(), 11u);
    EXPECT_EQ(GameState::fielderSquadIndex[0], Bowling().keeperIndex);
    EXPECT_EQ(GameState::fielderSquadIndex[10], GameState::CurrentBowlerIndex);
}

TEST_F(GameCoreStartTest, AResumeAfterABallRestoresTheIdenticalMatch) {
    Start();
    using namespace balls;
    Play({Legal(1), Boundary(4), Legal(0), Boundary(6), Wicket(1), Legal(2), Wide(1), Legal(1),
          Legal(3), Wicket(3, 4), Legal(0), Legal(1), Legal(0), Legal(2), Legal(1), NoBall(0)});
    // Sixteen deliveries, but the wide and the no-ball are not counted: two full overs and two
    // balls. The no-ball comes last so that a pending free hit is part of the snapshot.
    ASSERT_EQ(Batting().currentMatchBalls, 14);
    ASSERT_TRUE(GameState::FreeHit);
    const std::string before = Dump();
    ASSERT_NE(SavedMatchStore::GetSavedMatchXml(), "");

    ResumeInNewProcess();
    // The first state was recorded when the next delivery was due, so the resumed match is brought
    // to the same point before the two are compared.
    ASSERT_TRUE(driver.PlayToNextBall());
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(core->CounterFour, 1);  // counted before the resume, still paid after it
    EXPECT_EQ(core->CounterSix, 1);
    EXPECT_EQ(core->CounterPerOversPlayed, 2);
}

TEST_F(GameCoreStartTest, AResumeAtTheEndOfAnOverStartsTheNextOver) {
    Start();
    using namespace balls;
    Play({Legal(1), Legal(1), Legal(0), Legal(0), Legal(2), Legal(0)});
    // Ball 5 is the sixth, counted from 0. The snapshot still holds the end of the old over
    // although play has moved on to the next, and that is the case a resume has to handle.
    ASSERT_EQ(SavedMatchStore::currentBall, 5);
    ResumeInNewProcess();
    Frames(1);
    // No ball of the new over has been bowled yet; the first one will be number 0.
    EXPECT_EQ(core->currentBall, -1);
    EXPECT_EQ(core->action, 0);  // the scorecards, then the bowler for the new over
    EXPECT_EQ(core->CounterPerOversPlayed, 1);
    ASSERT_TRUE(driver.PlayToNextBall());
    EXPECT_EQ(Batting().currentMatchScores, 4);
}

TEST_F(GameCoreStartTest, AResumeOfAnAllOutInningsGoesToTheTargetPanel) {
    Start();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(driver.PlayToNextBall());
        // Nothing is stepped after the tenth wicket, so the snapshot dates from before the target
        // panel was shown and the resume has to find its own way there.
        Bowl(balls::Wicket(2));
    }
    ResumeInNewProcess();
    Frames(1);
    EXPECT_EQ(core->NewBatsmanIndex, GameState::wicketsPerInnings);
    EXPECT_TRUE(core->inningsCompleted);
    EXPECT_EQ(core->action, 10);
}

TEST_F(GameCoreStartTest, AResumeWithoutASnapshotStartsANewMatch) {
    GameState::resumeSavedMatch = true;
    LogCapture log;
    GameCore& gc = Start();
    // The flag is cleared even when nothing could be resumed, so it does not linger into a later
    // start.
    EXPECT_FALSE(GameState::resumeSavedMatch);
    EXPECT_TRUE(gc.deliveryPending);
    EXPECT_EQ(Batting().currentMatchBalls, 0);
    EXPECT_TRUE(log.Contains("starting a new match"));
}

TEST_F(GameCoreStartTest, AResumeOfABrokenSnapshotStartsANewMatch) {
    // The text breaks off after one complete value, with two elements still open. The resume must
    // reject it as a whole and not start from the part that can be read.
    SavedMatchStore::SaveMatchXml("<SavedDetail><controller><myTeamIndex>0</myTeamIndex>");
    GameState::resumeSavedMatch = true;
    LogCapture log;
    GameCore& gc = Start();
    EXPECT_FALSE(GameState::resumeSavedMatch);
    EXPECT_TRUE(gc.deliveryPending);
    EXPECT_EQ(GameState::currentInnings, 0);
    EXPECT_EQ(Batting().currentMatchScores, 0);
}

}  // namespace
