/*
 * Drives the object world: it owns the game objects, finds objects by id, runs the phases of each
 * frame, and carries out routines, delayed calls and destruction. Within a frame, updates come
 * before routines and calls by name, late updates after tweens, and destroys and queued work last.
 * Destruction is deferred: ScheduleDestroy marks and queues, and RunDestroys frees at the end of
 * the frame or, outside one, when the outermost callback ends. Queues look their objects up by id,
 * since an object may be gone by the time its entry is reached.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

// Plain teardown: routines stop and objects are freed from the last adopted back, without the
// OnDisable and OnDestroy calls or the destroy listeners that DestroyNow brings.
Runtime::~Runtime() {
    // Objects unregister themselves as they go, so they must go while the registry exists.
    for (auto& r : routines)
        StopRoutine(Coroutine(r));
    routines.clear();
    destroyListeners.clear();
    while (!objects.empty()) {
        std::unique_ptr<GameObject> o = std::move(objects.back());
        objects.pop_back();
        o->components.clear();
    }
}

void Runtime::AddResetListener(std::function<void()> listener) {
    resetListeners.push_back(std::move(listener));
}

// ---------------------------------------------------------------------------------------------
// Registry

void Runtime::Register(Object* object) {
    live[object->GetInstanceID()] = object;
    MarkOrderStale(false);
}
void Runtime::Unregister(Object* object) {
    live.erase(object->GetInstanceID());
    MarkOrderStale(true);
}

Object* Runtime::Lookup(uint64_t id) const {
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

GameObject* Runtime::Adopt(std::unique_ptr<GameObject> object) {
    MarkOrderStale(false);
    objects.push_back(std::move(object));
    return objects.back().get();
}

// Wakes a component at once when its object is active. Inside a build it only queues the id, for
// EndBuild to handle; on an inactive object nothing happens here.
void Runtime::ComponentAttached(Component* c) {
    if (buildDepth > 0) {
        pendingActivation.push_back(c->GetInstanceID());
        return;
    }
    if (c->gameObject->activeInHierarchy()) Activate(c);
}

void Runtime::EndBuild() {
    // Builds nest: when a builder instantiates another template, the inner end takes the depth
    // from 2 to 1 and returns, and only the step from 1 to 0 wakes the components of both.
    if (--buildDepth > 0) return;
    CallbackScope scope;
    // Taken out of the member first, since an Awake may run a build of its own, which fills and
    // empties pendingActivation while these loops are still going.
    auto pending = std::move(pendingActivation);
    pendingActivation.clear();
    // Awake for the whole tree first, so each component can find the others. An object an
    // Awake destroyed (a duplicate removing itself) goes without waking further.
    auto wakeable = [this](uint64_t id) -> Component* {
        auto* c = dynamic_cast<Component*>(Lookup(id));
        return c && !c->destroying && !c->gameObject->destroying &&
                       c->gameObject->activeInHierarchy()
                   ? c
                   : nullptr;
    };
    for (uint64_t id : pending)
        if (auto* c = wakeable(id); c && !c->awoken) {
            c->awoken = true;
            c->Awake();
        }
    // Each id is looked up again, as an Awake above may have destroyed or deactivated it. Activate
    // also wakes a component whose object became active only during the first loop.
    for (uint64_t id : pending)
        if (auto* c = wakeable(id)) Activate(c);
}

// Awake runs once in a component's life, OnEnable once per spell of being enabled and active. Each
// flag goes up before its call, so a nested Activate from inside the callback does not repeat it.
void Runtime::Activate(Component* c) {
    CallbackScope scope;
    if (!c->awoken) {
        c->awoken = true;
        c->Awake();
        if (c->destroying || c->gameObject->destroying) return;
    }
    if (c->enabledFlag && !c->onEnableCalled && c->gameObject->activeInHierarchy()) {
        c->onEnableCalled = true;
        c->OnEnable();
    }
}

// Gives OnDisable only to a component that had OnEnable, so the two stay paired however often this
// is called.
void Runtime::Deactivate(Component* c) {
    CallbackScope scope;
    if (c->onEnableCalled) {
        c->onEnableCalled = false;
        c->OnDisable();
    }
    // An inactive object runs no routines (disabling only the component keeps them).
    if (!c->gameObject->activeInHierarchy() || !c->gameObject->activeSelf())
        StopRoutines(c->GetInstanceID());
}

// ---------------------------------------------------------------------------------------------
// Frame

int Runtime::AddSystem(FramePhase phase, std::function<void()> step) {
    systems.push_back({nextSystemId, phase, std::move(step)});
    return nextSystemId++;
}

void Runtime::RemoveSystem(int id) {
    systems.erase(std::remove_if(systems.begin(), systems.end(),
                                 [id](const System& s) { return s.id == id; }),
                  systems.end());
}

int Runtime::AddDestroyListener(std::function<void(Object*)> listener) {
    destroyListeners.emplace_back(nextSystemId, std::move(listener));
    return nextSystemId++;
}

namespace {

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "input";
        case FramePhase::Animation:
            return "animation";
        case FramePhase::Tweens:
            return "tweens";
        case FramePhase::PhysicsSync:
            return "physics";
        case FramePhase::Render:
            return "render";
        case FramePhase::EndOfFrame:
            return "endOfFrame";
    }
    return "phase";
}

// Runs `call`, and reports its wall time when a profiler is set.
template <class Call>
void Timed(const Runtime::Profiler& profiler, const Component* owner, const char* section,
           Call&& call) {
    if (!profiler) {
        call();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    call();
    profiler(owner, section,
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

void Runtime::RunPhase(FramePhase phase) {
    Timed(profiler, nullptr, PhaseName(phase), [&] {
        for (size_t i = 0; i < systems.size(); ++i)
            if (systems[i].phase == phase) {
                auto step = systems[i].step;  // a step may add or remove systems
                step();
            }
    });
}

// inFrame is up throughout, which makes destroys and end-of-frame requests queue until the steps
// at the bottom. With draw false only the Render phase is left out; the game logic runs as usual.
void Runtime::Frame(float unscaledDt, bool draw) {
    inFrame = true;
    Time::Advance(unscaledDt);
    RunPhase(FramePhase::Input);
    RunUpdates(false);
    RunRoutines(false);
    RunInvokes();
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::Tweens);
    RunUpdates(true);
    RunPhase(FramePhase::PhysicsSync);
    if (draw) RunPhase(FramePhase::Render);
    RunRoutines(true);
    RunPhase(FramePhase::EndOfFrame);
    RunDestroys();
    // The list is moved out and inFrame is still true, so requests and destroys made by this work
    // stay queued past this frame.
    auto work = std::move(endOfFrameWork);
    endOfFrameWork.clear();
    for (auto& w : work)
        w();
    inFrame = false;
}

// Flattens the objects into one visiting list, in the order they were adopted and, within each, in
// component order. Disabled and inactive components stay in it and are skipped during the pass, so
// the list need not depend on who is switched on.
void Runtime::RebuildOrder(UpdateOrder& order, bool late) {
    order.components.clear();
    for (const auto& g : objects) {
        if (g->destroying) continue;
        for (const auto& c : g->components) {
            if (c->destroying) continue;
            // A component marked as having no use for this update is dropped, but not before it
            // has started, because the pass over this list is also what calls Start.
            if (c->started && (late ? c->lateUpdateUnused : c->updateUnused)) continue;
            order.components.push_back(c.get());
        }
    }
    order.stale = false;
}

void Runtime::RunUpdates(bool late) {
    // Objects made during the pass are not in its order and wait for the next pass. Before the
    // updates, one pass starts every new component, so no Update runs ahead of a Start.
    UpdateOrder& order = late ? lateUpdateOrder : updateOrder;
    if (order.stale) RebuildOrder(order, late);
    // Only a rebuild changes the order, and that waits for the next pass.
    const std::vector<Component*>& visit = order.components;
    inUpdatePass = true;
    updatePassBroken = false;
    // The early call makes two passes: 0 only starts, 1 updates. The late call begins at 1. Pass 1
    // keeps the start check for a component that was enabled after pass 0 had gone by.
    for (int pass = late ? 1 : 0; pass < 2 && !updatePassBroken; ++pass)
        for (Component* c : visit) {
            if (updatePassBroken) {
                // Frees wait for the frame's end; one that did not leaves the order unsafe.
                Debug::LogError("runtime: an object was freed during an update pass");
                break;
            }
            GameObject* g = c->gameObject;
            if (g->destroying || !g->activeInHierarchy()) continue;
            if (c->destroying || !c->enabledFlag || !c->awoken) continue;
            if (!c->started) {
                c->started = true;
                c->Start();
                if (c->destroying || !c->enabledFlag || !g->activeInHierarchy()) continue;
            }
            if (pass == 0) continue;
            if (late) {
                if (c->lateUpdateUnused) continue;
                Timed(profiler, c, "lateUpdate", [c] { c->LateUpdate(); });
                if (c->lateUpdateUnused) order.stale = true;
            } else {
                if (c->updateUnused) continue;
                Timed(profiler, c, "update", [c] { c->Update(); });
                if (c->updateUnused) order.stale = true;
            }
        }
    inUpdatePass = false;
}

void Runtime::RequestAtEndOfFrame(std::function<void()> work) {
    // Inside a frame or a callback the work waits, so it does not change the world under code that
    // is still running; otherwise it is done before this returns.
    if (inFrame || callbackDepth > 0)
        endOfFrameWork.push_back(std::move(work));
    else
        work();
}

void Runtime::LeaveCallbacks() {
    if (--callbackDepth > 0 || inFrame) return;
    FlushOutsideFrame();
}

// What callbacks asked for outside a frame, in frame order: destroys, then scene switches.
void Runtime::FlushOutsideFrame() {
    ++callbackDepth;  // requests made while flushing join this loop
    // Destroys and work can each ask for more. Sixteen rounds cap a chain that keeps feeding
    // itself; what is left stays queued for a later flush or frame.
    for (int guard = 0; guard < 16; ++guard) {
        RunDestroys();
        if (endOfFrameWork.empty()) break;
        auto work = std::move(endOfFrameWork);
        endOfFrameWork.clear();
        for (auto& w : work)
            w();
    }
    --callbackDepth;
}

// ---------------------------------------------------------------------------------------------
// Routines

Coroutine Runtime::StartRoutine(Component* owner, Routine routine) {
    // Ownership of the coroutine frame passes from the Routine to the state's handle, through
    // which Resume or StopRoutine later destroys it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = h.promise().state;
    state->handle = h;
    state->ownerId = owner ? owner->GetInstanceID() : 0;
    if (owner && !owner->gameObject->activeInHierarchy()) {
        Debug::LogWarning("coroutine couldn't be started because " + owner->gameObject->name +
                          " is inactive");
        state->done = true;
        state->handle = {};
        h.destroy();  // the frame holds the state: left alone, the two would keep each other
        return Coroutine(state);
    }
    // Listed before the first run, so a StopRoutines called from inside that run finds it.
    routines.push_back(state);
    Resume(state);  // runs to its first wait now
    return Coroutine(state);
}

void Runtime::Resume(const std::shared_ptr<RoutineState>& r) {
    // A wait's predicate may stop its own routine just before this call, which leaves it done and
    // without a handle.
    if (r->done || !r->handle) return;
    CallbackScope scope;
    // Destroying a coroutine that is executing is undefined, so while this is set StopRoutine only
    // marks the state done; the frame is destroyed below, once resume has returned.
    r->running = true;
    r->wait = {};
    r->wait.until = Time::frameCount;  // NextFrame: resume on a later frame
    r->handle.resume();
    r->running = false;
    if (r->handle.done()) r->done = true;
    if (r->done && r->handle) {
        r->handle.destroy();
        r->handle = {};
    }
}

void Runtime::StopRoutine(const Coroutine& c) {
    auto& s = c.State();
    if (!s || s->done) return;
    s->done = true;
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
}

void Runtime::StopRoutines(uint64_t ownerId) {
    for (auto& r : routines)
        if (r->ownerId == ownerId && !r->done) StopRoutine(Coroutine(r));
}

// Called twice a frame: false serves every kind of wait except EndOfFrame, true serves that one
// alone, after rendering. Routines started during the pass have already run to their first wait
// and are looked at from the next pass on.
void Runtime::RunRoutines(bool endOfFrame) {
    size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto r = routines[i];
        if (r->done) continue;
        if (r->ownerId && !Lookup(r->ownerId)) {
            StopRoutine(Coroutine(r));
            continue;
        }
        const RoutineWait& w = r->wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame:
                ready = !endOfFrame && Time::frameCount > static_cast<int>(w.until);
                break;
            case RoutineWait::Kind::Seconds:
                ready = !endOfFrame && Time::timeExact >= w.until;
                break;
            case RoutineWait::Kind::Realtime:
                ready = !endOfFrame && Time::unscaledTimeExact >= w.until;
                break;
            case RoutineWait::Kind::Until:
                ready = !endOfFrame && (!w.predicate || w.predicate());
                break;
            case RoutineWait::Kind::EndOfFrame:
                ready = endOfFrame;
                break;
            case RoutineWait::Kind::Routine:
                // If the other routine ends during this pass, a waiter placed after it in the list
                // goes on in the same pass, one placed before it a frame later.
                ready = !endOfFrame && (!w.other || w.other->done);
                break;
        }
        if (ready) {
            const Component* owner = profiler && r->ownerId
                                         ? dynamic_cast<const Component*>(Lookup(r->ownerId))
                                         : nullptr;
            Timed(profiler, owner, "routine", [&] { Resume(r); });
        }
    }
    routines.erase(
        std::remove_if(routines.begin(), routines.end(), [](const auto& r) { return r->done; }),
        routines.end());
}

// ---------------------------------------------------------------------------------------------
// Calls by name

void Runtime::AddInvoke(Component* target, std::string_view method, float delay, float rate) {
    if (rate >= 0 && rate < 1e-4f) rate = 1e-4f;  // a zero rate would call forever in one frame
    // A negative delay counts as zero, and a negative rate means a single call. Delay 2 asked for
    // at time 10 is due at 12.
    invokes.push_back({target->GetInstanceID(), target, std::string(method),
                       Time::timeExact + std::max(0.0f, delay), rate});
}

void Runtime::CancelInvokes(uint64_t ownerId, std::string_view method) {
    // Entries are only marked, because a called method may cancel while RunInvokes is walking the
    // list. An empty name matches all of the owner's calls.
    for (auto& inv : invokes)
        if (inv.ownerId == ownerId && (method.empty() || inv.method == method))
            inv.cancelled = true;
}

bool Runtime::IsInvoking(uint64_t ownerId, std::string_view method) const {
    for (const auto& inv : invokes)
        if (!inv.cancelled && inv.ownerId == ownerId && (method.empty() || inv.method == method))
            return true;
    return false;
}

void Runtime::RunInvokes() {
    size_t count = invokes.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes[i].cancelled || Time::timeExact < invokes[i].due) continue;
        Object* o = Lookup(invokes[i].ownerId);
        if (!o || o->destroying) {
            invokes[i].cancelled = true;
            continue;
        }
        Component* target = invokes[i].target;
        std::string method = invokes[i].method;
        // Settled before the call, so a cancel made by the method stands. A repeat advances from
        // its due time, not from now: due 1.0 with rate 0.5, reached at 1.7, becomes 1.5, so the
        // next frame calls again to catch up.
        if (invokes[i].rate < 0)
            invokes[i].cancelled = true;
        else
            invokes[i].due += invokes[i].rate;
        if (target->gameObject->activeInHierarchy())
            Timed(profiler, target, "invoke", [&] { target->CallMethod(method); });
    }
    invokes.erase(
        std::remove_if(invokes.begin(), invokes.end(), [](const Invoke& v) { return v.cancelled; }),
        invokes.end());
}

// ---------------------------------------------------------------------------------------------
// Destroy

void Runtime::ScheduleDestroy(Object* object, float delay) {
    if (!object || object->destroying) return;
    // A delayed destroy leaves the object unmarked and fully alive until its time; RunDestroys
    // then sends it back here with no delay.
    if (delay > 0) {
        destroys.push_back({object->GetInstanceID(), Time::timeExact + delay, {}});
        return;
    }
    object->destroying = true;
    std::vector<uint64_t> marked;
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        g->transform->ForEachInSubtree([&](Transform* t) {
            t->gameObject->destroying = true;
            if (t != g->transform) marked.push_back(t->gameObject->GetInstanceID());
        });
    }
    destroys.push_back({object->GetInstanceID(), 0, std::move(marked)});
    // With no frame or callback going on, the object is freed before this returns, and the
    // caller's pointer is dead.
    if (!inFrame && callbackDepth == 0) FlushOutsideFrame();
}

void Runtime::RunDestroys() {
    // A destroy may schedule more; run until none is due.
    for (int guard = 0; guard < 16; ++guard) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : destroys)
            (d.due <= Time::timeExact ? due : later).push_back(d);
        destroys = std::move(later);
        if (due.empty()) return;
        for (auto& d : due) {
            Object* o = Lookup(d.id);
            if (!o) continue;
            // Asked for at time 5 with delay 2, it is due at 7. The first round from then on
            // queues it again with due 0, which marks its tree, and the next round frees it.
            if (d.due > 0) {  // a delayed destroy falls due: it goes as a plain one
                ScheduleDestroy(o, 0);
                continue;
            }
            if (auto* g = dynamic_cast<GameObject*>(o))
                DestroyNow(g, d.marked);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
}

// A going component's last calls: OnDisable when it had OnEnable, OnDestroy when it woke.
void Runtime::Retire(Component* c) {
    c->destroying = true;
    if (c->onEnableCalled) {
        c->onEnableCalled = false;
        c->OnDisable();
    }
    if (c->awoken) c->OnDestroy();
    // Done after OnDestroy, so routines and invokes begun in the last callbacks are ended too.
    StopRoutines(c->GetInstanceID());
    CancelInvokes(c->GetInstanceID(), "");
}

void Runtime::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject;
    Retire(c);
    for (auto& l : destroyListeners)
        l.second(c);
    auto& comps = g->components;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
}

void Runtime::DestroyNow(GameObject* object, const std::vector<uint64_t>& marked) {
    // The object, everything under it, and what was under it when Destroy marked it as going
    // (a child moved out since still goes). Every component hears OnDisable, then OnDestroy,
    // before any object is freed, so it may still look at its siblings while it goes. Those
    // callbacks may make a child under a going object or move one elsewhere, so the set is
    // gathered again after them and every link from a survivor into it is cut before freeing.
    std::vector<GameObject*> tree{object};
    std::unordered_set<const GameObject*> going{object};
    for (uint64_t id : marked)
        if (auto* g = dynamic_cast<GameObject*>(Lookup(id)); g && going.insert(g).second)
            tree.push_back(g);
    // Counts the tree entries whose callbacks have run. With 3 objects, one of which makes a child
    // in OnDestroy, round 0 calls 3, round 1 finds and calls only the fourth, and round 2 finds
    // nothing new and stops.
    size_t heard = 0;
    for (int round = 0; round < 8; ++round) {
        // The tree grows while it is walked, so this one loop reaches grandchildren as well; the
        // set keeps an object from entering twice.
        for (size_t i = 0; i < tree.size(); ++i)
            for (Transform* child : tree[i]->transform->children)
                if (going.insert(child->gameObject).second) tree.push_back(child->gameObject);
        if (heard == tree.size()) break;
        size_t end = tree.size();
        for (size_t k = heard; k < end; ++k) {
            GameObject* g = tree[k];
            g->destroying = true;
            for (size_t i = 0; i < g->components.size(); ++i) {
                Component* c = g->components[i].get();
                c->destroying = true;
                if (c->onEnableCalled) {
                    c->onEnableCalled = false;
                    c->OnDisable();
                }
            }
        }
        for (size_t k = heard; k < end; ++k) {
            GameObject* g = tree[k];
            for (size_t i = 0; i < g->components.size(); ++i)
                Retire(g->components[i].get());  // OnDisable too for one added by an OnDisable
        }
        heard = end;
    }
    for (GameObject* g : tree) {
        Transform* p = g->transform->parentTransform;
        // Links inside the going set are left alone; only an object whose parent survives is taken
        // off that parent's child list.
        if (!p || going.count(p->gameObject)) continue;
        auto& sib = p->children;
        sib.erase(std::remove(sib.begin(), sib.end(), g->transform), sib.end());
        g->transform->parentTransform = nullptr;
        ++GameObject::hierarchyGeneration;
    }
    // Modules drop their references while the whole tree still exists.
    for (GameObject* g : tree)
        for (auto& l : destroyListeners) {
            for (auto& c : g->components)
                l.second(c.get());
            l.second(g);
        }
    for (GameObject* g : tree)
        Free(g);
}

void Runtime::Free(GameObject* object) {
    auto it = std::find_if(objects.begin(), objects.end(),
                           [object](const auto& p) { return p.get() == object; });
    if (it == objects.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects.erase(it);
    owned->components.clear();
}

// ---------------------------------------------------------------------------------------------
// Lifetime of the whole runtime

void Runtime::Quit() {
    if (quitting) return;
    quitting = true;
    // Holds back destroys asked for by a handler until the loop has told the components.
    CallbackScope scope;
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = 0; j < objects[i]->components.size(); ++j)
            objects[i]->components[j]->OnApplicationQuit();
}

void Runtime::Reset() {
    // Collect first, destroy together; an OnDestroy may make new objects, so go round again.
    ++callbackDepth;
    for (int round = 0; round < 8 && !objects.empty(); ++round) {
        std::vector<uint64_t> roots;
        for (auto& o : objects)
            if (!o->transform->parent()) roots.push_back(o->GetInstanceID());
        // The raised callbackDepth keeps this from freeing anything, so the trees carry their
        // marks before the first OnDestroy runs.
        for (uint64_t id : roots)
            ScheduleDestroy(Lookup(id), 0);  // marks every tree as going first
        for (uint64_t id : roots)
            if (auto* g = dynamic_cast<GameObject*>(Lookup(id))) DestroyNow(g);
        // The trees were destroyed directly, so the entries queued by the marking are no longer
        // needed.
        destroys.clear();
    }
    --callbackDepth;
    for (auto& r : routines)
        StopRoutine(Coroutine(r));
    routines.clear();
    invokes.clear();
    destroys.clear();
    endOfFrameWork.clear();
    pendingActivation.clear();
    buildDepth = 0;
    quitting = false;
    activeScene = 1;
    // Systems and destroy listeners are not cleared by a reset. Reset listeners run after the
    // queues are emptied, and the clock goes back only after them.
    for (size_t i = 0; i < resetListeners.size(); ++i) {
        auto listener = resetListeners[i];  // a listener may add another
        listener();
    }
    Time::Reset();
}
