// The daily reward: the stored claim date against today (same day, earlier, later, unreadable,
// the older text form, another locale), the seven-day cycle, the claim and its double, the
// countdown to local midnight that reopens the claim, and what a restart keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <locale>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "frontend/DailyRewardSystem.h"
#include "frontend/DailyRewardUI7Days.h"
#include "frontend/RewardTime.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace {

using namespace std::chrono;

// Runs the daily reward from two ends: the bare system, which System starts with a made-up week,
// and the whole home screen, reached through Panel after BuildHome. A stored claim date and day
// index go in through Prefs before the start, because the system reads them then. Results come out
// as canClaim, currentDayIndex, nextRewardTime, the wallet and the widgets. A test that changes
// the reward list later has to load the state and redraw the tiles itself.
class DailyRewardTest : public RewardsTest {
protected:
    // The rewards are set before the first frame, since the stored day is checked against the list
    // at the start. Callers must have set the clock and Prefs by then.
    static DailyRewardSystem* System(std::vector<DailyReward> rewards) {
        auto* system = GameObject::Create("Daily")->AddComponent<DailyRewardSystem>();
        system->rewards = std::move(rewards);
        Frames(1);  // its state is read when it starts
        return system;
    }
    // Day 1 pays 100 coins and 1 ticket, day 2 pays 200 and none, and so on. Each day's coins
    // differ, so paying the wrong day shows in the wallet.
    static std::vector<DailyReward> Week() {
        std::vector<DailyReward> week;
        for (int d = 1; d <= 7; ++d)
            week.push_back({d * 100, d % 2});
        return week;
    }
    static DailyRewardUI7Days* Panel() { return Home()->DailyRewardPanel; }
};

// "Today" is 14 March 2026 on the local clock; the stored index is the day last claimed.
TEST_F(DailyRewardTest, TheStoredClaimDateAgainstToday) {
    // The field day is the index expected after loading: the stored one while the claim is closed,
    // the next one when it opens. Stored day 6 gives (6 + 1) % 7 = 0. Stored day 9 is out of range
    // and goes to 0 with a warning, where plain wrapping would give 3. An unreadable date counts
    // as an old claim, so it opens and moves on, also with a warning.
    struct Case {
        const char* what;
        const char* stored;  // nullptr: nothing stored
        int storedDay;
        bool open;
        int day;
        bool warned;
    } cases[] = {
        {"first run", nullptr, 0, true, 0, false},
        {"claimed today", "2026-03-14", 2, false, 2, false},
        {"claimed yesterday", "2026-03-13", 2, true, 3, false},
        {"three days missed", "2026-03-10", 2, true, 3, false},
        {"last day of the cycle", "2026-03-13", 6, true, 0, false},
        {"clock set back", "2026-03-15", 2, false, 2, false},
        {"older form, today", "3/14/2026 12:00:00 AM", 4, false, 4, false},
        {"older form, yesterday", "3/13/2026 12:00:00 AM", 4, true, 5, false},
        {"unreadable", "soon", 2, true, 3, true},
        {"day-first text of another locale", "14.03.2026 00:00:00", 2, true, 3, true},
        {"stored day beyond the list", "2026-03-13", 9, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runtime::Get().Reset();
        SetLocalTime(local_days{2026y / March / 14} + 10h);
        Prefs::DeleteAll();
        // With a null the key stays absent, which is a first run: day 0 is then offered itself and
        // not taken as already claimed.
        if (c.stored) Prefs::SetString("LastClaimDate", c.stored);
        Prefs::SetInt("DailyRewardDay", c.storedDay);
        // The capture must be in place before System runs, because the warnings come while the
        // state is read.
        LogCapture log;
        DailyRewardSystem* system = System(Week());
        EXPECT_EQ(system->canClaim(), c.open);
        EXPECT_EQ(system->currentDayIndex(), c.day);
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warned);
        // A claim date in the future also closes the claim but gives no next time, so that row is
        // left out by its text. Renaming the row means changing this line too.
        const bool today = !c.open && std::string(c.what) != "clock set back";
        EXPECT_EQ(system->nextRewardTime().has_value(), today);
        if (today) {
            // The next reward is due at the coming midnight, not 24 hours after the 10:00 set
            // above.
            EXPECT_EQ(*system->nextRewardTime(), local_days{2026y / March / 15});
        }
    }
}

