// Each screen is reached by the calls its buttons make, so what shows is what a player sees.
#include "app/ScreenOpener.h"

#include <array>
#include <string>

#include "frontend/HomePanel.h"
#include "frontend/MatchSettingsPanel.h"
#include "frontend/StorePanel.h"
#include "frontend/TeamSelectionPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/HomeScene.h"
#include "scenes/PracticeScene.h"
#include "scenes/StartupScene.h"

namespace {

constexpr std::array<std::string_view, 11> kScreens{"home",     "teams",   "lineup",       "store",
                                                    "settings", "popup",   "achievements", "daily",
                                                    "wheel",    "profile", "practice"};

// Opens its screen once the home menu has shown itself.
class OpenScreenOnStart : public Component {
public:
    std::string screen;
    void Start() override { ScreenOpener::Open(screen); }
};

}  // namespace

bool ScreenOpener::Exists(std::string_view name) {
    for (std::string_view s : kScreens)
        if (s == name) return true;
    return false;
}

bool ScreenOpener::Register(std::string_view name) {
    if (!Exists(name)) return false;
    if (name == "profile") {
        // The start-up scene as the splash hands over to it, after the privacy policy and the
        // consent form: a fresh data folder shows the profile card.
        StartupScene::Register();
        HomeScene::Register();
        GameScene::Register();
        PracticeScene::Register();
        return true;
    }
    SceneManager::AddToBuild(HomeScene::sceneName, [screen = std::string(name)] {
        HomeScene::Build();
        GameObject::Create("ScreenOpener")->AddComponent<OpenScreenOnStart>()->screen = screen;
    });
    GameScene::Register();
    PracticeScene::Register();
    return true;
}

void ScreenOpener::Open(std::string_view name) {
    HomePanel* home = HomePanel::Instance();
    if (!home) return;
    if (name == "teams" || name == "lineup") home->PlayQuickPlay();
    if (name == "lineup") {
        if (TeamSelectionPanel* teams = TeamSelectionPanel::Instance()) teams->NextButtonClicked();
        if (MatchSettingsPanel* settings = MatchSettingsPanel::Instance())
            settings->NextButtonClicked();
    }
    if (name == "store" || name == "popup") home->OpenStore(true);
    if (name == "popup") {
        // The dearest pack, which a new player cannot afford.
        if (StorePanel* store = StorePanel::Instance())
            store->PurchaseTicketConfirmation(static_cast<int>(store->CoinsPrice.size()) - 1);
    }
    if (name == "settings") home->OpenSettings();
    if (name == "achievements") home->OpenAchievements();
    if (name == "daily") home->OpenDailyRewards();
    if (name == "wheel") home->OpenRewardWheel();
    if (name == "practice") home->OpenPractice();
}
