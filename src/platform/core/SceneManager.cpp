/*
 * Swaps scenes: destroys the objects of the old one, runs the new one's builder, then tells the
 * scene-loaded listeners. LoadScene and LoadSceneAsync check their target at once but leave the
 * switch itself to the runtime's end-of-frame work. A plain load asks for it directly; an
 * asynchronous one first raises its progress in StepLoads, which runs as an end-of-frame system.
 * Both paths meet in Switch. The build list, active scene, listeners and running loads sit in one
 * State, reached through S(), which hooks into the runtime on first use.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"

namespace {

struct Entry {
    std::string name;
    SceneManager::Builder builder;
};

// `owned` tells a listener registered without an owner, which lasts until its Subscription ends,
// from one whose owner is gone; an empty `owner` alone would fit both.
struct Listener {
    int id;
    bool owned;
    Ref<Component> owner;
    std::function<void(const Scene&)> fn;
    bool Live() const {
        if (!owned) return true;
        Component* c = owner.get();
        return c && !c->IsDestroying() && c->gameObject && !c->gameObject->IsDestroying();
    }
};
// Shared with the subscriptions, so one ending after the scene state is gone (at exit) is safe.
using Listeners = std::vector<Listener>;

struct Loading {
    int index;
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
    bool switching = false;
};

struct State {
    std::vector<Entry> build;
    Scene active;
    // Switch increments this before use, so the first scene gets handle 2, clear of the runtime's
    // persistent scene 0 and its starting scene 1.
    int nextHandle = 1;
    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
    int nextListener = 1;
    std::vector<Loading> loads;
    bool hooked = false;
};

void StepLoads();

State& S() {
    static State s;
    if (!s.hooked) {
        // Set first and kept through a reset, so the system and the reset listener are added once.
        s.hooked = true;
        Runtime::Get().AddSystem(FramePhase::EndOfFrame, StepLoads);
        Runtime::Get().AddResetListener([] {
            // The build list and both counters survive a reset. As listener ids are not reused, a
            // Subscription from before the reset cannot end a listener added after it.
            S().loads.clear();
            S().listeners->clear();
            S().active = {};
        });
    }
    return s;
}

int IndexOf(std::string_view name) {
    auto& b = S().build;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].name == name) return static_cast<int>(i);
    return -1;
}

void Switch(int index) {
    auto& s = S();
    auto& rt = Runtime::Get();
    if (index < 0 || index >= static_cast<int>(s.build.size())) return;  // build list changed
    // A load asked for while this one builds waits until it is done.
    Runtime::CallbackScope scope;
    // Everything of the old scenes goes; the persistent scene stays.
    std::vector<GameObject*> roots;
    // Roots are enough: the objects under each one go with it.
    for (const auto& o : rt.Objects())
        if (o->sceneHandle() != Runtime::persistentScene && !o->transform->parent())
            roots.push_back(o.get());
    for (GameObject* o : roots)
        Object::Destroy(o);
    RuntimeInternal::FlushDestroys();  // the old scene is gone before the new one wakes
    Scene scene{s.build[index].name, index, ++s.nextHandle};
    // Set before the builder runs, so GetActiveScene already gives the new scene inside it and the
    // objects it creates join the new handle.
    s.active = scene;
    RuntimeInternal::SetActiveScene(scene.handle);
    rt.BeginBuild();
    s.build[index].builder();
    rt.EndBuild();
    // A listener may end others (or itself) as it runs: each is looked up again before its call.
    std::erase_if(*s.listeners, [](const Listener& l) { return !l.Live(); });
    // The ids are taken once, so a listener added during these calls first hears of the next load.
    std::vector<int> ids;
    for (const auto& l : *s.listeners)
        ids.push_back(l.id);
    for (int id : ids) {
        auto& list = *s.listeners;
        auto it =
            std::find_if(list.begin(), list.end(), [id](const auto& l) { return l.id == id; });
        if (it == list.end() || !it->Live()) continue;
        auto fn = it->fn;  // the call may add listeners, moving the list
        fn(scene);
    }
}

// Switch at the end of the frame, after this frame's destroys.
void RequestSwitch(int index) {
    RuntimeInternal::RequestAtEndOfFrame([index] { Switch(index); });
}

void StepLoads() {
    auto& s = S();
    for (auto& l : s.loads) {
        if (l.switching) continue;
        // With 12 frames the first step gives 0.9 * 1 / 12 = 0.075 and the sixth 0.45; a frame
        // count below 1 is taken as 1. A step that raises progress never asks for the switch, so
        // callers get to see 0.9 before the scene goes.
        if (l.op->progress < 0.9f) {
            ++l.frames;
            l.op->progress = std::min(0.9f, 0.9f * static_cast<float>(l.frames) /
                                                std::max(1, SceneManager::asyncLoadFrames));
            continue;
        }
        if (!l.op->allowSceneActivation) continue;
        l.switching = true;
        int index = l.index;
        // The entry leaves `loads` at the end of this step, so the deferred work holds its own
        // index and operation.
        auto op = l.op;
        RuntimeInternal::RequestAtEndOfFrame([index, op] {
            Switch(index);
            // Both fields are final before `completed` runs, so the handler sees a finished load.
            op->progress = 1.0f;
            op->isDone = true;
            if (op->completed) op->completed();
        });
    }
    std::erase_if(s.loads, [](const Loading& l) { return l.switching; });
}

}  // namespace

int SceneManager::AddToBuild(std::string name, Builder builder) {
    // A scene listed again keeps its place and takes the new builder.
    if (int index = IndexOf(name); index >= 0) {
        S().build[static_cast<std::size_t>(index)].builder = std::move(builder);
        return index;
    }
    S().build.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(S().build.size()) - 1;
}

void SceneManager::ClearBuildList() {
    S().build.clear();
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().build.size());
}

std::string SceneManager::NameOfBuildIndex(int index) {
    auto& b = S().build;
    return index >= 0 && index < static_cast<int>(b.size()) ? b[index].name : std::string();
}

void SceneManager::LoadScene(std::string_view name) {
    // The name becomes an index now, so the view need not outlive the call.
    int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded: it is not in the build list");
        return;
    }
    RequestSwitch(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded");
        return;
    }
    RequestSwitch(buildIndex);
}

// Returns null for an index outside the build list, so callers must test the result. Otherwise
// they can still set `completed` or clear `allowSceneActivation` on it, as nothing moves before
// the next StepLoads. Dropping the pointer does not cancel the load.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded");
        return nullptr;
    }
    S().loads.push_back({buildIndex, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded: it is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

Scene SceneManager::GetActiveScene() {
    // Before the first load and after a reset this is a default Scene, whose IsValid() is false.
    return S().active;
}

void SceneManager::OnSceneLoaded(Component* owner, std::function<void(const Scene&)> listener) {
    if (!owner) {
        Debug::LogWarning("a scene-loaded listener needs an owner; it was left out");
        return;
    }
    S().listeners->push_back({S().nextListener++, true, owner, std::move(listener)});
}

Subscription SceneManager::SubscribeSceneLoaded(std::function<void(const Scene&)> listener) {
    int id = S().nextListener++;
    S().listeners->push_back({id, false, nullptr, std::move(listener)});
    std::weak_ptr<Listeners> list = S().listeners;
    return Subscription([list, id] {
        if (auto l = list.lock()) std::erase_if(*l, [id](const Listener& x) { return x.id == id; });
    });
}
