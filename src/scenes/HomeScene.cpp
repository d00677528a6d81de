// Builds the home scene: a top bar with the profile and the wallet, the menu cards, and the
// screens the cards open, each on the one menu canvas in the profile card's look.
#include "scenes/HomeScene.h"

#include <string>
#include <string_view>

#include "frontend/AchievementManager.h"
#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/MainMenuAAAAnimator.h"
#include "frontend/PlayerStatsPanel.h"
#include "frontend/RewardsConfig.h"
#include "frontend/SceneLoadingPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HomeSetupScreens.h"
#include "scenes/LeagueScreens.h"
#include "scenes/MenuLook.h"
#include "scenes/RewardScreens.h"
#include "scenes/SettingsScreen.h"
#include "scenes/StoreScreens.h"
#include "scenes/TeamPictures.h"
#include "scenes/TossScreen.h"
#include "services/AdLoadingPanel.h"
#include "state/LoadTeamData.h"

namespace {

// The widget must already have a child named "Label" that carries a Text, as the flag tiles and
// menu buttons used here do. Neither step is checked for null.
Text* LabelOf(const Ui::Widget& w) {
    return w.transform()->Find("Label")->gameObject->GetComponent<Text>();
}

// Builds the bar and stores its changeable parts in `home`. The name and country captions start
// empty, so they show nothing until text is set through those pointers.
void TopBar(const Ui::Widget& menu, HomePanel* home, MainMenuAAAAnimator* animator) {
    // The anchors stretch the bar over the parent's full width, so the width of 0 means no extra
    // width. With the pivot on the top edge, the 84 units of height hang down from the top of the
    // screen.
    Ui::Widget bar = Ui::Panel(menu, "TopBar", HexColor(0x0b1a36, 0.85f))
                         .Anchor({0.0f, 1.0f}, {1.0f, 1.0f})
                         .Pivot({0.5f, 1.0f})
                         .Size(0, 84)
                         .Pos(0, 0);
    Ui::Widget flag =
        MenuLook::FlagTile(bar, "CountryFlag", {76, 50}).Anchor({0.0f, 0.5f}).Pos(24, 0);
    home->playerCountryImage.tile = flag.Get<Image>();
    home->playerCountryImage.label = LabelOf(flag);
    home->playerName = MenuLook::Caption(bar, "PlayerName", "", 26, Color::white(), {320, 36})
                           .Anchor({0.0f, 0.5f})
                           .Pos(116, 14)
                           .Get<Text>();
    home->playerCountry = MenuLook::Caption(bar, "PlayerCountry", "", 17, MenuLook::gold, {320, 26})
                              .Anchor({0.0f, 0.5f})
                              .Pos(116, -18)
                              .Get<Text>();
    home->coins.push_back(MenuLook::BalanceChip(bar, "Coins", "UI/Coin", {330, 0}));
    home->tickets.push_back(MenuLook::BalanceChip(bar, "Tickets", "UI/Ticket", {540, 0}));
    animator->topBar = bar.rect();
}

// Builds on a MenuLook button, whose own label becomes the card's title, and adds a subtitle under
// it. The subtitle's object name matters: LeagueCardFaces looks it up later.
Ui::Widget MenuCard(const Ui::Widget& menu, const char* name, const char* title,
                    const char* subtitle, Vector2 pos, Vector2 size, bool primary,
                    std::function<void()> onClick) {
    Ui::Widget card = (primary ? MenuLook::PrimaryButton(menu, name, title, size)
                               : MenuLook::SecondaryButton(menu, name, title, size))
                          .Pos(pos.x, pos.y)
                          .OnClick(std::move(onClick));
    Text* label = LabelOf(card);
    // The 240-wide reward cards get size 24, the 340- and 400-wide ones 28, and the primary card
    // 40 whatever its width.
    label->fontSize = primary ? 40 : size.x < 300 ? 24 : 28;  // narrow cards: a smaller title
    label->GetComponent<RectTransform>()->anchoredPosition = {0, 12};
    // Sits 34 units above the card's lower edge, so a card 170 high puts it at -85 + 34 = -51. The
    // text box is 30 narrower than the card, which leaves 15 free on each side.
    MenuLook::Caption(card, "Subtitle", subtitle, 17, primary ? Color::white() : MenuLook::muted,
                      {size.x - 30, 30}, TextAnchor::MiddleCenter)
        .Pos(0, -size.y / 2 + 34);
    return card;
}

// The marker on a card that has something to claim: a red dot with "!" at its top right.
GameObject* ClaimMarker(const Ui::Widget& card) {
    // The dot takes no raycasts, so a click on it is not caught by the marker. It starts hidden,
    // and the returned object is the handle for showing it once there is something to claim.
    Ui::Widget dot = Ui::Image(card, "ClaimMarker", "UI/Disc")
                         .Anchor({1.0f, 1.0f})
                         .Size(34, 34)
                         .Pos(6, 6)
                         .Color(HexColor(0xe5383b))
                         .RaycastTarget(false);
    MenuLook::Caption(dot, "Label", "!", 22, Color::white(), {34, 34}, TextAnchor::MiddleCenter);
    dot.Active(false);
    return dot.gameObject();
}

// The league card's two faces: the season's invitation while no league is set up, else the
// league's title beside the flag of the player's team.
void LeagueCardFaces(const Ui::Widget& card, HomePanel* home, Vector2 size) {
    // Relies on MenuCard having run first, since the subtitle is found by name and then reused as
    // the invitation.
    Ui::Widget invitation = card.transform()->Find("Subtitle")->gameObject;
    Ui::Widget faces = Ui::Node(card, "LeagueCardFaces").Stretch();
    Ui::Widget none = Ui::Node(faces, "NoLeague").Stretch();
    // Moving the subtitle under "NoLeague" lets one object switch the whole invitation on or off.
    // That node fills the card, so the subtitle's offset still means the same place.
    invitation.transform()->SetParent(none.transform(), false);
    Ui::Widget going = Ui::Node(faces, "ContinuePlaying").Stretch();
    // The same height formula as the subtitle in MenuCard, so both faces write on one line. For
    // the league card, 130 high, it gives -31.
    const float y = -size.y / 2 + 34;
    Ui::Widget flag = MenuLook::FlagTile(going, "LeagueLogo", {36, 24}).Pos(-size.x / 2 + 32, y);
    flag.RaycastTarget(false);
    home->leagueLogo.tile = flag.Get<Image>();
    home->leagueLogo.label = LabelOf(flag);
    // On a card 340 wide the flag covers x from -156 to -120 and this caption from -112 to 148, so
    // the two do not touch. Change the offsets and the width together.
    home->leagueName = MenuLook::Caption(going, "LeagueName", "", 16, MenuLook::muted,
                                         {size.x - 80, 30}, TextAnchor::MiddleCenter)
                           .Pos(18, y)
                           .Get<Text>();
    home->NoLeagueGO = none.gameObject();
    home->ContinuePlaying = going.gameObject();
    // Only the invitation shows at first. `home` now holds both faces, and the two should be
    // switched as a pair so that they do not overlap.
    going.Active(false);
}

// Carries the claim markers from BuildMenu to the reward screens that Build creates afterwards. A
// member stays null if no card with the matching name is built.
struct HomeMarkers {
    GameObject* achievements = nullptr;
    GameObject* dailyReward = nullptr;
};

// The animator is created before the bar and the cards because both register their rectangles with
// it. `home` must exist too, since its fields are filled here and the click handlers hold its
// pointer.
HomeMarkers BuildMenu(const Ui::Widget& canvas, HomePanel* home) {
    Ui::Widget menu = Ui::Node(canvas, "HomeMenu").Stretch();
    home->_panel = menu.gameObject();
    auto* animator = menu.gameObject()->AddComponent<MainMenuAAAAnimator>();
    home->homeAnimation = animator;
    TopBar(menu, home, animator);
    MenuLook::Title(menu, 64).Pos(0, 200);
    // Three columns: play, the rest of the game, and the rewards.
    constexpr float playX = -310, playW = 400, gameX = 80, gameW = 340, rewardX = 390,
                    rewardW = 240;
    // Positions are card centres, which leaves 20 units between columns: play covers -510 to -110,
    // game -90 to 250 and rewards 270 to 510. The order of the rows is also the order in which the
    // cards are handed to the animator.
    const struct {
        const char* name;
        const char* title;
        const char* subtitle;
        Vector2 pos, size;
        bool primary;
        std::function<void()> click;
    } cards[] = {
        {"QuickPlayCard",
         "QUICK PLAY",
         "Pick two teams and play",
         {playX, 40},
         {playW, 170},
         true,
         [home] { home->PlayQuickPlay(); }},
        {"PracticeCard",
         "PRACTICE",
         "Bat against one delivery",
         {playX, -100},
         {playW, 90},
         false,
         [home] { home->OpenPractice(); }},
        {"LeaguesCard",
         "LEAGUES",
         "Premier league season",
         {gameX, 60},
         {gameW, 130},
         false,
         [home] { home->PlayLeagues(); }},
        {"StoreCard",
         "STORE",
         "Tickets and free coins",
         {gameX, -80},
         {gameW, 130},
         false,
         [home] { home->OpenStore(false); }},
        {"SettingsCard",
         "SETTINGS",
         "Sound, graphics, commentary",
         {playX, -200},
         {playW, 100},
         false,
         [home] { home->OpenSettings(); }},
        {"StatsCard",
         "STATISTICS",
         "Your career",
         {gameX, -200},
         {gameW, 100},
         false,
         [home] { home->OpenStats(); }},
        {"DailyRewardCard",
         "DAILY REWARD",
         "A reward every day",
         {rewardX, 60},
         {rewardW, 130},
         false,
         [home] { home->OpenDailyRewards(); }},
        {"RewardWheelCard",
         "REWARD WHEEL",
         "A free spin a day",
         {rewardX, -80},
         {rewardW, 130},
         false,
         [home] { home->OpenRewardWheel(); }},
        {"AchievementsCard",
         "ACHIEVEMENTS",
         "Goals and prizes",
         {rewardX, -200},
         {rewardW, 100},
         false,
         [home] { home->OpenAchievements(); }},
    };
    HomeMarkers markers;
    for (const auto& c : cards) {
        Ui::Widget card =
            MenuCard(menu, c.name, c.title, c.subtitle, c.pos, c.size, c.primary, c.click);
        animator->cards.push_back(card.rect());
        // The string_view makes this a comparison of text; `==` on two `const char*` would compare
        // addresses. These names must match the table above, or a card silently loses its marker
        // or its league faces.
        if (std::string_view(c.name) == "DailyRewardCard") markers.dailyReward = ClaimMarker(card);
        if (std::string_view(c.name) == "AchievementsCard")
            markers.achievements = ClaimMarker(card);
        if (std::string_view(c.name) == "LeaguesCard") LeagueCardFaces(card, home, c.size);
    }
    return markers;
}

void BuildStats(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "PlayerStats", "CAREER STATISTICS", {900, 520});
    // CardPanel returns the inner card. Its parent is the object to show and hide, so that the
    // whole screen goes with it.
    GameObject* root = card.transform()->parent()->gameObject;
    // The component sits on an object of its own, outside the panel it controls, so hiding the
    // panel does not deactivate it.
    auto* stats = GameObject::Create("PlayerStatsPanel")->AddComponent<PlayerStatsPanel>();
    stats->Panel = root;
    for (size_t i = 0; i < PlayerStatsPanel::counters.size(); ++i) {
        // Columns lie at -300, -100, 100 and 300, with the first four counters in the upper row.
        // Index 5 lands at (-100, -60). The grid holds eight: index 8 would fall on the tile of
        // index 4.
        const float x = -300.0f + 200.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 90.0f : -60.0f;
        Ui::Widget tile = Ui::Image(card, PlayerStatsPanel::counters[i].key, "UI/Chip")
                              .Size(180, 120)
                              .Pos(x, y)
                              .RaycastTarget(false);
        // Values and counters share an index, so `values` needs a slot for each counter, in the
        // same order.
        stats->values[i] = MenuLook::Caption(tile, "Value", "0", 40, MenuLook::ink, {170, 60},
                                             TextAnchor::MiddleCenter)
                               .Pos(0, 14)
                               .Get<Text>();
        MenuLook::Caption(tile, "Caption", PlayerStatsPanel::counters[i].caption, 16,
                          MenuLook::muted, {170, 30}, TextAnchor::MiddleCenter)
            .Pos(0, -34);
    }
    MenuLook::PrimaryButton(card, "BackButton", "BACK", {240, 66}).Pos(0, -200).OnClick([stats] {
        stats->BackButtonClicked();
    });
    // Hidden only after everything is wired up, so the screen starts closed.
    root->SetActive(false);
}

