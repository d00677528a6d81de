// Input state: injected events are queued and applied in order at the input phase; an event
// that would change a key or finger a second time in one frame waits for the next frame, and so
// does everything after it on the same key, button or finger.
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

namespace {

constexpr int kMouseButtons = 5;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

struct Event {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        Scroll,
        Button,
        Key,
        Text
    };
    Kind kind;
    int id = 0;  // finger, mouse button or key
    bool down = false;
    Vector2 position;
    std::string text;
};

struct Finger {
    Touch touch;
    Vector2 lastFramePosition;
};

struct Flags {
    bool held = false, down = false, up = false;
};

struct State {
    std::vector<Event> queue;
    std::vector<Finger> fingers;  // in the order they began
    std::vector<Touch> touches;   // this frame's view of `fingers`
    std::array<Flags, kMouseButtons> buttons{};
    std::array<Flags, kKeys> keys{};
    Vector2 mouse;
    Vector2 scroll;         // wheel steps of this frame
    Vector2 injectedMouse;  // where the next injected button event happens
    std::string text;
    std::vector<EditEvent> edits;
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.touch.fingerId == id) return &f;
    return nullptr;
}

bool Ended(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// What an event changes, as one number: the kind of thing in the high half and its id in the
// low half, so any finger id stays apart from keys, buttons and other fingers.
enum class Thing : int64_t { Finger = 1, Button, Key, Keyboard, Mouse };
int64_t Slot(Thing thing, int id) {
    return static_cast<int64_t>(thing) << 32 | static_cast<uint32_t>(id);
}

// A stream is what one event changes: a finger, a mouse button, or the keyboard (keys and text
// share one stream so text fields see them in typing order).
int64_t StreamOf(const Event& e) {
    switch (e.kind) {
        case Event::Kind::TouchDown:
        case Event::Kind::TouchMove:
        case Event::Kind::TouchUp:
        case Event::Kind::TouchCancel:
            return Slot(Thing::Finger, e.id);
        case Event::Kind::Button:
            return Slot(Thing::Button, e.id);
        case Event::Kind::Key:
        case Event::Kind::Text:
            return Slot(Thing::Keyboard, 0);
        case Event::Kind::MouseMove:
        case Event::Kind::Scroll:
            return Slot(Thing::Mouse, 0);
    }
    return 0;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& e, std::set<int64_t>& changed) {
    State& s = S();
    switch (e.kind) {
        case Event::Kind::TouchDown: {
            Finger* f = FindFinger(e.id);
            if (f && !Ended(f->touch)) {  // a second down of a held finger: just a move
                f->touch.position = e.position;
                return true;
            }
            if (changed.count(Slot(Thing::Finger, e.id))) return false;
            if (f) s.fingers.erase(s.fingers.begin() + (f - s.fingers.data()));
            Finger n;
            n.touch.fingerId = e.id;
            n.touch.position = e.position;
            n.touch.phase = TouchPhase::Began;
            n.lastFramePosition = e.position;
            s.fingers.push_back(n);
            changed.insert(Slot(Thing::Finger, e.id));
            return true;
        }
        case Event::Kind::TouchMove: {
            Finger* f = FindFinger(e.id);
            if (!f || Ended(f->touch)) return true;  // a move after the finger lifted
            f->touch.position = e.position;
            return true;
        }
        case Event::Kind::TouchUp:
        case Event::Kind::TouchCancel: {
            Finger* f = FindFinger(e.id);
            if (!f || Ended(f->touch)) return true;
            if (f->touch.phase == TouchPhase::Began && changed.count(Slot(Thing::Finger, e.id)))
                return false;
            if (e.kind == Event::Kind::TouchUp) f->touch.position = e.position;
            f->touch.phase =
                e.kind == Event::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            changed.insert(Slot(Thing::Finger, e.id));
            return true;
        }
        case Event::Kind::MouseMove:
            s.mouse = e.position;
            return true;
        case Event::Kind::Scroll:  // steps add up; none waits for the next frame
            s.scroll = s.scroll + e.position;
            return true;
        case Event::Kind::Button: {
            Flags& b = s.buttons[e.id];
            if (b.held == e.down) return true;
            if (changed.count(Slot(Thing::Button, e.id))) return false;
            b.held = e.down;
            (e.down ? b.down : b.up) = true;
            changed.insert(Slot(Thing::Button, e.id));
            return true;
        }
        case Event::Kind::Key: {
            Flags& k = s.keys[e.id];
            int64_t key = Slot(Thing::Key, e.id);
            if (e.down && k.held) {  // the OS repeating a held key
                s.edits.push_back({static_cast<KeyCode>(e.id), {}});
                return true;
            }
            if (!e.down && !k.held) return true;
            if (changed.count(key)) return false;
            k.held = e.down;
            (e.down ? k.down : k.up) = true;
            if (e.down) s.edits.push_back({static_cast<KeyCode>(e.id), {}});
            changed.insert(key);
            return true;
        }
        case Event::Kind::Text:
            s.text += e.text;
            s.edits.push_back({KeyCode::None, e.text});
            return true;
    }
    return true;
}

void Step() {
    State& s = S();
    for (auto& b : s.buttons)
        b.down = b.up = false;
    for (auto& k : s.keys)
        k.down = k.up = false;
    s.text.clear();
    s.edits.clear();
    s.scroll = {};
    std::erase_if(s.fingers, [](const Finger& f) { return Ended(f.touch); });
    for (auto& f : s.fingers) {
        f.lastFramePosition = f.touch.position;
        f.touch.phase = TouchPhase::Stationary;
    }

    std::vector<Event> pending = std::move(s.queue);
    s.queue.clear();
    std::set<int64_t> changed, deferredStreams;
    for (auto& e : pending) {
        int64_t stream = StreamOf(e);
        if (deferredStreams.count(stream) || !Apply(e, changed)) {
            deferredStreams.insert(stream);
            s.queue.push_back(std::move(e));
        }
    }

    s.touches.clear();
    for (auto& f : s.fingers) {
        Touch& t = f.touch;
        t.deltaPosition =
            t.phase == TouchPhase::Began ? Vector2{} : t.position - f.lastFramePosition;
        if (t.phase == TouchPhase::Stationary && !(t.deltaPosition == Vector2{}))
            t.phase = TouchPhase::Moved;
        s.touches.push_back(t);
    }
    // Touch 0 is also mouse button 0.
    Flags& m0 = s.buttons[0];
    m0 = {};
    if (Finger* f = FindFinger(0)) {
        m0.held = !Ended(f->touch);
        m0.down = f->touch.phase == TouchPhase::Began;
        m0.up = Ended(f->touch);
        s.mouse = f->touch.position;
    }
}

void Push(Event e) {
    Input::Install();
    S().queue.push_back(std::move(e));
}

// A real key: not None, and inside the key table (a cast from a bad number is not).
bool ValidKey(KeyCode k) {
    return static_cast<int>(k) > static_cast<int>(KeyCode::None) && static_cast<int>(k) < kKeys;
}

}  // namespace

