// Pointer routing: per touch, the pressed handler, the drag handler and whether a release is
// still a click; plus the selected widget.
#include "platform/ui/EventSystem.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace {

// Turns the frame's touches into handler calls and keeps the selected widget. Step runs once per
// input phase and sends each touch to Began, Moved or Released by its phase; a Pointer carries
// what the press found through to the release, keyed by finger id. Handlers can disable or destroy
// widgets, so references are resolved again through HandlerOf before each call. The state is one
// shared instance, which Install hooks up once and a runtime reset empties.
struct Pointer {
    Ref<Component> press;
    Ref<Component> drag;
    Vector2 pressPosition;
    bool dragging = false;
    bool eligibleForClick = true;
};

struct State {
    std::map<int, Pointer> pointers;
    Ref<Selectable> selected;
    bool hooked = false;
    // Collected again only in frames where a touch begins or ends; all touches of that frame share
    // it.
    std::vector<UiNode> nodes;
};

State& S() {
    static State s;
    return s;
}

// A widget whose object is going (destroyed earlier this frame, say by another finger's click)
// takes no more events, as one that was hidden.
bool Going(const Component* c) {
    return c->IsDestroying() || c->gameObject->IsDestroying();
}

PointerHandler* HandlerOf(const Ref<Component>& c) {
    Component* comp = c.get();
    if (!comp || !comp->isActiveAndEnabled() || Going(comp)) return nullptr;
    return dynamic_cast<PointerHandler*>(comp);
}

// The first component on the hit widget or above it that wants the event.
Component* FindHandler(const UiNode* hit, bool drag) {
    if (!hit) return nullptr;
    // Climbs from the hit object to the root, so a press on a label can reach the handler of the
    // button around it.
    for (Transform* t = hit->object->transform; t; t = t->parent())
        for (const auto& c : t->gameObject->Components()) {
            if (Going(c.get()) || !c->enabled()) continue;
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && (drag ? h->WantsDrag() : h->WantsPointer())) return c.get();
        }
    return nullptr;
}

void Select(Selectable* next) {
    State& s = S();
    Selectable* old = s.selected.get();
    if (old == next) return;
    // Stored before the callbacks so that they see the new selection. If OnDeselect selects
    // something else, the check below keeps `next` from getting a stale OnSelect.
    s.selected = next;
    if (old) old->OnDeselect();
    if (next && s.selected.get() == next) next->OnSelect();
}

PointerEvent MakeEvent(const Touch& t, const Pointer& p) {
    PointerEvent e;
    e.pointerId = t.fingerId;
    e.position = t.position;
    e.delta = t.deltaPosition;
    e.pressPosition = p.pressPosition;
    e.dragging = p.dragging;
    return e;
}

void Began(const Touch& t, const std::vector<UiNode>& nodes) {
    State& s = S();
    const UiNode* hit = UiTree::Raycast(nodes, t.position);
    Pointer p;
    // Press and drag are looked up separately: a button inside a scrolling list takes the press
    // while the list takes the drag.
    p.press = FindHandler(hit, false);
    p.drag = FindHandler(hit, true);
    p.pressPosition = t.position;
    auto* sel = dynamic_cast<Selectable*>(p.press.get());
    // A press on empty space or on something that isn't an interactable Selectable clears the
    // selection, which also ends text input.
    Select(sel && sel->IsInteractable() ? sel : nullptr);
    s.pointers[t.fingerId] = p;
    if (PointerHandler* h = HandlerOf(p.press)) h->OnPointerDown(MakeEvent(t, p));
}

void Moved(const Touch& t, Pointer& p) {
    if (!p.dragging && HandlerOf(p.drag) &&
        Vector2::Distance(t.position, p.pressPosition) >= EventSystem::dragThreshold) {
        p.dragging = true;
        // Another component takes over, so the pressed one gets its OnPointerUp now and no click
        // later. If one component handles both, its press stays and a release over it still
        // clicks.
        if (p.drag.get() != p.press.get()) {
            if (PointerHandler* h = HandlerOf(p.press)) h->OnPointerUp(MakeEvent(t, p));
            p.press = nullptr;
            p.eligibleForClick = false;
        }
        if (PointerHandler* h = HandlerOf(p.drag)) h->OnBeginDrag(MakeEvent(t, p));
    }
    // A resting finger keeps its drag but sends no OnDrag.
    if (p.dragging && t.phase == TouchPhase::Moved)
        if (PointerHandler* h = HandlerOf(p.drag)) h->OnDrag(MakeEvent(t, p));
}

