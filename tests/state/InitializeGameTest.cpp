// The start-up scene run headless: balances and settings on the first and later runs, the
// profile panel (defaults, empty names, what is stored and kept on disk), and the delayed load
// of "Home" with its progress bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HomeScene.h"
#include "scenes/StartupScene.h"
#include "state/GameState.h"
#include "state/InitializeGame.h"
#include "support/RuntimeTest.h"

namespace {

// One frame at 60 a second. RunSeconds and RunUntilHome count with it, so it has to match the time
// Frames adds per frame.
constexpr float kStep = 1.0f / 60.0f;

class InitializeGameTest : public RuntimeTest {
protected:
    // Both scenes are registered before any test loads them by name. The game state is static and
    // outlives a test, so it is reset here and again in TearDown.
    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
        StartupScene::Register();
        HomeScene::Register();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        // One test shortens the load. The setting is static, so it would carry over into later
        // tests if it were not put back.
        SceneManager::asyncLoadFrames = savedLoadFrames;
        GameState::Reset();
    }

    // Builds the start-up scene as the game's first scene.
    InitializeGame* StartScene() {
        // The component is looked up only after the load has built the scene. The result is null
        // when the scene has none, which is why callers assert on it.
        SceneManager::LoadScene(StartupScene::sceneName);
        game = GameObject::FindObjectOfType<InitializeGame>();
        return game;
    }
    // Adds a half to round to the nearest frame: 0.25 s is 15 frames, even if the division comes
    // out just under 15.
    static void RunSeconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name; }
    // Runs until "Home" is the active scene; false when it never comes.
    static bool RunUntilHome(float maxSeconds) {
        // Counts its own steps, so a load that never finishes ends the loop: 5 s is about 300
        // frames.
        for (float t = 0; t < maxSeconds && ActiveScene() != HomeScene::sceneName; t += kStep)
            Frames(1);
        return ActiveScene() == HomeScene::sceneName;
    }
    // A new process reads what the disk holds.
    static void Reopen() {
        // Lets go of the open preferences and the key, so the next read has to start again from
        // the files.
        Prefs::Close();
        ProtectedPrefs::ResetKey();
    }
    void PressContinue() {
        // Taps the middle of the button on the screen instead of calling its handler, so the
        // button has to be visible and reachable. The frames after it let the tap be handled.
        Input::InjectTap(
            game->continueButton->GetComponent<RectTransform>()->GetScreenRect().center());
        Frames(3);
    }
    void ChooseCountry(const std::string& name) {
        // Picks by the shown text. A name that is not listed leaves the selection as it was.
        for (size_t i = 0; i < game->countryDropdown->options.size(); ++i)
            if (game->countryDropdown->options[i].text == name)
                game->countryDropdown->SetValue(static_cast<int>(i));
    }

    // As a member it is made before SetUp and removed after TearDown, so the data folder is there
    // for both.
    TempDataDir data;
    InitializeGame* game = nullptr;
    // Read when the fixture is built, before a test can change it.
    int savedLoadFrames = SceneManager::asyncLoadFrames;
};