TEST_F(DailyRewardTest, AnEmptyListOffersNothing) {
    BuildHome();
    Panel()->rewardSystem->rewards.clear();
    Panel()->rewardSystem->LoadDailyRewardState();
    Panel()->RefreshDayTiles();
    // A balance other than zero shows that the refused claim neither pays nor wipes the wallet.
    SetWallet(5, 5);
    EXPECT_FALSE(Panel()->rewardSystem->canClaim());
    Panel()->rewardSystem->ClaimReward(1);
    EXPECT_EQ(UserDataStore::Coins(), 5);
    EXPECT_FALSE(Panel()->claimButton->interactable);
    EXPECT_FALSE(Panel()->doubleClaimButton->interactable);
    EXPECT_FALSE(Panel()->rewardAvailableIndicator->activeSelf());
    for (const auto& tile : Panel()->dayUIs)
        EXPECT_FALSE(tile.statusImage->gameObject->activeSelf());
}

// The claim day is written as an ISO date whatever the process locale (here one that groups
// thousands), and read back as the same day.
TEST_F(DailyRewardTest, TheClaimDateIsAnIsoDateUnderAnyLocale) {
    // Groups of three digits would turn the year 2026 into "2,026" if it were written through a
    // stream that uses the global locale.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet and deletes it with its last copy, so there is no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new Grouping));
    DailyRewardSystem* system = System(Week());
    system->ClaimReward(1);
    EXPECT_EQ(Prefs::GetString("LastClaimDate"), "2026-03-14");
    // Reads back the text just written. Had it been unreadable, the claim would have opened again.
    system->LoadDailyRewardState();
    EXPECT_FALSE(system->canClaim());
    // The global locale belongs to the whole process, so later tests need it put back. The checks
    // above are EXPECT, which lets a failed one still reach this line.
    std::locale::global(previous);
    EXPECT_EQ(RewardTime::ReadDate("2026-03-14"), local_days{2026y / March / 14});
    // The text has the right form but names no calendar day, so it is refused and not rolled over
    // into March.
    EXPECT_EQ(RewardTime::ReadDate("2026-02-30"), std::nullopt);
    EXPECT_EQ(RewardTime::IsoDate(local_days{987y / January / 5}), "0987-01-05");
}

// Seven days in a row pay each day's reward once; the eighth offers the first day again.
TEST_F(DailyRewardTest, TheCycleRunsSevenDaysAndStartsAgain) {
    SetWallet(0, 0);
    int coins = 0, tickets = 0;
    // Rounds 0 to 6 pay 2800 coins and 4 tickets in total; round 7 adds day 1 again, for 2900 and
    // 5.
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(d);
        DailyRewardSystem* system = System(Week());
        ASSERT_TRUE(system->canClaim());
        EXPECT_EQ(system->currentDayIndex(), d % 7);
        system->ClaimReward(1);
        system->ClaimReward(1);  // the same day again pays nothing
        coins += Week()[d % 7].coins;
        tickets += Week()[d % 7].tickets;
        EXPECT_EQ(UserDataStore::Coins(), coins);
        EXPECT_EQ(UserDataStore::Tickets(), tickets);
        // Prefs are not deleted here, unlike in the date table: the next system has to find the
        // claim this one stored.
        Runtime::Get().Reset();
        // Round 1 runs on 15 March at 08:00, only 22 hours after the first claim, so the calendar
        // day decides and not the time elapsed.
        SetLocalTime(local_days{2026y / March / 15} + days{d} + 8h);
    }
}

TEST_F(DailyRewardTest, TheDoubleClaimPaysTwiceOnlyWhenTheAdPays) {
    SetWallet(0, 0);
    BuildHome();
    Home()->OpenDailyRewards();
    EXPECT_TRUE(Panel()->Panel->activeSelf());
    EXPECT_TRUE(Panel()->doubleClaimButton->interactable);
    EXPECT_FALSE(Panel()->BackButton->gameObject->activeSelf()) << "claim first";
    Click(Panel()->doubleClaimButton);  // offline: no ad, no reward
    Frames(5);
    EXPECT_EQ(UserDataStore::Coins(), 0);
    // Called directly in place of a finished ad. The button by itself pays nothing, as the tap
    // above shows.
    Panel()->OnDoubleRewardEarned();  // what the ad pays
    EXPECT_EQ(UserDataStore::Coins(), 200) << "day 1 twice";
    EXPECT_FALSE(Panel()->claimButton->interactable);
    EXPECT_FALSE(Panel()->doubleClaimButton->interactable);
    EXPECT_TRUE(Panel()->BackButton->gameObject->activeSelf());
    EXPECT_EQ(Panel()->dayUIs[0].statusImage->sprite, Panel()->claimedSprite);
    // The double claim uses up the day, so the plain claim must not add another 100.
    Click(Panel()->claimButton);
    EXPECT_EQ(UserDataStore::Coins(), 200);
    Click(Panel()->BackButton);
    EXPECT_TRUE(Home()->_panel->activeSelf());
    EXPECT_EQ(Home()->coins[0]->text, "200");
}

