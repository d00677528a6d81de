// The reward wheel: the stored next free spin (ticks and kind, bad or far-off values), the free
// spin's 24 hours, the paid spin's price at 199 and 200 coins, where the wheel stops and what it
// pays, a spin cut short, and an empty wheel.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "frontend/RewardTime.h"
#include "frontend/SpinnerManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace {

using namespace std::chrono;

class RewardWheelTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        SetWallet(0, 0);
    }
    static SpinnerManager* Wheel() { return SpinnerManager::Instance(); }
    // Slice k pays (k + 1) * 10 coins, so the coins tell which slice paid.
    static void NumberedSlices(int count) {
        Wheel()->rewards.clear();
        for (int k = 0; k < count; ++k)
            Wheel()->rewards.push_back({(k + 1) * 10, 0});
    }
    static void SpinToTheEnd() { Frames(static_cast<int>(Wheel()->spinDuration * 60) + 5); }
    // Degrees into [0, 360).
    static float Turn(float degrees) {
        return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    }
};

TEST_F(RewardWheelTest, TheNextFreeSpinIsStoredAsUtcTicksWithTheirKind) {
    const Time::UtcTime noon = sys_days{2026y / March / 14} + 12h;
    EXPECT_EQ(RewardTime::UtcTicks(noon), "5250776882427387904");  // ticks + 2^62
    for (Time::UtcTime t : {noon, noon + 123456789ns / 100 * 100, Time::UtcTime{}}) {
        const auto back = RewardTime::ReadUtcTicks(RewardTime::UtcTicks(t));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, t);
    }
    for (const char* bad : {"639090864000000000",    // kind 00: not said to be UTC
                            "-3972281172854775808",  // a local time
                            "14 March", "", "5250776882427387904x",
                            "7767064994427387904",   // past the year 9999
                            "5766062019646963711",   // the year 3659: past what this clock holds
                            "4611686018427387905"})  // year 1: before it
        EXPECT_FALSE(RewardTime::ReadUtcTicks(bad)) << bad;
}

TEST_F(RewardWheelTest, AFreeSpinComesEveryTwentyFourHoursAndSurvivesARestart) {
    BuildHome();
    Frames(1);
    EXPECT_EQ(Wheel()->freeSpinTimerText->text, "Free Spin Available!");
    EXPECT_TRUE(Wheel()->freeSpinButton->interactable);
    Click(Wheel()->freeSpinButton);
    EXPECT_TRUE(Wheel()->isSpinning);
    Frames(1);
    EXPECT_EQ(Wheel()->freeSpinTimerText->text, "23:59:59");
    EXPECT_FALSE(Wheel()->freeSpinButton->interactable);
    SpinToTheEnd();
    EXPECT_FALSE(Wheel()->isSpinning);
    EXPECT_FALSE(Wheel()->freeSpinButton->interactable);
    Wheel()->SpinFree();
    EXPECT_FALSE(Wheel()->isSpinning) << "not before the time";

    LaterBy(hours{23});
    Restart();
    EXPECT_TRUE(Wheel()->nextFreeSpinTime);
    EXPECT_FALSE(Wheel()->freeSpinButton->interactable);
    EXPECT_EQ(Wheel()->freeSpinTimerText->text.substr(0, 3), "00:");
    LaterBy(hours{1});
    Frames(1);
    EXPECT_EQ(Wheel()->freeSpinTimerText->text, "Free Spin Available!");
    EXPECT_TRUE(Wheel()->freeSpinButton->interactable);
}

// A stored time that cannot be read, or that lies more than a day ahead (the clock was set
// back, or the value was edited), gives a free spin now.
TEST_F(RewardWheelTest, ABadOrFarNextFreeSpinGivesASpinNow) {
    struct Case {
        std::string stored;
        bool waiting;
        bool warned;
    } cases[] = {
        {RewardTime::UtcTicks(Time::UtcNow() + 23h), true, false},
        {RewardTime::UtcTicks(Time::UtcNow() + 25h), false, true},
        {RewardTime::UtcTicks(Time::UtcNow() + 24h * 400), false, true},
        {"tomorrow", false, true},
        {RewardTime::UtcTicks(Time::UtcNow() - 1h), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetString("NextFreeSpinTime", c.stored);
        Prefs::Save();
        LogCapture log;
        Restart();
        Frames(1);
        EXPECT_EQ(!Wheel()->freeSpinButton->interactable, c.waiting);
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warned);
    }
}

TEST_F(RewardWheelTest, APaidSpinCostsTwoHundredAndNeedsThem) {
    for (int coins : {199, 200}) {
        SCOPED_TRACE(coins);
        SetWallet(coins, 0);
        Restart();
        NumberedSlices(8);
        const bool affordable = coins >= 200;
        EXPECT_EQ(Wheel()->paidSpinButton->interactable, affordable);
        Wheel()->SpinPaid();
        EXPECT_EQ(Wheel()->isSpinning, affordable);
        EXPECT_EQ(UserDataStore::Coins(), affordable ? 0 : 199);
        if (!affordable) continue;
        EXPECT_FALSE(Wheel()->paidSpinButton->interactable);
        // Either button during a spin does nothing.
        SetWallet(500, 0);
        Wheel()->SpinPaid();
        Wheel()->SpinFree();
        EXPECT_EQ(UserDataStore::Coins(), 500);
        EXPECT_FALSE(Prefs::HasKey("NextFreeSpinTime"));
        SpinToTheEnd();
        const int prize = UserDataStore::Coins() - 500;
        EXPECT_TRUE(prize % 10 == 0 && prize >= 10 && prize <= 80) << prize;
        EXPECT_TRUE(Wheel()->paidSpinButton->interactable);
    }
}

