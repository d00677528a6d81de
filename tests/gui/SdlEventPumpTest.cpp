// The window's events as the game's input: real SDL events pushed into SDL's queue, pumped, and
// read back through Input after one frame. Needs a display (a hidden window); skips without.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlEventPump.h"
#include "support/RuntimeTest.h"

namespace {

class SdlEventPumpTest : public RuntimeTest {
protected:
    void SetUp() override {
        // Skipping leaves SetUp before the base is set up. TearDown still runs, finds no window
        // and returns, so the base is not torn down either.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        RuntimeTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("pump", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // The tests compare positions with Screen, so it takes the size the window really got.
        SDL_GetWindowSize(window, &Screen::width, &Screen::height);
        pump = std::make_unique<SdlEventPump>(window);
        // Flushing removes only what is already in SDL's queue, so events still waiting in the
        // system are fetched first.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
    }
    void TearDown() override {
        if (!window) return;
        // The pump was given the window, so it goes before the window does.
        pump.reset();
        SDL_DestroyWindow(window);
        SDL_Quit();
        // Screen's size is static and outlives the test; the next one must not inherit this
        // window's.
        Screen::width = 1280;
        Screen::height = 720;
        RuntimeTest::TearDown();
    }
    // Pumps what was pushed and runs one frame, so Input shows it.
    void Step() {
        pump->Poll();
        Frames(1);
    }
    // SDL_PushEvent copies the event, so a local one will do. It returns 1 when queued, 0 when
    // filtered out and a negative number on error. A failed ASSERT leaves only this helper, not
    // the calling test.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Coordinates are window pixels with y down from the top, as SDL reports them. A `which` of 0
    // stands for an ordinary mouse.
    static void PushButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        Push(e);
    }
    static void PushKey(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        Push(e);
    }
    // x and y are fractions of the window from 0 to 1, with y down from the top. The device
    // matters only to tests that pass a second one.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y,
                           SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<SdlEventPump> pump;
};

TEST_F(SdlEventPumpTest, MouseIsTouchZeroWithYUpFromTheBottom) {
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);
    // In a window 720 high, 200 from the top is 520 from the bottom.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, Screen::height - 200.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    PushButton(SDL_MOUSEBUTTONUP, 100, 200);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlEventPumpTest, MouseEventsMadeUpFromFingersAreNotASecondPointer) {
    // SDL marks the mouse events it makes from touches with this id. Counting them would report
    // one finger twice.
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlEventPumpTest, WheelStepsKeepTheirSenseOnAFlippedWheel) {
    for (Uint32 direction : {Uint32(SDL_MOUSEWHEEL_NORMAL), Uint32(SDL_MOUSEWHEEL_FLIPPED)}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // A flipped wheel reports the opposite sign, so +2 flipped and -2 normal are the same
        // turn. Ignoring the direction would give +2 on the second pass.
        e.wheel.y = direction == SDL_MOUSEWHEEL_FLIPPED ? 2 : -2;
        e.wheel.direction = direction;
        Push(e);
        Step();
        EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, -2.0f) << "direction " << direction;
    }
    SDL_Event touch{};
    touch.type = SDL_MOUSEWHEEL;
    touch.wheel.y = 1;
    touch.wheel.which = SDL_TOUCH_MOUSEID;
    Push(touch);
    Step();
    // Also shows that the previous frame's -2 does not linger.
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 0.0f) << "made up from fingers";
}

TEST_F(SdlEventPumpTest, FingersGetSmallIdsLowestFreeFirst) {
    // The ids follow the order of arrival, not SDL's numbers: 9001 comes first and gets 0, 42 gets
    // 1.
    PushFinger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 42, 0.75f, 0.5f);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 0.25f * Screen::width);
    EXPECT_FLOAT_EQ(Input::GetTouch(1).position.y, 0.5f * Screen::height);

    PushFinger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    // The first step shows the touch as ended, the second drops it, which frees its id.
    Step();
    Step();
    PushFinger(SDL_FINGERDOWN, 7, 0.1f, 0.9f);  // takes the freed id 0
    Step();
    // Finger 42 is still down, so the new touch is looked up by its phase and not by a place in
    // the list.
    bool found = false;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) {
            found = true;
            EXPECT_EQ(t.fingerId, 0);
            // 0.9 down from the top is 0.1 up from the bottom. The tolerance absorbs the rounding
            // of that subtraction.
            EXPECT_NEAR(t.position.y, 0.1f * Screen::height, 1e-3f);
        }
    EXPECT_TRUE(found);
}

// SDL's ids are any 64-bit numbers, per touch device: a finger -1 is a finger like any other,
// and the same finger number on two devices is two fingers.
TEST_F(SdlEventPumpTest, EveryDeviceFingerIsItsOwnTouch) {
    PushFinger(SDL_FINGERDOWN, -1, 0.1f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 5, 0.3f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, 2);
    Step();
    ASSERT_EQ(Input::touchCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::GetTouch(i).fingerId, i);
        // The fingers went down at 0.1, 0.3 and 0.5, so touch i belongs at 0.1 + 0.2 * i.
        EXPECT_FLOAT_EQ(Input::GetTouch(i).position.x, (0.1f + 0.2f * i) * Screen::width);
    }
    PushFinger(SDL_FINGERUP, -1, 0.1f, 0.5f);
    // Only device 2's finger 5 moves. Matching by finger number alone would move touch 1, which
    // must stay stationary.
    PushFinger(SDL_FINGERMOTION, 5, 0.6f, 0.5f, 2);
    Step();
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Moved);
    // Each lift names its own device; the first step reports both as ended and the second clears
    // them.
    PushFinger(SDL_FINGERUP, 5, 0.3f, 0.5f);
    PushFinger(SDL_FINGERUP, 5, 0.6f, 0.5f, 2);
    Step();
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlEventPumpTest, KeysMapToTheGameKeys) {
    struct Row {
        SDL_Keycode sym;
        KeyCode key;
    };
    // Two SDL keys may share one game key, as Escape and the back key do. That works here because
    // each row releases its key before the next presses.
    const Row rows[] = {
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_a, KeyCode::A},
        {SDLK_s, KeyCode::S},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
    };
    for (const Row& row : rows) {
        // Press and release go into separate frames, so each edge is read in the frame where it
        // happens.
        PushKey(SDL_KEYDOWN, row.sym);
        Step();
        EXPECT_TRUE(Input::GetKeyDown(row.key)) << SDL_GetKeyName(row.sym);
        PushKey(SDL_KEYUP, row.sym);
        Step();
        EXPECT_TRUE(Input::GetKeyUp(row.key)) << SDL_GetKeyName(row.sym);
    }
    PushKey(SDL_KEYDOWN, SDLK_z);  // not a game key
    Step();
    // Stricter than checking one key: an unmapped key must not register as any key at all.
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(SdlEventPumpTest, TypedTextReachesTextFields) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array, and SDL_strlcpy copies within that size and
    // terminates it. The last letter takes two UTF-8 bytes, so the text is five bytes for four
    // characters and must arrive whole.
    SDL_strlcpy(e.text.text, "Jos\xC3\xA9", sizeof e.text.text);
    Push(e);
    Step();
    EXPECT_EQ(Input::inputString(), "Jos\xC3\xA9");
}

TEST_F(SdlEventPumpTest, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    // Poll alone, with no frame after it: the quit must be noted by the pump itself.
    pump->Poll();
    EXPECT_TRUE(Application::isQuitting());
}

}  // namespace
