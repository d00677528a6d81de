// Start-up flow: wallet and settings into GameState, the first-run profile panel, and the
// delayed background load of "Home" that drives the loading bar.
#include "state/InitializeGame.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "match/SoundController.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/AndroidToast.h"
#include "state/GameState.h"
#include "state/UserDataStore.h"

namespace {

constexpr Color kMessageRed{0.82f, 0.2f, 0.17f, 1.0f};

struct CountryRow {
    const char* name;
    const char* abbreviation;
};

// The order here becomes the drop-down's order, as the constructor copies the rows in sequence and
// FillCountryDropdown walks the copy. The 15 must equal the number of rows: a missing row would
// hold null pointers, and building a std::string from one is undefined.
constexpr std::array<CountryRow, 15> kCountries{{
    {"Pakistan", "PAK"},
    {"India", "IND"},
    {"Australia", "AUS"},
    {"England", "ENG"},
    {"South Africa", "SA"},
    {"New Zealand", "NZ"},
    {"Bangladesh", "BAN"},
    {"Sri Lanka", "SL"},
    {"West Indies", "WI"},
    {"Afghanistan", "AFG"},
    {"USA", "USA"},
    {"Canada", "CAN"},
    {"UAE", "UAE"},
    {"Nepal", "NEP"},
    {"Ireland", "IRE"},
}};

constexpr const char* kDefaultAbbreviation = "PAK";
// Presence alone counts: CheckFirstRun does not look at the value, and SavePlayerDataAndContinue
// sets the key.
constexpr const char* kFirstTimeKey = "IsFirstTimeUser";
constexpr const char* kNameKey = "PlayerName";
constexpr const char* kCountryKey = "PlayerCountry";
constexpr const char* kCountryAbbrKey = "PlayerCountryAbbr";
constexpr const char* kSettingsKey = "Settings";
// The scene manager's progress stops at 0.9 until activation is allowed.
constexpr float kLoadedProgress = 0.9f;

// Finds the first and last characters that are not blank and copies that span: "  Ali " gives
// first 2 and last 4, so 3 characters. A text of blanks alone must leave early, since substr from
// npos throws; it comes back empty, which SavePlayerDataAndContinue treats as no name.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

// A missing balance gets its starting amount; a stored one (0 included) is kept.
int LoadBalance(const std::string& key, int startingAmount) {
    if (!ProtectedPrefs::HasKey(key)) {
        ProtectedPrefs::SetInt(key, startingAmount);
        ProtectedPrefs::Save();
    }
    return ProtectedPrefs::GetInt(key, 0);
}

}  // namespace

InitializeGame::InitializeGame() {
    for (const CountryRow& row : kCountries)
        countryAbbreviations.emplace_back(row.name, row.abbreviation);
}

const MethodTable* InitializeGame::Methods() const {
    // The name Start passes to Invoke must be spelt as it is here. The static table is built on
    // the first call and shared by later ones.
    static const MethodTable table = MethodTable::Of<InitializeGame>({
        {"CheckFirstRun", &InitializeGame::CheckFirstRun},
        {"SavePlayerDataAndContinue", &InitializeGame::SavePlayerDataAndContinue},
    });
    return &table;
}

void InitializeGame::Start() {
    if (Prefs::TakeStoreReset())
        AndroidToast::ShowToast("Saved data could not be read; starting afresh", true);
    // The balances must be in GameState before CheckFirstRun runs, because the panel prints them
    // from there.
    GetUserTicketDetails();
    GetUserCoinDetails();
    UserDataStore::LoadSettings();
    Invoke("CheckFirstRun", checkFirstRunDelay);
}

void InitializeGame::GetUserTicketDetails() {
    GameState::tickets = LoadBalance(GameState::ticketsKey, startingTickets);
}

void InitializeGame::GetUserCoinDetails() {
    GameState::coins = LoadBalance(GameState::coinsKey, startingCoins);
}

void InitializeGame::CheckFirstRun() {
    if (ProtectedPrefs::HasKey(kFirstTimeKey)) {
        StartLoadingHome();
        return;
    }
    if (welcomeText) welcomeText->text = "Thank you for installing!\n Let's get you started.";
    FillCountryDropdown();
    if (nameInputField) nameInputField->SetText(MakeDefaultPlayerName());
    if (coinsText) coinsText->text = std::to_string(GameState::coins);
    if (ticketsText) ticketsText->text = std::to_string(GameState::tickets);
    // Panel and bar change places here; SavePlayerDataAndContinue changes them back.
    if (setupPanel) setupPanel->SetActive(true);
    if (loadingBar) loadingBar->SetActive(false);
}

