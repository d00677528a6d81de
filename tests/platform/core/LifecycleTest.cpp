// Object lifetime at its edges: destroys and scene loads requested from inside callbacks (in a
// frame and outside one), hierarchy changes while an object goes, Start before Update, and
// what a runtime Reset leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "support/RuntimeTest.h"

namespace {

// The log shared by all components here, as "tag:Message" in the order the calls came.
// Lifecycle::SetUp empties it for each case.
std::vector<std::string> events;

// Matches whole entries only, so both tag and message have to be exact.
int Count(const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// Records each message and runs the hook a case wired to it.
class Hooks : public Component {
public:
    using Hook = std::function<void(Hooks&)>;
    // The Awake hook is passed in because Awake runs inside AddComponent; setting onAwake on the
    // returned component would be too late. The other hooks can be wired afterwards.
    explicit Hooks(std::string t, Hook awake = {}) : tag(std::move(t)), onAwake(std::move(awake)) {}

    std::string tag;
    Hook onAwake, onStart, onUpdate, onDestroy, onPing;

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { events.push_back(tag + ":OnEnable"); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void OnDisable() override { events.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void Ping() { Record("Ping", onPing); }

    // Runs up to the co_await as soon as it is started. The second entry must not appear, because
    // the routine ends with its owner.
    Routine KillsItsOwner() {
        Object::Destroy(gameObject);
        events.push_back(tag + ":still here");  // the owner goes at the end, not under our feet
        co_await NextFrame();
        events.push_back(tag + ":resumed");
    }

    // Lets SendMessage find Ping by its name. The table is static, so it is built once and shared
    // by all instances.
    const MethodTable* Methods() const override {
        static const MethodTable table = MethodTable::Of<Hooks>({{"Ping", &Hooks::Ping}});
        return &table;
    }

private:
    // The entry is written before the hook runs, so a message is logged even when its hook
    // destroys the object, and entries made by the hook come after it.
    void Record(const char* what, const Hook& hook) {
        events.push_back(tag + ":" + what);
        if (hook) hook(*this);
    }
};

// The name serves both as object name and as tag, so GameObject::Find and Count can be asked about
// the same thing.
Hooks* Make(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Hooks>(name);
}

class Lifecycle : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Cleared after the base setup, so each case starts from an empty log.
        events.clear();
    }
};

// ---------------------------------------------------------------------------------------------
// Destroys from inside callbacks

TEST_F(Lifecycle, ChildDestroyingItsParentFromOnDestroyOutsideAFrame) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent->transform);
    // The parent still has the dying child below it, so destroying the parent reaches the child a
    // second time. The counts show that each hears OnDestroy once all the same.
    child->onDestroy = [parent](Hooks&) { Object::Destroy(parent->gameObject); };
    Object::Destroy(child->gameObject);
    EXPECT_EQ(Count("child:OnDestroy"), 1);
    EXPECT_EQ(Count("parent:OnDestroy"), 1);
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

TEST_F(Lifecycle, SendMessageWhoseReceiverDestroysItsObjectOutsideAFrame) {
    auto* first = Make("x");
    auto* second = first->gameObject->AddComponent<Hooks>("y");
    (void)second;
    first->onPing = [](Hooks& h) { Object::Destroy(h.gameObject); };
    first->gameObject->SendMessage("Ping");
    // Every receiver hears the message; the object goes once the call is over.
    EXPECT_EQ(Count("x:Ping"), 1);
    EXPECT_EQ(Count("y:Ping"), 1);
    EXPECT_EQ(GameObject::Find("x"), nullptr);
    EXPECT_EQ(Count("x:OnDestroy"), 1);
}

TEST_F(Lifecycle, RoutineDestroyingItsOwnerRunsOnToItsWaitThenEnds) {
    auto* h = Make("r");
    h->StartCoroutine(h->KillsItsOwner());
    EXPECT_EQ(Count("r:still here"), 1);
    EXPECT_EQ(GameObject::Find("r"), nullptr);
    // Several frames give the routine every chance to resume if it were still alive.
    Frames(3);
    EXPECT_EQ(Count("r:resumed"), 0);
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0u);
}