void Input::Install() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Runtime::Get().AddSystem(FramePhase::Input, Step);
    Runtime::Get().AddResetListener([] { Clear(); });
}

void Input::Clear() {
    State& s = S();
    bool hooked = s.hooked;
    s = State{};
    s.hooked = hooked;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of bounds");
        return {};
    }
    return t[index];
}

const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && S().buttons[button].held;
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && S().buttons[button].down;
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && S().buttons[button].up;
}
Vector3 Input::mousePosition() {
    return {S().mouse.x, S().mouse.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && S().keys[static_cast<int>(key)].held;
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && S().keys[static_cast<int>(key)].down;
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && S().keys[static_cast<int>(key)].up;
}
bool Input::anyKeyDown() {
    const State& s = S();
    return std::any_of(s.keys.begin(), s.keys.end(), [](const Flags& f) { return f.down; }) ||
           std::any_of(s.buttons.begin(), s.buttons.end(), [](const Flags& f) { return f.down; });
}

const std::string& Input::inputString() {
    return S().text;
}
const std::vector<EditEvent>& Input::editEvents() {
    return S().edits;
}

void Input::InjectTouchDown(int fingerId, Vector2 position) {
    Push({Event::Kind::TouchDown, fingerId, true, position, {}});
}
void Input::InjectTouchMove(int fingerId, Vector2 position) {
    Push({Event::Kind::TouchMove, fingerId, false, position, {}});
}
void Input::InjectTouchUp(int fingerId, Vector2 position) {
    Push({Event::Kind::TouchUp, fingerId, false, position, {}});
}
void Input::InjectTouchCancel(int fingerId) {
    Push({Event::Kind::TouchCancel, fingerId, false, {}, {}});
}

void Input::InjectMouseMove(Vector2 position) {
    S().injectedMouse = position;
    Push({Event::Kind::MouseMove, 0, false, position, {}});
    // Dragging with the button held moves touch 0.
    Push({Event::Kind::TouchMove, 0, false, position, {}});
}

void Input::InjectScroll(Vector2 steps) {
    Push({Event::Kind::Scroll, 0, false, steps, {}});
}

void Input::InjectMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return;
    Vector2 at = S().injectedMouse;
    if (button == 0)
        Push({down ? Event::Kind::TouchDown : Event::Kind::TouchUp, 0, down, at, {}});
    else
        Push({Event::Kind::Button, button, down, at, {}});
}

void Input::InjectKeyDown(KeyCode key) {
    if (ValidKey(key)) Push({Event::Kind::Key, static_cast<int>(key), true, {}, {}});
}
void Input::InjectKeyUp(KeyCode key) {
    if (ValidKey(key)) Push({Event::Kind::Key, static_cast<int>(key), false, {}, {}});
}
void Input::InjectText(std::string_view utf8) {
    if (!utf8.empty()) Push({Event::Kind::Text, 0, false, {}, std::string(utf8)});
}

void Input::InjectTap(Vector2 position) {
    InjectTouchDown(0, position);
    InjectTouchUp(0, position);
}

void Input::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}