void InitializeGame::FillCountryDropdown() {
    if (!countryDropdown) return;
    // Clearing first keeps a second call, or options set in the scene, from leaving extra entries.
    countryDropdown->ClearOptions();
    std::vector<std::string> names;
    for (const auto& [name, abbreviation] : countryAbbreviations)
        names.push_back(name);
    countryDropdown->AddOptions(names);
}

std::string InitializeGame::MakeDefaultPlayerName() {
    // The range keeps the number at four digits, as in "Player4821".
    return "Player" + std::to_string(Random::Range(1000, 9999));
}

// The match is exact and case-sensitive: "Nepal" gives "NEP". An empty country, as left by a
// missing drop-down, falls through to the default.
std::string InitializeGame::AbbreviationOf(const std::string& country) const {
    for (const auto& [name, abbreviation] : countryAbbreviations)
        if (name == country) return abbreviation;
    return kDefaultAbbreviation;
}

// The message takes the name field's empty face (its placeholder), where the player looks.
void InitializeGame::ShowEmptyNameMessage() {
    if (!nameInputField) return;
    // A placeholder shows only while its field is empty, so blanks typed as a name have to go or
    // they would hide the message.
    nameInputField->SetText("");
    if (Text* hint = nameInputField->placeholder) {
        hint->text = emptyNameMessage;
        hint->color = kMessageRed;
    }
}

void InitializeGame::SavePlayerDataAndContinue() {
    const std::string name = Trimmed(nameInputField ? nameInputField->text() : "");
    std::string country;
    if (countryDropdown) {
        const int chosen = countryDropdown->value();
        // An index outside the options leaves `country` empty, which is then stored as it is
        // beside the default abbreviation.
        if (chosen >= 0 && chosen < static_cast<int>(countryDropdown->options.size()))
            country = countryDropdown->options[chosen].text;
    }
    // Tested before the first write, so a refused name leaves no profile key behind and the panel
    // stays open.
    if (name.empty()) {
        Debug::LogWarning("Player name is empty.");
        ShowEmptyNameMessage();
        return;
    }
    ProtectedPrefs::SetString(kNameKey, name);
    ProtectedPrefs::SetString(kCountryKey, country);
    ProtectedPrefs::SetString(kCountryAbbrKey, AbbreviationOf(country));
    ProtectedPrefs::SetInt(kFirstTimeKey, 1);
    // Not fatal: the game goes on, and the next start asks for the profile again.
    if (!ProtectedPrefs::Save()) Debug::LogError("The player profile could not be saved.");
    if (setupPanel) setupPanel->SetActive(false);
    if (loadingBar) loadingBar->SetActive(true);
    Debug::Log("User setup complete: " + name + " from " + country);
    StartLoadingHome();
}

void InitializeGame::GetSettingsList() {
    if (Prefs::HasKey(kSettingsKey)) {
        Debug::Log("Settings: " + Prefs::GetString(kSettingsKey));
        // The shared reader takes the six values; the language stays what it was.
        const int language = GameState::commentaryLanguage;
        UserDataStore::LoadSettings();
        GameState::commentaryLanguage = language;
        return;
    }
    GameState::musicOn = 1;
    GameState::soundOn = 1;
    GameState::musicVolume = 1.0f;
    GameState::soundVolume = 1.0f;
    GameState::graphicsQuality = QualitySettings::freshInstallLevel;
    GameState::commentaryOn = 1;
    QualitySettings::SetQualityLevel(GameState::graphicsQuality);
    UserDataStore::SaveSettings();
    UserDataStore::RefreshSound();
}

// A second press or call must not start a second load of "Home".
void InitializeGame::StartLoadingHome() {
    if (loadingHome) return;
    // Set before the coroutine starts, so it already blocks a second call during the 3.2 second
    // wait.
    loadingHome = true;
    StartCoroutine(WaitAndLoadHome());
}

Routine InitializeGame::WaitAndLoadHome() {
    co_await WaitForSeconds(homeLoadDelay);
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(homeScene);
    if (!load) co_return;  // not in the build list; the scene manager logged it
    load->allowSceneActivation = false;
    while (!load->isDone) {
        // Rescaled so the bar is full when activation becomes possible: 0.45 / 0.9 gives 0.5. The
        // clamp catches progress beyond 0.9, where 1.0 / 0.9 would be 1.11.
        if (loadingFillbar)
            loadingFillbar->SetFillAmount(std::clamp(load->progress / kLoadedProgress, 0.0f, 1.0f));
        // The bar gets its full value first, then the switch is allowed. Without this line
        // progress would stay at 0.9 and the loop would never end.
        if (load->progress >= kLoadedProgress) load->allowSceneActivation = true;
        co_await NextFrame();
    }
}
