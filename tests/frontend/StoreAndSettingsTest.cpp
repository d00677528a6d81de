// The store's price test and free rewards, the shared popup, and the settings panel's refresh
// rules, on the real home scene built headless.
#include <gtest/gtest.h>

#include <string>

#include "frontend/GameSettingsPanel.h"
#include "frontend/HomePanel.h"
#include "frontend/Popup.h"
#include "frontend/StorePanel.h"
#include "platform/app/MobileBridge.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/HomeScene.h"
#include "state/GameState.h"
#include "state/UserDataStore.h"
#include "support/RuntimeTest.h"

namespace {

// Each test gets its own home scene, built offline with no display, and drives the screens by
// calling their methods or invoking button listeners. Wallet amounts are read back through
// UserDataStore, while what the player would see is read from the labels and panels. The three raw
// pointers are fetched anew in every SetUp and are not owned here.
class HomeScreensTest : public RuntimeTest {
protected:
    // GameState is static and outlives a test, so it is reset before the scene is built from it.
    // The frames run before the screens are looked up. A failed assertion here makes gtest skip
    // the test body, so tests use the pointers unchecked.
    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
        Application::offline = true;
        HomeScene::Build();
        Frames(2);
        store = StorePanel::Instance();
        popup = Popup::Instance();
        settings = GameSettingsPanel::Instance();
        ASSERT_TRUE(store && popup && settings);
    }
    // The offline flag and the environment variable belong to the whole process; left set, they
    // would change the tests that run afterwards.
    void TearDown() override {
        Application::offline = false;
        unsetenv("CRICKET_MEMORY_MB");
        RuntimeTest::TearDown();
        GameState::Reset();
    }
    // Writes the stored amounts only: GameState's own copies and the labels on screen stay as they
    // were until the code under test refreshes them.
    static void SetWallet(int coins, int tickets) {
        ProtectedPrefs::SetInt(GameState::coinsKey, coins);
        ProtectedPrefs::SetInt(GameState::ticketsKey, tickets);
    }
    // Runs the listeners directly, whatever the button's interactable flag says. A null button
    // fails the test but returns only from this helper, so the caller carries on.
    static void Click(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    // A null panel counts as hidden. The panel's own flag is read, so a hidden parent makes no
    // difference.
    static bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so the folder is
    // there for the scene's whole life.
    TempDataDir data;
    StorePanel* store = nullptr;
    Popup* popup = nullptr;
    GameSettingsPanel* settings = nullptr;
};

TEST_F(HomeScreensTest, PackPriceIsTestedAgainstTheWalletAtTheBoundary) {
    // Pack 0 costs 500 coins and gives 5 tickets. Exactly 500 buys it, leaving 0 coins and 3 + 5 =
    // 8 tickets; 499 is one short and leaves 499 and 3.
    struct Case {
        int coins;
        bool bought;
    } cases[] = {{500, true}, {499, false}, {0, false}};
    for (const Case& c : cases) {
        SetWallet(c.coins, 3);
        GameState::coins = 100000;  // a stale copy must not pass the price test
        // The 499 case leaves the popup open; without this the 0 case would pass on that old
        // popup.
        popup->Hide();
        store->ShowPanel(true);
        store->PurchaseTicketConfirmation(0);
        EXPECT_EQ(UserDataStore::Coins(), c.bought ? c.coins - 500 : c.coins) << c.coins;
        EXPECT_EQ(UserDataStore::Tickets(), c.bought ? 8 : 3) << c.coins;
        EXPECT_EQ(store->userCoins->text, std::to_string(UserDataStore::Coins()));
        EXPECT_EQ(HomePanel::Instance()->coins[0]->text, std::to_string(UserDataStore::Coins()));
        EXPECT_EQ(Shown(popup->Panel), !c.bought) << c.coins;
        if (!c.bought) {
            EXPECT_EQ(popup->title->text, "InSufficient Coins");
        }
    }
}

TEST_F(HomeScreensTest, ShortOfCoinsPopupYesOpensTheCoinsTabNoOnlyCloses) {
    // One coin below the price of pack 0, so both purchase attempts end in the popup.
    SetWallet(499, 0);
    store->ShowPanel(true);
    store->PurchaseTicketConfirmation(0);
    ASSERT_TRUE(Shown(popup->Panel));
    Click(popup->NoButton);
    EXPECT_FALSE(Shown(popup->Panel));
    EXPECT_TRUE(store->ticketsTabOpen()) << "No changes nothing else";

    // No closed the popup, so a second attempt is needed to reach Yes.
    store->PurchaseTicketConfirmation(0);
    Click(popup->YesButton);
    EXPECT_FALSE(Shown(popup->Panel));
    EXPECT_TRUE(Shown(store->Panel));
    EXPECT_FALSE(store->ticketsTabOpen());
    // The open tab's button is the one that cannot be pressed.
    EXPECT_FALSE(store->CoinsTabButton->interactable);
    EXPECT_TRUE(store->TicketsTabButton->interactable);
    EXPECT_TRUE(Shown(store->Coin_Content));
    EXPECT_FALSE(Shown(store->Ticket_Content));
    EXPECT_EQ(UserDataStore::Coins(), 499);
}

TEST_F(HomeScreensTest, PackIndexOutsideThePriceListBuysNothing) {
    // Enough for the dearest pack at 5000, so a refusal can only come from the index. The last
    // valid index is 4, which makes 5 the first one past the end.
    SetWallet(100000, 0);
    for (int pack : {-1, 5, 99}) {
        LogCapture log;
        store->PurchaseTicketConfirmation(pack);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << pack;
    }
    EXPECT_EQ(UserDataStore::Coins(), 100000);
    EXPECT_EQ(UserDataStore::Tickets(), 0);
    EXPECT_FALSE(Shown(popup->Panel));
}

TEST_F(HomeScreensTest, PackLabelsAndFreeRewardKinds) {
    EXPECT_EQ(store->TicketsCoinsAmountText[4]->text, "5000");
    EXPECT_EQ(store->TicketsRewardAmountText[0]->text, "5 TICKETS");
    struct Case {
        int kind, coins, tickets;
    } cases[] = {{1, 110, 1}, {2, 10, 3}, {0, 10, 1}, {7, 10, 1}};
    for (const Case& c : cases) {
        SetWallet(10, 1);
        store->userCoins->text = "stale";
        store->freeRewardKind = c.kind;
        store->GrantFreeReward();
        EXPECT_EQ(UserDataStore::Coins(), c.coins) << c.kind;
        EXPECT_EQ(UserDataStore::Tickets(), c.tickets) << c.kind;
        EXPECT_EQ(store->userCoins->text, std::to_string(c.coins)) << "labels refreshed";
    }
    // Offline the rewarded ad does not show, so nothing is paid.
    SetWallet(10, 1);
    store->GetFreeReward(1);
    // Gives a payment arriving some frames later the chance to show up before the check.
    Frames(5);
    EXPECT_EQ(UserDataStore::Coins(), 10);
}

TEST_F(HomeScreensTest, ExitPopupKeepsItsTextsAndButtonsDoNothing) {
    // Another type goes first, so the listener counts below are checked on a popup that has
    // already been used.
    popup->popupType = PopupType::GameplayExit;
    popup->Show();
    popup->Hide();
    popup->popupType = PopupType::Exit;
    popup->Show();
    EXPECT_TRUE(Shown(popup->Panel));
    EXPECT_EQ(popup->title->text, "Exit Game");
    EXPECT_EQ(popup->YesButton->onClick.listenerCount(), 0);
    EXPECT_EQ(popup->NoButton->onClick.listenerCount(), 0);
    popup->popupType = PopupType::ResetLeague;
    popup->Show();
    EXPECT_EQ(popup->content->text,
              "Are you sure you want to reset the league? \t All Progress will be lost");
}

TEST_F(HomeScreensTest, MusicAndSoundSwitchesShowTheirSlidersAtTheStoredVolume) {
    settings->ShowPanel();
    // Stored before the switch goes off, so the slider has a value other than full or zero to come
    // back with.
    settings->ChangeMusicVolume(0.3f);
    settings->TurnMusic(0);
    EXPECT_FALSE(settings->musicSlider->gameObject->activeSelf());
    // Index 0 is the off choice and 1 the on choice. Despite its name, selectedSprite is compared
    // with a tint colour.
    EXPECT_EQ(settings->music.images[0]->color, settings->selectedSprite);
    EXPECT_EQ(settings->music.labels[1]->color, settings->unselectedColor);
    settings->TurnMusic(1);
    EXPECT_TRUE(settings->musicSlider->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(settings->musicSlider->value(), 0.3f);
    settings->TurnSound(0);
    EXPECT_FALSE(settings->soundSlider->gameObject->activeSelf());
    EXPECT_TRUE(settings->musicSlider->gameObject->activeSelf());
}

TEST_F(HomeScreensTest, HighestGraphicsNeedsTheMemory) {
    settings->ShowPanel();
    // A known level to remain on when level 3 is refused.
    settings->ChangeGraphics(1);
    setenv("CRICKET_MEMORY_MB", "3000", 1);
    settings->ChangeGraphics(3);
    EXPECT_EQ(MobileBridge::ToastLog().back(), "Device is not supported");
    EXPECT_EQ(GameState::graphicsQuality, 1);
    EXPECT_EQ(settings->graphics.images[1]->color, settings->selectedSprite);
    EXPECT_EQ(settings->graphics.images[3]->color, settings->unselectedSprite);
    // With the same 3000 MB the lower levels are still accepted; only level 3 depends on memory,
    // and 4096 is enough for it.
    for (int level : {0, 2}) {
        settings->ChangeGraphics(level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
    }
    setenv("CRICKET_MEMORY_MB", "4096", 1);
    settings->ChangeGraphics(3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
}

TEST_F(HomeScreensTest, ClosingSettingsStoresThemAndReturnsHome) {
    HomePanel::Instance()->OpenSettings();
    EXPECT_FALSE(Shown(HomePanel::Instance()->_panel));
    settings->ChangeCommentary(0);
    settings->ChangeCommentaryLanguage(1);
    settings->ChangeSoundVolume(0.5f);
    settings->HidePanel();
    EXPECT_FALSE(Shown(settings->Panel));
    EXPECT_TRUE(Shown(HomePanel::Instance()->_panel));
    // Save writes to disk, Close drops the open store and Reset clears the static copies, so the
    // values checked below can only have come from the file. Without Reset they would match even
    // if nothing had been stored.
    Prefs::Save();
    Prefs::Close();
    GameState::Reset();
    UserDataStore::LoadSettings();
    EXPECT_EQ(GameState::commentaryOn, 0);
    EXPECT_EQ(GameState::commentaryLanguage, 1);
    EXPECT_FLOAT_EQ(GameState::soundVolume, 0.5f);
}

}  // namespace

namespace {

// The league card changes face once a league is set up: the league's title beside the flag of
// the player's team, instead of the season's invitation.
TEST_F(HomeScreensTest, TheLeagueCardNamesTheLeagueInProgress) {
    HomePanel* home = HomePanel::Instance();
    ASSERT_TRUE(home);
    // The data folder is new, so no league is stored and the invitation shows.
    home->RefreshHomeLeagueCard();
    EXPECT_TRUE(Shown(home->NoLeagueGO));
    EXPECT_FALSE(Shown(home->ContinuePlaying));

    // Written straight to the store, without playing through the league set-up; the card changes
    // only at the next refresh.
    ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
    ProtectedPrefs::SetInt("PremierLeagueIndex", static_cast<int>(LeagueCountry::IND));
    ProtectedPrefs::SetInt("premierleaguemti", 1);
    home->RefreshHomeLeagueCard();
    EXPECT_FALSE(Shown(home->NoLeagueGO));
    EXPECT_TRUE(Shown(home->ContinuePlaying));
    ASSERT_TRUE(home->leagueName);
    EXPECT_EQ(home->leagueName->text, "Indian Super Cricket League");
    ASSERT_TRUE(home->leagueLogo.tile);
    // Unlike Shown, this also needs every parent to be active, so the flag must really be visible
    // on the card.
    EXPECT_TRUE(home->leagueLogo.tile->gameObject->activeInHierarchy());
}

}  // namespace