void Released(const Touch& t, Pointer p, const std::vector<UiNode>& nodes) {
    // An ending touch may carry a last movement. Playing it as a move first lets it start a drag,
    // and so cancel the click, and gives the drag handler the final position.
    if (t.phase == TouchPhase::Ended && !(t.deltaPosition == Vector2{})) {
        Touch moved = t;
        moved.phase = TouchPhase::Moved;
        Moved(moved, p);
    }
    PointerEvent e = MakeEvent(t, p);
    if (PointerHandler* h = HandlerOf(p.press)) {
        h->OnPointerUp(e);
        // A cancelled touch gets OnPointerUp but no click. A click also needs the release point to
        // lead to the same handler as the press.
        if (t.phase == TouchPhase::Ended && p.eligibleForClick &&
            FindHandler(UiTree::Raycast(nodes, t.position), false) == p.press.get())
            if (PointerHandler* again = HandlerOf(p.press)) again->OnPointerClick(e);
    }
    if (p.dragging)
        if (PointerHandler* h = HandlerOf(p.drag)) h->OnEndDrag(e);
}

void Step() {
    State& s = S();
    const auto& touches = Input::touches();
    if (touches.empty() && s.pointers.empty()) return;
    // Drops fingers that vanished without an Ended or Canceled phase; their handlers get no
    // further calls.
    std::erase_if(s.pointers, [&](const auto& kv) {
        for (const Touch& t : touches)
            if (t.fingerId == kv.first) return false;
        return true;
    });
    bool needHits = false;
    for (const Touch& t : touches)
        needHits = needHits || t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended;
    if (needHits) UiTree::Collect(s.nodes);
    for (const Touch& t : touches) {
        auto it = s.pointers.find(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                Began(t, s.nodes);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (it != s.pointers.end()) Moved(t, it->second);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (it != s.pointers.end()) {
                    // Copied and erased before any handler runs, so the finger's entry is already
                    // gone while Released works on its own copy.
                    Pointer p = it->second;
                    s.pointers.erase(it);
                    Released(t, p, s.nodes);
                }
                break;
        }
    }
}

}  // namespace

void EventSystem::Install() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Input::Install();  // so the pointer step runs after input in the same phase
    Runtime::Get().AddSystem(FramePhase::Input, Step);
    // Clears without calling OnDeselect or OnPointerUp. `hooked` stays set, so a later Install
    // doesn't add Step twice.
    Runtime::Get().AddResetListener([] {
        State& st = S();
        st.pointers.clear();
        st.selected = nullptr;
        st.nodes.clear();
    });
}

EventSystem* EventSystem::current() {
    static EventSystem instance;
    return &instance;
}

Graphic* EventSystem::RaycastWidget(Vector2 screenPoint) {
    // Collects the tree afresh on each call, so the answer reflects the widgets as they are now
    // rather than the last step's nodes.
    std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
    const UiNode* hit = UiTree::Raycast(nodes, screenPoint);
    return hit ? hit->graphic : nullptr;
}

bool EventSystem::IsPointerOverWidget(int pointerId) {
    if (pointerId < 0) {
        Vector3 m = Input::mousePosition();
        return RaycastWidget({m.x, m.y}) != nullptr;
    }
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return RaycastWidget(t.position) != nullptr;
    return false;
}

GameObject* EventSystem::currentSelectedGameObject() {
    Selectable* s = S().selected.get();
    return s ? s->gameObject : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // An object without a Selectable clears the selection, as null does. Unlike a press, this
    // doesn't check IsInteractable.
    Select(object ? object->GetComponent<Selectable>() : nullptr);
}

bool EventSystem::wantsTextInput() {
    auto* field = dynamic_cast<InputField*>(S().selected.get());
    return field && field->isFocused() && field->isActiveAndEnabled();
}
