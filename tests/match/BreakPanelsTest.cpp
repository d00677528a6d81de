// The break panels on the match canvas: the scorecards' rows and bowler list, the end-of-over
// and target texts, the batsman cards, the bowling card's continue and the pause menu's lines.
#include <gtest/gtest.h>

#include <string>

#include "match/BatsmanEntryInfo.h"
#include "match/BatsmanExitInfo.h"
#include "match/BattingScorecard.h"
#include "match/BowlingScorecard.h"
#include "match/EndOfOverPanel.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "match/PauseGamePanel.h"
#include "match/TargetPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MatchCanvas.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"

namespace {

// A non-empty style is what makes a player a bowler here: "Fast" also sets the rank to "0", while
// no style leaves both empty. name and shortName get the same text, so an expected string holds
// whichever of the two a panel prints.
PlayerRecord Player(const std::string& name, const std::string& style = "") {
    PlayerRecord p;
    p.name = name;
    p.shortName = name;
    p.bowling.bowlingStyle = style;
    p.bowling.bowlingRank = style.empty() ? "" : "0";
    return p;
}

// The bowlers are the last ones of the squad: with 11 players and 5 bowlers, i >= 6 gives "Fast"
// to players 6 to 10. The keeper is player 0, so he is no bowler unless the whole squad bowls.
TeamRecord Team(const std::string& name, const std::string& abbr, int bowlers, int squad = 11) {
    TeamRecord t;
    t.name = name;
    t.abbr = abbr;
    for (int i = 0; i < squad; ++i)
        t.players.push_back(
            Player(abbr + " Player" + std::to_string(i), i >= squad - bowlers ? "Fast" : ""));
    t.keeperIndex = 0;
    return t;
}

}  // namespace

// The panels read the static GameState, so each test writes the records first, then calls a panel
// or MatchPanels and compares the texts. The user's team is index 0 and the computer's is index 1
// throughout.
class BreakPanelsTest : public RuntimeTest {
protected:
    // The order matters: Reset would wipe the teams and overs if it came after them, and the
    // canvas is built last so that its panels find both teams in place.
    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
        GameState::teams = {Team("Northport", "NPT", 5), Team("Southvale", "SVL", 5)};
        GameState::myTeamIndex = 0;
        GameState::opponentTeamIndex = 1;
        GameState::matchOvers = 20;
        MatchCanvas::Build();
    }
    // The teams are static and would outlive the test, so they are emptied here before the runtime
    // is torn down.
    void TearDown() override {
        GameState::teams.clear();
        RuntimeTest::TearDown();
    }
    // batting must be 0 or 1, since the bowling side is 1 - batting. Innings count from 0, so 1 is
    // the chase. Sides(1, 0) therefore has the computer's team batting first and the user's team
    // bowling.
    static void Sides(int batting, int innings) {
        GameState::BattingTeamIndex = batting;
        GameState::BowlingTeamIndex = 1 - batting;
        GameState::currentInnings = innings;
    }
    // The reference points into the vector, so a test that assigns GameState::teams anew has to
    // call T again instead of keeping an old reference.
    static TeamRecord& T(int i) { return GameState::teams[static_cast<std::size_t>(i)]; }
};

// ---- batting scorecard --------------------------------------------------------------------------