TEST_F(Lifecycle, AwakeDestroyingItsOwnObjectOutsideAFrame) {
    auto* g = GameObject::Create("self");
    // Outside a frame the object is already gone when AddComponent returns, so g is not used after
    // this line.
    g->AddComponent<Hooks>("self", [](Hooks& h) { Object::Destroy(h.gameObject); });
    EXPECT_EQ(GameObject::Find("self"), nullptr);
    EXPECT_EQ(Count("self:OnDestroy"), 1);
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

// Each order of destroying a child, its parent and a component in one frame: every component
// hears OnDestroy exactly once and nothing is left.
struct DestroyOrder {
    const char* name;
    // Steps run in this order within one Update. The component sits on the child, and a case that
    // leaves out "child" takes the child down through its parent alone.
    std::vector<const char*> order;  // "parent", "child", "component"
};

class DestroyOrders : public Lifecycle, public ::testing::WithParamInterface<DestroyOrder> {};

TEST_P(DestroyOrders, EachGoesOnce) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent->transform);
    auto* extra = child->gameObject->AddComponent<Hooks>("extra");
    auto* driver = Make("driver");
    bool done = false;
    // The driver is a root object of its own and outlives the others, which is why one object is
    // left at the end. The done flag matters because two frames run and the pointers are stale in
    // the second.
    driver->onUpdate = [&](Hooks&) {
        if (done) return;
        done = true;
        for (const char* what : GetParam().order) {
            std::string w = what;
            if (w == "parent") Object::Destroy(parent->gameObject);
            if (w == "child") Object::Destroy(child->gameObject);
            if (w == "component") Object::Destroy(extra);
        }
    };
    Frames(2);
    // The frame may be asked to destroy the same thing directly and through its owner; each tag
    // must still show up exactly once.
    for (const char* tag : {"parent", "child", "extra"})
        EXPECT_EQ(Count(std::string(tag) + ":OnDestroy"), 1) << tag;
    EXPECT_EQ(Runtime::Get().Objects().size(), 1u);
}

// The last argument names each case after its order, so a failure reads
// Core/DestroyOrders.EachGoesOnce/ChildThenParent.
INSTANTIATE_TEST_SUITE_P(
    Core, DestroyOrders,
    ::testing::Values(DestroyOrder{"ChildThenParent", {"child", "parent", "component"}},
                      DestroyOrder{"ParentThenChild", {"parent", "child", "component"}},
                      DestroyOrder{"ComponentFirst", {"component", "parent", "child"}},
                      DestroyOrder{"ComponentLast", {"parent", "component"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, ChildMovedAwayDuringItsParentsOnDestroyIsNotLeftDangling) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent->transform);
    auto* survivor = Make("survivor");
    parent->onDestroy = [child, survivor](Hooks&) {
        child->transform->SetParent(survivor->transform);
    };
    Object::Destroy(parent->gameObject);
    Frames(1);
    // The child was already going with its parent; the survivor keeps no pointer to it.
    EXPECT_EQ(survivor->transform->childCount(), 0);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    EXPECT_EQ(Runtime::Get().Objects().size(), 1u);
}

TEST_F(Lifecycle, ChildMovedOutInTheFrameItsParentWasDestroyedGoesWithIt) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent->transform);
    auto* driver = Make("driver");
    // Changing the tag makes this run once: the second frame finds "done" and returns before it
    // touches the destroyed parent.
    driver->onUpdate = [&](Hooks& h) {
        if (h.tag != "driver") return;
        h.tag = "done";
        Object::Destroy(parent->gameObject);
        // Destroy marks the whole subtree at once, although the objects themselves go later in the
        // frame.
        EXPECT_TRUE(child->gameObject->IsDestroying());
        child->transform->SetParent(nullptr);  // too late: it was already going
    };
    Frames(2);
    EXPECT_EQ(Count("child:OnDestroy"), 1);
    EXPECT_EQ(Runtime::Get().Objects().size(), 1u);
}

