// The score strip and its ball list: the texts after real balls in both innings, the chase line
// by match length, the badges, the slots of long and short overs, and the list's saved form
// through a resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchFixture.h"
#include "match/MatchPanels.h"
#include "match/Scoreboard.h"
#include "match/ScoreboardBallList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "scenes/MatchCanvas.h"
#include "state/SavedMatchStore.h"

namespace {

// Some tests bowl scripted balls through the controller, while others write the match state and
// team records directly and then call MatchPanels. Both read the result from the label texts and
// the active flags of the strip. The ball list feeds the slots on show and also the text kept in
// SavedMatchStore, which a resumed match reads back. The canvas is built in SetUp because the
// strip and list accessors dereference their instances without a check.
class ScoreStripTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        MatchCanvas::Build();
    }
    static Scoreboard& Strip() { return *Scoreboard::Instance(); }
    static ScoreboardBallList& List() { return *ScoreboardBallList::Instance(); }
    static std::string Text(const Ref<::Text>& t) { return t ? t->text : "<none>"; }
    // Each ball needs the controller to be ready for it, so the match is played on before every
    // Bowl and once more after the last, letting that ball be scored. A failed ASSERT here leaves
    // only this helper, not the calling test.
    void Play(std::initializer_list<ScriptedBall> list) {
        for (const ScriptedBall& b : list) {
            ASSERT_TRUE(driver.PlayToNextBall());
            Bowl(b);
        }
        ASSERT_TRUE(driver.PlayToNextBall());
    }
    // The slots shown, by their symbols.
    static std::vector<std::string> ShownSlots() {
        std::vector<std::string> shown;
        // The label's parent is the slot, and it is the parent that is switched on or off; the
        // label keeps its text either way.
        for (const Ref<::Text>& label : Strip().BallStatsList)
            if (label && label->transform->parent()->gameObject->activeSelf())
                shown.push_back(label->text);
        return shown;
    }
};

TEST_F(ScoreStripTest, StripCopiesTheControllersTextsAndTheRecordsAfterEveryBall) {
    Start();
    using namespace balls;
    Play({Legal(1), Legal(2), Wide(1)});
    Scoreboard& s = Strip();
    EXPECT_EQ(Text(s.ScoreWicketsText), core->ScoreStr);
    EXPECT_EQ(Text(s.OversText), core->OversStr);
    EXPECT_EQ(Text(s.battingTeamName), GameState::ToUpperCase(Batting().name.value_or("")));
    const PlayerRecord& striker = Batter(GameState::StrikerIndex);
    EXPECT_EQ(Text(s.batsmanName), striker.shortName.substr(0, 10) + " *");
    EXPECT_EQ(Text(s.batsmanScore), std::to_string(striker.batting.RunsScored));
    EXPECT_EQ(Text(s.bowlerName), Bowler().name.value_or(""));
    // The wide is not a ball of the over: three deliveries give 0.2.
    EXPECT_EQ(Text(s.bowlerTotalOvers), "0.2");
    EXPECT_EQ(Text(s.bowlerScoreWicketsText), "0-" + std::to_string(Bowler().bowling.RunsGiven));
    // A plain wide is listed with 0 runs off the bat and the suffix "wd". In the saved text each
    // entry is followed by a bar, the last one included.
    EXPECT_EQ(List().ballList, (std::vector<std::string>{"1", "2", "0wd"}));
    EXPECT_EQ(ShownSlots(), List().ballList);
    EXPECT_EQ(SavedMatchStore::ballListInfo.value_or(""), "1|2|0wd|");
}

