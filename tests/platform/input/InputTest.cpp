// Injected input as the game sees it frame by frame: phases, one-frame flags, the mouse as
// touch 0, and the ordering of editing keys and text.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "support/RuntimeTest.h"

namespace {

// Input is reached through static calls, so held keys and queued events could carry over from one
// test to the next; clearing it here starts each test empty. The tests share one rhythm: Inject
// calls only queue events, Frames(1) applies them, and the getters then describe that single
// frame.
class InputTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Input::Install();
        Input::Clear();
    }
};

// A tap queues its down and its up together, yet the game must see both. The up is held back one
// frame, so frame 1 reads Began, frame 2 reads Ended with the touch still listed, and frame 3
// lists nothing.
TEST_F(InputTest, TapBeginsThenEndsOnTheNextFrameThenIsGone) {
    Input::InjectTap({100, 200});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // In the release frame the button already reads as not held; only the up flag tells the game
    // that something ended.
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, HeldTouchMovesWithDeltaThenStaysStationary) {
    Input::InjectTouchDown(3, {10, 10});
    Frames(1);
    // Moves of one finger within a frame merge, and the delta spans the whole frame: from (10, 10)
    // to (20, 15) is (10, 5), not the (5, 3) of the last step alone.
    Input::InjectTouchMove(3, {15, 12});
    Input::InjectTouchMove(3, {20, 15});
    Frames(1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.deltaPosition, (Vector2{10, 5}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{}));
    // A cancelled touch is still listed for one frame, like an ended one, so that code following
    // the finger can let go of it.
    Input::InjectTouchCancel(3);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// The ids are chosen against the order: finger 1 begins before finger 0, so a list sorted by id
// would fail here. An index into the list is therefore no finger id.
TEST_F(InputTest, TwoFingersAreListedInTheOrderTheyBegan) {
    Input::InjectTouchDown(1, {5, 5});
    Frames(1);
    Input::InjectTouchDown(0, {50, 50});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Input::InjectTouchUp(1, {5, 5});
    // The first of these frames still lists finger 1 as it ends; the second drops it, and finger 0
    // moves down from index 1 to index 0.
    Frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, KeyFlagsLastOneFrameAndAPressInOneFrameIsSpreadOverTwo) {
    Input::InjectKeyDown(KeyCode::A);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Input::InjectKeyUp(KeyCode::A);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));

    // The press queues a down and an up for the same key. Applied in one frame they would leave
    // the key never seen as held, so the second change waits for the next frame.
    Input::InjectKeyPress(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, RepeatedKeyDownIsAnEditStepButNotANewPress) {
    Input::InjectKeyDown(KeyCode::Backspace);
    Frames(1);
    Input::InjectKeyDown(KeyCode::Backspace);  // the OS repeating it
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    // A size of one also shows that the edit step of the first frame is gone: the list holds the
    // current frame's steps and does not build up.
    ASSERT_EQ(Input::editEvents().size(), 1u);
    EXPECT_EQ(Input::editEvents()[0].key, KeyCode::Backspace);
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
    Input::InjectText("ab");
    Input::InjectKeyDown(KeyCode::Backspace);
    Input::InjectText("c");
    Frames(1);
    // The joined string loses the place of the Backspace. Replaying the three edit events on an
    // empty field gives "ac", while appending this string would give "abc", so a text field needs
    // the events.
    EXPECT_EQ(Input::inputString(), "abc");
    const auto& e = Input::editEvents();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].text, "ab");
    EXPECT_EQ(e[1].key, KeyCode::Backspace);
    EXPECT_EQ(e[2].text, "c");
    Frames(1);
    EXPECT_TRUE(Input::inputString().empty());
    EXPECT_TRUE(Input::editEvents().empty());
}

TEST_F(InputTest, EverythingAfterADeferredKeyWaitsWithIt) {
    Input::InjectKeyPress(KeyCode::LeftArrow);  // up must wait a frame
    Input::InjectText("x");                     // typed after the release
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    // The text itself has nothing to wait for, but letting it pass the deferred release would
    // change the order in which things were typed.
    EXPECT_TRUE(Input::inputString().empty());
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_EQ(Input::inputString(), "x");
}

