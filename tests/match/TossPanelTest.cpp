// The toss: only an upward swipe flips the coin, the call does not sway the side it lands on, a
// won toss lets the player bat or bowl and a lost one announces the computer's choice, both
// setting who bats first; the unfinished match is replaced only when the new match is
// committed; a re-toss through a rewarded ad runs the toss again, but not once Next was taken.
#include <gtest/gtest.h>

#include <functional>

#include "match/TossPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/TossScreen.h"
#include "services/AdsFixture.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"
#include "support/HeadlessMatch.h"

namespace {

// The first seed whose next draw in [0, n) satisfies `wanted`.
uint32_t SeedFor(int n, const std::function<bool(int)>& wanted) {
    // Tries seeds from 1 upward, so the same predicate gives the same seed on each run. The search
    // itself uses up draws, so the caller must pass the result to InitState again before the code
    // under test draws. A predicate that no draw can meet would loop without end.
    for (uint32_t seed = 1;; ++seed) {
        Random::InitState(seed);
        if (wanted(Random::Range(0, n))) return seed;
    }
}

class TossPanelTest : public AdsTest {
public:
    // The old panel singleton is dropped before the scene is built, so that Instance() does not
    // hand back the panel of an earlier test.
    void SetUp() override {
        AdsTest::SetUp();
        Singleton<TossPanel>::ResetForTests();
        ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 3, true));
        GameObject* canvas = Ui::Canvas("HomeCanvas").gameObject();
        backdrop = Ui::Panel(Ui::Widget(canvas), "Background").gameObject();
        TossScreen::Build(Ui::Widget(canvas), backdrop);
        toss = TossPanel::Instance();
        Frames(1);
    }

    // The condition is tested before each frame, so one that already holds costs no frames, and
    // once more at the end, so one met on the last frame still counts. Time is counted at 60
    // frames a second: 6 seconds is at most 360 frames.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
            Frames(1);
        return done();
    }
    // A drag of touch 0 from `from` to `to` (screen pixels).
    static void Swipe(Vector2 from, Vector2 to) {
        // Down, move and up are each followed by a frame, so the panel sees them as separate
        // phases. The move goes to the midpoint: from {640, 150} to {650, 450} it is {645, 300}.
        Input::InjectTouchDown(0, from);
        Frames(1);
        Input::InjectTouchMove(0, (from + to) * 0.5f);
        Frames(1);
        Input::InjectTouchUp(0, to);
        Frames(2);
    }
    // Opens the toss and waits for the coin.
    void Open() {
        // A failed ASSERT here leaves only this helper, not the test that called it. The same
        // holds for Flip and AwaitOutcome.
        toss->ShowPanel();
        ASSERT_TRUE(RunUntil([&] { return toss->swipeAllowed; }, 6));
    }
    // Flips the coin and waits for the call.
    void Flip() {
        // Needs Open first, since a swipe counts only once the coin waits for it. The stroke goes
        // 300 pixels up and 10 sideways, well inside what the panel takes as upward.
        Swipe({640, 150}, {650, 450});
        ASSERT_TRUE(RunUntil([&] { return toss->Button1->activeSelf(); }, 2));
    }
    // Calls, with the draw that lands the coin on heads or tails, and waits for the outcome.
    void Call(bool callHeads, bool landsHeads) {
        // Draws 0 to 50 land heads and 51 to 99 tails. No frame runs between the seeding and the
        // press, so nothing else can take the chosen draw.
        Random::InitState(SeedFor(100, [&](int d) { return (d < 51) == landsHeads; }));
        if (callHeads)
            toss->HeadsCall();
        else
            toss->TailsCall();
    }
    // Next appears after a lost toss and Button1 after a won one. Button1 was also the heads
    // button, so this wait relies on the call having hidden it. Being separate from Call, it
    // leaves room to reseed before the computer chooses.
    void AwaitOutcome() {
        ASSERT_TRUE(RunUntil(
            [&] { return toss->NextButton->activeSelf() || toss->Button1->activeSelf(); }, 4));
    }

    GameObject* backdrop = nullptr;
    TossPanel* toss = nullptr;
};

TEST_F(TossPanelTest, TheFlagsComeInThenTheCoinWaitsForASwipe) {
    toss->ShowPanel();
    EXPECT_TRUE(toss->Panel->activeSelf());
    EXPECT_TRUE(toss->coinView->activeSelf()) << "the coin's stage";
    EXPECT_FALSE(backdrop->activeSelf()) << "the menu backdrop would cover the coin";
    EXPECT_EQ(toss->flag1.label->text, "NPT");
    EXPECT_EQ(toss->flag2.label->text, "SVL");
    // Half a second in, the title is up but the coin must still be hidden and swipes refused.
    Frames(30);
    EXPECT_EQ(toss->TitleText->text, "Get Ready For Toss");
    EXPECT_FALSE(toss->Coin->activeSelf());
    EXPECT_FALSE(toss->swipeAllowed);
    ASSERT_TRUE(RunUntil([&] { return toss->swipeAllowed; }, 6));
    EXPECT_TRUE(toss->Coin->activeSelf());
    EXPECT_TRUE(toss->swipeArrows->activeSelf());
}

