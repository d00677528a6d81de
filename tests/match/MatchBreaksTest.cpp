// A match through its breaks as a player takes them: the scorecards at the innings start, the
// end-of-over panel after an over with the next bowler chosen by the computer or picked by the
// user, and the target panel between the innings.
#include <gtest/gtest.h>

#include "frontend/BackNavigation.h"
#include "match/BattingScorecard.h"
#include "match/BowlingScorecard.h"
#include "match/EndOfOverPanel.h"
#include "match/MatchFixture.h"
#include "match/PauseGamePanel.h"
#include "match/TargetPanel.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/MatchCanvas.h"

namespace {

class MatchBreaksTest : public MatchTest {
protected:
    // The controller on the full canvas, played on to its first ball through the opening cards.
    GameCore& StartOnCanvas() {
        MatchCanvas::Build();
        core = headless::CreateController();
        EXPECT_TRUE(PlayThroughBreaks());
        return *core;
    }
    // Frames until a ball is asked for, leaving each card as a player does; false when none.
    bool PlayThroughBreaks(int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !GameState::matchFinished; ++i) {
            if (core->deliveryPending) return true;
            if (core->action == CoreAction::battingScorecard && !EndOfOverOpen())
                BattingScorecard::Instance()->Continue();
            else if (core->action == CoreAction::bowlingScorecard)
                BowlingScorecard::Instance()->Continue();
            else if (core->action == CoreAction::targetPanel)
                TargetPanel::Instance()->Continue();
            else
                Frames(1);
        }
        return core->deliveryPending;
    }
    // Bowls the rest of the over, then frames until the break after it.
    void FinishOver() {
        do {
            ASSERT_TRUE(driver.PlayToNextBall());
            Bowl(balls::Legal(1));
        } while (Batting().currentMatchBalls % 6 != 0);
        for (int i = 0; i < 600 && core->action != CoreAction::battingScorecard; ++i)
            Frames(1);
    }
    static bool EndOfOverOpen() {
        auto* panel = EndOfOverPanel::Instance();
        return panel && panel->Panel && panel->Panel->activeSelf();
    }
};

TEST_F(MatchBreaksTest, AfterAnOverTheComputerBowlerChangesAndPlayGoesOn) {
    ASSERT_TRUE(SetUpMatch(3, true));  // 20 overs, the user bats
    StartOnCanvas();
    auto* card = BowlingScorecard::Instance();
    ASSERT_EQ(card->bowlerList.size(), 5u);
    EXPECT_EQ(GameState::CurrentBowlerIndex, card->bowlerList[0]);  // row 0 opens
    for (int over = 1; over <= 6; ++over) {
        const int previous = GameState::CurrentBowlerIndex;
        ASSERT_NO_FATAL_FAILURE(FinishOver());
        ASSERT_TRUE(EndOfOverOpen()) << over;
        EXPECT_EQ(EndOfOverPanel::Instance()->firstInningsOvers->text,
                  "AFTER " + std::to_string(over) + " OVERS: ");
        EndOfOverPanel::Instance()->Continue();
        EXPECT_FALSE(EndOfOverOpen());
        ASSERT_TRUE(PlayThroughBreaks()) << over;
        EXPECT_NE(GameState::CurrentBowlerIndex, previous) << over;
        if (over < 4) {  // the opening overs alternate the first two
            EXPECT_EQ(GameState::CurrentBowlerIndex, card->bowlerList[over % 2]) << over;
        }
    }
}

TEST_F(MatchBreaksTest, TheUserPicksTheNextOversBowler) {
    ASSERT_TRUE(SetUpMatch(3, false));  // the user bowls
    StartOnCanvas();
    auto* card = BowlingScorecard::Instance();
    ASSERT_NO_FATAL_FAILURE(FinishOver());
    ASSERT_TRUE(EndOfOverOpen());
    EndOfOverPanel::Instance()->Continue();  // the batting card, then the bowling card
    EXPECT_EQ(core->action, CoreAction::bowlingScorecard);
    EXPECT_TRUE(card->scorecard->activeSelf());
    EXPECT_TRUE(card->ContinueBtn->activeSelf());
    // The last over's bowler cannot be picked; another can.
    EXPECT_FALSE(card->bowlerDetail[0].ClickBtn->interactable);
    EXPECT_TRUE(card->bowlerDetail[3].ClickBtn->interactable);
    card->BowlerSelected(3);
    card->Continue();
    ASSERT_TRUE(PlayThroughBreaks());
    EXPECT_EQ(GameState::CurrentBowlerIndex, card->bowlerList[3]);
}

TEST_F(MatchBreaksTest, TheTargetPanelOpensTheChase) {
    ASSERT_TRUE(SetUpMatch(0, false));  // 3 overs; the computer bats first
    StartOnCanvas();
    for (int over = 0; over < 3; ++over) {
        ASSERT_NO_FATAL_FAILURE(FinishOver());
        if (over < 2) {
            EndOfOverPanel::Instance()->Continue();
            ASSERT_TRUE(PlayThroughBreaks());
        }
    }
    // The innings break: the scorecards, then the target.
    for (int i = 0; i < 600 && core->action != CoreAction::targetPanel; ++i) {
        if (core->action == CoreAction::battingScorecard) BattingScorecard::Instance()->Continue();
        if (core->action == CoreAction::bowlingScorecard) BowlingScorecard::Instance()->Continue();
        Frames(1);
    }
    ASSERT_EQ(core->action, CoreAction::targetPanel);
    auto* target = TargetPanel::Instance();
    EXPECT_TRUE(target->Panel->activeSelf());
    EXPECT_EQ(GameState::target, 19);
    EXPECT_EQ(target->TargetTxt->text, "YOU NEED 19 RUNS IN 3 OVERS");
    target->Continue();
    ASSERT_TRUE(PlayThroughBreaks());
    EXPECT_EQ(GameState::currentInnings, 1);
    EXPECT_EQ(GameState::BattingTeamIndex, GameState::myTeamIndex);
}

TEST_F(MatchBreaksTest, TheBackKeyResumesFromThePauseMenuAndLeavesItsScorecards) {
    GameObject::Create("Back")->AddComponent<BackNavigation>();
    StartOnCanvas();
    auto* pause = PauseGamePanel::Instance();
    auto escape = [] {
        Input::InjectKeyPress(KeyCode::Escape);
        Frames(2);
    };
    core->GamePaused(true);
    ASSERT_TRUE(pause->Panel->activeSelf());
    escape();  // exactly like Resume
    EXPECT_FALSE(core->isGamePaused);
    EXPECT_FALSE(pause->Panel->activeSelf());

    // The batting card from the menu keeps the match paused; the back key leaves it for the
    // bowling card, whose Back returns to the menu.
    core->GamePaused(true);
    pause->PauseMenuClicked(PauseGamePanel::battingCard);
    EXPECT_TRUE(core->isGamePaused);
    EXPECT_TRUE(BattingScorecard::Instance()->Panel->activeSelf());
    EXPECT_TRUE(BattingScorecard::Instance()->BackBtn->activeSelf());
    escape();
    EXPECT_FALSE(BattingScorecard::Instance()->Panel->activeSelf());
    auto* bowling = BowlingScorecard::Instance();
    EXPECT_TRUE(bowling->scorecard->activeSelf());
    EXPECT_TRUE(bowling->BackBtn->activeSelf());
    EXPECT_FALSE(bowling->ContinueBtn->activeSelf());
    bowling->Continue();
    EXPECT_TRUE(core->isGamePaused);
    EXPECT_TRUE(pause->Panel->activeSelf());
}

}  // namespace
