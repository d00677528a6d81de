// Touches, mouse, keys and typed text as the game reads them each frame. Everything arrives
// through the Inject* functions (tests script them, the SDL backend feeds real events through
// the same calls), is queued, and is applied in the runtime's input phase: the Down/Up flags and
// the Began/Ended phases therefore last exactly one frame.
//
// Seam for backends:
//  - Positions are screen pixels with the origin at the BOTTOM-LEFT and y up (a window event's
//    y must be flipped: y = Screen::height - sdlY). Screen::width/height must be current.
//  - Mouse button 0 and touch 0 are one pointer: a mouse press is touch 0 Began, mouse motion
//    while pressed is touch 0 Moved, release is Ended; a real touch with fingerId 0 drives
//    mouse button 0 and mousePosition the same way. Feed a finger either as touch or as mouse,
//    never both (SDL: skip mouse events whose `which` is SDL_TOUCH_MOUSEID).
//  - A key press that the OS repeats while held is injected again with InjectKeyDown; it does
//    not raise GetKeyDown again but it is listed in editEvents() so text fields repeat it.
//  - Text typed (already composed UTF-8, e.g. SDL_TEXTINPUT) goes to InjectText.
//  - Mouse wheel steps go to InjectScroll, y > 0 away from the user (SDL: flip a flipped wheel).
//  - Two changes of one key, button or finger in the same frame are spread over two frames,
//    so a quick tap is never lost (Began this frame, Ended the next).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

enum class KeyCode {
    None,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    S,
    C,
    D,
    Escape,  // the device back key on phones
    Return,
    Backspace,
    Delete,
    Home,
    End,
    Space,
    Tab,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// One step of text editing this frame, in the order it happened: typed text or a key press
// (repeats included).
struct EditEvent {
    KeyCode key = KeyCode::None;  // None: `text` was typed
    std::string text;
};

class Input {
public:
    // Touches of this frame, in the order they began (Ended/Canceled ones are listed for the
    // frame they end in).
    static int touchCount();
    static Touch GetTouch(int index);  // out of range: logged, a default Touch
    static const std::vector<Touch>& touches();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // z is 0
    // The mouse wheel's steps this frame (all of them summed), y > 0 rolled away from the user.
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    // Text typed this frame (UTF-8), and the ordered text/key steps for text fields.
    static const std::string& inputString();
    static const std::vector<EditEvent>& editEvents();

    // Scripted and backend input, applied at the next input phase.
    static void InjectTouchDown(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchUp(int fingerId, Vector2 position);
    static void InjectTouchCancel(int fingerId);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down);  // at the current mouse position
    static void InjectScroll(Vector2 steps);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(std::string_view utf8);
    // Touch 0 down then up at `position` (Began next frame, Ended the frame after).
    static void InjectTap(Vector2 position);
    // A key pressed and released (down next frame, up the frame after).
    static void InjectKeyPress(KeyCode key);

    // Hooks the input phase into the runtime (idempotent; every Inject* and query does it).
    // Modules that must run after input in the same phase call this before adding their step.
    static void Install();
    // Forgets all state and queued events (also done by Runtime::Reset).
    static void Clear();
};