// Wheel steps of one frame add up, last that frame only, and are no touch or button.
TEST_F(InputTest, WheelStepsAddUpForOneFrame) {
    Input::InjectScroll({0, 1});
    Input::InjectScroll({0, 2});
    Input::InjectScroll({-1, 0});
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{}));  // applied at the next input phase
    Frames(1);
    // The sum is taken per axis: (0, 1) + (0, 2) + (-1, 0) = (-1, 3).
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{-1, 3}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKeyDown());
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{}));
}

TEST_F(InputTest, MouseDrivesTouchZeroAndOtherButtonsStayButtons) {
    Input::InjectMouseMove({30, 40});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);  // hovering is not a touch
    EXPECT_EQ(Input::mousePosition(), (Vector3{30, 40, 0}));
    // A button event carries no position; the touch begins where the last mouse move left the
    // pointer, at (30, 40).
    Input::InjectMouseButton(0, true);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 40}));
    Input::InjectMouseMove({60, 40});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 0}));
    // These are two different buttons, so neither change has to wait: the touch ends and button 1
    // goes down in the same frame.
    Input::InjectMouseButton(0, false);
    Input::InjectMouseButton(1, true);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{60, 40}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // Button 1 is still held here with no touch listed, since only button 0 makes one.
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, BadIndexOrKeyIsHarmless) {
    LogCapture log;
    // No touch exists, so any index is out of range. The caller gets a default Touch back and one
    // error is logged.
    Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::GetMouseButton(9));
    // Were a negative button let through as button 0, a touch would show up after the frame.
    Input::InjectMouseButton(-1, true);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // Numbers that are no key at all (a bad cast or table) read as not held and inject nothing.
    for (int bad : {-1, 99, 1 << 20}) {
        auto key = static_cast<KeyCode>(bad);
        Input::InjectKeyDown(key);
        Input::InjectKeyUp(key);
        Frames(1);
        EXPECT_FALSE(Input::GetKey(key) || Input::GetKeyDown(key) || Input::GetKeyUp(key)) << bad;
        EXPECT_TRUE(Input::editEvents().empty()) << bad;
    }
}

// Finger ids are whatever the caller gives; extreme ones are fingers like any other and never
// hold up a key, a mouse button or a different finger changed in the same frame.
TEST_F(InputTest, AnyFingerIdIsItsOwnStream) {
    const int big = std::numeric_limits<int>::max(), small = std::numeric_limits<int>::min();
    const int keyA = 1000 + static_cast<int>(KeyCode::A);  // once shared a slot with key A
    for (int id : {big, small, keyA, -1000, -1001}) {
        Input::InjectTouchDown(id, {5, 5});
        Input::InjectKeyDown(KeyCode::A);
        Input::InjectMouseButton(1, true);
        // The second finger must differ from the one under test, so 7 stands in when that one is
        // already the largest int. Both have to begin in this same frame.
        Input::InjectTouchDown(id == big ? 7 : big, {6, 6});
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::A)) << id;
        EXPECT_TRUE(Input::GetMouseButtonDown(1)) << id;
        ASSERT_EQ(Input::touchCount(), 2) << id;
        EXPECT_EQ(Input::GetTouch(0).fingerId, id);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
        // Without this the key, the button and both fingers would stay down into the next round,
        // and its new presses would count as repeats.
        Input::Clear();
    }
}

TEST_F(InputTest, RuntimeResetForgetsHeldAndQueuedInput) {
    Input::InjectTouchDown(0, {1, 1});
    Input::InjectKeyDown(KeyCode::S);
    Frames(1);
    // Finger 2 is queued but not yet applied, while finger 0 and the key are already held, so the
    // reset has both kinds of state to drop.
    Input::InjectTouchDown(2, {3, 3});
    Runtime::Get().Reset();
    // This frame would deliver finger 2 if the queue had survived; checking straight after the
    // reset could not show that.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
}

}  // namespace