TEST_F(InitializeGameTest, FirstRunStoresStartingBalancesAndFillsTheProfilePanel) {
    ASSERT_NE(StartScene(), nullptr);
    Frames(1);
    // The fallback of -1 tells a balance that was never stored from a real one.
    EXPECT_EQ(ProtectedPrefs::GetInt("userCoins", -1), 1000);
    EXPECT_EQ(ProtectedPrefs::GetInt("userTickets", -1), 5);
    EXPECT_EQ(GameState::coins, 1000);
    EXPECT_EQ(GameState::tickets, 5);
    EXPECT_EQ(Prefs::GetString("Settings"), "1|1|1|1|1|1|0|");
    EXPECT_FALSE(game->setupPanel->activeSelf()) << "shown before the first-run check";

    // The first-run check comes at 0.25 s; these 15 frames and the one before carry the clock past
    // it.
    RunSeconds(0.25f);
    ASSERT_TRUE(game->setupPanel->activeSelf());
    EXPECT_EQ(game->welcomeText->text, "Thank you for installing!\n Let's get you started.");
    EXPECT_EQ(game->coinsText->text, "1000");
    EXPECT_EQ(game->ticketsText->text, "5");
    const std::string name = game->nameInputField->text();
    // "Player" has six letters and the number four digits. The assertion also guards the substr
    // and stoi below.
    ASSERT_EQ(name.size(), 10u) << name;
    EXPECT_EQ(name.substr(0, 6), "Player");
    const int number = std::stoi(name.substr(6));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);

    const std::vector<std::string> countries = {
        "Pakistan",    "India",      "Australia", "England",     "South Africa",
        "New Zealand", "Bangladesh", "Sri Lanka", "West Indies", "Afghanistan",
        "USA",         "Canada",     "UAE",       "Nepal",       "Ireland"};
    std::vector<std::string> listed;
    for (const auto& option : game->countryDropdown->options)
        listed.push_back(option.text);
    EXPECT_EQ(listed, countries);

    // The panel waits for the player: nothing loads meanwhile.
    RunSeconds(5.0f);
    // A later run would start loading at about 3.45 s, so 5 s is long enough for a wrongly started
    // load to show.
    EXPECT_EQ(ActiveScene(), StartupScene::sceneName);
    EXPECT_FALSE(game->isLoadingHome());
}

TEST_F(InitializeGameTest, DefaultNamesCoverTheWholeRangeOfFourDigitNumbers) {
    // Both start values lie outside the range of 1000 to 9998, so the first name drawn replaces
    // them both.
    int lowest = 10000, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string name = InitializeGame::MakeDefaultPlayerName();
        ASSERT_EQ(name.rfind("Player", 0), 0u);
        const int n = std::stoi(name.substr(6));
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    EXPECT_EQ(lowest, 1000);
    EXPECT_EQ(highest, 9998);
}

TEST_F(InitializeGameTest, EmptyNamesKeepThePanelAndStoreNothing) {
    ASSERT_NE(StartScene(), nullptr);
    RunSeconds(0.3f);
    for (const char* blank : {"", "   ", "\t \t"}) {
        SCOPED_TRACE(std::string("name \"") + blank + "\"");
        // A new capture for each blank name, so the two warnings counted below belong to this name
        // alone.
        LogCapture log;
        game->nameInputField->SetText(blank);
        PressContinue();
        // The second press shows that a refusal leaves the button working and warns again.
        PressContinue();
        EXPECT_EQ(log.Count("Player name is empty."), 2) << "a warning for every press";
        EXPECT_TRUE(game->setupPanel->activeSelf());
        // The player is told on the card: the emptied field shows the message.
        EXPECT_EQ(game->nameInputField->text(), "");
        EXPECT_EQ(game->nameInputField->placeholder->text, InitializeGame::emptyNameMessage);
        EXPECT_TRUE(game->nameInputField->placeholder->gameObject->activeInHierarchy());
    }
    // Asks for the keys themselves, because an empty text stored by mistake would read just like a
    // missing one.
    for (const char* key : {"PlayerName", "PlayerCountry", "PlayerCountryAbbr", "IsFirstTimeUser"})
        EXPECT_FALSE(ProtectedPrefs::HasKey(key)) << key;
    RunSeconds(5.0f);
    EXPECT_EQ(ActiveScene(), StartupScene::sceneName);
}

