// The match intro: the new match's fly-over with its card, the dismissed batsman's walk off and
// the next one's walk in, each timed on real time and reported once to the controller; and the
// new-match card's texts by mode and stage.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/MatchIntroManager.h"
#include "match/MatchIntroPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/MatchCards.h"

namespace {

// SetUp prepares the match, the card and the manager but not the controller, so a test creates it
// itself and sees the intro from its first frame.
class MatchIntroTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Singleton<MatchIntroManager>::ResetForTests();
        Singleton<MatchIntroPanel>::ResetForTests();
        canvas = Ui::Canvas("MatchCanvas", 1).gameObject();
        MatchCards::BuildIntroCard(Ui::Widget(canvas));
        intro = GameObject::Create("Managers")->AddComponent<MatchIntroManager>();
        card = MatchIntroPanel::Instance();
    }

    // Real seconds of frames while the controller stays in `action`; the pause is asked for
    // before every frame and must be refused.
    float SecondsIn(int action, float limit = 20.0f) {
        // Unscaled time keeps moving at a time scale of 0. The limit ends the loop when the action
        // does not change, and the caller is left to judge the action or the time returned.
        const float start = Time::unscaledTime;
        while (core->action == action && Time::unscaledTime - start < limit) {
            // Set to true again before each frame, so a false afterwards proves that this very
            // frame refused the pause.
            core->CanPauseGame = true;
            Frames(1);
            // The frame that ends the action is left out, since the next action may allow the
            // pause.
            if (core->action == action) {
                EXPECT_FALSE(core->CanPauseGame) << "pause refused";
            }
        }
        return Time::unscaledTime - start;
    }

    GameObject* canvas = nullptr;
    MatchIntroManager* intro = nullptr;
    MatchIntroPanel* card = nullptr;
};

TEST_F(MatchIntroTest, TheFlyOverShowsTheCardAfterASecondAndEndsAfterEight) {
    core = headless::CreateController();
    Frames(1);
    ASSERT_EQ(core->action, CoreAction::matchIntro);
    EXPECT_EQ(intro->state, IntroState::newMatch);
    // With the frame above this makes 51 frames, 0.85 s at 60 a second; the next 12 bring it to 63
    // frames or 1.05 s, just past the moment the card appears.
    Frames(50);  // 0.85 s
    EXPECT_FALSE(card->Panel->activeSelf());
    Frames(12);
    EXPECT_TRUE(card->Panel->activeSelf()) << "the card at one second";
    const float rest = SecondsIn(CoreAction::matchIntro);
    // The clock has run since the start of the test, so its reading is the length of the whole
    // fly-over; rest covers just the part after the first 63 frames and is printed as a help.
    EXPECT_NEAR(Time::unscaledTime, MatchIntroManager::newMatchSeconds, 0.05f) << rest;
    EXPECT_FALSE(card->Panel->activeSelf()) << "the card goes with the fly-over";
    EXPECT_EQ(intro->state, IntroState::idle);
    EXPECT_EQ(core->action, CoreAction::battingScorecard) << "the first innings begins";
}

TEST_F(MatchIntroTest, TheFlyOverRunsOnRealTimeWhateverTheGameSpeed) {
    core = headless::CreateController();
    Frames(1);
    // Scaled time stands still from here, so a fly-over timed on it would stay in matchIntro until
    // SecondsIn gives up after 20 seconds.
    Time::timeScale = 0.0f;  // as a pause or a held ball would leave it
    SecondsIn(CoreAction::matchIntro);
    EXPECT_NE(core->action, CoreAction::matchIntro);
    EXPECT_LT(Time::unscaledTime, MatchIntroManager::newMatchSeconds + 0.1f);
}

TEST_F(MatchIntroTest, AWicketWalksTheBatsmanOffAndTheNextOneInEachReportedOnce) {
    GameCore& gc = Start();
    Bowl(balls::Wicket(WicketKind::bowled));
    while (gc.action != CoreAction::exitCard)
        Frames(1);
    EXPECT_EQ(intro->state, IntroState::batsmanExit);
    // Frozen for the walk off alone, which must still last exitSeconds; normal speed returns
    // before the frames that lead to the entry card.
    Time::timeScale = 0.0f;
    const float exit = SecondsIn(CoreAction::exitCard);
    EXPECT_NEAR(exit, MatchIntroManager::exitSeconds, 0.05f);
    EXPECT_EQ(intro->state, IntroState::idle) << "the walk off is over once reported";
    // A controller that asks again after the end hears nothing more.
    for (int i = 0; i < 5; ++i)
        intro->UpdateIntro();
    Time::timeScale = 1.0f;
    while (gc.action != CoreAction::entryCard)
        Frames(1);
    EXPECT_EQ(intro->state, IntroState::batsmanEntry);
    SecondsIn(CoreAction::entryCard);
    ASSERT_TRUE(driver.PlayToNextBall());
    // The openers are 0 and 1, so the next batter in is 2. A walk reported twice could bring in 3
    // as well, whose status is therefore checked to be still empty.
    EXPECT_EQ(gc.NewBatsmanIndex, 2) << "one batter came in";
    EXPECT_EQ(GameState::StrikerIndex, 2);
    EXPECT_EQ(Batting().players[3].batting.Status.value_or(""), "");
}

// ---- the new-match card -------------------------------------------------------------------------

struct CardCase {
    const char* name;
    int gameMode;
    // 0 is the group stage and 1 to 3 are the play-offs up to the final; 4 lies past it and shows
    // no stage box.
    int playOffStage;
    const char* matchType;
    const char* stage;  // null: no stage box
};

void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.name;
}

class IntroCard : public MatchIntroTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(IntroCard, NamesTheMatchAndItsStage) {
    const CardCase& c = GetParam();
    // Set after SetUp, which prepares a quick match, and before ShowPanel, which has to pick its
    // texts by the mode and stage of that moment.
    GameState::gameMode = c.gameMode;
    GameState::playOffStage = c.playOffStage;
    card->ShowPanel(true);
    EXPECT_TRUE(card->Panel->activeSelf());
    EXPECT_EQ(card->matchType->text, c.matchType);
    EXPECT_EQ(card->stageBox->activeSelf(), c.stage != nullptr);
    if (c.stage) {
        EXPECT_EQ(card->stageText->text, c.stage);
    }
    EXPECT_EQ(card->myTeamName->text, "NORTHPORT");
    EXPECT_EQ(card->oppTeamName->text, "SOUTHVALE");
    EXPECT_EQ(card->locationName->text, "LORD's,   ENGLAND");
    card->ShowPanel(false);
    EXPECT_FALSE(card->Panel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, IntroCard,
    ::testing::Values(
        CardCase{"QuickMatch", GameMode::quickMatch, 0, "Quick Match", nullptr},
        CardCase{"GroupMatch", GameMode::premierLeague, 0, "League Match", "Group Match"},
        CardCase{"Eliminator1", GameMode::premierLeague, 1, "League Match", "ELIMINATOR 1"},
        CardCase{"Eliminator2", GameMode::premierLeague, 2, "League Match", "ELIMINATOR 2"},
        CardCase{"Final", GameMode::premierLeague, 3, "League Match", "FINAL"},
        CardCase{"PastTheFinal", GameMode::premierLeague, 4, "League Match", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