TEST_F(BreakPanelsTest, BattingRowsShowEachBatsmansState) {
    Sides(0, 0);
    auto* card = BattingScorecard::Instance();
    ASSERT_TRUE(card);
    // After a reset the rows carry the names in capitals, but the figures stay blank instead of
    // showing 0.
    MatchPanels::ResetBattingCard();
    EXPECT_EQ(card->batsmanInfos[0].Name->text, "NPT PLAYER0");
    EXPECT_EQ(card->batsmanInfos[0].Runs->text, "");

    auto& b = T(0).players;
    b[0].batting = {};
    b[0].batting.Status = "b Bowler";
    b[0].batting.RunsScored = 7;
    b[0].batting.BallsPlayed = 9;
    b[0].batting.FOW = 12;
    b[1].batting.Status = "not out";
    b[1].batting.RunsScored = 50;
    b[1].batting.BallsPlayed = 30;
    b[2].batting.Status = "not out";  // faced nothing yet
    T(0).currentMatchScores = 62;
    T(0).currentMatchWickets = 1;
    // 76 balls are 12 overs and 4 balls, hence "12.4"; the 20 in brackets is matchOvers.
    T(0).currentMatchBalls = 76;
    MatchPanels::RestoreBattingCard();
    MatchPanels::ShowBattingCard(false);  // hiding rewrites the whole card from the records
    const auto& rows = card->batsmanInfos;
    EXPECT_EQ(rows[0].Status->text, "B BOWLER");
    // Strike rates on this card are cut, not rounded: 7 * 100 / 9 is 77.78 and shows 77, and 50 *
    // 100 / 30 is 166.67 and shows 166.
    EXPECT_EQ(rows[0].SR->text, "77");
    EXPECT_EQ(rows[0].FOW->text, "12");
    EXPECT_EQ(rows[0].Highlight->color, card->batsmanStates[BattingScorecard::out]);
    EXPECT_EQ(rows[1].Status->text, "NOT OUT");
    EXPECT_EQ(rows[1].SR->text, "166");
    EXPECT_EQ(rows[1].FOW->text, "");
    EXPECT_EQ(rows[1].Name->fontStyle, FontStyle::Bold);
    EXPECT_EQ(rows[1].Highlight->color, card->batsmanStates[BattingScorecard::notOut]);
    // With no ball faced there is nothing to divide by, so the rate has to come out as "0".
    EXPECT_EQ(rows[2].SR->text, "0");
    // Player 3 has no status at all, which is what tells a batsman still to come from one who is
    // not out on 0.
    EXPECT_EQ(rows[3].Highlight->color, card->batsmanStates[BattingScorecard::yetToBat]);
    EXPECT_EQ(card->score->text, "62/1");
    EXPECT_EQ(card->overs->text, "OVERS 12.4(20)");
}

TEST_F(BreakPanelsTest, ASquadLargerThanTheRowsShowsWhatFitsAndLogsOnce) {
    // Both cards get more players than they have rows: 14 batsmen on one side and, on the other,
    // 12 bowlers, squad 2 to 13.
    GameState::teams = {Team("Northport", "NPT", 5, 14), Team("Southvale", "SVL", 12, 14)};
    Sides(0, 0);
    // The capture starts before the first reset, so the single line per card is counted over all
    // the calls below, not once per call.
    LogCapture log;
    MatchPanels::ResetBattingCard();
    MatchPanels::RestoreBattingCard();
    // 13 is a valid squad index without a row of its own, so the update has to leave the rows
    // alone.
    MatchPanels::UpdateBattingCardWicket(13);
    MatchPanels::ShowBattingCard(false);
    MatchPanels::ResetBowlingCard();
    MatchPanels::ShowBowlingCard();
    MatchPanels::UpdateBowlingCard();
    EXPECT_EQ(log.Count("[BattingScorecard]"), 1);
    EXPECT_EQ(log.Count("[BowlingScorecard]"), 1);
    EXPECT_EQ(BattingScorecard::Instance()->batsmanInfos.back().Name->text, "NPT PLAYER10");
}

// ---- bowling scorecard --------------------------------------------------------------------------

TEST_F(BreakPanelsTest, TooFewBowlersLetTheSquadLessItsKeeperBowl) {
    // Only player 10 of Northport has a style, too few for an innings, so the list falls back to
    // everyone but the keeper: 11 - 1 = 10 entries, squad 1 to 10.
    GameState::teams = {Team("Northport", "NPT", 1), Team("Southvale", "SVL", 5)};
    Sides(1, 0);  // the user's side bowls
    auto* card = BowlingScorecard::Instance();
    MatchPanels::ResetBowlingCard();
    ASSERT_EQ(card->bowlerList.size(), 10u);
    // bowlerList maps a row to a squad index, so row 0 stands for player 1 here.
    EXPECT_EQ(card->bowlerList.front(), 1);  // the keeper (0) is left out
    MatchPanels::CloseBowlingCardOver();
    EXPECT_EQ(GameState::CurrentBowlerIndex, 1);  // the first over goes to row 0

    // Nobody at all: one error line, and the bowler stays.
    GameState::teams[0].players.resize(1);
    // With the squad cut to its keeper the list is empty. The index is set to a known value first,
    // so that the last check can tell whether closing the card changed it.
    GameState::CurrentBowlerIndex = 0;
    LogCapture log;
    MatchPanels::ResetBowlingCard();
    MatchPanels::CloseBowlingCardOver();
    MatchPanels::CloseBowlingCardOver();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(GameState::CurrentBowlerIndex, 0);
}

