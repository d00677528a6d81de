// The start-up scene's component: loads the wallet and the settings into GameState (storing the
// starting balances on the very first run), shows the one-time profile panel (name and country)
// or goes straight on, then waits and loads "Home" in the background with a progress bar.
//
// The profile keys ("PlayerName", "PlayerCountry", "PlayerCountryAbbr", "IsFirstTimeUser") and
// the balances live in the protected preference store; read them through ProtectedPrefs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Text;

class InitializeGame : public Component {
public:
    // Scene widgets (missing ones are skipped).
    GameObject* setupPanel = nullptr;
    InputField* nameInputField = nullptr;
    Dropdown* countryDropdown = nullptr;
    Text* welcomeText = nullptr;
    Text* coinsText = nullptr;
    Text* ticketsText = nullptr;
    Button* continueButton = nullptr;
    Image* loadingFillbar = nullptr;
    // The bar's whole track: away while the profile card shows, so it never lies over the
    // card's button however short the window.
    Ref<GameObject> loadingBar;

    // Stored on the first run only, when a balance key is absent.
    int startingCoins = 1000;
    int startingTickets = 5;

    // Country name to abbreviation, in the drop-down's order.
    std::vector<std::pair<std::string, std::string>> countryAbbreviations;

    static constexpr const char* homeScene = "Home";
    static constexpr float checkFirstRunDelay = 0.25f;
    static constexpr float homeLoadDelay = 3.2f;
    static constexpr const char* emptyNameMessage = "Please enter your name";

    InitializeGame();

    void Start() override;
    const MethodTable* Methods() const override;

    void GetUserTicketDetails();
    void GetUserCoinDetails();
    void CheckFirstRun();
    void FillCountryDropdown();
    static std::string MakeDefaultPlayerName();
    // The continue button: stores the profile and goes on, or keeps the panel on an empty name.
    void SavePlayerDataAndContinue();
    // A six-value settings read that keeps the commentary language.
    void GetSettingsList();

    // "Home" has started loading (the routine runs once per scene).
    bool isLoadingHome() const { return loadingHome; }

private:
    // The abbreviation of a listed country, else "PAK".
    std::string AbbreviationOf(const std::string& country) const;
    void StartLoadingHome();
    void ShowEmptyNameMessage();
    Routine WaitAndLoadHome();

    bool loadingHome = false;
};
