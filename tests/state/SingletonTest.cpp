/*
 * Checks which component a singleton type hands out as instances are added, replaced and
 * destroyed, and what happens once the runtime has quit. A small component type stands in for a
 * real one, and frames are run by hand so that pending destruction takes effect before the checks.
 * Log captures tell a replacement that is announced from one that is silent. The registration is
 * shared by the whole process, so the fixture resets it around each case.
 */
#include "state/Singleton.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Debug.h"
#include "support/RuntimeTest.h"

namespace {

class ScoreKeeper : public Singleton<ScoreKeeper> {
public:
    int id = 0;
};

class SingletonFixture : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ScoreKeeper::ResetForTests();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        ScoreKeeper::ResetForTests();
    }
};

TEST_F(SingletonFixture, NothingRegisteredYieldsNullSilently) {
    LogCapture logs;
    EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(SingletonFixture, ASecondInstanceReplacesTheFirstAndDestroysItsObject) {
    auto* first = GameObject::Create("first")->AddComponent<ScoreKeeper>();
    first->id = 1;
    EXPECT_EQ(ScoreKeeper::Instance(), first);
    LogCapture logs;
    Runtime::Get().BeginBuild();  // as a scene load would
    auto* second = GameObject::Create("second")->AddComponent<ScoreKeeper>();
    second->id = 2;
    Runtime::Get().EndBuild();
    // The message carries the type's qualified name, so moving ScoreKeeper out of the anonymous
    // namespace would change the expected text.
    EXPECT_EQ(logs.Count("[Singleton<(anonymous namespace)::ScoreKeeper>] Replacing old instance "
                         "with new scene instance."),
              1);
    // Lets the runtime carry out the destruction, so that the old object can no longer be found by
    // name.
    Frames(1);
    EXPECT_EQ(GameObject::Find("first"), nullptr);
    ASSERT_EQ(ScoreKeeper::Instance(), second);
    EXPECT_EQ(ScoreKeeper::Instance()->id, 2);
}

TEST_F(SingletonFixture, DestructionClearsOnlyItsOwnRegistration) {
    auto* only = GameObject::Create("only")->AddComponent<ScoreKeeper>();
    EXPECT_EQ(ScoreKeeper::Instance(), only);
    Object::Destroy(only->gameObject);
    Frames(1);
    EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
}

TEST_F(SingletonFixture, AfterQuitEveryReadWarnsAndYieldsNull) {
    GameObject::Create("k")->AddComponent<ScoreKeeper>();
    Runtime::Get().Quit();
    LogCapture logs;
    EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
    EXPECT_EQ(ScoreKeeper::Instance(), nullptr);
    // Two reads, two warnings: the message is not limited to the first.
    EXPECT_EQ(logs.Count("Instance already destroyed. Returning null."), 2);
}

// Does its work once, in its first Update.
class Once : public Component {
public:
    std::function<void()> work;
    void Update() override {
        if (auto w = std::move(work)) w();
    }
};

TEST_F(SingletonFixture, ANewInstanceTakesOverSilentlyFromOneWhoseObjectIsGoing) {
    auto* first = GameObject::Create("first")->AddComponent<ScoreKeeper>();
    ScoreKeeper* second = nullptr;
    // The lambda holds references to this case's locals, so it has to run before the case returns.
    // Destroying the first object and adding the second in one Update makes them overlap.
    GameObject::Create("restart")->AddComponent<Once>()->work = [&] {
        Object::Destroy(first->gameObject);
        second = GameObject::Create("second")->AddComponent<ScoreKeeper>();
    };
    LogCapture logs;
    Frames(2);
    EXPECT_EQ(logs.Count("Replacing old instance"), 0);
    EXPECT_EQ(ScoreKeeper::Instance(), second);
}

// Destroying the whole object, as in the replacement across two objects, would take the new
// component with it.
TEST_F(SingletonFixture, ASecondInstanceOnTheSameObjectReplacesOnlyTheComponent) {
    auto* g = GameObject::Create("keeper");
    g->AddComponent<ScoreKeeper>();
    auto* second = g->AddComponent<ScoreKeeper>();
    Frames(1);
    EXPECT_EQ(GameObject::Find("keeper"), g);
    EXPECT_EQ(ScoreKeeper::Instance(), second);
    EXPECT_EQ(g->GetComponents<ScoreKeeper>().size(), 1u);
}

TEST_F(SingletonFixture, ARuntimeResetClearsTheQuittingFlag) {
    GameObject::Create("k")->AddComponent<ScoreKeeper>();
    Runtime::Get().Quit();
    Runtime::Get().Reset();  // what a new process would start from
    auto* fresh = GameObject::Create("k")->AddComponent<ScoreKeeper>();
    LogCapture logs;
    EXPECT_EQ(ScoreKeeper::Instance(), fresh);
    EXPECT_TRUE(logs.Lines().empty());
}

}  // namespace