TEST_F(Lifecycle, ObjectMadeUnderAGoingParentGoesWithIt) {
    auto* parent = Make("parent");
    // The new object is added below a parent whose teardown is already under way, so that teardown
    // has to pick up children that appear late.
    parent->onDestroy = [](Hooks& h) { GameObject::Create("late", h.transform); };
    Object::Destroy(parent->gameObject);
    Frames(1);
    EXPECT_EQ(GameObject::Find("late"), nullptr);
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

// ---------------------------------------------------------------------------------------------
// Frame order

TEST_F(Lifecycle, EveryNewComponentStartsBeforeAnyUpdates) {
    Make("a");
    Make("b");
    // Drops the Awake and OnEnable entries that Make has already caused.
    events.clear();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));
}

TEST_F(Lifecycle, ComponentDeactivatingItsObjectInStartStopsItsSiblings) {
    auto* first = Make("x");
    first->gameObject->AddComponent<Hooks>("y");
    // The object is inactive by the time y would start, so y gets neither Start nor Update, and x
    // has no Update after its own Start.
    first->onStart = [](Hooks& h) { h.gameObject->SetActive(false); };
    events.clear();
    Frames(2);
    EXPECT_EQ(Count("y:Start"), 0);
    EXPECT_EQ(Count("y:Update"), 0);
    EXPECT_EQ(Count("x:Update"), 0);
}

// A component with no Update of its own only starts; the frame loop then passes it by.
class StartOnly : public Component {
public:
    void Start() override { events.push_back("quiet:Start"); }
};

TEST_F(Lifecycle, UpdatesKeepObjectOrderWhileStepLessComponentsAreSkipped) {
    Make("a");
    GameObject::Create("quiet")->AddComponent<StartOnly>();
    Hooks* c = Make("c");
    Frames(2);  // the quiet one found out: the order is rebuilt without it
    events.clear();
    // A component added to the first object joins the order after its siblings there, and a
    // new object at the end; both start first.
    c->gameObject->AddComponent<Hooks>("c2");
    Make("d");
    events.clear();  // their Awake and OnEnable
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"c2:Start", "d:Start", "a:Update", "c:Update",
                                                "c2:Update", "d:Update"}));
    // Switched off and on again, an object updates in its old place.
    c->gameObject->SetActive(false);
    events.clear();
    Frames(1);
    c->gameObject->SetActive(true);
    Frames(1);
    // Switching the object on again logs OnEnable between the two frames; only the updates matter
    // here. The first frame gives a and d, the second a, c, c2 and d.
    std::erase_if(events,
                  [](const std::string& e) { return e.find(":Update") == std::string::npos; });
    EXPECT_EQ(events, (std::vector<std::string>{"a:Update", "d:Update", "a:Update", "c:Update",
                                                "c2:Update", "d:Update"}));
}

TEST_F(Lifecycle, AComponentDestroyedMidFrameIsNotUpdatedAgain) {
    Hooks* a = Make("a");
    Hooks* b = Make("b");
    // std::exchange returns the old value, so only the first update destroys b. The flag lives
    // inside the lambda, which is why it has to be mutable.
    a->onUpdate = [b, done = false](Hooks&) mutable {
        if (!std::exchange(done, true)) Object::Destroy(b->gameObject);
    };
    Frames(1);
    // The first frame is left out of the count, so the case does not settle whether b still
    // updates in the frame that destroys it.
    events.clear();
    Frames(2);
    EXPECT_EQ(Count("b:Update"), 0);
    EXPECT_EQ(Count("a:Update"), 2);
}

// ---------------------------------------------------------------------------------------------
// Scene loads requested while a scene is being built