TEST_F(BreakPanelsTest, TheUserPicksAmongBowlersWithShareLeft) {
    Sides(1, 0);  // the user's side bowls; its bowlers are squad 6 .. 10
    auto* card = BowlingScorecard::Instance();
    MatchPanels::ResetBowlingCard();
    // Closing the card gives the first over to row 0, and that row is still the selected one when
    // the card is shown next.
    MatchPanels::CloseBowlingCardOver();
    MatchPanels::ShowBowlingCard();
    EXPECT_EQ(card->selectedBowlerRow, 0);
    EXPECT_TRUE(card->chooseHint->activeSelf());
    card->BowlerSelected(3);
    EXPECT_EQ(card->selectedBowlerRow, 3);
    // A new choice has to recolour two rows: the picked one becomes chosen and the earlier one
    // goes back to available.
    EXPECT_EQ(card->bowlerDetail[3].Highlight->color, card->bowlerStates[BowlingScorecard::chosen]);
    EXPECT_EQ(card->bowlerDetail[0].Highlight->color,
              card->bowlerStates[BowlingScorecard::available]);

    // The super over's share is a fifth of its one over, whatever the overs choice says.
    GameState::matchOvers = 1;
    GameState::FillOversTable();
    // The selected index points at a different entry of the overs table on purpose: the quota has
    // to follow matchOvers.
    GameState::oversSelectedIndex = 3;
    // Row 1 is squad 7, as the list starts at squad 6. Six balls are a whole over, more than a
    // fifth of one, so his quota is used up; row 2, squad 8, has bowled nothing.
    T(0).players[7].bowling.BallsBowled = 6;
    card->lastBowlerRow = 1;
    EXPECT_TRUE(card->Choice().IsQuotaReached(1));
    EXPECT_FALSE(card->Choice().IsQuotaReached(2));

    // A click is ignored while the computer's side bowls.
    Sides(0, 0);
    // The sides have changed, so the list must be rebuilt for the new bowling team before the
    // click is tried.
    MatchPanels::ResetBowlingCard();
    const int chosen = card->selectedBowlerRow;
    card->BowlerSelected(2);
    EXPECT_EQ(card->selectedBowlerRow, chosen);
}

TEST_F(BreakPanelsTest, TheCardTurnsToTheOtherSidesBowlersAndBack) {
    Sides(1, 1);  // the user's side bowls in the chase
    auto* card = BowlingScorecard::Instance();
    MatchPanels::ResetBowlingCard();
    MatchPanels::CloseBowlingCardOver();
    MatchPanels::ShowBowlingCard();
    EXPECT_EQ(card->bowlerDetail[0].Name->text, "NPT PLAYER6");
    const int chosen = card->selectedBowlerRow;
    // Swapping changes the team on display and nothing else: the selected row still belongs to the
    // side that is bowling.
    card->SwapScorecard();
    EXPECT_EQ(card->bowlingTeamName->text, "SOUTHVALE");
    EXPECT_EQ(card->bowlerDetail[0].Name->text, "SVL PLAYER6");
    // Row 4 exists for both teams, each having five bowlers, so the click can be refused only
    // because of the side shown.
    card->BowlerSelected(4);  // ignored: these are not the bowling side's bowlers
    EXPECT_EQ(card->selectedBowlerRow, chosen);
    card->SwapScorecard();
    EXPECT_EQ(card->bowlingTeamName->text, "NORTHPORT");
    EXPECT_EQ(card->bowlerDetail[0].Name->text, "NPT PLAYER6");
    // The chosen colour has to come back with the team, or the card would no longer show who bowls
    // next.
    EXPECT_EQ(card->bowlerDetail[chosen].Highlight->color,
              card->bowlerStates[BowlingScorecard::chosen]);
}

