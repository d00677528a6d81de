// What the core's own classes (Object, GameObject, Component, SceneManager, the tweens) need of
// the runtime: the object registry, deferred destroys, activation, routines, calls by name and
// the active scene. Only src/platform and its tests include this; game code reaches the same
// things through Object::Destroy, Component::StartCoroutine, Invoke and SceneManager.
#pragma once

#ifndef CRICKET_PLATFORM_INTERNAL
#error \
    "platform/core/RuntimeInternal.h is for the runtime itself; use Object, Component or SceneManager"
#endif

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Runtime.h"

class RuntimeInternal {
public:
    static void Register(Object* object) { Rt().Register(object); }
    static void Unregister(Object* object) { Rt().Unregister(object); }
    // The object with this id while it exists (also while it is being destroyed).
    static Object* Lookup(uint64_t id) { return Rt().Lookup(id); }
    static GameObject* Adopt(std::unique_ptr<GameObject> object) {
        return Rt().Adopt(std::move(object));
    }
    static void ScheduleDestroy(Object* object, float delay) {
        Rt().ScheduleDestroy(object, delay);
    }
    // Runs the destroys that are due now, mid-frame (scene switches).
    static void FlushDestroys() { Rt().FlushDestroys(); }

    static void ComponentAttached(Component* c) { Rt().ComponentAttached(c); }
    static void Activate(Component* c) { Rt().Activate(c); }
    static void Deactivate(Component* c) { Rt().Deactivate(c); }

    static Coroutine StartRoutine(Component* owner, Routine routine) {
        return Rt().StartRoutine(owner, std::move(routine));
    }
    static void StopRoutine(const Coroutine& c) { Rt().StopRoutine(c); }
    static void StopRoutines(uint64_t ownerId) { Rt().StopRoutines(ownerId); }

    static void AddInvoke(Component* target, std::string_view method, float delay, float rate) {
        Rt().AddInvoke(target, method, delay, rate);
    }
    static void CancelInvokes(uint64_t ownerId, std::string_view method) {  // "" = all
        Rt().CancelInvokes(ownerId, method);
    }
    static bool IsInvoking(uint64_t ownerId, std::string_view method) {
        return Rt().IsInvoking(ownerId, method);
    }

    // Scene switches run at the end of the frame (at once outside a frame and callbacks).
    static void RequestAtEndOfFrame(std::function<void()> work) {
        Rt().RequestAtEndOfFrame(std::move(work));
    }
    static int ActiveScene() { return Rt().activeScene; }
    static void SetActiveScene(int handle) { Rt().activeScene = handle; }

private:
    static Runtime& Rt() { return Runtime::Get(); }
};