TEST_F(Lifecycle, LoadingASceneFromABuilderWaitsForThatBuildToFinish) {
    std::vector<std::string> loaded;
    SceneManager::AddToBuild("Outer", [] {
        GameObject::Create("outer-a");
        // The request waits: "outer-b" is still created, Outer is reported as loaded, and only
        // then does Inner replace it together with both of its objects.
        SceneManager::LoadScene("Inner");
        GameObject::Create("outer-b");
    });
    SceneManager::AddToBuild("Inner", [] { GameObject::Create("inner"); });
    Subscription listening =
        SceneManager::SubscribeSceneLoaded([&](const Scene& s) { loaded.push_back(s.name); });
    SceneManager::LoadScene("Outer");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Outer", "Inner"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Inner");
    EXPECT_EQ(GameObject::Find("outer-b"), nullptr);
    EXPECT_NE(GameObject::Find("inner"), nullptr);
    EXPECT_EQ(Runtime::Get().Objects().size(), 1u);
}

TEST_F(Lifecycle, OnDestroyDestroyingAnotherRootWhileASceneUnloadsOutsideAFrame) {
    SceneManager::AddToBuild("First", [] {
        auto* spawner = Make("spawner");
        auto* spawned = Make("spawned");
        // The unload reaches "spawned" both by itself and through this hook, and it must hear
        // OnDestroy only once.
        spawner->onDestroy = [spawned](Hooks&) { Object::Destroy(spawned->gameObject); };
    });
    SceneManager::AddToBuild("Second", [] { GameObject::Create("other"); });
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Second");
    EXPECT_EQ(Count("spawner:OnDestroy"), 1);
    EXPECT_EQ(Count("spawned:OnDestroy"), 1);
    EXPECT_NE(GameObject::Find("other"), nullptr);
    EXPECT_EQ(Runtime::Get().Objects().size(), 1u);
}

// A duplicate that removes itself in Awake, the usual keep-one pattern, whether the scene loads
// from inside a frame or outside one.
class SelfRemovingDuplicate : public Lifecycle, public ::testing::WithParamInterface<bool> {};

TEST_P(SelfRemovingDuplicate, HearsNoOnEnable) {
    bool fromAFrame = GetParam();
    SceneManager::AddToBuild("Dup", [] {
        auto* g = GameObject::Create("dup");
        // The object destroys itself here, yet the next line still adds a sibling to it. During a
        // build the object therefore has to last until the builder is done with it.
        g->AddComponent<Hooks>("dup", [](Hooks& h) { Object::Destroy(h.gameObject); });
        g->AddComponent<Hooks>("sibling");
    });
    if (fromAFrame) {
        Make("loader")->onUpdate = [](Hooks& h) {
            // The new tag stops a second load. It is written after LoadScene returns, so the
            // loader must still exist then: inside a frame the load may not tear the old scene
            // down on the spot.
            if (h.tag == "loader") SceneManager::LoadScene("Dup"), h.tag = "done";
        };
        Frames(1);
    } else {
        SceneManager::LoadScene("Dup");
    }
    Frames(1);
    EXPECT_EQ(Count("dup:Awake"), 1);
    EXPECT_EQ(Count("dup:OnEnable"), 0);
    EXPECT_EQ(Count("sibling:OnEnable"), 0);
    EXPECT_EQ(GameObject::Find("dup"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Core, SelfRemovingDuplicate, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "InAFrame" : "OutsideAFrame");
});

// ---------------------------------------------------------------------------------------------
// Reset

TEST_F(Lifecycle, ResetLeavesNoObjectEvenWhenAnOnDestroyMakesOne) {
    auto* h = Make("maker");
    // The orphan appears while Reset is already destroying objects, so a single pass over the
    // objects present at the start would miss it.
    h->onDestroy = [](Hooks&) { GameObject::Create("orphan"); };
    Runtime::Get().Reset();
    EXPECT_TRUE(Runtime::Get().Objects().empty());
}

TEST_F(Lifecycle, ResetForgetsSceneLoadedListeners) {
    int calls = 0;
    // The subscription is still held when the scene loads, so a count of zero shows that Reset
    // itself dropped the listener.
    Subscription listening = SceneManager::SubscribeSceneLoaded([&](const Scene&) { ++calls; });
    Runtime::Get().Reset();
    SceneManager::AddToBuild("Any", [] {});
    SceneManager::LoadScene("Any");
    EXPECT_EQ(calls, 0);
}

}  // namespace
