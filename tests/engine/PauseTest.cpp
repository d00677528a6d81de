// Pause and resume: the saved time scale, the three-second real-time count-down, a second pause,
// a pause during the count-down, and the small switches of a ball.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "match/Scoreboard.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// Checks pausing and resuming through GameIsPaused. A pause saves the time scale and freezes it at
// 0; a resume either restores it at once or first runs a count-down, chosen by CanShowCountDown,
// which tests set before resuming. RealSeconds runs frames at 60 a second, so the count-down can
// advance while game time stands still. The last two tests leave pausing aside and check the
// computer's field choice and the switches for no-balls and the bowler's side.
class PauseTest : public EngineSceneTest {
protected:
    // Real seconds pass while the game's time scale may be 0.
    void RealSeconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(PauseTest, ResumeWithoutCountDownRestoresTheSavedScale) {
    // A scale other than 1 tells restoring the saved value apart from simply resetting to normal
    // speed.
    Time::timeScale = 0.5f;
    engine->GameIsPaused(true);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(engine->scene.batCollider->activeSelf());
    engine->pause.CanShowCountDown = false;
    engine->GameIsPaused(false);
    EXPECT_EQ(Time::timeScale, 0.5f);
    EXPECT_FALSE(engine->pause.gamePaused);
    EXPECT_TRUE(engine->scene.batCollider->activeSelf());
}

TEST_F(PauseTest, CountDownRunsOnRealTimeForThreeSeconds) {
    engine->pause.state.aimInputEnabled = false;
    engine->GameIsPaused(true);
    engine->pause.CanShowCountDown = true;
    engine->GameIsPaused(false);
    EXPECT_TRUE(engine->scene.ResumePanel->activeSelf());
    EXPECT_FALSE(Scoreboard::Instance()->pauseBtn->interactable);
    EXPECT_FALSE(engine->pause.state.aimInputEnabled);
    // The two waits straddle the three-second mark: 174 frames end at 2.9 s, still frozen, and 12
    // more reach 3.1 s.
    RealSeconds(2.9f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(engine->scene.ResumePanel->activeSelf());
    RealSeconds(0.2f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(engine->scene.ResumePanel->activeSelf());
    EXPECT_TRUE(Scoreboard::Instance()->pauseBtn->interactable);
    EXPECT_TRUE(engine->pause.state.aimInputEnabled);  // even though it was off before the pause
    // The digits must end with no width or height but full alpha, so it is their scale that hides
    // them and not a fade.
    for (Text* t : {engine->scene.one, engine->scene.two, engine->scene.three}) {
        EXPECT_EQ(t->transform->localScale, (Vector3{0, 0, 1}));
        EXPECT_EQ(t->color.a, 1.0f);
    }
}

TEST_F(PauseTest, SecondPauseKeepsTheScaleToResume) {
    Time::timeScale = 0.5f;
    engine->GameIsPaused(true);
    engine->GameIsPaused(true);  // already paused: the frozen 0 is not the scale to resume
    engine->pause.CanShowCountDown = false;
    engine->GameIsPaused(false);
    EXPECT_EQ(Time::timeScale, 0.5f);
}

TEST_F(PauseTest, PauseDuringCountDownStopsItAndResumeStartsOne) {
    engine->GameIsPaused(true);
    engine->pause.CanShowCountDown = true;
    engine->GameIsPaused(false);
    RealSeconds(1.5f);
    engine->GameIsPaused(true);  // the count-down is stopped, time stays frozen
    EXPECT_FALSE(engine->pause.countDownRunning);
    EXPECT_FALSE(engine->scene.ResumePanel->activeSelf());
    // With the 1.5 s already run this makes 4.5 s, long enough for the first count-down to have
    // finished and released time had it survived the pause.
    RealSeconds(3.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    engine->GameIsPaused(false);
    EXPECT_TRUE(engine->pause.countDownRunning);
    engine->GameIsPaused(false);  // a second resume starts no second count-down
    RealSeconds(3.1f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(engine->pause.countDownRunning);
}

TEST_F(PauseTest, ResumeAlwaysReturnsToPlay) {
    // A resume with no pause before it, or after a pause taken at scale 0, still plays on.
    engine->pause.CanShowCountDown = false;
    // Restoring this saved 0 as it stands would leave the game frozen, so the resume is expected
    // to fall back to 1.
    engine->pause.pauseSavedTimeScale = 0.0f;
    Time::timeScale = 0.0f;
    engine->GameIsPaused(false);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PauseTest, QuittingResumeNeitherCountsDownNorRestores) {
    Time::timeScale = 1.0f;
    engine->GameIsPaused(true);
    // Set after the pause, so the frozen scale and the paused flag are already in place. The
    // resume must leave both alone, yet it still turns the bat collider back on.
    GameState::matchQuitting = true;
    engine->pause.CanShowCountDown = true;
    engine->GameIsPaused(false);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(engine->pause.gamePaused);
    EXPECT_FALSE(engine->scene.ResumePanel->activeSelf());
    EXPECT_TRUE(engine->scene.batCollider->activeSelf());
}

TEST_F(PauseTest, ComputerFieldLocksForTheFreeHitStriker) {
    GameState::computerFielderChangeIndex = 4;
    GameState::BIndex = 2;
    // The lock needs the free hit and equal indices together. With both at 2 the field stays 4;
    // with the striker at 3 the new field 9 is accepted although the free hit is still on.
    GameState::StrikerIndex = 2;
    engine->cycle.lineFreeHit = true;
    engine->SetComputerFieldNumber(9);
    EXPECT_EQ(GameState::computerFielderChangeIndex, 4);
    GameState::StrikerIndex = 3;
    engine->SetComputerFieldNumber(9);
    EXPECT_EQ(GameState::computerFielderChangeIndex, 9);
}

TEST_F(PauseTest, SmallSwitches) {
    engine->cycle.lastBowledBall = "overstep";
    engine->cycle.lineFreeHit = true;
    GameState::FreeHit = true;
    engine->ResetNoBallVairables();
    EXPECT_EQ(engine->cycle.lastBowledBall, "lineball");
    EXPECT_FALSE(engine->cycle.lineFreeHit);
    EXPECT_FALSE(GameState::FreeHit);

    // Replay mode is tried first because the later call sets the overstep flag, after which a
    // replay that wrongly set it would go unnoticed.
    engine->replays.replayMode = true;
    engine->ComputerCanNowBowlNoBall();
    EXPECT_FALSE(engine->delivery.record.overStepBall);
    engine->replays.replayMode = false;
    engine->ComputerCanNowBowlNoBall();
    EXPECT_TRUE(engine->delivery.record.overStepBall);
    // The distance is held to a range, 0.25 to 0.29, and not to one value.
    EXPECT_GE(engine->delivery.record.overStepDistance, 0.25f);
    EXPECT_LE(engine->delivery.record.overStepDistance, 0.29f);

    // Switched on first, so that finding it off afterwards is the work of the call.
    engine->placement.record.sideChangeAllowed = true;
    engine->BlockBowlerSideChange();
    EXPECT_FALSE(engine->placement.record.sideChangeAllowed);
}