TEST_F(InitializeGameTest, SavingStoresTheTrimmedProfileOnDiskAndLoadsHome) {
    ASSERT_NE(StartScene(), nullptr);
    RunSeconds(0.3f);
    // The two leading spaces and the trailing space and tab must go, while the space between the
    // words stays.
    game->nameInputField->SetText("  Ravi Kumar \t");
    ChooseCountry("Sri Lanka");
    LogCapture log;
    PressContinue();

    EXPECT_FALSE(game->setupPanel->activeSelf());
    EXPECT_TRUE(log.Contains("User setup complete: Ravi Kumar from Sri Lanka"));
    EXPECT_TRUE(game->isLoadingHome());
    // A second call must not start another load.
    game->SavePlayerDataAndContinue();

    ASSERT_TRUE(RunUntilHome(5.0f));
    // The handle stands for this one load of the scene. A second load of "Home" would have the
    // same name but another handle.
    const int homeHandle = SceneManager::GetActiveScene().handle;
    Reopen();
    EXPECT_EQ(ProtectedPrefs::GetString("PlayerName"), "Ravi Kumar");
    EXPECT_EQ(ProtectedPrefs::GetString("PlayerCountry"), "Sri Lanka");
    EXPECT_EQ(ProtectedPrefs::GetString("PlayerCountryAbbr"), "SL");
    EXPECT_TRUE(ProtectedPrefs::HasKey("IsFirstTimeUser"));
    // Gives a second load, had one been started, time to finish and change the handle.
    RunSeconds(1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().handle, homeHandle) << "\"Home\" loaded twice";
}

