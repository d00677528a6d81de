// The banner after a ball and its hand-back, a replay's end with a no-ball signal still up, and
// pausing and resuming in each step of the match.
#include <gtest/gtest.h>

#include <string>

#include "match/BattingControls.h"
#include "match/BoundaryAnimationController.h"
#include "match/BowlingControls.h"
#include "match/FieldSetupPanel.h"
#include "match/MatchFixture.h"
#include "match/MatchPanels.h"
#include "match/PauseGamePanel.h"
#include "match/Scoreboard.h"
#include "match/SixDistanceMeter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MatchCanvas.h"

namespace {

class BannerReplayPauseTest : public MatchTest {
protected:
    // The match canvas goes up after the base set-up, and its widgets are kept for tests that hand
    // them to the core.
    void SetUp() override {
        MatchTest::SetUp();
        widgets = MatchCanvas::Build();
    }
    static BoundaryAnimationController& Banner() {
        return *BoundaryAnimationController::Instance();
    }
    static bool SixDistanceShown() { return SixDistanceMeter::Instance()->Panel->activeSelf(); }
    // Runs frames for `seconds` of game time.
    static void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    MatchCanvas::Widgets widgets;
};

TEST_F(BannerReplayPauseTest, BannerTimelineForEachKind) {
    Start();
    // Keeps replays out of the timeline measured below.
    GameState::replaysEnabled = false;
    const char* words[] = {"FOUR", "SIX", "WICKET", "HAT-TRICK"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(words[kind]);
        // All four kinds run on the same core, so the flag is raised again before each.
        core->canShowAnimation = true;
        // Shown for every kind, not only the six, because its disappearance is how the test sees
        // the hand-back.
        MatchPanels::ShowSixDistance(88);
        core->InitAnimation(kind);
        BoundaryAnimationController& b = Banner();
        EXPECT_EQ(b.bannerKind, kind) << "kept for the hand-back";
        EXPECT_EQ(b.resultCaption->text, words[kind]);
        EXPECT_EQ(b.result->sprite, b.resultSprites[static_cast<std::size_t>(kind)]);
        // Pausing is shut off as soon as the banner starts.
        EXPECT_FALSE(core->CanPauseGame);
        // Run turns seconds into 60ths, rounded to the nearest frame: 1.9 s is 114 frames. The
        // waits add up, and the checks at 1.9 s and 2.1 s bracket the moment the cover replaces
        // the banner.
        Run(1.9f);
        EXPECT_TRUE(b.Panel->activeSelf());
        EXPECT_FALSE(b.transitionCover->activeSelf());
        Run(0.2f);  // 2.1 s
        EXPECT_FALSE(b.Panel->activeSelf());
        EXPECT_TRUE(b.transitionCover->activeSelf());
        Run(2.5f);  // 4.6 s: the match still waits
        EXPECT_TRUE(SixDistanceShown());
        Run(0.2f);  // 4.8 s: handed back
        EXPECT_FALSE(SixDistanceShown());
        // The match gets back the same kind that InitAnimation was given.
        EXPECT_EQ(core->stateVar, kind);
        Run(0.3f);  // the cover goes a quarter second later
        EXPECT_FALSE(b.transitionCover->activeSelf());
    }
}

TEST_F(BannerReplayPauseTest, ArcadeSixesAndKindFiveShowNoBanner) {
    Start();
    // Kind 1 is a six, refused here because of the mode; kind 5 is refused in an ordinary match.
    // The first pair is spelled out to give the list its element type.
    for (auto [mode, kind] : {std::pair{GameMode::arcadeSixes, 1}, {GameMode::quickMatch, 5}}) {
        GameState::gameMode = mode;
        core->InitAnimation(kind);
        EXPECT_FALSE(Banner().Panel->activeSelf()) << mode << " " << kind;
    }
}

TEST_F(BannerReplayPauseTest, ABallsReplayGoesOnWhileANoBallSignalIsStillUp) {
    Start();
    GameState::replaysEnabled = true;
    using namespace balls;
    // The engine leaves its flag up after a no-ball until the free hit's boundary clears it.
    GameState::noBallSignalled = true;
    Bowl(Boundary(4));
    // PlayToNextBall drives the match on from the boundary, so a replay waiting for the flag to
    // drop would show up here as false.
    EXPECT_TRUE(driver.PlayToNextBall()) << "the match must reach its next ball";
    EXPECT_FALSE(GameState::replayInProgress);
}

TEST_F(BannerReplayPauseTest, TheSignalsOwnReplayLeavesTheMatchToTheEngine) {
    Start();
    GameState::replaysEnabled = true;
    GameState::noBallSignalled = true;
    // Both values start from a known idle state, so if the signal's replay started the next
    // delivery the check below would see it.
    core->deliveryPending = false;
    core->stateVar = -1;
    core->InitAnimation(5);  // the engine's no-ball signal
    Run(1.0f);
    EXPECT_FALSE(core->deliveryPending) << "the engine moves the match on after its signal";
    EXPECT_FALSE(GameState::replayInProgress);
    // With this flag down, the end of a replay is not left to finish the ball as well.
    EXPECT_FALSE(core->finishAfterReplay);
}

TEST_F(BannerReplayPauseTest, PauseAndResumeInEachStep) {
    Start();
    // The core gets a button of the test's own, which the loop can hide and look at directly.
    core->SkipBtn = GameObject::Create("Skip");
    // A missing object counts as hidden.
    auto shown = [](GameObject* o) { return o && o->activeSelf(); };
    GameObject* strip = Scoreboard::Instance()->Panel;
    GameObject* pauseBtn = Scoreboard::Instance()->pauseBtn->gameObject;
    GameObject* field = FieldSetupPanel::Instance()->Panel;
    GameObject* bowling = BowlingControls::Instance()->Panel;
    GameObject* batting = BattingControls::Instance()->Panel;
    GameObject* menu = PauseGamePanel::Instance()->Panel;
    // What must be visible after resuming in each step, and whether pausing is allowed again. The
    // two differ for the entry and exit cards: the strip stays hidden there, yet the match can be
    // paused.
    struct Case {
        int action;
        bool strip, field, bowling, batting, skip, canPause;
    } const cases[] = {
        {CoreAction::entryCard, false, false, false, false, true, true},
        {CoreAction::exitCard, false, false, false, false, true, true},
        {CoreAction::userBowling, true, true, true, false, false, true},
        {CoreAction::userShot, true, true, true, true, false, true},
        {CoreAction::runningAllowed, true, true, false, false, false, true},
        {CoreAction::none, true, true, false, false, false, true},
        {CoreAction::battingScorecard, false, false, false, false, false, false},
        {CoreAction::matchSummary, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The step is set directly, without playing the match up to it; resuming picks the panels
        // from this value.
        core->action = c.action;
        // Hidden before each case, so finding it shown afterwards means that resuming put it up.
        core->SkipBtn->SetActive(false);
        core->GamePaused(true);
        EXPECT_TRUE(core->isGamePaused);
        EXPECT_TRUE(core->CanResumeGame);
        EXPECT_TRUE(shown(menu));
        // Pausing clears the whole match display, its own button included, whatever the step.
        for (GameObject* o : {strip, pauseBtn, field, bowling, batting})
            EXPECT_FALSE(shown(o)) << o->name;

        // Resuming restores only what belongs to the step: userBowling brings back strip, field
        // and bowling panel but leaves the batting panel hidden.
        core->GamePaused(false);
        EXPECT_FALSE(core->isGamePaused);
        EXPECT_EQ(shown(strip), c.strip);
        EXPECT_EQ(shown(field), c.field);
        EXPECT_EQ(shown(bowling), c.bowling);
        EXPECT_EQ(shown(batting), c.batting);
        EXPECT_EQ(shown(core->SkipBtn), c.skip);
        EXPECT_EQ(core->CanPauseGame, c.canPause);
        // No pause button over a screen that nothing of the match comes back to.
        if (!c.strip) {
            EXPECT_FALSE(shown(pauseBtn));
        }
    }
}

TEST_F(BannerReplayPauseTest, PauseButtonPausesOnlyWhileItShowsAndIsEnabled) {
    Start();
    Scoreboard& s = *Scoreboard::Instance();
    // The strip is up, so the disabled button is the one thing left to refuse the first tap.
    s.Hide(false);
    s.pauseBtn->interactable = false;  // the engine's count-down
    s.PauseGame();
    EXPECT_FALSE(core->isGamePaused);
    s.pauseBtn->interactable = true;
    s.PauseGame();
    EXPECT_TRUE(core->isGamePaused);
    // Back to running, or the last check would find the pause from the tap before.
    core->GamePaused(false);
    // Now the button is hidden, and a tap must be refused for that reason.
    s.HidePause(true);
    s.PauseGame();
    EXPECT_FALSE(core->isGamePaused);
}

TEST_F(BannerReplayPauseTest, ReplayCaptionBlinksWhiteAndRed) {
    Start();
    // The core works on the widgets it is handed, so the canvas's real caption and skip button go
    // in before the replay starts.
    core->SkipBtn = widgets.skipBtn;
    core->ActionTxt = widgets.actionTxt;
    core->GameIsOnReplay();
    auto* caption = widgets.actionTxt->GetComponent<Text>();
    EXPECT_TRUE(widgets.actionTxt->activeSelf());
    EXPECT_TRUE(widgets.skipBtn->activeSelf());
    EXPECT_EQ(core->replayKind, "replay");
    EXPECT_EQ(caption->color, Color::white());
    // The samples fall at 0.55 s and 1.05 s after the start, one in each phase of the blink, and
    // blinkStatus has to agree with the colour both times.
    Run(0.55f);
    EXPECT_EQ(core->blinkStatus, 1);
    EXPECT_NE(caption->color, Color::white());
    Run(0.5f);
    EXPECT_EQ(core->blinkStatus, 0);
    EXPECT_EQ(caption->color, Color::white());
    // Ending the replay hides the caption and empties replayKind.
    core->ReplayCompleted();
    EXPECT_FALSE(widgets.actionTxt->activeSelf());
    EXPECT_EQ(core->replayKind, "");
}

}  // namespace
