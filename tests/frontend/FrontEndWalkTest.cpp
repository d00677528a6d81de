// A new player's road through the real scenes, headless, by taps on the widgets: splash and
// consent gate, loading, the profile card, home, team choice, match settings, line-up, the
// ad overlay, the toss and the match scene. Also the line-up error the player sees, and a corrupt
// saved match.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <string>

#include "app/Scenes.h"
#include "frontend/HomePanel.h"
#include "frontend/LineupPanel.h"
#include "frontend/MatchSettingsPanel.h"
#include "frontend/SceneLoadingPanel.h"
#include "frontend/TeamSelectionPanel.h"
#include "match/TossPanel.h"
#include "platform/app/MobileBridge.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "services/MonetizationPrefs.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"

namespace {

class FrontEndWalkTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
        // No ad fills and (unless a case asks for it) no consent form, so nothing waits on the
        // ad layer.
        std::ofstream(data.path + "/standins.json")
            << R"({"adNetwork": {"fill": 0}, "mediation": {"fill": 0},)"
            << R"( "consent": {"required": )" << (consentRequired ? "true" : "false") << "}}";
        RegisterScenes();
        SceneManager::LoadScene(0);
        Frames(2);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        GameState::Reset();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name; }
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i)
            Frames(1);
        return done();
    }
    static bool RunUntilScene(const std::string& name, float seconds) {
        return RunUntil([&] { return Active() == name; }, seconds);
    }
    // Taps the active object of that name (a button or its label).
    static bool Tap(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        if (!object) return false;
        Input::InjectTap(object->GetComponent<RectTransform>()->GetScreenRect().center());
        Frames(3);
        return true;
    }
    static GameObject* Child(GameObject* root, const std::string& path) {
        Transform* t = root ? root->transform->Find(path) : nullptr;
        return t ? t->gameObject : nullptr;
    }
    static bool TapIn(GameObject* root, const std::string& path) {
        GameObject* object = Child(root, path);
        if (!object || !object->activeInHierarchy()) return false;
        Input::InjectTap(object->GetComponent<RectTransform>()->GetScreenRect().center());
        Frames(3);
        return true;
    }
    void ReachHome() {
        ASSERT_TRUE(Tap("AcceptButton"));
        ASSERT_TRUE(RunUntilScene("Initialize", 10));
        ASSERT_TRUE(RunUntil([] { return GameObject::Find("ContinueButton") != nullptr; }, 2));
        ASSERT_TRUE(Tap("ContinueButton"));
        ASSERT_TRUE(RunUntilScene("Home", 6));
        Frames(5);
    }
    TempDataDir data;
    bool consentRequired = false;
};

class FrontEndConsentWalkTest : public FrontEndWalkTest {
protected:
    void SetUp() override {
        consentRequired = true;
        FrontEndWalkTest::SetUp();
    }
};

