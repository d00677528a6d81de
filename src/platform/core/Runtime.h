// The one runtime of the process: owns every GameObject, runs the frame loop and the
// schedulers (routines, delayed calls, deferred destroys). Backends call Frame() once per frame;
// other runtime modules (animation, physics, rendering, input) hook into its phases. What the
// core's own classes need of it (registry, destroys, activation, routines, calls by name) is
// private, reached through RuntimeInternal.h, which game code does not include.
//
// Frame order: input -> Update -> routines and delayed calls -> animation -> tweens ->
// LateUpdate -> physics sync -> render -> end of frame (destroys, scene switches).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

class Component;
class GameObject;
class Object;

enum class FramePhase { Input, Animation, Tweens, PhysicsSync, Render, EndOfFrame };

class Runtime {
public:
    static Runtime& Get();
    ~Runtime();

    // Runs one frame of `unscaledDt` real seconds; without `draw` the render phase is left out.
    void Frame(float unscaledDt, bool draw = true);
    // Destroys every object and clears every scheduler and clock (between tests).
    void Reset();

    // A module's per-frame step; returns an id for RemoveSystem.
    int AddSystem(FramePhase phase, std::function<void()> step);
    void RemoveSystem(int id);
    // Modules clear their own state with the runtime's Reset.
    void AddResetListener(std::function<void()> listener);
    // Called with every object just before it is freed (modules drop their references).
    int AddDestroyListener(std::function<void(Object*)> listener);

    // Where a frame's time goes (benchmarks): while set, every component's Update and
    // LateUpdate, every routine step and every phase's systems are timed and reported, with
    // the component they ran for (none for a phase) and the section's name ("update",
    // "lateUpdate", "routine", "invoke", "animation", "tweens", "physics", "render", "input",
    // "endOfFrame"). Unset, the frame pays one test per call.
    using Profiler =
        std::function<void(const Component* owner, const char* section, double seconds)>;
    void SetProfiler(Profiler profiler) { this->profiler = std::move(profiler); }

    // Quitting: OnApplicationQuit on every component, then the loop stops.
    void Quit();
    bool quitRequested() const { return quitting; }

    // While building a scene or a template, Awake/OnEnable wait until the whole tree exists.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    size_t RoutineCount() const { return routines.size(); }
    size_t InvokeCount() const { return invokes.size(); }

    static constexpr int persistentScene = 0;  // the scene of DontDestroyOnLoad objects

    // Held while the core calls into game code. Outside a frame, a destroy or scene switch asked
    // for inside it waits until the outermost scope closes, so no loop of the core ever sees an
    // object freed under it; at the top level outside a frame they still happen at once.
    class CallbackScope {
    public:
        CallbackScope() { ++Get().callbackDepth; }
        ~CallbackScope() { Get().LeaveCallbacks(); }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

private:
    // The core's own operations, reached through RuntimeInternal.
    friend class RuntimeInternal;
    void Register(Object* object);
    void Unregister(Object* object);
    Object* Lookup(uint64_t id) const;
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void ScheduleDestroy(Object* object, float delay);
    // Runs the destroys that are due now, mid-frame (scene switches).
    void FlushDestroys() {
        CallbackScope scope;
        RunDestroys();
    }
    void ComponentAttached(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    Coroutine StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const Coroutine& c);
    void StopRoutines(uint64_t ownerId);
    void AddInvoke(Component* target, std::string_view method, float delay, float rate);
    void CancelInvokes(uint64_t ownerId, std::string_view method);  // "" = all
    bool IsInvoking(uint64_t ownerId, std::string_view method) const;
    // Scene switch requests run at the end of the frame.
    void RequestAtEndOfFrame(std::function<void()> work);

    struct System {
        int id;
        FramePhase phase;
        std::function<void()> step;
    };
    struct Invoke {
        uint64_t ownerId;
        Component* target;
        std::string method;
        double due;
        float rate;  // < 0: once
        bool cancelled = false;
    };
    struct PendingDestroy {
        uint64_t id;
        double due;
        std::vector<uint64_t> marked;  // the objects under it when Destroy was called
    };

    void RunPhase(FramePhase phase);
    void RunUpdates(bool late);
    // The components an Update (or LateUpdate) pass visits, in object and component order:
    // every one not yet started or with a step of its own. Rebuilt when objects or components
    // come or go, or a component turns out to have no step of its own.
    struct UpdateOrder {
        std::vector<Component*> components;
        bool stale = true;
    };
    void RebuildOrder(UpdateOrder& order, bool late);
    // `freed`: an object or component went, so a pass under way holds a dangling entry.
    void MarkOrderStale(bool freed) {
        updateOrder.stale = lateUpdateOrder.stale = true;
        if (freed && inUpdatePass) updatePassBroken = true;
    }
    void RunRoutines(bool endOfFrame);
    void Resume(const std::shared_ptr<RoutineState>& r);
    void RunInvokes();
    void RunDestroys();
    void DestroyNow(GameObject* object, const std::vector<uint64_t>& marked = {});
    void DestroyComponentNow(Component* c);
    void Retire(Component* c);
    void Free(GameObject* object);
    void LeaveCallbacks();
    void FlushOutsideFrame();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::unordered_map<uint64_t, Object*> live;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<Invoke> invokes;
    std::vector<PendingDestroy> destroys;
    std::vector<System> systems;
    std::vector<std::pair<int, std::function<void(Object*)>>> destroyListeners;
    std::vector<uint64_t> pendingActivation;
    std::vector<std::function<void()>> resetListeners;
    std::vector<std::function<void()>> endOfFrameWork;
    int activeScene = 1;  // the scene new objects join
    int nextSystemId = 1;
    int buildDepth = 0;
    Profiler profiler;
    UpdateOrder updateOrder, lateUpdateOrder;
    bool inUpdatePass = false;
    bool updatePassBroken = false;  // something was freed during a pass (never expected)
    int callbackDepth = 0;
    bool quitting = false;
    bool inFrame = false;
};
