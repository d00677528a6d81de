// Practice batting: the swipe turned into a direction, the direction with the line and length
// into one of the shared shots for both hands, the clip's start and speed, the meter's verdict,
// and the leave when nothing is played.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ShotChoice.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/ShotTimingTable.h"
#include "tutorial/PracticeFixture.h"
#include "tutorial/TutorialBattingControls.h"
#include "tutorial/TutorialFlowManager.h"
#include "tutorial/TutorialPauseGamePanel.h"

namespace {

class PracticeShotTest : public PracticeTest {
protected:
    // The practice ball just released to a batsman of `hand` by a bowler of `type`.
    void Released(const std::string& hand = "right", const std::string& type = "fast") {
        LoadPractice([&](TutorialManager& e) {
            e.currentBatsmanHand = hand;
            e.currentBowlerType = type;
        });
        // A failure here ends only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(RunToRelease());
    }
    // The shot for a direction with the ball crossing the crease `c` outside the batsman's off
    // side and pitching `length` from the release, the ball inside the shot window.
    ShotChoice::Shot ShotFor(int direction, bool lofted, float c, float length) {
        TutorialScene& s = engine->scene;
        // Wipes the previous shot, so one released delivery can serve many choices in a row.
        engine->shot.state = {};
        engine->ball.flight.pitchDistance = length;
        float x = s.batsman->transform->position().x;
        // The off side lies towards lower x for a right-hander and higher x for a left-hander, so
        // a positive `c` means outside off for both.
        s.ballSpotAtCreaseLine->transform->SetPositionX(
            engine->currentBatsmanHand == "left" ? x + c : x - c);
        s.ball->transform->SetPositionZ(6.0f);
        // The order matters: the choice is recorded, then the ball's reach is worked out from the
        // positions set above, then the step picks the shot. No frame runs in between, so the ball
        // can't move off those positions.
        engine->ShotSelected(lofted, direction);
        engine->FindBatsmanCanMakeShot();
        engine->shot.ShotStep();
        return {engine->shot.state.batsmanAnimation, engine->shot.state.shotPlayed};
    }
    // The pointer is placed before the button changes, and press and release fall in different
    // frames so that both are seen. Equal points make a tap.
    void Swipe(Vector2 from, Vector2 to) {
        Input::InjectMouseMove(from);
        Input::InjectMouseButton(0, true);
        Frames(1);
        Input::InjectMouseMove(to);
        Input::InjectMouseButton(0, false);
        Frames(2);
    }
    // Reads through `engine`, so it follows the latest load; don't keep the reference across
    // another Released.
    const PracticeShotState& Shot() const { return engine->shot.state; }
};

TEST_F(PracticeShotTest, EachDirectionGroupChoosesItsShot) {
    struct Case {
        const char* hand;
        const char* type;
        int direction;
        bool lofted;
        float c;
        float length;
        // The clip and the shot's name are checked apart because they can differ:
        // "backFootOnDrive_new" is played as "backFootOnDrive".
        const char* clip;
        const char* played;
    };
    const Case cases[] = {
        {"right", "fast", 4, false, 0.2f, 13.0f, "bt6LateCut", "bt6LateCut"},
        {"right", "fast", 2, true, 0.7f, 15.0f, "Drumsel_LoftedSquareDrive",
         "Drumsel_LoftedSquareDrive"},
        {"right", "fast", 2, false, 0.2f, 15.0f, "bt6CoverDrive", "bt6CoverDrive"},
        {"right", "fast", 6, true, 0.0f, 14.0f, "Drumsel_Ramplift", "Drumsel_Ramplift"},
        {"right", "spin", 6, false, 0.17f, 16.0f, "bt6Sweep", "bt6Sweep"},
        {"right", "fast", 8, false, 0.0f, 12.0f, "backFootOnDrive_new", "backFootOnDrive"},
        {"right", "fast", 7, false, 0.4f, 14.0f, "paddleSweep", "paddleSweep"},
        {"right", "fast", 1, true, 0.5f, 15.0f, "straightDrivePowerShot", "straightDrivePowerShot"},
        {"right", "fast", 3, false, 0.2f, 13.0f, "lateSquareDrive_new", "lateSquareDrive"},
        {"right", "fast", 5, false, 0.0f, 14.0f, "backFootDefenseHighBall",
         "backFootDefenseHighBall"},
        // A left-hander's off side is the screen's other side: his swipes mirror.
        {"left", "fast", 6, false, 0.2f, 13.0f, "bt6LateCut", "bt6LateCut"},
        {"left", "fast", 8, false, 0.2f, 15.0f, "bt6CoverDrive", "bt6CoverDrive"},
        {"left", "fast", 2, false, 0.0f, 12.0f, "backFootOnDrive_new", "backFootOnDrive"},
    };
    // Reloads only when the hand or bowler type changes, so the order of the rows sets the cost:
    // this table takes four loads. The left-hander's rows mirror a direction d to 10 - d, so his 6
    // gives the late cut that a right-hander gets from 4.
    std::string loaded;
    for (const Case& c : cases) {
        std::string setUp = std::string(c.hand) + c.type;
        if (setUp != loaded) {
            Released(c.hand, c.type);
            loaded = setUp;
        }
        ShotChoice::Shot shot = ShotFor(c.direction, c.lofted, c.c, c.length);
        EXPECT_EQ(shot.animation, c.clip) << c.hand << " " << c.direction;
        EXPECT_EQ(shot.played, c.played) << c.hand << " " << c.direction;
    }
}

TEST_F(PracticeShotTest, TheClipStartsSoItsImpactFrameMeetsTheBall) {
    Released();
    // A fixed speed makes the expected times computable, whatever speed the delivery drew.
    engine->ball.flight.ballSpeed = 21.0f;
    ShotFor(2, false, 0.2f, 15.0f);  // the cover drive: 17 units, frame 15
    // The ball's time to the optimal length, less the clip's time to its impact frame at 0.04 s a
    // frame, less 0.1 s: 0.81 - 0.6 - 0.1 leaves about 0.11 s.
    EXPECT_NEAR(Shot().shotDelay, 17.0f / 21.0f - 15 * 0.04f - 0.1f, 1e-5f);

    // Started with the ball at mid-pitch: the straight drive's 10 frames over what is left of
    // its 15.7 units from the release.
    ShotFor(1, false, 0.0f, 15.0f);
    engine->delivery.state.releaseTime = Time::time - 1.0f;
    engine->scene.ball->transform->SetPositionZ(0.0f);
    engine->shot.StartShot();
    const Vector3 origin = engine->scene.ballOriginGO->transform->position();
    // The ball stands at z = 0, so its distance along the pitch from the release is just origin.z.
    // Height is not counted.
    const float travelled =
        std::hypot(engine->scene.ball->transform->position().x - origin.x, origin.z);
    // Clip time to impact over the ball's time left. With 10 units travelled, 5.7 remain, which
    // take 0.27 s, so 0.4 s of clip would run at about 1.47 times its speed.
    EXPECT_NEAR(Shot().shotAnimationSpeed, 10 * 0.04f / ((15.7f - travelled) / 21.0f), 1e-4f);
    EXPECT_TRUE(engine->scene.batsmanAnimation->IsPlaying("bt6StraightDrive"));

    // At or past the optimal length the clip runs at its cap, never backwards.
    for (float z : {origin.z + 15.7f, 10.0f}) {
        // Nothing is left of the 15.7 units here, so the plain division would give an infinite or
        // negative speed. The shot is chosen anew for each start.
        ShotFor(1, false, 0.0f, 15.0f);
        engine->scene.ball->transform->SetPositionZ(z);
        engine->shot.StartShot();
        EXPECT_EQ(Shot().shotAnimationSpeed, ShotChoice::maxClipSpeed) << z;
    }
}

TEST_F(PracticeShotTest, AShotWithoutTimingsIsLoggedAndLeft) {
    Released();
    // The key is the shot's name followed by "OptimalShotLength". The table is static and shared
    // by all tests, so it is refilled right after the choice, before any check.
    ShotTimingTable::shotTimings.erase("bt6CoverDriveOptimalShotLength");
    LogCapture log;
    ShotChoice::Shot shot = ShotFor(2, false, 0.2f, 15.0f);
    ShotTimingTable::FillShotTimingTable();
    EXPECT_EQ(shot.played, "bt6Leave");
    EXPECT_EQ(shot.animation, "bt6Leave");
    EXPECT_TRUE(log.Contains("bt6CoverDrive"));
}

TEST_F(PracticeShotTest, TheVerdictAtTheMetersEdges) {
    Released();
    auto* batting = TutorialBattingControls::Instance();
    // Fixes the perfect zone at -10 to 10, ends included, whatever the difficulty gave.
    batting->btmPerfectValue = 10;
    struct Case {
        float m;
        const char* verdict;
    };
    for (Case c : {Case{-10, "PERFECT"},
                   {10, "PERFECT"},
                   {-10.5f, "NICE TRY"},
                   {10.5f, "GOOD"},
                   {-29.9f, "NICE TRY"},
                   {-30.5f, "EARLY"},
                   {-65.5f, "TOO EARLY"},
                   {30.5f, "LATE"},
                   {65.5f, "TOO LATE"}}) {
        // The meter shows 20 times the ball's z, negative while the ball is still short of the
        // centre. The edge value 10 needs z = 0.5, which a float holds exactly, so rounding can't
        // blur the boundary.
        engine->scene.ball->transform->SetPositionZ(c.m / 20.0f);  // 5 units a side
        engine->shot.UpdateTimingMeter();
        EXPECT_EQ(Shot().verdict, c.verdict) << c.m;
        EXPECT_EQ(batting->battingTimingNeedleText->text, c.verdict) << c.m;
        EXPECT_NEAR(batting->battingMeterPointer->transform->localPosition.x, c.m, 1e-4f);
    }
}

TEST_F(PracticeShotTest, SwipesGiveTheirDirections) {
    struct Case {
        const char* hand;
        Vector2 move;
        bool up, down, left, right;
    };
    const Case cases[] = {
        {"right", {120, 0}, false, false, false, false},  // exactly to the right: defence
        {"right", {0, 120}, false, false, false, false},  // straight up: defence
        {"right", {-120, 0}, false, false, true, false},
        {"right", {-90, -90}, false, true, true, false},
        {"right", {90, 90}, true, false, false, true},
        {"left", {-120, 0}, false, false, false, true},
    };
    for (const Case& c : cases) {
        // A fresh delivery for each row, because a visit accepts only one swipe.
        Released(c.hand);
        Swipe({640, 300}, Vector2{640, 300} + c.move);
        const PracticeShotState& s = Shot();
        // A defence leaves all four direction flags false, so this flag alone tells it from a
        // swipe that was not read.
        EXPECT_TRUE(s.touchDeviceShotInput) << c.hand << " " << c.move.x << "," << c.move.y;
        EXPECT_EQ(s.upArrowKeyDown, c.up) << c.move.x << "," << c.move.y;
        EXPECT_EQ(s.downArrowKeyDown, c.down) << c.move.x << "," << c.move.y;
        EXPECT_EQ(s.leftArrowKeyDown, c.left) << c.hand << " " << c.move.x << "," << c.move.y;
        EXPECT_EQ(s.rightArrowKeyDown, c.right) << c.hand << " " << c.move.x << "," << c.move.y;
    }
}

TEST_F(PracticeShotTest, TheMeterStopsAtTheSwipe) {
    Released();
    Frames(5);
    Swipe({640, 300}, {540, 200});
    // Compared exactly after 20 more frames: the swipe freezes the meter although the ball is
    // still coming and the shot has not started.
    const float stopped = Shot().battingTimingMeter;
    EXPECT_FALSE(Shot().timingMeterRunning);
    Frames(20);
    EXPECT_EQ(Shot().battingTimingMeter, stopped);
    ASSERT_TRUE(RunUntil([&] { return Shot().shotStarted; }, 1)) << "once the ball is in reach";
    EXPECT_TRUE(engine->scene.batsmanAnimation->IsPlaying(Shot().batsmanAnimation));
}

TEST_F(PracticeShotTest, ASwipeStillHeldAsTheBallComesIsTakenWhereThePointerIs) {
    Released();
    Input::InjectMouseMove({640, 300});
    Input::InjectMouseButton(0, true);
    Frames(1);
    Input::InjectMouseMove({520, 300});  // dragged left, not let go
    // Passing this z makes the engine read the swipe without a release; the extra frame below lets
    // it do so.
    ASSERT_TRUE(RunUntil([&] { return BallZ() > PracticeShot::swipeReadFromZ; }, 2));
    Frames(1);
    EXPECT_TRUE(Shot().touchDeviceShotInput);
    EXPECT_TRUE(Shot().leftArrowKeyDown);
    Input::InjectMouseButton(0, false);
}

TEST_F(PracticeShotTest, ATapUsesTheOneSwipeAndTheBatsmanLeaves) {
    Released();
    Swipe({640, 300}, {640, 300});
    EXPECT_FALSE(Shot().touchDeviceShotInput);
    // The same kind of swipe would count as down and left had the tap not come first.
    Swipe({640, 300}, {520, 200});  // too late: the visit's swipe is spent
    EXPECT_FALSE(Shot().touchDeviceShotInput);
    // Only once the ball is past this limit is the chance of a shot over and the leave chosen.
    ASSERT_TRUE(RunUntil(
        [&] { return BallZ() > engine->scene.shotActivationMaxLimit->transform->position().z; },
        2));
    Frames(1);
    EXPECT_EQ(Shot().shotPlayed, "bt6Leave");
}

TEST_F(PracticeShotTest, WithNoShotTheBatsmanLeavesAndTheMenuComesUp) {
    Released();
    auto* menu = TutorialPauseGamePanel::Instance();
    ASSERT_TRUE(RunUntil([&] { return Shot().shotStarted; }, 2));
    EXPECT_EQ(Shot().batsmanAnimation, "bt6Leave");
    EXPECT_TRUE(engine->scene.batsmanAnimation->IsPlaying("bt6Leave"));
    // The menu must wait for the leave to be played, not come up with it.
    EXPECT_FALSE(menu->Panel->activeSelf());
    // Half a second at 60 frames a second. With no swipe to stop it, the meter runs on past 65,
    // which the ball reaches at z = 3.25.
    Frames(30);
    EXPECT_EQ(Shot().verdict, "TOO LATE");
    ASSERT_TRUE(RunUntil([&] { return menu->Panel->activeSelf(); }, 3));
    EXPECT_FALSE(TutorialBattingControls::Instance()->LoftBtn->gameObject->activeSelf());
}

}  // namespace
