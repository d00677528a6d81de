// The fixed tables: shot timings, coin rewards and match fees by mode and overs choice.
#include <gtest/gtest.h>

#include <stdexcept>

#include "PrefsSandbox.h"
#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/GameState.h"
#include "state/MatchFeeTable.h"
#include "state/RewardTable.h"
#include "state/ShotTimingTable.h"

namespace {

// The key is the shot name plus a fixed suffix, so "squareDrive" reads
// "squareDriveOptimalShotLength". at() throws std::out_of_range for an unknown key, where
// operator[] would insert a zero entry; the look-up failure test depends on that.
float Length(const std::string& shot) {
    return ShotTimingTable::shotTimings.at(shot + "OptimalShotLength");
}
float Frame(const std::string& shot) {
    return ShotTimingTable::shotTimings.at(shot + "OptimalShotFrame");
}

TEST(ShotTimingTableTest, RefillGivesTheSameNinetyEntries) {
    ShotTimingTable::FillShotTimingTable();
    ShotTimingTable::shotTimings["stale"] = 1.0f;  // dropped by the next fill
    ShotTimingTable::FillShotTimingTable();
    // A fill that only wrote its own rows would keep "stale" and give 91 here.
    EXPECT_EQ(ShotTimingTable::shotTimings.size(), 90u);
    EXPECT_FLOAT_EQ(Length("bt6PullShot"), 18.4f);
    EXPECT_FLOAT_EQ(Frame("bt6PullShot"), 7.0f);
    EXPECT_FLOAT_EQ(Length("squareDrive"), 17.5f);
    EXPECT_FLOAT_EQ(Frame("bt6Sweep"), 13.0f);
}

TEST(ShotTimingTableTest, FractionalFrameAndNearTwinShots) {
    ShotTimingTable::FillShotTimingTable();
    EXPECT_FLOAT_EQ(Frame("Drumsel_LegGlanceNew"), 17.5f);
    EXPECT_FLOAT_EQ(Length("lowPullShot"), 17.4f);
    // The twins differ in length but share frame 18, so only the length checks would notice one
    // row used for both.
    EXPECT_FLOAT_EQ(Length("lowPullShot1"), 17.2f);
    EXPECT_FLOAT_EQ(Frame("lowPullShot"), 18.0f);
    EXPECT_FLOAT_EQ(Frame("lowPullShot1"), 18.0f);
}

TEST(ShotTimingTableTest, LeavingTheBallHasNoTimingAndTheLookUpFails) {
    ShotTimingTable::FillShotTimingTable();
    EXPECT_THROW(Length("bt6Leave"), std::out_of_range);
    EXPECT_THROW(Frame("bt6Leave"), std::out_of_range);
    EXPECT_THROW(Frame("bt6pullshot"), std::out_of_range);  // names match case-sensitively
}

TEST(RewardTableTest, RefillGivesTheSameNineAmounts) {
    RewardTable::FillRewardTable();
    // Comparing the whole map after a second fill shows that refilling neither adds rows nor
    // doubles amounts.
    RewardTable::FillRewardTable();
    const std::map<std::string, int> expected = {
        {"FoursHitCoins", 4},     {"MaidenOverCoins", 12}, {"DotBallCoins", 2},
        {"SixHitCoins", 6},       {"BowledCoins", 6},      {"CaughtCoins", 4},
        {"WicketOthersCoins", 3}, {"FiftyCoins", 10},      {"CenturyCoins", 20}};
    EXPECT_EQ(RewardTable::coinRewards, expected);
}

// One row of the fee test. The expected key is the mode's digits followed by the overs choice, so
// mode 2 with choice 3 gives "23" and a fee of 40.
struct FeeCase {
    int gameMode;
    const char* oversKey;  // stored choice, or nullptr for none
    int oversChoice;
    const char* expectedKey;
    int expectedFee;
};

class MatchFeeTest : public PrefsSandbox, public testing::WithParamInterface<FeeCase> {
protected:
    void SetUp() override {
        PrefsSandbox::SetUp();
        // The mode is static state and would otherwise carry over from one case into the next.
        GameState::Reset();
    }
    void TearDown() override {
        GameState::Reset();
        PrefsSandbox::TearDown();
    }
};

TEST_P(MatchFeeTest, KeyFromModeAndItsOversChoice) {
    const FeeCase& c = GetParam();
    // With a null key nothing is stored and the choice counts as 0, which is how mode 0 arrives at
    // "00".
    if (c.oversKey) ProtectedPrefs::SetInt(c.oversKey, c.oversChoice);
    GameState::gameMode = c.gameMode;
    // Opened after the set-up, right before the call, so that the error count belongs to
    // GetMatchFee.
    LogCapture log;
    EXPECT_EQ(MatchFeeTable::GetMatchFee(), c.expectedFee);
    EXPECT_EQ(MatchFeeTable::lastFeeKey, c.expectedKey);
    // Only a missing fee logs, and then exactly one error.
    EXPECT_EQ(log.Count(LogLevel::Error), c.expectedFee == 0 ? 1 : 0);
}

// The fee is found by the joined text, not by number: mode 1 with choice 10 gives "110", which has
// no row. A key without a row yields fee 0 and one logged error, yet lastFeeKey still holds the
// key that was tried.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchFeeTest,
    testing::Values(FeeCase{0, nullptr, 0, "00", 1},  // nothing stored
                    FeeCase{0, "QPOvers", 4, "04", 20},
                    FeeCase{0, "PremierLeagueOvers", 3, "00", 1},  // another mode's choice
                    FeeCase{2, "PremierLeagueOvers", 3, "23", 40},
                    FeeCase{2, "PremierLeagueOvers", 2, "22", 20},
                    FeeCase{3, "WCOvers", 2, "32", 100},
                    FeeCase{0, "QPOvers", 7, "07", 0},     // not in the table: free
                    FeeCase{1, "T20Overs", 10, "110", 0},  // three digits, not "11"
                    FeeCase{5, "SO", 0, "50", 0},
                    FeeCase{8, nullptr, 0, "80", 0}));  // a mode without an overs key

}  // namespace