TEST_F(BreakPanelsTest, EconomyOnTheCard) {
    Sides(0, 0);
    // 18 balls are 3 overs, and 20 / 3 is 6.67, rounded to two places, unlike the batting card's
    // strike rate. The figures are set before the reset and must survive it, because a reset
    // clears the card and not the records.
    T(1).players[6].bowling.RunsGiven = 20;
    T(1).players[6].bowling.BallsBowled = 18;
    MatchPanels::ResetBowlingCard();
    MatchPanels::UpdateBowlingCard();
    auto* card = BowlingScorecard::Instance();
    EXPECT_EQ(card->bowlerDetail[0].ERate->text, "6.67");
    EXPECT_EQ(card->bowlerDetail[0].Overs->text, "3.0");
    // Player 7 has not bowled, so his economy is a plain "0" instead of a division by zero.
    EXPECT_EQ(card->bowlerDetail[1].ERate->text, "0");
    EXPECT_EQ(card->bowlerDetail[0].Type->text, "RIGHT ARM FAST");
}

TEST_F(BreakPanelsTest, ContinueGoesOnWhenTheAdOverlayNeverCallsBack) {
    Sides(0, 0);
    auto* card = BowlingScorecard::Instance();
    int overlays = 0;
    // This overlay drops its callback, so nothing but the card's own time-out can take the match
    // on.
    card->showAdOverlay = [&overlays](float, std::function<void()>) { ++overlays; };
    MatchPanels::ShowBowlingCard();
    card->Continue();
    card->Continue();  // a second tap while the first waits starts nothing more
    EXPECT_EQ(overlays, 1);
    // Frames run at 60 to the second: after 5 s the card still waits, and by 7 s it has continued
    // by itself.
    Frames(60 * 5);  // the overlay's 4 s and part of the grace
    EXPECT_FALSE(card->continuedOnce);
    EXPECT_TRUE(card->scorecard->activeSelf());
    Frames(60 * 2);
    EXPECT_TRUE(card->continuedOnce);
    EXPECT_FALSE(card->scorecard->activeSelf());

    // An overlay that does call back continues at once, and its time-out adds nothing.
    std::function<void()> closed;
    // The callback is kept so that the test picks the moment of closing. Calling closed() while it
    // is still empty would throw, so this also proves that a card shown again asks for an overlay
    // again.
    card->showAdOverlay = [&closed](float, std::function<void()> done) { closed = done; };
    MatchPanels::ShowBowlingCard();
    card->Continue();
    closed();
    EXPECT_FALSE(card->scorecard->activeSelf());
    // The card is reopened by hand and given 7 s, longer than the time-out took above, so a
    // leftover one would hide it and fail the check.
    card->scorecard->SetActive(true);
    Frames(60 * 7);
    EXPECT_TRUE(card->scorecard->activeSelf());
}

// ---- end of over and target ---------------------------------------------------------------------