TEST_F(FrontEndWalkTest, NewPlayerReachesAQuickMatchOfTheChosenTeamsAndOvers) {
    EXPECT_EQ(Active(), "Splash");
    ASSERT_NE(QVAdManager::Instance(), nullptr);
    EXPECT_FALSE(QVAdManager::Instance()->initialized) << "ads start only after consent";
    EXPECT_EQ(GameObject::Find("MonetizationDebugger") != nullptr, Application::isDevelopmentBuild)
        << "the hidden log switch is a development tool of the first start";
    ReachHome();
    EXPECT_TRUE(MonetizationPrefs::IsPrivacyPolicyAccepted());
    EXPECT_TRUE(QVAdManager::Instance()->initialized);

    HomePanel* home = HomePanel::Instance();
    ASSERT_NE(home, nullptr);
    // The banner shows on the home menu only, never over a set-up screen's buttons.
    EXPECT_TRUE(QVAdManager::Instance()->BannerStatus());
    ASSERT_TRUE(Tap("QuickPlayCard"));
    TeamSelectionPanel* teams = TeamSelectionPanel::Instance();
    ASSERT_TRUE(teams->Panel->activeSelf());
    EXPECT_FALSE(QVAdManager::Instance()->BannerStatus());
    Input::InjectKeyPress(KeyCode::Escape);
    Frames(3);
    EXPECT_TRUE(QVAdManager::Instance()->BannerStatus()) << "back on the home menu";
    ASSERT_TRUE(Tap("QuickPlayCard"));
    ASSERT_TRUE(teams->Panel->activeSelf());
    ASSERT_GE(GameState::teams.size(), 3u);
    EXPECT_EQ(GameState::myTeamIndex, 0);
    EXPECT_EQ(GameState::opponentTeamIndex, 1);
    // The opponent's right arrow: team 2.
    ASSERT_TRUE(TapIn(teams->Panel.get(), "Card/OppTeam/Right"));
    EXPECT_EQ(GameState::opponentTeamIndex, 2);
    ASSERT_TRUE(TapIn(teams->Panel.get(), "Card/NextButton"));

    MatchSettingsPanel* settings = MatchSettingsPanel::Instance();
    ASSERT_TRUE(settings->Panel->activeSelf());
    EXPECT_EQ(GameState::oversSelectedIndex, 1);
    EXPECT_EQ(GameState::difficultyMode, "easy");
    ASSERT_TRUE(TapIn(settings->Panel.get(), "Card/Overs0"));  // 3 overs
    EXPECT_EQ(GameState::oversSelectedIndex, 0);
    EXPECT_EQ(ProtectedPrefs::GetInt("QPOvers", -1), 0);
    ASSERT_TRUE(TapIn(settings->Panel.get(), "Card/NextButton"));

    LineupPanel* lineup = LineupPanel::Instance();
    ASSERT_TRUE(lineup->Panel->activeSelf());
    // Back reaches the panel in front and returns to the settings.
    Input::InjectKeyPress(KeyCode::Escape);
    Frames(3);
    EXPECT_TRUE(settings->Panel->activeSelf());
    EXPECT_FALSE(lineup->Panel->activeSelf());
    ASSERT_TRUE(TapIn(settings->Panel.get(), "Card/Overs0"));
    ASSERT_TRUE(TapIn(settings->Panel.get(), "Card/NextButton"));
    ASSERT_TRUE(TapIn(lineup->Panel.get(), "Card/ContinueButton"));

    // The toss after the ad: a swipe up flips the coin, the call, then bat or the next step.
    TossPanel* toss = TossPanel::Instance();
    ASSERT_NE(toss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return toss->swipeAllowed; }, 12)) << "no coin to flip";
    EXPECT_FALSE(lineup->Panel->activeSelf());
    Input::InjectTouchDown(0, {640, 150});
    Frames(1);
    Input::InjectTouchMove(0, {645, 300});
    Frames(1);
    Input::InjectTouchUp(0, {650, 450});
    ASSERT_TRUE(RunUntil([&] { return toss->Button1->activeSelf(); }, 2)) << "no call asked";
    Frames(20);                                        // the buttons slide in
    ASSERT_TRUE(TapIn(toss->Panel.get(), "Button1"));  // heads
    EXPECT_FALSE(toss->Button1->activeSelf());
    ASSERT_TRUE(
        RunUntil([&] { return toss->NextButton->activeSelf() || toss->Button1->activeSelf(); }, 4));
    Frames(20);
    if (toss->Button1->activeSelf()) {
        ASSERT_TRUE(TapIn(toss->Panel.get(), "Button1"));  // won: bat
        EXPECT_EQ(GameState::meFirstBatting, 1);
    } else {
        ASSERT_TRUE(TapIn(toss->Panel.get(), "NextButton"));  // lost: the computer chose
    }

    ASSERT_TRUE(RunUntilScene("Game", 12)) << "still in " << Active();
    Frames(60 * 9);  // the opening fly-over, then the first innings is set up
    EXPECT_EQ(GameState::myTeamIndex, 0);
    EXPECT_EQ(GameState::opponentTeamIndex, 2);
    EXPECT_EQ(GameState::matchOvers, 3);
}