TEST_F(DailyRewardTest, TilesShowTheirRewardsAndTheDayOnOffer) {
    // Index 1 claimed yesterday puts index 2 on offer: tiles before it are claimed, tile 3 is
    // still to come. Both values must be stored before BuildHome.
    Prefs::SetString("LastClaimDate", "2026-03-13");
    Prefs::SetInt("DailyRewardDay", 1);
    BuildHome();
    const auto& tiles = Panel()->dayUIs;
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_EQ(tiles[0].statusImage->sprite, Panel()->claimedSprite);
    EXPECT_EQ(tiles[2].statusImage->sprite, Panel()->availableSprite);
    EXPECT_FLOAT_EQ(tiles[2].statusImage->transform->localScale.x, 1.1f);
    EXPECT_EQ(tiles[3].statusImage->sprite, Panel()->upcomingSprite);
    EXPECT_FLOAT_EQ(tiles[3].statusImage->transform->localScale.x, 1.0f);
    // Day 3 has tickets only, day 5 both.
    const DailyReward day3 = Panel()->rewardSystem->rewards[2];
    // Guards the premise: the checks below mean something only while the home screen's own list
    // gives day 3 no coins.
    ASSERT_EQ(day3.coins, 0);
    EXPECT_FALSE(tiles[2].rewardTextCoin->gameObject->activeSelf());
    EXPECT_EQ(tiles[2].rewardTextTicket->text, std::to_string(day3.tickets));
    EXPECT_TRUE(tiles[4].rewardTextCoin->gameObject->activeSelf());
    EXPECT_TRUE(tiles[4].rewardTextTicket->gameObject->activeSelf());
    EXPECT_EQ(Panel()->timerText->text, "Reward Available!");
    EXPECT_TRUE(Panel()->rewardAvailableIndicator->activeSelf());
}

// After today's claim the panel counts down to local midnight; at 0 it reads the state again
// and the next day's claim opens on the spot.
TEST_F(DailyRewardTest, TheCountdownRunsToLocalMidnightAndReopensTheClaim) {
    SetLocalTime(local_days{2026y / March / 14} + 23h + 59min + 57s);
    BuildHome();
    Click(Panel()->claimButton);
    Frames(1);
    // A little under three seconds remain after the claim, and the fraction is dropped, hence 2.
    EXPECT_EQ(Panel()->timerText->text, "00:00:02");
    EXPECT_FALSE(Panel()->rewardAvailableIndicator->activeSelf());
    Frames(180);  // 3 s: past midnight
    EXPECT_TRUE(Panel()->rewardSystem->canClaim());
    EXPECT_EQ(Panel()->rewardSystem->currentDayIndex(), 1);
    EXPECT_TRUE(Panel()->claimButton->interactable);
    EXPECT_EQ(Panel()->timerText->text, "Reward Available!");
    EXPECT_TRUE(Panel()->rewardAvailableIndicator->activeSelf());
}

TEST_F(DailyRewardTest, ARestartKeepsTheClaimUntilTheNextDay) {
    SetWallet(0, 0);
    BuildHome();
    Click(Panel()->claimButton);
    Restart();
    EXPECT_FALSE(Panel()->rewardSystem->canClaim());
    EXPECT_EQ(Panel()->timerText->text, "13:59:59") << "claimed a moment after 10:00";
    Click(Panel()->claimButton);
    EXPECT_EQ(UserDataStore::Coins(), 100);
    // Twenty hours after 10:00 is 06:00 the next day: a new date, though not a full day later.
    LaterBy(hours{20});
    Restart();
    EXPECT_TRUE(Panel()->rewardSystem->canClaim());
    EXPECT_EQ(Panel()->rewardSystem->currentDayIndex(), 1);
}

}  // namespace