TEST_F(ScoreStripTest, ChaseLineUsesTheMatchLengthAndNeverGoesNegative) {
    struct Case {
        // Balls left are overs times 6 less the balls bowled: 20 * 6 - 104 = 16 in the first row.
        // Runs left are the target less the score, 150 - 131 = 19. The last two rows would give -4
        // runs and -1 balls, and both must stop at 0.
        int mode, overs, target, runs, balls;
        const char* line;
    } const cases[] = {
        {GameMode::quickMatch, 20, 150, 131, 104, "Need 19 from 16 balls"},
        {GameMode::superOver, 1, 14, 5, 2, "Need 9 from 4 balls"},
        {GameMode::superChase, 2, 30, 12, 7, "Need 18 from 5 balls"},
        {GameMode::quickMatch, 5, 40, 44, 29, "Need 0 from 1 balls"},  // the winning hit
        {GameMode::quickMatch, 5, 40, 38, 31, "Need 2 from 0 balls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameState::gameMode = c.mode;
        GameState::matchOvers = c.overs;
        GameState::target = c.target;
        Batting().currentMatchScores = c.runs;
        Batting().currentMatchBalls = c.balls;
        MatchPanels::UpdateTargetToWin();
        EXPECT_EQ(Text(Strip().lastBowlSpeed), c.line);
    }
    // The chase line shares its label with the text naming the two sides, which comes back here.
    MatchPanels::HideBallStrip(true);
    EXPECT_EQ(Text(Strip().lastBowlSpeed),
              Batting().abbr.value_or("") + " Vs " + Bowling().abbr.value_or(""));
}

TEST_F(ScoreStripTest, BadgesTargetAndMatchKind) {
    Scoreboard& s = Strip();
    GameState::target = 150;
    MatchPanels::ShowStripTarget(true);
    EXPECT_TRUE(s.TargetBG->activeSelf());
    EXPECT_EQ(Text(s.targetText), "TARGET  150");
    MatchPanels::ShowStripTarget(false);
    EXPECT_FALSE(s.TargetBG->activeSelf());
    EXPECT_EQ(Text(s.targetText), "");
    // On, then off, so a badge stuck in either state fails. The free hit is passed in the call,
    // while the power play is read from GameState when the strip updates.
    for (bool on : {true, false}) {
        MatchPanels::ShowFreeHit(on);
        EXPECT_EQ(s.FreeHit->activeSelf(), on);
        GameState::powerPlay = on;
        MatchPanels::UpdateScoreStrip();
        EXPECT_EQ(s.PowerPlay->activeSelf(), on);
    }
    struct Kind {
        int mode;
        const char* text;
    } const kinds[] = {{GameMode::quickMatch, "QUICK MATCH"},
                       {GameMode::tournament, ""},
                       {GameMode::premierLeague, "League"},
                       {GameMode::superOver, "scene text"}};
    for (const Kind& k : kinds) {
        // Set afresh for each kind, to tell a label that is cleared from one that is left alone:
        // the tournament empties it, the super over does not touch it.
        s.matchTypeText->text = "scene text";
        GameState::gameMode = k.mode;
        s.Start();
        EXPECT_EQ(Text(s.matchTypeText), k.text) << k.mode;
    }
}

TEST_F(ScoreStripTest, NamesFiguresAndAStrikerOutsideTheSquad) {
    // Twelve letters, of which the strip keeps ten before the striker's mark.
    Batter(0).shortName = "Abcdefghijkl";
    GameState::StrikerIndex = 0;
    // No player has this index, so the runner's name must come out blank and his figures as 0.
    GameState::NonStrikerIndex = 99;
    // 13 balls are two overs of six and one more, shown as 2.1.
    Bowler().bowling.BallsBowled = 13;
    Bowler().bowling.RunsGiven = 20;
    Bowler().bowling.Wicket = 1;
    MatchPanels::UpdateScoreStrip();
    Scoreboard& s = Strip();
    EXPECT_EQ(Text(s.batsmanName), "Abcdefghij *");
    EXPECT_EQ(Text(s.runnerName), "");
    EXPECT_EQ(Text(s.runnerScore), "0");
    EXPECT_EQ(Text(s.runnerBalls), "0");
    EXPECT_EQ(Text(s.bowlerTotalOvers), "2.1");
    EXPECT_EQ(Text(s.bowlerScoreWicketsText), "1-20");
}

TEST_F(ScoreStripTest, LongOverAddsSlotsThatGoAtTheNextOver) {
    // One ball more than the 15 slots the strip goes back to below, so a sixteenth has to be
    // created. A blank kind adds no suffix.
    for (int i = 0; i < 16; ++i)
        MatchPanels::AddBallToList(std::to_string(i % 3), i < 10 ? "wd" : " ");
    MatchPanels::UpdateScoreStrip();
    ASSERT_EQ(Strip().BallStatsList.size(), 16u);
    EXPECT_EQ(ShownSlots().size(), 16u);
    // Held to see the created slot go: the reference turns false once its label is destroyed.
    Ref<::Text> extra = Strip().BallStatsList[15];

    MatchPanels::StartStripOver();
    MatchPanels::AddBallToList("4", " ");
    MatchPanels::UpdateScoreStrip();
    // The checks on the slot's removal come after a full frame has passed.
    Frames(1);
    EXPECT_EQ(Strip().BallStatsList.size(), 15u);
    EXPECT_FALSE(extra) << "the created slot is destroyed";
    EXPECT_EQ(ShownSlots(), std::vector<std::string>{"4"});

    MatchPanels::StartStripOver();
    MatchPanels::UpdateScoreStrip();
    EXPECT_TRUE(ShownSlots().empty());
}

TEST_F(ScoreStripTest, BallListEntriesAndItsSavedForm) {
    ScoreboardBallList& list = List();
    list.RemoveLastBall();  // an empty list stays empty
    EXPECT_TRUE(list.ballList.empty());
    EXPECT_EQ(list.ballCount, 0);
    list.AddBall("2", "nb");
    list.AddBall("W", " ");
    list.AddBall("1", "wd");
    EXPECT_EQ(list.ballList, (std::vector<std::string>{"2nb", "W", "1wd"}));
    // Takes off the newest entry, "1wd", and the count drops from 3 to 2 along with the list.
    list.RemoveLastBall();
    EXPECT_EQ(list.ballCount, 2);
    list.SaveBallList();
    EXPECT_EQ(SavedMatchStore::ballListInfo.value_or("?"), "2nb|W|");
    list.ResetBallList();
    // The reset alone is not relied on to reach the store; saving again replaces the earlier text.
    // The "?" fallback would show up if no value were set.
    list.SaveBallList();
    EXPECT_EQ(SavedMatchStore::ballListInfo.value_or("?"), "");
}

TEST_F(ScoreStripTest, AResumedMatchShowsTheSameOver) {
    Start();
    using namespace balls;
    // The no-ball does not count towards the over, so only three of its six balls are bowled and
    // the list has not been started anew.
    Play({Legal(1), Boundary(4), NoBall(2), Legal(0)});
    const std::vector<std::string> before = List().ballList;
    ASSERT_EQ(before, (std::vector<std::string>{"1", "4", "2nb", "0"}));

    // A new process: fresh scene and teams, the snapshot read back.
    Runtime::Get().Reset();
    Singleton<GameCore>::ResetForTests();
    Prefs::Close();
    ProtectedPrefs::ResetKey();
    // Cleared so that the list can only come from the stored snapshot and not from what this
    // process still holds.
    SavedMatchStore::ballListInfo.reset();
    ASSERT_TRUE(SetUpMatch(3, true));
    // Set before the controller is created, so that it resumes the snapshot instead of starting a
    // new match.
    GameState::resumeSavedMatch = true;
    MatchCanvas::Build();
    core = headless::CreateController();
    ASSERT_TRUE(driver.PlayToNextBall());
    EXPECT_EQ(List().ballList, before);
    EXPECT_EQ(ShownSlots(), before);
}

}  // namespace