TEST_F(BreakPanelsTest, EndOfOverTexts) {
    auto* panel = EndOfOverPanel::Instance();
    ASSERT_TRUE(panel);
    Sides(0, 0);
    T(0).currentMatchScores = 42;
    T(0).currentMatchWickets = 1;
    // 30 balls make 5 overs, and 42 / 5 gives the 8.40 expected below.
    T(0).currentMatchBalls = 30;
    panel->ShowMe();
    EXPECT_TRUE(panel->Panel->activeSelf());
    EXPECT_FALSE(panel->secondInningsHolder->activeSelf());
    EXPECT_EQ(panel->firstInningsScore->text, "42/1");
    EXPECT_EQ(panel->firstInningsOvers->text, "AFTER 5 OVERS: ");
    EXPECT_EQ(panel->firstInningsRR->text, "CURRENT RR: 8.40");
    EXPECT_EQ(panel->matchTypeText->text, "Quick Match");
    EXPECT_EQ(panel->matchTypeStageText->text, "20 OVERS MATCH");

    // No whole over yet: 0.00, not a division by zero.
    T(0).currentMatchBalls = 4;
    // The rate is taken over whole overs, and 4 balls make none of them.
    panel->FillInningsSummary();
    EXPECT_EQ(panel->firstInningsRR->text, "CURRENT RR: 0.00");

    // In the chase the panel shows both innings. Southvale has 80 after 10 overs, a rate of 8.00,
    // and needs 151 - 80 = 71 from the other 10 overs, a rate of 7.10.
    Sides(1, 1);
    GameState::target = 151;
    T(0).currentMatchScores = 150;
    T(0).currentMatchBalls = 120;
    T(1).currentMatchScores = 80;
    T(1).currentMatchWickets = 2;
    T(1).currentMatchBalls = 60;
    panel->FillInningsSummary();
    EXPECT_TRUE(panel->secondInningsHolder->activeSelf());
    EXPECT_EQ(panel->firstInningsScore->text, "150/1");
    EXPECT_EQ(panel->firstInningsOvers->text, "INNINGS COMPLETED");
    EXPECT_EQ(panel->firstInningsRR->text, "20.0 OVERS");
    EXPECT_EQ(panel->secondInningsScore->text, "80/2");
    EXPECT_EQ(panel->secondInningsOvers->text, "AFTER 10 OVERS: ");
    EXPECT_EQ(panel->secondInningsRR->text, "CURRENT RR 8.00\n REQUIRED RR 7.10");

    // Past the target, or with no ball left: never a negative need, never infinity.
    T(1).currentMatchScores = 160;
    // 151 - 160 is -9 runs and 120 - 120 leaves no ball, so both the need and the divisor have to
    // be guarded. The current rate is still 160 / 20 = 8.00.
    T(1).currentMatchBalls = 120;
    panel->FillInningsSummary();
    EXPECT_EQ(panel->secondInningsRR->text, "CURRENT RR 8.00\n REQUIRED RR 0.00");

    GameState::gameMode = GameMode::premierLeague;
    // In the league the second line follows playOffStage instead of the length of the match.
    for (auto [stage, text] : {std::pair{0, "Group Matches"}, {3, "FINAL"}}) {
        GameState::playOffStage = stage;
        panel->FillMatchTitle();
        EXPECT_EQ(panel->matchTypeText->text, "League Match");
        EXPECT_EQ(panel->matchTypeStageText->text, text);
    }
}

TEST_F(BreakPanelsTest, TargetTexts) {
    auto* panel = TargetPanel::Instance();
    ASSERT_TRUE(panel);
    GameState::FillOversTable();
    GameState::oversSelectedIndex = 1;  // an overs choice that is not the match's own
    Sides(1, 0);                        // the computer's side made 164
    T(1).currentMatchScores = 164;
    // Showing the panel also sets the target to the first side's score plus one, 164 + 1, and the
    // later chase reads it from GameState.
    EXPECT_TRUE(MatchPanels::ShowTargetPanel());
    EXPECT_EQ(GameState::target, 165);
    EXPECT_EQ(panel->TargetTxt->text, "YOU NEED 165 RUNS IN 20 OVERS");
    // The flag belongs to the side that has to chase, not to the one that made the score.
    EXPECT_EQ(panel->LogoFlag.label->text, "NPT");
    Sides(0, 0);
    T(0).currentMatchScores = 164;
    // Hide(false) shows the panel and fills it again. The computer's side chases now, so the text
    // names the target without addressing the user.
    panel->Hide(false);
    EXPECT_EQ(panel->TargetTxt->text, "TARGET 165");
    EXPECT_EQ(panel->LogoFlag.label->text, "SVL");
}

// ---- batsman cards ------------------------------------------------------------------------------

