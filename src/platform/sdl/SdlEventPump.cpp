// Event translation. SDL reports the mouse in window points with y down; the game works in
// drawable pixels with y up, so positions are scaled and flipped here. Mouse events that SDL
// makes up from fingers (and the reverse) are skipped, so one finger is never two pointers.
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace {

// Poll drains SDL's queue through Handle, which translates an event and passes it to Input, or to
// Application when the window closes. Pointer positions go through FromWindow or FromTouch, and
// both read the current Screen size, so that must be up to date before polling. The finger table
// carries state from one event to the next: a slot is claimed on finger down, looked up on motion
// and freed after finger up.
struct KeyRow {
    SDL_Keycode sdl;
    KeyCode key;
};
// Two SDL keys may share one game key: Android's back button acts as Escape and keypad Enter as
// Return. A key without a row becomes KeyCode::None, which Handle drops.
constexpr KeyRow keyTable[] = {
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_a, KeyCode::A},
    {SDLK_s, KeyCode::S},
    {SDLK_c, KeyCode::C},
    {SDLK_d, KeyCode::D},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_TAB, KeyCode::Tab},
};

KeyCode ToKey(SDL_Keycode sdl) {
    for (const KeyRow& row : keyTable)
        if (row.sdl == sdl) return row.key;
    return KeyCode::None;
}

// SDL numbers the buttons from 1 (left, middle, right); the game from 0 (left, right, middle).
int ToButton(Uint8 sdl) {
    switch (sdl) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// SDL sends SDL_TEXTINPUT events while text input is started, so it stays on for the pump's
// lifetime.
SdlEventPump::SdlEventPump(SDL_Window* window) : window(window) {
    SDL_StartTextInput();
}

SdlEventPump::~SdlEventPump() {
    SDL_StopTextInput();
}

void SdlEventPump::Poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e);
}

// With a 640 x 360 window and a 1280 x 720 screen the scale is 2, so the point (100, 50) becomes
// (200, 720 - 100) = (200, 620). A window size of 0 falls back to a scale of 1 to avoid dividing
// by zero.
Vector2 SdlEventPump::FromWindow(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::width) / w : 1.0f;
    float sy = h > 0 ? static_cast<float>(Screen::height) / h : 1.0f;
    return {x * sx, Screen::height - y * sy};
}

Vector2 SdlEventPump::FromTouch(float x, float y) const {
    return {x * Screen::width, (1.0f - y) * Screen::height};
}

// Finds the slot a held finger already has, or with `claim` gives it the first free one. If
// fingers 0 and 1 are down and 0 lifts, the next new finger takes 0 while the other keeps 1.
// Without `claim` an unknown finger gives -1.
int SdlEventPump::FingerSlot(int64_t device, int64_t sdlFinger, bool claim) {
    auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) {
        return f.used && f.device == device && f.id == sdlFinger;
    });
    if (it != fingers.end()) return static_cast<int>(std::distance(fingers.begin(), it));
    if (!claim) return -1;
    it = std::find_if(fingers.begin(), fingers.end(), [](const Finger& f) { return !f.used; });
    if (it == fingers.end()) it = fingers.insert(fingers.end(), Finger{});
    *it = {true, device, sdlFinger};
    return static_cast<int>(std::distance(fingers.begin(), it));
}

// The slot is marked free rather than erased, because erasing would shift the ids of fingers still
// down.
void SdlEventPump::ReleaseFinger(int slot) {
    fingers[static_cast<size_t>(slot)].used = false;
}

void SdlEventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectMouseMove(FromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its amounts negated, so this turns them back to one sign
                // convention.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::InjectScroll(
                    {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int button = ToButton(e.button.button);
                button >= 0 && e.button.which != SDL_TOUCH_MOUSEID) {
                // The position goes first so that the press or release lands where it happened,
                // even if no motion event came before it.
                Input::InjectMouseMove(FromWindow(e.button.x, e.button.y));
                Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            int slot = FingerSlot(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // A motion or release whose press was never seen has no slot and is dropped.
            if (slot < 0) break;
            Vector2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) {
                Input::InjectTouchDown(slot, p);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::InjectTouchMove(slot, p);
            } else {
                Input::InjectTouchUp(slot, p);
                // Freed last, since the touch-up above still reports this slot.
                ReleaseFinger(slot);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (KeyCode key = ToKey(e.key.keysym.sym); key != KeyCode::None) {
                if (e.type == SDL_KEYDOWN)
                    Input::InjectKeyDown(key);
                else
                    Input::InjectKeyUp(key);
            }
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        default:
            break;
    }
}
