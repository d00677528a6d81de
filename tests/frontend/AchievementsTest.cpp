// Achievements: progress capped at the target, two of a type advancing together, claims that
// pay once (also across a run killed before the claim's save), duplicate ids, tampered
// progress, and the list's rows and marker on the home scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "frontend/AchievementListUI.h"
#include "frontend/AchievementManager.h"
#include "frontend/AchievementUI.h"
#include "frontend/BackNavigation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "support/StoreWriteLock.h"

namespace {

// The title is built from the id, which is why the claim test can look for "Title of win" in the
// log. Rewards default to zero, so a goal made with only a target pays nothing when claimed.
AchievementData Goal(std::string id, AchievementType type, int target, int coins = 0,
                     int tickets = 0) {
    AchievementData a;
    a.id = std::move(id);
    a.title = "Title of " + a.id;
    a.type = type;
    a.targetValue = target;
    a.rewardCoins = coins;
    a.rewardTickets = tickets;
    return a;
}

class AchievementsTest : public RewardsTest {
protected:
    // The list is taken by value and moved into the component, so a test can pass the same goals
    // again after a restart.
    static AchievementManager* Make(std::vector<AchievementData> list) {
        return GameObject::Create("AchievementManager")
            ->AddComponent<AchievementManager>(std::move(list));
    }
    // A new process with the same list.
    static AchievementManager* Remake(std::vector<AchievementData> list) {
        // The runtime is reset before the store is closed, and the new manager is made last so
        // that it reads its state from disk. Values that never reached the disk must not survive
        // this, or the killed-run test would prove nothing. Callers replace their old manager
        // pointer with the one returned.
        Runtime::Get().Reset();
        Prefs::Close();
        ProtectedPrefs::ResetKey();
        return Make(std::move(list));
    }
    // Two goals share a type but have different targets, so one amount can complete the first and
    // leave the second open. Only "win" carries a reward.
    const std::vector<AchievementData> goals{
        Goal("six_a", AchievementType::SixSixes, 6),
        Goal("six_b", AchievementType::SixSixes, 10),
        Goal("win", AchievementType::FirstMatchWon, 1, 100, 2),
    };
};

TEST_F(AchievementsTest, ProgressStopsAtTheTargetAndEveryAchievementOfTheTypeAdvances) {
    // Stored before the manager is made, so it counts as earlier progress. six_b has none, so the
    // same call that caps six_a brings it from 0 to 5.
    Prefs::SetInt("AchievementProgress_six_a", 3);
    AchievementManager* m = Make(goals);
    m->AddProgress(AchievementType::SixSixes, 5);
    EXPECT_EQ(m->GetProgress("six_a"), 6) << "3 + 5 stops at the target 6";
    EXPECT_EQ(m->GetProgress("six_b"), 5);
    EXPECT_TRUE(m->IsCompleted("six_a"));
    EXPECT_FALSE(m->IsCompleted("six_b"));
    EXPECT_EQ(m->GetProgress("win"), 0) << "another type";
    // Zero and negative amounts must change nothing. six_b is the one to watch: at 5 of 10 it
    // could still move either way, while six_a at its cap would hide an increase.
    for (int amount : {0, -4}) {
        m->AddProgress(AchievementType::SixSixes, amount);
        EXPECT_EQ(m->GetProgress("six_b"), 5) << amount;
    }
    // The test never saves by itself, so the values read back here show that the progress was
    // already stored.
    m = Remake(goals);
    EXPECT_EQ(m->GetProgress("six_a"), 6);
    EXPECT_EQ(m->GetProgress("six_b"), 5);
    EXPECT_EQ(Prefs::GetInt("AchievementProgress_six_b"), 5);
}

TEST_F(AchievementsTest, AClaimPaysOnceAndFreezesTheAchievement) {
    // A wallet that is not empty shows that the reward is added and does not replace the balance:
    // 10 + 100 = 110 coins, 1 + 2 = 3 tickets.
    SetWallet(10, 1);
    AchievementManager* m = Make(goals);
    EXPECT_FALSE(m->Claim("win")) << "not completed";
    m->AddProgress(AchievementType::FirstMatchWon, 1);
    {
        LogCapture log;
        EXPECT_TRUE(m->Claim("win"));
        EXPECT_TRUE(
            log.Contains("Achievement Claimed: Title of win (Reward: 100 Coins, 2 Tickets)"));
    }
    EXPECT_EQ(UserDataStore::Coins(), 110);
    EXPECT_EQ(UserDataStore::Tickets(), 3);
    EXPECT_FALSE(m->Claim("win"));
    m = Remake(goals);
    EXPECT_TRUE(m->IsClaimed("win"));
    EXPECT_FALSE(m->Claim("win"));
    EXPECT_EQ(UserDataStore::Coins(), 110);
    // A claimed achievement's progress is frozen.
    Prefs::SetInt("AchievementClaimed_six_b", 1);
    // Remake closes the store, so without this save the flag set by hand would be lost and six_b
    // would still advance.
    Prefs::Save();
    m = Remake(goals);
    // One call reaches both goals of the type: six_a goes from 0 to 3 while six_b stays at 0, so a
    // claim freezes that achievement alone and not its type.
    m->AddProgress(AchievementType::SixSixes, 3);
    EXPECT_EQ(m->GetProgress("six_b"), 0);
    EXPECT_EQ(m->GetProgress("six_a"), 3);
}

// The claimed flag and the payment go to disk in one save: a run killed before that save (a
// save the disk refused, then the process gone) leaves the claim open and unpaid, and the next
// run pays it exactly once.
TEST_F(AchievementsTest, ARunKilledBeforeTheClaimsSaveLeavesItOpenAndItPaysOnce) {
    SetWallet(10, 1);
    AchievementManager* m = Make(goals);
    m->AddProgress(AchievementType::FirstMatchWon, 1);
    {
        // Holding the write lock makes the claim's save fail. The block ends before Remake, which
        // frees the lock so that the later claim can be saved.
        StoreWriteLock otherWriter;
        ASSERT_TRUE(otherWriter.held());
        LogCapture log;
        // Claim still succeeds in the running game when the save is refused; the log tells that it
        // is not on disk.
        EXPECT_TRUE(m->Claim("win"));
        EXPECT_TRUE(log.Contains("not on disk yet"));
    }
    m = Remake(goals);  // killed: nothing of the claim was saved
    EXPECT_FALSE(m->IsClaimed("win"));
    // The progress was stored before the lock was taken, so the goal is still complete and can be
    // claimed again.
    EXPECT_TRUE(m->IsCompleted("win"));
    EXPECT_EQ(UserDataStore::Coins(), 10);
    EXPECT_TRUE(m->Claim("win"));
    m = Remake(goals);
    EXPECT_TRUE(m->IsClaimed("win"));
    EXPECT_FALSE(m->Claim("win"));
    EXPECT_EQ(UserDataStore::Coins(), 110);
    EXPECT_EQ(UserDataStore::Tickets(), 3);
}

TEST_F(AchievementsTest, ADuplicateIdIsLoggedAndCountsOnce) {
    LogCapture log;
    // The two entries differ only in their reward, so 500 or 900 tells which one was kept.
    AchievementManager* m = Make({Goal("wins", AchievementType::Win10Matches, 10, 500),
                                  Goal("wins", AchievementType::Win10Matches, 10, 900), goals[0]});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"wins\" is listed twice"));
    ASSERT_EQ(m->allAchievements.size(), 2u);
    EXPECT_EQ(m->FindAchievement("wins")->rewardCoins, 500) << "the first one counts";
    m->AddProgress(AchievementType::Win10Matches, 1);
    // Both entries would share one progress value, so a duplicate left in the list could advance
    // it to 2.
    EXPECT_EQ(m->GetProgress("wins"), 1);
}