TEST_F(InitializeGameTest, CountriesStoreTheirAbbreviationAndUnknownOnesPak) {
    struct Case {
        const char* country;
        const char* abbreviation;
    };
    const Case cases[] = {
        {"Pakistan", "PAK"}, {"South Africa", "SA"}, {"Ireland", "IRE"}, {"Atlantis", "PAK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // Each country needs a first run of its own: the flag stored by the round before would
        // otherwise skip the panel.
        Runtime::Get().Reset();
        Prefs::DeleteAll();
        ASSERT_NE(StartScene(), nullptr);
        // Long enough for the panel to open and fill in a default name, without which the save
        // would be refused.
        RunSeconds(0.3f);
        // With the list replaced by one entry, a country the game does not offer can be chosen
        // too. "Atlantis" has no abbreviation and falls back to "PAK".
        game->countryDropdown->ClearOptions();
        game->countryDropdown->AddOptions(std::vector<std::string>{c.country});
        game->SavePlayerDataAndContinue();
        EXPECT_EQ(ProtectedPrefs::GetString("PlayerCountry"), c.country);
        EXPECT_EQ(ProtectedPrefs::GetString("PlayerCountryAbbr"), c.abbreviation);
    }
}

TEST_F(InitializeGameTest, LaterRunSkipsThePanelKeepsBalancesAndLoadsHomeAfterTheWait) {
    ProtectedPrefs::SetInt("IsFirstTimeUser", 1);
    ProtectedPrefs::SetInt("userCoins", 0);
    ProtectedPrefs::SetInt("userTickets", 42);
    // Written out before Reopen, as the scene has to find these values on disk.
    ProtectedPrefs::Save();
    Reopen();

    ASSERT_NE(StartScene(), nullptr);
    bool panelShown = false;
    float firstFill = -1;  // the frame after the load started
    // The scene name is checked first because "game" belongs to the start-up scene and must not be
    // used once "Home" has replaced it. The limit of 6 s ends the loop if the load never comes.
    while (ActiveScene() == StartupScene::sceneName && Time::time < 6.0f) {
        // Keeps any sighting, so a panel that opens for a single frame still counts.
        panelShown = panelShown || game->setupPanel->activeSelf();
        if (firstFill < 0 && game->loadingFillbar->fillAmount() > 0) firstFill = Time::time;
        Frames(1);
    }
    EXPECT_FALSE(panelShown);
    EXPECT_EQ(GameState::coins, 0) << "a stored 0 is a balance, not a missing one";
    EXPECT_EQ(GameState::tickets, 42);
    EXPECT_EQ(ActiveScene(), HomeScene::sceneName);
    // The first-run check at 0.25 s starts the routine, which waits 3.2 s before loading.
    EXPECT_GE(firstFill, 0.25f + 3.2f);
    // The upper bound is 3.45 s plus three frames, 3.5 s in all, since the check, the wait and the
    // first progress each land on a whole frame.
    EXPECT_LE(firstFill, 0.25f + 3.2f + 3 * kStep);
}

// Notes the bar's fill late in every frame, after the loading routine has set it.
struct FillRecorder : Component {
    // Neither pointer is owned or checked: both have to be set before the next frame runs
    // LateUpdate.
    Image* bar = nullptr;
    std::vector<float>* fills = nullptr;
    void LateUpdate() override { fills->push_back(bar->fillAmount()); }
};

TEST_F(InitializeGameTest, TheBarFollowsTheLoadAndHomeActivatesAtNinetyPercent) {
    SceneManager::asyncLoadFrames = 2;  // progress 0.45, then 0.9
    ProtectedPrefs::SetInt("IsFirstTimeUser", 1);
    ASSERT_NE(StartScene(), nullptr);
    std::vector<float> fills;
    auto* recorder = GameObject::Create("FillRecorder")->AddComponent<FillRecorder>();
    recorder->bar = game->loadingFillbar;
    recorder->fills = &fills;
    ASSERT_TRUE(RunUntilHome(5.0f));
    // Needed before stepping back three entries from the end.
    ASSERT_GE(fills.size(), 3u);
    // The last three frames: progress 0 as the load starts, 0.45 (half), 0.9 (full, switch).
    const std::vector<float> last(fills.end() - 3, fills.end());
    EXPECT_FLOAT_EQ(last[0], 0.0f);
    // The fill is the progress divided by 0.9: 0.45 gives a half, and 0.9 gives the full bar at
    // which "Home" takes over.
    EXPECT_NEAR(last[1], 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(last[2], 1.0f);
}

TEST_F(InitializeGameTest, MenuMusicStartsWithTheSceneAndGoesOnIntoHome) {
    // The audio log is shared between tests, so it is emptied before plays are counted.
    HeadlessAudio::ClearLog();
    ASSERT_NE(StartScene(), nullptr);
    Frames(2);
    ASSERT_NE(GameState::soundController, nullptr);
    EXPECT_EQ(HeadlessAudio::CountOf("music"), 1);
    // Set before CheckFirstRun is called, so that the check takes the loading path and not the
    // profile panel.
    ProtectedPrefs::SetInt("IsFirstTimeUser", 1);
    game->CheckFirstRun();
    ASSERT_TRUE(RunUntilHome(5.0f));
    Frames(2);
    ASSERT_NE(GameState::soundController, nullptr) << "the sound player survives the load";
    EXPECT_TRUE(GameState::soundController->musicSource->isPlaying());
    EXPECT_EQ(HeadlessAudio::CountOf("music"), 1) << "not restarted by the scene change";
}

TEST_F(InitializeGameTest, MusicSwitchedOffInTheSettingsPlaysNothing) {
    HeadlessAudio::ClearLog();
    // Stored before the scene is built, because the settings are read as it starts. The leading 0
    // is the music switch.
    Prefs::SetString("Settings", "0|1|1|1|1|1|0|");
    ASSERT_NE(StartScene(), nullptr);
    Frames(5);
    EXPECT_EQ(GameState::musicOn, 0);
    EXPECT_FALSE(HeadlessAudio::WasPlayed("music"));
    EXPECT_FALSE(HeadlessAudio::WasPlayed("crowd"));
}

TEST_F(InitializeGameTest, SixValueSettingsReadKeepsTheCommentaryLanguage) {
    ASSERT_NE(StartScene(), nullptr);
    Frames(1);
    GameState::commentaryLanguage = 1;
    // The second value turns the sound off. The last one, 0, is not taken over: the language stays
    // at 1.
    Prefs::SetString("Settings", "1|0|0.5|0.25|2|0|0|");
    game->GetSettingsList();
    EXPECT_EQ(GameState::soundOn, 0);
    EXPECT_EQ(GameState::commentaryLanguage, 1);

    Prefs::DeleteKey("Settings");
    game->GetSettingsList();
    EXPECT_EQ(GameState::soundOn, 1);
    // With no stored text the defaults are written back, and the last place holds the current
    // language, 1 here, where a first run stores 0.
    EXPECT_EQ(Prefs::GetString("Settings"), "1|1|1|1|1|1|1|");
}

}  // namespace