struct SwipeCase {
    const char* name;
    Vector2 from, to;
    bool flips;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class Swipes : public TossPanelTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, OnlyAnUpwardOneFlipsTheCoin) {
    const SwipeCase& c = GetParam();
    Open();
    Swipe(c.from, c.to);
    // A full second lets a flip bring up the call buttons, so their absence in a refused case is
    // not just a matter of looking too early.
    Frames(60);
    EXPECT_EQ(toss->Button1->activeSelf(), c.flips);
    // An accepted swipe closes the input; a refused one leaves it open for another try.
    EXPECT_EQ(toss->inputAllowed, !c.flips);
}

// For 300 pixels up, 120 sideways still flips and 300 sideways does not; the exact limit between
// them is not pinned. Tap covers a stroke of zero length, which has no direction.
INSTANTIATE_TEST_SUITE_P(Toss, Swipes,
                         ::testing::Values(SwipeCase{"Up", {640, 150}, {660, 450}, true},
                                           SwipeCase{"SteepUpLeft", {640, 150}, {520, 450}, true},
                                           SwipeCase{"Sideways", {400, 300}, {800, 320}, false},
                                           SwipeCase{"Down", {640, 450}, {640, 150}, false},
                                           SwipeCase{"DiagonalUp", {400, 150}, {700, 450}, false},
                                           SwipeCase{"Tap", {640, 300}, {640, 300}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TossPanelTest, TheCallDoesNotSwayTheCoin) {
    int heads = 0;
    Random::InitState(7);
    for (int i = 0; i < 10000; ++i)
        heads += std::string(TossPanel::OutcomeOf(Random::Range(0, 100))) == "Heads";
    // 51 of the 100 draws are heads, so 10000 draws should give about 5100. The standard deviation
    // is about 50, which makes 200 four of them, and the fixed seed keeps the count repeatable.
    EXPECT_NEAR(heads, 5100, 200);
    for (bool callHeads : {true, false}) {
        Random::InitState(99);
        toss->CallToss(callHeads ? "Heads" : "Tails");
        EXPECT_EQ(toss->tossOutcome, TossPanel::OutcomeOf(toss->lastDraw));
        // Reseeding replays the first draw after seed 99, which must be the one CallToss took.
        Random::InitState(99);
        EXPECT_EQ(toss->lastDraw, Random::Range(0, 100)) << "the same draw whatever the call";
    }
}

// ---- the outcome
// ----------------------------------------------------------------------------------

struct OutcomeCase {
    const char* name;
    bool callHeads, landsHeads;
    bool computerBowls;  // a lost toss: the computer's draw
    bool userBats;       // a won toss: the player's choice
    // 1 when the player's side bats first, 0 when it bowls. After a lost toss it mirrors the
    // computer's choice: a computer that bowls gives 1.
    int userBatsFirst;
    const char* title;
    const char* result;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class Outcome : public TossPanelTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcome, DecidesWhoBatsFirst) {
    const OutcomeCase& c = GetParam();
    Open();
    Flip();
    Frames(20);
    Call(c.callHeads, c.landsHeads);
    const bool won = c.callHeads == c.landsHeads;
    if (!won) {
        // The computer's choice is the next draw after the landing.
        ASSERT_TRUE(RunUntil([&] { return toss->IsInvoking("AnnounceTossOutcome"); }, 1));
        // Of the draws 0 to 3, 2 and 3 mean bowl. The seed must be set after the landing draw and
        // before the pending announcement runs; set earlier, it would change how the coin lands.
        Random::InitState(SeedFor(4, [&](int r) { return (r >= 2) == c.computerBowls; }));
    }
    AwaitOutcome();
    Frames(40);
    EXPECT_EQ(toss->TossResultText->text, c.landsHeads ? "HEADS" : "TAILS");
    EXPECT_EQ(toss->TitleText->text, c.title);
    EXPECT_EQ(toss->ResultText1->text, c.result);
    EXPECT_TRUE(toss->TossStatus->activeSelf());
    if (won) {
        EXPECT_EQ(toss->Button1Text->text, "BAT");
        EXPECT_EQ(toss->Button2Text->text, "BOWL");
        EXPECT_FALSE(toss->RVButton->activeSelf());
        EXPECT_EQ(toss->ResultText2->text, "");
        // After a won toss the two call handlers take the choice instead: HeadsCall means bat and
        // TailsCall means bowl.
        if (c.userBats)
            toss->HeadsCall();
        else
            toss->TailsCall();
    } else {
        EXPECT_TRUE(toss->RVButton->activeSelf());
        EXPECT_EQ(toss->ResultText2->text, " SVL ");
        EXPECT_EQ(GameState::meFirstBatting, c.userBatsFirst) << "set before any press";
        toss->NextButtonClicked();
    }
    // Checked again for both branches: the choice has set it after a win, and Next must not have
    // altered it after a loss.
    EXPECT_EQ(GameState::meFirstBatting, c.userBatsFirst);
    EXPECT_TRUE(GameState::matchStarting);
    EXPECT_FALSE(toss->Panel->activeSelf());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Toss, Outcome, ::testing::Values(
    OutcomeCase{"WonChoseBat", true, true, false, true, 1, "TOSS WON !",
                "YOU HAVE WON THE TOSS, CHOOSE TO..."},
    OutcomeCase{"WonChoseBowl", false, false, false, false, 0, "TOSS WON !",
                "YOU HAVE WON THE TOSS, CHOOSE TO..."},
    OutcomeCase{"LostComputerBowls", true, false, true, false, 1, "TOSS LOST",
                "HAVE WON THE TOSS,AND ELECTED TO BOWL FIRST"},
    OutcomeCase{"LostComputerBats", false, true, false, false, 0, "TOSS LOST",
                "HAVE WON THE TOSS,AND ELECTED TO BAT FIRST"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TossPanelTest, TheTemplateFillsItsMarks) {
    // The team name brings its own trailing space, because the character after a # is not kept.
    EXPECT_EQ(TossPanel::FillTossTemplate(TossPanel::tossTemplate, "SVL ", "BAT"),
              "SVL HAVE WON THE TOSS,AND ELECTED TO BAT FIRST");
    // Without a # the result is empty, even though a $ is present.
    EXPECT_EQ(TossPanel::FillTossTemplate("no marks $", "x", "y"), "");
    // Each mark is replaced wherever it occurs: both # become A and lose the space after them, and
    // $$ becomes BB.
    EXPECT_EQ(TossPanel::FillTossTemplate("# and # $$", "A", "B"), "Aand ABB");
}

// ---- the unfinished match and the re-toss
// ---------------------------------------------------------

TEST_F(TossPanelTest, TheUnfinishedMatchIsReplacedOnlyWhenTheNewMatchIsCommitted) {
    GameState::BattingTeamIndex = 0;  // an unfinished match of the mode
    GameState::BowlingTeamIndex = 1;
    SavedMatchStore::SaveMatch();
    // Without a stored match to begin with, the final check for an empty one would pass for no
    // reason.
    ASSERT_NE(SavedMatchStore::GetSavedMatchXml(), "");
    GameState::FreeHit = true;
    GameState::resumeSavedMatch = true;
    Open();
    EXPECT_FALSE(GameState::FreeHit);
    EXPECT_FALSE(GameState::resumeSavedMatch);
    EXPECT_NE(SavedMatchStore::GetSavedMatchXml(), "") << "a player who never plays on keeps it";
    Flip();
    Frames(20);
    // Heads called and heads landed is a win, so the choice of bat or bowl is what commits the
    // match here.
    Call(true, true);
    AwaitOutcome();
    EXPECT_NE(SavedMatchStore::GetSavedMatchXml(), "");
    Frames(40);
    toss->TailsCall();  // bowl
    EXPECT_EQ(SavedMatchStore::GetSavedMatchXml(), "");
}

TEST_F(TossPanelTest, AReTossRunsTheTossAgain) {
    StartAds();
    Open();
    Flip();
    Frames(20);
    // The toss has to be lost, since the re-toss button is not offered after a win.
    Call(true, false);
    AwaitOutcome();
    ASSERT_TRUE(toss->RVButton->activeSelf());
    toss->RewardedReToss();
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    ASSERT_TRUE(PressClose());
    // The button going away shows that the reward has reached the panel; closing the ad alone does
    // not prove it.
    ASSERT_TRUE(Settle([&] { return !toss->RVButton->activeSelf(); }));
    EXPECT_FALSE(toss->NextButton->activeSelf());
    EXPECT_TRUE(toss->inputAllowed);
    ASSERT_TRUE(RunUntil([&] { return toss->swipeAllowed; }, 6)) << "the coin again";
    Flip();
    // The button offers a call again, not the choice to bat.
    EXPECT_EQ(toss->Button1Text->text, "HEADS");
}

TEST_F(TossPanelTest, AReTossRewardAfterNextChangesNothing) {
    Open();
    Flip();
    Frames(20);
    Call(true, false);
    AwaitOutcome();
    Frames(40);
    const int batsFirst = GameState::meFirstBatting;
    toss->NextButtonClicked();
    // Called directly, without an ad, to place the reward after Next.
    toss->RestartTossAfterAd();  // the ad's reward arrives late
    EXPECT_FALSE(toss->IsInvoking("AnimateTossPanelIn"));
    EXPECT_FALSE(toss->Panel->activeSelf());
    // Five seconds of frames would expose a restart that was only delayed.
    Frames(60 * 5);
    EXPECT_FALSE(toss->Coin->activeSelf());
    EXPECT_EQ(GameState::meFirstBatting, batsFirst);
}

}  // namespace