// Uses a canvas of its own instead of the home canvas, so the loading screen does not depend on
// which menu screens are active. The HomePanel argument is not needed for that and stays unnamed.
void BuildLoadingScreen(HomePanel*) {
    Ui::Widget canvas = MenuLook::MenuCanvas("SceneLoadingCanvas");
    // A canvas with a higher sorting order is drawn over those with a lower one.
    canvas.Get<Canvas>()->sortingOrder = 20;
    // Placed on the canvas and not on the panel below, so the component stays active while its
    // panel is switched off.
    auto* loading = canvas.gameObject()->AddComponent<SceneLoadingPanel>();
    Ui::Widget panel = Ui::Node(canvas, "LoadingPanel").Stretch();
    // The background takes raycasts, so while the panel is up clicks stop here and do not reach
    // the menu behind it.
    MenuLook::Background(panel).RaycastTarget(true);
    MenuLook::Title(panel, 96).Pos(0, 60);
    MenuLook::Caption(panel, "Loading", "LOADING...", 22, Color::white(), {400, 40},
                      TextAnchor::MiddleCenter)
        .Anchor({0.5f, 0.0f})
        .Pos(0, 84);
    loading->loadingBar = MenuLook::LoadingBar(panel);
    loading->Panel = panel.gameObject();
    panel.Active(false);
}

}  // namespace