TEST_F(BreakPanelsTest, ShowingTheEntryCardAgainRestartsItsEntrance) {
    auto* entry = BatsmanEntryInfo::Instance();
    ASSERT_TRUE(entry);
    T(0).players[3].batting.battingHand = "L";
    MatchPanels::FillEntryCard(0, 3);
    EXPECT_EQ(entry->batsmanNameTxt->text, "NPT PLAYER3");
    EXPECT_EQ(entry->battingStyleText->text, "Left Hand Batsman");
    Transform* card = entry->info->transform;
    MatchPanels::ShowEntryCard(true);
    Frames(30);  // half a second in: past full size
    EXPECT_GT(card->localScale.x, 1.0f);
    MatchPanels::ShowEntryCard(true);
    // The restart has to put the scale back to 0 at once, before any frame has run, or the card
    // would flash at its old size.
    EXPECT_EQ(card->localScale.x, 0.0f);
    Frames(6);  // the old entrance would be settling at 1 by now
    EXPECT_LT(card->localScale.x, 0.9f);
    // Two seconds are enough for the entrance to end, with the card at full size and the age text
    // fully faded in.
    Frames(120);
    EXPECT_FLOAT_EQ(card->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(entry->ageText->color.a, 1.0f);
    EXPECT_FALSE(entry->EntranceRunning());
}

TEST_F(BreakPanelsTest, ExitCardSumsUpTheInnings) {
    auto* exit = BatsmanExitInfo::Instance();
    ASSERT_TRUE(exit);
    BattingStats& b = T(0).players[2].batting;
    b.RunsScored = 7;
    b.BallsPlayed = 9;
    b.Status = "ct Someone b Other";
    MatchPanels::FillExitCard(0, 2);
    // This card keeps two decimals, 700 / 9 = 77.78, where the scorecard row cuts the same innings
    // to 77. The dismissal text also keeps its case.
    EXPECT_EQ(exit->StrikeRate->text, "77.78");
    EXPECT_EQ(exit->OutStats->text, "ct Someone b Other");
    // b refers to the player's own record, so clearing it wipes the figures that the next fill
    // reads.
    b = {};
    b.Status = "run out";  // out without facing
    MatchPanels::FillExitCard(0, 2);
    EXPECT_EQ(exit->StrikeRate->text, "0");
    MatchPanels::ShowExitCard(true);
    EXPECT_TRUE(exit->info->activeSelf());
}

// ---- pause menu ---------------------------------------------------------------------------------

TEST_F(BreakPanelsTest, PauseMenuNeedLine) {
    Sides(0, 1);
    GameState::target = 150;
    T(0).currentMatchScores = 115;
    T(0).currentMatchBalls = 96;
    // 150 - 115 leaves 35 runs and 120 - 96 leaves 24 balls.
    EXPECT_EQ(PauseGamePanel::NeedLine(), "NPT NEED 35 FROM 24 BALLS");
    T(0).currentMatchScores = 155;
    // Past the target the need stops at 0 instead of showing -5.
    EXPECT_EQ(PauseGamePanel::NeedLine(), "NPT NEED 0 FROM 24 BALLS");
    // The first innings has no target yet, whatever a stale one says.
    Sides(0, 0);
    EXPECT_EQ(PauseGamePanel::NeedLine(), "");
    // '#' takes the first value and '$' the second. An empty value is allowed and just leaves its
    // gap, but a template lacking a marker gives an empty string, as the next check shows.
    EXPECT_EQ(PauseGamePanel::FillScoreTemplate("A # / $", "", "3.2"), "A  / 3.2");
    EXPECT_EQ(PauseGamePanel::FillScoreTemplate("A / $", "x", "3.2"), "");

    // The one-over modes hide the other side's card.
    auto* pause = PauseGamePanel::Instance();
    struct Row {
        int mode;
        const char* toss;
        bool batting, bowling;
    };
    // The quick match comes last on purpose: the row before it hides the bowling button, so the
    // menu must also switch a hidden button on again.
    for (const Row& r : {Row{GameMode::superOver, "bat", true, false},
                         Row{GameMode::superOver, "bowl", false, true},
                         Row{GameMode::superChase, "bat", true, false},
                         Row{GameMode::quickMatch, "bat", true, true}}) {
        GameState::gameMode = r.mode;
        GameState::tossChoice = r.toss;
        // Hide(false) opens the menu, and that is when the two buttons are set from the mode and
        // the toss.
        pause->Hide(false);
        EXPECT_EQ(pause->battingCardBtn->activeSelf(), r.batting) << r.mode << r.toss;
        EXPECT_EQ(pause->bowlingCardBtn->activeSelf(), r.bowling) << r.mode << r.toss;
    }
}