TEST_F(FrontEndWalkTest, ALaterStartSkipsTheGateAndTheLogSwitch) {
    ReachHome();
    SceneManager::LoadScene(0);
    Frames(2);
    EXPECT_EQ(Active(), "Splash");
    EXPECT_EQ(GameObject::Find("AcceptButton"), nullptr);
    EXPECT_EQ(GameObject::Find("MonetizationDebugger"), nullptr);
    EXPECT_TRUE(RunUntilScene("Initialize", 10)) << "still in " << Active();
}

// The settings screen offers the privacy options only where the consent service asks for them.
TEST_F(FrontEndWalkTest, SettingsHaveNoPrivacyOptionsWithoutConsentRules) {
    ReachHome();
    ASSERT_TRUE(Tap("SettingsCard"));
    ASSERT_NE(GameObject::Find("DoneButton"), nullptr);
    EXPECT_EQ(GameObject::Find("PrivacyOptionsButton"), nullptr);
}

TEST_F(FrontEndConsentWalkTest, SettingsOfferThePrivacyOptionsAfterTheConsentForm) {
    ASSERT_TRUE(Tap("AcceptButton"));  // the privacy policy
    // The consent service answers from its own thread: zero-length frames give it turns.
    auto settle = [](const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            Runtime::Get().Frame(0.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    };
    ASSERT_TRUE(settle([] { return GameObject::Find("ConsentCard") != nullptr; }));
    ASSERT_TRUE(TapIn(GameObject::Find("ConsentCard"), "ChoicePage/AcceptButton"));
    // The form holds the game's clock until its answer is back.
    ASSERT_TRUE(settle([] { return Time::timeScale > 0.0f; }));
    ASSERT_TRUE(RunUntilScene("Initialize", 10)) << "still in " << Active();
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("ContinueButton") != nullptr; }, 2));
    ASSERT_TRUE(Tap("ContinueButton"));
    ASSERT_TRUE(RunUntilScene("Home", 6));
    Frames(5);
    ASSERT_TRUE(Tap("SettingsCard"));
    EXPECT_NE(GameObject::Find("PrivacyOptionsButton"), nullptr);
}

TEST_F(FrontEndWalkTest, ALineupErrorIsShownAndAnUnknownSceneReturnsHome) {
    ReachHome();
    ASSERT_TRUE(Tap("QuickPlayCard"));
    ASSERT_TRUE(TapIn(TeamSelectionPanel::Instance()->Panel.get(), "Card/NextButton"));
    ASSERT_TRUE(TapIn(MatchSettingsPanel::Instance()->Panel.get(), "Card/NextButton"));
    GameState::teams[static_cast<size_t>(GameState::myTeamIndex)].players[0].isCaptain = true;
    GameState::teams[static_cast<size_t>(GameState::myTeamIndex)].players[1].isCaptain = true;
    LineupPanel* lineup = LineupPanel::Instance();
    ASSERT_TRUE(TapIn(lineup->Panel.get(), "Card/ContinueButton"));
    EXPECT_TRUE(lineup->Panel->activeSelf());
    ASSERT_FALSE(MobileBridge::ToastLog().empty());
    EXPECT_EQ(MobileBridge::ToastLog().back(), "There should be only one captain in your team");

    // Renaming to nothing is refused with a message.
    lineup->EditPlayerNames(3);
    lineup->name_InputField->SetText("  |  ");
    lineup->SavePlayerName();
    EXPECT_EQ(MobileBridge::ToastLog().back(), "Invalid Name");
    EXPECT_TRUE(lineup->EditNamePanel->activeSelf());

    lineup->HidePanel();
    SceneLoadingPanel::Instance()->ShowSceneLoading("NoSuchScene");
    EXPECT_TRUE(HomePanel::Instance()->_panel->activeSelf());
    EXPECT_FALSE(SceneLoadingPanel::Instance()->Panel->activeSelf());
}

}  // namespace
