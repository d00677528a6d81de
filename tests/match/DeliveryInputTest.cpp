// The match controller's bowling taps and keys: "S", a click or a tap locks the speed and then
// the angle, once each; "A" changes the swing only before the first lock; nothing while paused.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "platform/input/Input.h"

namespace {

class DeliveryInputTest : public MatchTest {
protected:
    // The user's side bowls and the controller waits for the first lock.
    GameCore& Bowling() {
        EXPECT_TRUE(SetUpMatch(3, false));
        GameCore& c = Start();
        c.action = CoreAction::userBowling;
        c.bowlingInputStep = 0;
        return c;
    }
    void Press(KeyCode key) {
        Input::InjectKeyPress(key);
        Frames(2);
    }
};

TEST_F(DeliveryInputTest, KeysAndTapsStepThroughTheTwoLocks) {
    GameCore& c = Bowling();
    Press(KeyCode::A);
    EXPECT_EQ(c.bowlingInputStep, 0) << "the swing key is no lock";
    Press(KeyCode::S);
    EXPECT_EQ(c.bowlingInputStep, 1);
    Input::InjectTap({640, 360});
    Frames(3);
    EXPECT_EQ(c.bowlingInputStep, 2);
    Press(KeyCode::S);
    EXPECT_EQ(c.bowlingInputStep, 2) << "no third lock";
}

TEST_F(DeliveryInputTest, NoLockWhilePausedOrAwayFromTheBowlingPanel) {
    GameCore& c = Bowling();
    c.isGamePaused = true;
    Press(KeyCode::S);
    EXPECT_EQ(c.bowlingInputStep, 0);
    c.isGamePaused = false;
    c.action = CoreAction::none;
    Press(KeyCode::S);
    EXPECT_EQ(c.bowlingInputStep, 0);
}

}  // namespace