TEST_F(AchievementsTest, StoredProgressOutsideTheTargetIsReadInsideItWithAWarning) {
    Prefs::SetInt("AchievementProgress_six_a", 999);
    Prefs::SetInt("AchievementProgress_six_b", -4);
    Prefs::SetInt("AchievementClaimed_win", 7);
    LogCapture log;
    AchievementManager* m = Make(goals);
    EXPECT_EQ(m->GetProgress("six_a"), 6);
    EXPECT_EQ(m->GetProgress("six_b"), 0);
    EXPECT_FALSE(m->IsClaimed("win")) << "only 1 means claimed";
    // One warning for 999 and one for -4; the odd claimed value is read as not claimed without a
    // warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // An empty or unlisted id gives zero, false or null from every query, and a claim on it is
    // refused.
    for (const char* unknown : {"", "nope"}) {
        EXPECT_EQ(m->GetProgress(unknown), 0);
        EXPECT_FALSE(m->IsClaimed(unknown));
        EXPECT_FALSE(m->IsCompleted(unknown));
        EXPECT_FALSE(m->Claim(unknown));
        EXPECT_EQ(m->FindAchievement(unknown), nullptr);
    }
}

TEST_F(AchievementsTest, TheFirstManagerIsKeptAndALaterCopyGoes) {
    AchievementManager* first = AchievementManager::Create();
    EXPECT_EQ(AchievementManager::Create(), first);
    EXPECT_FALSE(first->allAchievements.empty()) << "the game's list";
    EXPECT_EQ(first->gameObject->sceneHandle(), Runtime::persistentScene) << "kept across scenes";
    // Made directly and not through Create, which would hand back the first manager.
    Make({});
    // The frame lets the copy be removed before the search by name, which could otherwise find it.
    Frames(1);
    EXPECT_EQ(AchievementManager::Instance(), first);
    EXPECT_EQ(GameObject::Find("AchievementManager"), first->gameObject);
}