// Slice k sits k slices counter-clockwise of the pointer: the wheel turns three or four times
// plus k slices (within 0.3 of a slice) the other way, and after every spin, from wherever it
// rests, the slice under the pointer is the slice paid.
TEST_F(RewardWheelTest, TheWheelStopsOnTheSliceItPays) {
    BuildHome();
    NumberedSlices(8);
    SetWallet(100000, 0);
    bool sawSliceFiveFromRest = false;
    for (int spin = 0; spin < 40; ++spin) {
        SCOPED_TRACE(spin);
        const float start = Wheel()->WheelAngle();
        const int before = UserDataStore::Coins();
        Wheel()->SpinPaid();
        SpinToTheEnd();
        const int slice = (UserDataStore::Coins() - before + 200) / 10 - 1;
        ASSERT_GE(slice, 0);
        ASSERT_LT(slice, 8);
        const float end = Wheel()->WheelAngle();
        // Under the pointer: the slice whose centre turned to the top.
        const float off = Turn(end + 45.0f * static_cast<float>(slice) + 180.0f) - 180.0f;
        EXPECT_LE(std::abs(off), 13.5f + 0.01f) << "slice " << slice << " ends at " << end;
        if (slice == 5 && std::abs(Turn(start)) < 0.01f) sawSliceFiveFromRest = true;
    }
    // From rest at 0 the whole turn is 3 or 4 turns plus 225 +/- 13.5 degrees.
    Runtime::Get().Reset();
    BuildHome();
    NumberedSlices(8);
    for (uint32_t seed = 1; !sawSliceFiveFromRest && seed < 200; ++seed) {
        Random::InitState(seed);
        Wheel()->wheel->localRotation = Quaternion::identity();
        SetWallet(200, 0);
        Wheel()->SpinPaid();
        // Unwound from the angles the routine sets frame by frame.
        float unwound = 0, last = 0;
        for (int f = 0; f < static_cast<int>(Wheel()->spinDuration * 60) + 5; ++f) {
            Frames(1);
            const float now = Wheel()->WheelAngle();
            unwound += Turn(now - last + 180.0f) - 180.0f;
            last = now;
        }
        if (UserDataStore::Coins() != 60) continue;
        sawSliceFiveFromRest = true;
        const float travelled = -unwound;
        const bool three = std::abs(travelled - (3 * 360 + 225)) <= 13.5f + 0.01f;
        const bool four = std::abs(travelled - (4 * 360 + 225)) <= 13.5f + 0.01f;
        EXPECT_TRUE(three || four) << travelled;
    }
    EXPECT_TRUE(sawSliceFiveFromRest);
}

// The coins of a paid spin are taken when it starts: a spin cut short pays its slice at once,
// whether the scene goes or the game quits.
TEST_F(RewardWheelTest, ASpinCutShortPaysItsSliceAtOnce) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "scene gone");
        SetWallet(200, 0);
        Restart();
        Wheel()->rewards = std::vector<SpinnerReward>(8, {70, 1});
        Wheel()->SpinPaid();
        Frames(60);
        ASSERT_TRUE(Wheel()->isSpinning);
        EXPECT_EQ(UserDataStore::Coins(), 0);
        if (quit)
            Runtime::Get().Quit();
        else
            Runtime::Get().Reset();
        EXPECT_EQ(UserDataStore::Coins(), 70);
        EXPECT_EQ(UserDataStore::Tickets(), 1);
        Prefs::Close();
        ProtectedPrefs::ResetKey();
        EXPECT_EQ(UserDataStore::Coins(), 70) << "saved";
    }
}

TEST_F(RewardWheelTest, ClosingTheScreenLetsTheSpinFinishAndPay) {
    SetWallet(200, 0);
    BuildHome();
    Home()->OpenRewardWheel();
    Wheel()->rewards = std::vector<SpinnerReward>(8, {0, 2});
    Wheel()->SpinPaid();
    Frames(30);
    Wheel()->BackButtonClicked();
    EXPECT_TRUE(Home()->_panel->activeSelf());
    SpinToTheEnd();
    EXPECT_FALSE(Wheel()->isSpinning);
    EXPECT_EQ(UserDataStore::Coins(), 0) << "a slice of tickets pays no coins";
    EXPECT_EQ(UserDataStore::Tickets(), 2);
}

TEST_F(RewardWheelTest, AnEmptyWheelOffersNoSpin) {
    SetWallet(1000, 0);
    BuildHome();
    Wheel()->rewards.clear();
    Wheel()->RefreshPaidSpinButton();
    Frames(1);
    EXPECT_FALSE(Wheel()->freeSpinButton->interactable);
    EXPECT_FALSE(Wheel()->paidSpinButton->interactable);
    EXPECT_EQ(Wheel()->freeSpinTimerText->text, "") << "no free spin on offer";
    Wheel()->SpinFree();
    Wheel()->SpinPaid();
    EXPECT_FALSE(Wheel()->isSpinning);
    EXPECT_EQ(UserDataStore::Coins(), 1000);
    EXPECT_FALSE(Prefs::HasKey("NextFreeSpinTime"));
}

}  // namespace
