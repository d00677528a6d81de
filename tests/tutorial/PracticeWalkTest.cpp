// The way into practice and out of it, by taps as a player makes them: the home menu's practice
// card, the practice menu's bowl again and home, and the device back key.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "scenes/HomeScene.h"
#include "tutorial/PracticeFixture.h"
#include "tutorial/TutorialPauseGamePanel.h"

namespace {

class PracticeWalkTest : public PracticeTest {
protected:
    void SetUp() override {
        PracticeTest::SetUp();
        HomeScene::Register();
        PracticeScene::Register();
        SceneManager::LoadScene(HomeScene::sceneName);
        Frames(3);
    }
    static std::string Active() { return SceneManager::GetActiveScene().name; }
    bool Tap(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        if (!o) return false;
        Input::InjectTap(CentreOf(name));
        Frames(3);
        return true;
    }
    bool ReachPractice() {
        return Tap("PracticeCard") &&
               RunUntil([] { return Active() == PracticeScene::sceneName; }, 5);
    }
};

TEST_F(PracticeWalkTest, FromHomeToPracticeAndBack) {
    ASSERT_TRUE(ReachPractice());
    Frames(2);
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(TutorialManager::Instance()->sceneReady);

    // The menu button opens the practice menu at any time; home leaves.
    ASSERT_TRUE(Tap("MenuButton"));
    ASSERT_TRUE(TutorialPauseGamePanel::Instance()->Panel->activeSelf());
    ASSERT_TRUE(Tap("HomeButton"));
    Frames(2);
    EXPECT_EQ(Active(), HomeScene::sceneName);
}

TEST_F(PracticeWalkTest, BowlAgainStartsAFreshDelivery) {
    ASSERT_TRUE(ReachPractice());
    ASSERT_TRUE(RunUntil([] { return TutorialManager::Instance()->ballReleased; }, 10));
    ASSERT_TRUE(Tap("MenuButton"));
    ASSERT_TRUE(Tap("BowlAgainButton"));
    Frames(2);
    EXPECT_EQ(Active(), PracticeScene::sceneName);
    TutorialManager* second = TutorialManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->ballReleased) << "the scene itself again, its delivery still to come";
    EXPECT_TRUE(RunUntil([&] { return second->ballReleased; }, 10));
}

TEST_F(PracticeWalkTest, TheBackKeyLeavesPractice) {
    ASSERT_TRUE(ReachPractice());
    Frames(2);
    Input::InjectKeyPress(KeyCode::Escape);
    Frames(4);
    EXPECT_EQ(Active(), HomeScene::sceneName);
}

}  // namespace
