// Every method the game calls by name finds its receiver. A name that resolves nowhere is only
// logged and does nothing, so a typo would pass unseen in play: here every clip event of every
// animated object in the built scenes must name a method of a component on that object, and
// playing the scenes (a whole scripted match, the two demos, the front end's first run) must log
// no call by name that found nothing: Invoke, SendMessage, tween callbacks and events.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/Demos.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/StartupScene.h"
#include "state/GameState.h"
#include "state/InitializeGame.h"
#include "support/HeadlessMatch.h"
#include "support/RuntimeTest.h"

namespace {

// What the runtime logs for a call by name that found nothing: a component without the method
// (Invoke, events, direct calls), a message or tween callback no component takes, an event
// without a receiver.
constexpr const char* kUnresolved[] = {"no method '", " has no receiver on "};

// The name of every clip under assets/animations, whatever set it is in.
std::set<std::string> AllClipNames() {
    std::set<std::string> names;
    const auto root = Resources::AssetsDirectory() / "animations";
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (!entry.is_directory()) continue;
        if (auto set = ClipLibrary::LoadSet(entry.path().filename().string()))
            for (const auto& clip : *set)
                names.insert(clip->name);
    }
    return names;
}

// "object: clip -> event" for each event of a held clip that no component of its object takes,
// and "object: N clips not from assets/animations" for clips this check could not see.
std::vector<std::string> UnresolvedClipEvents(int& animatedObjects) {
    static const std::set<std::string> clipNames = AllClipNames();
    std::vector<std::string> faults;
    animatedObjects = 0;
    for (const auto& object : Runtime::Get().Objects()) {
        for (const Animation* anim : object->GetComponents<Animation>()) {
            ++animatedObjects;
            int seen = 0;
            for (const std::string& name : clipNames) {
                const AnimationClip* clip = anim->GetClip(name);
                if (!clip) continue;
                ++seen;
                for (const AnimationEvent& event : clip->events) {
                    bool taken = false;
                    for (const auto& c : object->Components())
                        taken = taken || c->HasMethod(event.functionName);
                    if (!taken)
                        faults.push_back(object->name + ": " + name + " -> " + event.functionName);
                }
            }
            if (seen != anim->GetClipCount())
                faults.push_back(object->name + ": " + std::to_string(anim->GetClipCount() - seen) +
                                 " clips not from assets/animations");
        }
    }
    return faults;
}

std::vector<std::string> UnresolvedCalls(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        for (const char* fragment : kUnresolved)
            if (line.text.find(fragment) != std::string::npos) lines.push_back(line.text);
    return lines;
}

// Each case builds and plays one scene in a fresh runtime. An event without a receiver is
// logged once per process, so the played part is exact only in a process of its own (as ctest
// runs each case); the clip check does not depend on what was logged before.
class CallsByNameTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Singleton<GameCore>::ResetForTests();
        GameState::Reset();
        Time::timeScale = 1.0f;
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Singleton<GameCore>::ResetForTests();
        GameState::Reset();
    }

    void ExpectEveryClipEventTaken(int minimumAnimated) {
        int animated = 0;
        const auto faults = UnresolvedClipEvents(animated);
        EXPECT_GE(animated, minimumAnimated) << "the scene holds fewer animated objects";
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    }

    TempDataDir dataDir;
    LogCapture log{true};
};

// A quick three-over match in the real scene, the user batting first. The engine's ball is
// stood in for by scripted results, reported once the engine has asked for the delivery and the
// match shows the bowling controls; the scorecards, bowler choice and target are left as the
// player would.
TEST_F(CallsByNameTest, TheMatchSceneThroughAWholeMatch) {
    ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 0, true));
    GameScene::Build();
    ExpectEveryClipEventTaken(15);

    const ScriptedBall script[] = {
        balls::Legal(1),
        balls::Boundary(4),
        balls::Wide(1),
        balls::Legal(0),
        balls::Wicket(WicketKind::bowled),
        balls::NoBall(1),
        balls::Boundary(6),
        balls::Legal(2),
        balls::Byes(1),
        balls::Wicket(WicketKind::caught, 4),
        balls::Legal(3),
        balls::RunOut(1, true),
    };
    headless::Driver driver([&](int n) { return script[n % std::size(script)]; });
    for (int step = 0; step < 60000 && !GameState::matchFinished; ++step) {
        GameCore* core = GameCore::Instance();
        ASSERT_NE(core, nullptr);
        if (core->deliveryPending && core->action != 4) {
            Frames(1);  // the engine sets up the delivery
        } else {
            driver.Step();
        }
    }
    EXPECT_TRUE(GameState::matchFinished) << "stopped after " << driver.ballsBowled << " balls";
    EXPECT_EQ(GameState::currentInnings, 1) << "both innings played";
    Frames(60 * 5);  // the last ball's banners and calls play out
    EXPECT_TRUE(UnresolvedCalls(log).empty()) << testing::PrintToString(UnresolvedCalls(log));
}

// The ball demo: the match scene without its controller bowling real deliveries of every
// bowler type from both sides, by the computer and a scripted user, one line each.
TEST_F(CallsByNameTest, TheBallDemo) {
    ASSERT_TRUE(Demos::Register("ball"));
    testing::internal::CaptureStdout();
    SceneManager::LoadScene("BallDemo");
    Frames(1);
    ExpectEveryClipEventTaken(15);
    Frames(60 * 45);
    std::string out = testing::internal::GetCapturedStdout();
    for (const char* part : {"type=fast", "type=medium", "type=spin", "side=left", "side=right",
                             "bowler=computer", "bowler=user"})
        EXPECT_NE(out.find(part), std::string::npos) << part << " in\n" << out;
    EXPECT_EQ(out.rfind("delivery ", 0), 0u) << out;
    EXPECT_TRUE(UnresolvedCalls(log).empty()) << testing::PrintToString(UnresolvedCalls(log));
}

// The ground demo: both sides in place and the bowler running in and bowling, over and over.
TEST_F(CallsByNameTest, TheGroundDemo) {
    ASSERT_TRUE(Demos::Register("ground"));
    SceneManager::LoadScene("GroundDemo");
    Frames(1);
    ExpectEveryClipEventTaken(10);
    Frames(60 * 20);
    EXPECT_TRUE(UnresolvedCalls(log).empty()) << testing::PrintToString(UnresolvedCalls(log));
}

// The front end: the first run's profile card, saved, then the home menu for a while.
TEST_F(CallsByNameTest, TheStartupAndHomeScenes) {
    StartupScene::Register();
    HomeScene::Register();
    SceneManager::LoadScene(StartupScene::sceneName);
    Frames(30);
    ExpectEveryClipEventTaken(0);
    auto* startup = GameObject::FindObjectOfType<InitializeGame>();
    ASSERT_NE(startup, nullptr);
    startup->SavePlayerDataAndContinue();
    for (int i = 0; i < 60 * 10 && SceneManager::GetActiveScene().name != HomeScene::sceneName; ++i)
        Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name, HomeScene::sceneName);
    ExpectEveryClipEventTaken(0);
    Frames(60 * 10);
    EXPECT_TRUE(UnresolvedCalls(log).empty()) << testing::PrintToString(UnresolvedCalls(log));
}

}  // namespace