// ---- The list on the home scene

class AchievementListTest : public AchievementsTest {
protected:
    // Gives null when there is no list or no row with this id, so callers check the row before
    // reading its widgets.
    static AchievementUI* Row(const std::string& id) {
        AchievementListUI* list = Home()->AchievementPanel;
        for (int i = 0; list && i < list->container->childCount(); ++i)
            if (auto* row = list->container->GetChild(i)->gameObject->GetComponent<AchievementUI>();
                row && row->data.id == id)
                return row;
        return nullptr;
    }
    static GameObject* Marker() { return Home()->AchievementPanel->achievementAvailabe; }
};

TEST_F(AchievementListTest, RowsShowLockedClaimAndClaimedAndTheMarkerFollows) {
    // Set before the home scene is built, so the row is already complete when the list first
    // shows. These tests use the game's own list, not the fixture's goals.
    Prefs::SetInt("AchievementProgress_first_win", 1);
    SetWallet(0, 0);
    BuildHome();
    const auto& all = AchievementManager::Instance()->allAchievements;
    EXPECT_EQ(Home()->AchievementPanel->container->childCount(), static_cast<int>(all.size()));
    AchievementUI* locked = Row("win_10");
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->progressText->text, "0 / 10");
    EXPECT_EQ(LabelOf(locked->claimButton), "Locked");
    EXPECT_FALSE(locked->claimButton->interactable);
    EXPECT_FLOAT_EQ(locked->progressBar->maxValue, 10);
    EXPECT_EQ(locked->rewardText->text, "500");

    AchievementUI* done = Row("first_win");
    ASSERT_TRUE(done);
    EXPECT_EQ(LabelOf(done->claimButton), "Claim");
    EXPECT_EQ(done->progressText->text, "1 / 1");
    EXPECT_TRUE(Marker()->activeSelf()) << "the home card shows there is something to claim";

    Home()->OpenAchievements();
    Click(done->claimButton);
    EXPECT_EQ(LabelOf(done->claimButton), "Claimed");
    EXPECT_FALSE(done->claimButton->interactable);
    EXPECT_FALSE(Marker()->activeSelf()) << "nothing left to claim";
    EXPECT_EQ(UserDataStore::Coins(), 100);
    // A second click on the disabled button must not pay again: the balance stays at 100.
    Click(done->claimButton);
    EXPECT_EQ(UserDataStore::Coins(), 100);
    Home()->AchievementPanel->BackButtonSelected();
    EXPECT_EQ(Home()->coins[0]->text, "100");

    Restart();
    // The row is looked up again because the earlier pointers belong to the scene before the
    // restart.
    EXPECT_EQ(LabelOf(Row("first_win")->claimButton), "Claimed");
    EXPECT_FALSE(Marker()->activeSelf());
}

TEST_F(AchievementListTest, TheHomeCardOpensTheListAndBackReturns) {
    BuildHome();
    GameObject* card = GameObject::Find("AchievementsCard");
    ASSERT_TRUE(card);
    card->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(Home()->AchievementPanel->Panel->activeSelf());
    EXPECT_FALSE(Home()->_panel->activeSelf());
    // Back goes through the shared navigation and not the panel's own method, so opening the list
    // must have made it the current target.
    BackNavigation::InvokeCurrent();
    EXPECT_FALSE(Home()->AchievementPanel->Panel->activeSelf());
    EXPECT_TRUE(Home()->_panel->activeSelf());
}

}  // namespace
