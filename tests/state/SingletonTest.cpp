#include "state/Singleton.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(logs.Count("[Singleton<(anonymous namespace)::ScoreKeeper>] Replacing old instance with new scene instance."), 1);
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
    EXPECT_EQ(logs.Count("Instance already destroyed. Returning null."), 2);
}

}  // namespace
