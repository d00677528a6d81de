/*
 * Checks scene loading, the order of component callbacks, what survives a switch and who hears
 * about it. The fixture registers two scenes by name with a builder each; loading one runs its
 * builder and takes the old scene down. Lifecycle components write their callbacks to one shared
 * list, while the listener tests gather what they hear in local lists. Frames lets Start,
 * destruction and asynchronous loads proceed, so many checks come after at least one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Subscription.h"
#include "platform/core/Tween.h"
#include "support/RuntimeTest.h"

namespace {

// Shared by every Lifecycle in these tests, so the fixture empties it before each one.
std::vector<std::string> events;

class Lifecycle : public Component {
public:
    std::string tag;
    explicit Lifecycle(std::string t = "") : tag(std::move(t)) {}
    void Awake() override {
        // Objects made later in the same scene exist already.
        events.push_back(tag + ":Awake" + (GameObject::Find("second") ? "+" : "-"));
    }
    void OnEnable() override { events.push_back(tag + ":OnEnable"); }
    void Start() override { events.push_back(tag + ":Start"); }
    void OnDisable() override { events.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { events.push_back(tag + ":OnDestroy"); }
};

// Keeps work pending at the moment of a scene switch: a routine without an end and a tween of ten
// seconds, both far longer than the few frames the tests run.
class Busy : public Component {
public:
    Routine Forever() {
        for (;;)
            co_await WaitForSeconds(0.05f);
    }
    void Start() override {
        StartCoroutine(Forever());
        Tween::Move(transform, {100, 0, 0}, 10.0f);
        InvokeRepeating("Start", 1.0f, 1.0f);
    }
};

class SceneFixture : public RuntimeTest {
protected:
    // The base SetUp runs before the list is emptied, so nothing it triggers can stay in there.
    // The order of registration fixes the indices: "First" is 0 and "Second" is 1, which
    // LoadScene(1) relies on.
    void SetUp() override {
        RuntimeTest::SetUp();
        events.clear();
        SceneManager::AddToBuild("First", [] {
            GameObject::Create("first")->AddComponent<Lifecycle>("first");
            GameObject::Create("second")->AddComponent<Lifecycle>("second");
            for (int i = 0; i < 50; ++i)
                GameObject::Create("busy")->AddComponent<Busy>();
        });
        SceneManager::AddToBuild(
            "Second", [] { GameObject::Create("other")->AddComponent<Lifecycle>("other"); });
    }
};

TEST_F(SceneFixture, LoadRunsAwakeForTheWholeTreeThenStartAndReplacesTheOldScene) {
    SceneManager::LoadScene("First");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    Frames(1);
    // The callbacks go in phases across the scene: all Awakes, then all OnEnables, then all
    // Starts, each in creation order. The Busy objects do not write to the list.
    EXPECT_EQ(events, (std::vector<std::string>{"first:Awake+", "second:Awake+", "first:OnEnable",
                                                "second:OnEnable", "first:Start", "second:Start"}));
    events.clear();
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(GameObject::Find("first"), nullptr);
    EXPECT_NE(GameObject::Find("other"), nullptr);
    EXPECT_EQ(events.front(), "first:OnDisable");
}

TEST_F(SceneFixture, SwitchingMidTweenAndMidRoutineLeavesNothingBehind) {
    SceneManager::LoadScene("First");
    Frames(10);
    EXPECT_GT(Runtime::Get().RoutineCount(), 0u);
    EXPECT_GT(Tween::ActiveCount(), 0);
    SceneManager::LoadScene("Second");
    Frames(10);
    // "Second" holds a single Lifecycle, which starts no routine or tween, so anything above zero
    // would be left over from "First".
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0u);
    EXPECT_EQ(Runtime::Get().InvokeCount(), 0u);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(SceneFixture, DontDestroyOnLoadSurvivesAndSceneLoadedFires) {
    SceneManager::LoadScene("First");
    Frames(1);
    auto* keep = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keep);
    std::vector<std::string> loaded;
    Subscription listening =
        SceneManager::SubscribeSceneLoaded([&](const Scene& s) { loaded.push_back(s.name); });
    SceneManager::LoadScene("Second");
    Frames(1);
    listening.Reset();
    // Compares pointers: the same object must survive, not a copy.
    EXPECT_EQ(GameObject::Find("keeper"), keep);
    EXPECT_EQ(loaded, std::vector<std::string>{"Second"});
}

// Listeners of every kind of ending, heard over two scene switches.
TEST_F(SceneFixture, SceneLoadedListenersEndWithTheirOwnerOrSubscription) {
    SceneManager::LoadScene("First");
    Frames(1);
    std::vector<std::string> heard;
    // Each listener copies its own name but refers to the shared list, which must outlive the
    // subscriptions.
    auto listen = [&heard](std::string who) {
        return [&heard, who](const Scene& s) { heard.push_back(who + "@" + s.name); };
    };
    auto* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    auto* livingOwner = keeper->AddComponent<Lifecycle>();
    // Sits on the same object as livingOwner. Destroying this component alone must silence its
    // listener while the object and the other owner live on.
    auto* goneOwner = keeper->AddComponent<Lifecycle>();
    auto* sceneOwner = GameObject::Find("first")->GetComponent<Lifecycle>();  // goes with "First"
    auto* goingHolder = GameObject::Create("going");
    Object::DontDestroyOnLoad(goingHolder);
    auto* goingOwner = goingHolder->AddComponent<Lifecycle>();
    SceneManager::OnSceneLoaded(livingOwner, [&, goingHolder](const Scene& s) {
        heard.push_back("owned@" + s.name);
        // Destroyed mid-load: its object is marked as going and its listener, later in the
        // list, is already silent for this load.
        if (s.name == "Second") Object::Destroy(goingHolder);
    });
    SceneManager::OnSceneLoaded(goneOwner, listen("gone"));
    SceneManager::OnSceneLoaded(sceneOwner, listen("old scene"));
    SceneManager::OnSceneLoaded(goingOwner, listen("object going"));
    Subscription kept = SceneManager::SubscribeSceneLoaded(listen("kept"));
    Subscription moved = SceneManager::SubscribeSceneLoaded(listen("moved"));
    Subscription ended = SceneManager::SubscribeSceneLoaded(listen("ended"));
    Subscription overwritten = SceneManager::SubscribeSceneLoaded(listen("overwritten"));
    { Subscription scoped = SceneManager::SubscribeSceneLoaded(listen("scoped")); }
    // The move hands the listener over, so "moved" is still heard, now held by movedTo.
    Subscription movedTo = std::move(moved);
    ended.Reset();
    // Assigning an empty Subscription ends the listener that was held before.
    overwritten = Subscription();
    Object::Destroy(goneOwner);
    SceneManager::LoadScene("Second");
    Frames(1);
    SceneManager::LoadScene("First");
    Frames(1);
    // Listeners are called in the order they were added. Three of them hear both later loads,
    // which makes six entries; the first load came before they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"owned@Second", "kept@Second", "moved@Second",
                                               "owned@First", "kept@First", "moved@First"}));
}

TEST_F(SceneFixture, AListenerEndingAnotherDuringALoadSilencesItAtOnce) {
    std::vector<std::string> heard;
    // Declared ahead of the first listener because that one captures it by reference; it is filled
    // in below, before any load calls the listener.
    Subscription second;
    Subscription first = SceneManager::SubscribeSceneLoaded([&](const Scene&) {
        heard.push_back("first");
        second.Reset();
    });
    second = SceneManager::SubscribeSceneLoaded([&](const Scene&) { heard.push_back("second"); });
    SceneManager::LoadScene("Second");
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(SceneFixture, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("First");
    Frames(1);
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Without permission to activate, progress climbs without falling back, stops at 0.9, and the
    // old scene stays active however many frames pass.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    op->allowSceneActivation = true;
    Frames(2);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

TEST_F(SceneFixture, ASceneListedAgainKeepsItsPlaceAndTakesTheNewBuilder) {
    const int count = SceneManager::sceneCountInBuildSettings();
    // Returns the scene's index. It is still 1 and the count is unchanged, so the name was not
    // added a second time; the load below then runs the new builder in place of the old.
    EXPECT_EQ(SceneManager::AddToBuild(
                  "Second", [] { GameObject::Create("again")->AddComponent<Lifecycle>("again"); }),
              1);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), count);
    SceneManager::LoadScene("Second");
    EXPECT_NE(GameObject::Find("again"), nullptr);
    EXPECT_EQ(GameObject::Find("other"), nullptr);
}

TEST_F(SceneFixture, UnknownScenesAreRefusedWithAnError) {
    LogCapture logs;
    SceneManager::LoadScene("Nowhere");
    // An index outside the list gives null rather than an operation, so callers must test the
    // result before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_EQ(logs.Count(LogLevel::Error), 2);
}

TEST_F(SceneFixture, FindSkipsInactiveObjectsAndTakesPaths) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform);
    GameObject::Create("Leaf", child->transform);
    EXPECT_NE(GameObject::Find("Root/Child/Leaf"), nullptr);
    // The path is relative to the transform and leaves out "Root", while GameObject::Find above
    // starts from the root's name.
    EXPECT_EQ(root->transform->Find("Child/Leaf")->gameObject->name, "Leaf");
    // Leaf itself is not switched off; it drops out of GameObject::Find because its parent is
    // inactive.
    child->SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
    EXPECT_NE(root->transform->Find("Child/Leaf"), nullptr);  // transforms see inactive children
}

}  // namespace