// Creates the helper objects first, then the canvas with its HomePanel, then the screens on that
// canvas, and last the separate loading canvas. The returned pointer belongs to the scene's canvas
// object, so callers must not delete it.
HomePanel* HomeScene::Build() {
    TeamPictures::AddFlags(nullptr);
    GameObject::Create("BackNavigation")->AddComponent<BackNavigation>();
    GameObject::Create("LoadTeamData")->AddComponent<LoadTeamData>();
    AdLoadingPanel::Create();

    Ui::Widget canvas = MenuLook::MenuCanvas("HomeCanvas");
    Ui::Widget backdrop = MenuLook::Background(canvas);
    // Attached to the canvas, whereas `_panel` is the menu node beneath it; hiding the menu
    // therefore leaves this component active.
    auto* home = canvas.gameObject()->AddComponent<HomePanel>();
    // Kept across scenes from the first home scene on: the match feeds it at its end.
    AchievementManager::Create();
    // Must come before the reward screens, which are given the markers made here.
    const HomeMarkers markers = BuildMenu(canvas, home);
    HomeSetupScreens::BuildTeamSelection(canvas);
    HomeSetupScreens::BuildMatchSettings(canvas);
    HomeSetupScreens::BuildLineup(canvas);
    HomeSetupScreens::BuildUnfinishedMatch(canvas);
    TossScreen::Build(canvas, backdrop.gameObject());
    LeagueScreens::BuildLeagueSelection(canvas);
    LeagueScreens::BuildOverSelection(canvas);
    LeagueScreens::BuildLeagueHub(canvas);
    LeagueScreens::BuildMatchDay(canvas);
    LeagueScreens::BuildMatchFees(canvas);
    LeagueScreens::BuildPlayOff(canvas);
    BuildStats(canvas);
    RewardScreens::BuildAchievements(canvas, home, markers.achievements);
    // Read once and passed to both the daily reward and the wheel, so the two work from the same
    // settings.
    const RewardsConfig rewards = RewardsConfig::Load();
    RewardScreens::BuildDailyReward(canvas, rewards, home, markers.dailyReward);
    RewardScreens::BuildRewardWheel(canvas, rewards);
    StoreScreens::BuildStore(canvas);
    SettingsScreen::Build(canvas);
    StoreScreens::BuildPopup(canvas);
    BuildLoadingScreen(home);
    return home;
}

// Builds nothing yet: it hands over a function that creates the scene when called, and returns the
// value AddToBuild gives. The function captures nothing, so it can be kept for any length of time,
// and it drops the HomePanel pointer that Build returns.
int HomeScene::Register() {
    return SceneManager::AddToBuild(sceneName, [] { Build(); });
}
