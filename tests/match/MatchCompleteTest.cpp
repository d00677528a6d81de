// The match-complete reward: coins from the match counters, the career counters and
// achievements they feed, the wallet paid once as the panel opens, the count-up, and the doubled
// reward through a rewarded ad paid once before the match is left.
#include <gtest/gtest.h>

#include <vector>

#include "match/MatchCompletePanel.h"
#include "match/MatchFixture.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/MatchCards.h"
#include "services/AdsFixture.h"
#include "state/UserDataStore.h"

namespace {

using AT = AchievementType;

// ---- the reward from the counters ---------------------------------------------------------------

struct RewardCase {
    const char* name;
    RewardCounters counters;
    // One slot per category, in the order Compute fills them; slots left out of the braces are
    // zero. {0, 30} therefore means no fours and 5 sixes at 6 coins, and the full row {4, 6, 10,
    // 20, 12, 6, 6, 4, 3} adds up to 71, or 171 with the bonus.
    std::array<int, MatchReward::categoryCount> coins;
    int total;
    // Compared as a whole vector, so the order of the credits counts as well as their content. An
    // entry with one value leaves the amount at its default.
    std::vector<AchievementCredit> achievements;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardFromCounters : public RuntimeTest, public ::testing::WithParamInterface<RewardCase> {};

// The cases sit on both sides of the thresholds: 3 fours credit nothing and 4 credit FourFours, 5
// sixes credit nothing and 6 credit SixSixes. Wickets are credited by amount, so 3 bowled, 1
// caught and 1 other give 3 to TwentyBowledWickets and 5 to ThousandWickets.
TEST_P(RewardFromCounters, PaysEachEventAndTheBonus) {
    const RewardCase& c = GetParam();
    const MatchReward r = MatchReward::Compute(c.counters);
    EXPECT_EQ(r.coins, c.coins);
    EXPECT_EQ(r.bonus, 100);
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(MatchReward::Achievements(c.counters), c.achievements);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Matches, RewardFromCounters, ::testing::Values(
    RewardCase{"NothingCounted", {}, {}, 100, {}},
    RewardCase{"TwoFours", {.fours = 2}, {8}, 108, {}},
    RewardCase{"ThreeFours", {.fours = 3}, {12}, 112, {}},
    RewardCase{"FourFours", {.fours = 4}, {16}, 116, {{AT::FourFours}}},
    RewardCase{"FiveSixes", {.sixes = 5}, {0, 30}, 130, {}},
    RewardCase{"SixSixes", {.sixes = 6}, {0, 36}, 136, {{AT::SixSixes}}},
    RewardCase{"FiveWickets", {.bowled = 3, .caught = 1, .otherWickets = 1},
               {0, 0, 0, 0, 0, 0, 18, 4, 3}, 125,
               {{AT::TwentyBowledWickets, 3}, {AT::ThousandWickets, 5}}},
    RewardCase{"OneOfEverything",
               {1, 1, 1, 1, 1, 3, 1, 1, 1}, {4, 6, 10, 20, 12, 6, 6, 4, 3}, 171,
               {{AT::FiveHalfCentury, 1}, {AT::CenturyMaker, 1}, {AT::TwentyBowledWickets, 1},
                {AT::ThousandWickets, 3}, {AT::TenThousanDots, 3},
                {AT::FivteenMaidenOvers, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- the panel ----------------------------------------------------------------------------------

class MatchCompleteTest : public AdsTest {
public:
    // The singletons are reset before anything is created, so no instance from an earlier test
    // answers Instance(). The match is played to its first ball before the reward panel exists,
    // and the panel is looked up after BuildReward has made it.
    void SetUp() override {
        AdsTest::SetUp();
        Singleton<GameCore>::ResetForTests();
        Singleton<MatchCompletePanel>::ResetForTests();
        ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 3, true));
        core = headless::CreateController();
        ASSERT_TRUE(driver.PlayToNextBall());
        GameObject* canvas = Ui::Canvas("MatchCanvas", 1).gameObject();
        MatchCards::BuildReward(Ui::Widget(canvas));
        panel = MatchCompletePanel::Instance();
        GameState::teams[0].currentMatchScores = 150;
        GameState::teams[1].currentMatchScores = 120;
    }
    void TearDown() override {
        AdsTest::TearDown();
        Singleton<GameCore>::ResetForTests();
    }

    GameCore* core = nullptr;
    MatchCompletePanel* panel = nullptr;
    headless::Driver driver{[](int) { return balls::Legal(0); }};
};

TEST_F(MatchCompleteTest, OpeningPaysTheWalletAndTheCareerAtOnce) {
    core->CounterFour = 2;
    core->CounterWicketBowled = 3;
    core->CounterWicketCatch = 1;
    core->CounterWicketOthers = 1;
    core->CounterFifty = 1;
    // Saved copies of the counters are planted next to the live ones, because opening the panel
    // must erase these keys as well as zero the fields.
    ProtectedPrefs::SetInt(GameCore::ModeKey("CounterFour"), 2);
    ProtectedPrefs::SetInt("perMatchEdgeCount0", 2);
    // Read before the panel opens, so the check is on the difference and holds for whatever
    // balance the store starts with.
    const int coins = UserDataStore::Coins();
    panel->ShowPanel();
    // 2 fours at 4, 3 bowled at 6, 1 caught at 4, 1 other at 3, 1 fifty at 10 and the bonus make
    // 143.
    EXPECT_EQ(panel->reward.total, 8 + 18 + 4 + 3 + 10 + 100);
    EXPECT_EQ(UserDataStore::Coins(), coins + panel->reward.total) << "paid before any count-up";
    EXPECT_EQ(ProtectedPrefs::GetInt("PlayerWicketsCounter"), 5);
    EXPECT_EQ(ProtectedPrefs::GetInt("PlayerWicketBowlerCounter"), 3);
    EXPECT_EQ(ProtectedPrefs::GetInt("PlayerFiftyCounter"), 1);
    EXPECT_FALSE(ProtectedPrefs::HasKey("perMatchEdgeCount0"));
    EXPECT_EQ(core->CounterFour, 0) << "the match's counters are done with";
    EXPECT_FALSE(ProtectedPrefs::HasKey(GameCore::ModeKey("CounterFour")));
    EXPECT_TRUE(panel->Panel->activeSelf());
}

// The first opening zeroes the counters, so a second one that computed again would arrive at 100
// instead of 106. One six is too few for an achievement, hence the empty credited list.
TEST_F(MatchCompleteTest, OpenedTwiceItPaysOnce) {
    core->CounterSix = 1;
    const int coins = UserDataStore::Coins();
    panel->ShowPanel();
    panel->ShowPanel();
    EXPECT_EQ(UserDataStore::Coins(), coins + 106);
    EXPECT_EQ(panel->reward.total, 106) << "the second opening shows the same breakdown";
    EXPECT_EQ(panel->credited.size(), 0u);
}

TEST_F(MatchCompleteTest, TheBreakdownCountsUpThenTheButtonsShow) {
    core->CounterFour = 2;
    core->CounterDot = 5;
    panel->ShowPanel();
    EXPECT_EQ(panel->coinsEarnedFrom4->text, "0");
    EXPECT_FALSE(panel->btn2xReward->activeSelf());
    EXPECT_FALSE(panel->btnNext->activeSelf());
    EXPECT_EQ(panel->matchResultText->text, "YOU WON");
    // The runtime steps 60 frames a second, so this is 4 seconds. Two fours give 8, five dots at 2
    // coins give 10 and the bonus adds 100, which makes the total of 118.
    Frames(60 * 4);  // the box, three counted categories and the total
    EXPECT_EQ(panel->coinsEarnedFrom4->text, "8");
    EXPECT_EQ(panel->coinsEarnedFromDot->text, "10");
    EXPECT_EQ(panel->coinsEarnedFromWinningBonus->text, "100");
    EXPECT_EQ(panel->coinsEarnedFrom6->text, "0") << "nothing counted, nothing counts up";
    EXPECT_EQ(panel->totalCoins->text, "118");
    EXPECT_FALSE(panel->btn2xReward->activeSelf());
    Frames(60 * 2 + 12);  // the pictures fade in, then the doubled reward is offered
    EXPECT_TRUE(panel->btn2xReward->activeSelf());
    EXPECT_FALSE(panel->btnNext->activeSelf());
    Frames(30);
    EXPECT_TRUE(panel->btnNext->activeSelf());
}

TEST_F(MatchCompleteTest, ALostOrTiedMatchStillPaysTheBonus) {
    GameState::teams[0].currentMatchScores = 120;
    GameState::teams[1].currentMatchScores = 120;
    panel->ShowPanel();
    EXPECT_EQ(panel->reward.total, 100);
    EXPECT_EQ(panel->matchResultText->text, "MATCH TIED");
    EXPECT_EQ(MatchCompletePanel::ResultIndex(), 2);
    // ResultIndex is static and reads the scores as they stand, so the panel need not be opened
    // again: 120 against 121 turns index 2 into 1.
    GameState::teams[1].currentMatchScores = 121;
    EXPECT_EQ(MatchCompletePanel::ResultIndex(), 1);
}

TEST_F(MatchCompleteTest, TheDoubledRewardIsPaidOnceAndLeavesTheMatch) {
    StartAds();
    panel->ShowPanel();
    // Taken after opening, so it already holds the first 100; the doubled reward adds the same
    // total once more.
    const int paid = UserDataStore::Coins();
    panel->Reward2x();
    ASSERT_TRUE(Settle([&] { return Showing() != nullptr; }));
    ASSERT_TRUE(PressClose());
    ASSERT_TRUE(Settle([&] { return UserDataStore::Coins() != paid; }));
    EXPECT_EQ(UserDataStore::Coins(), paid + 100);
    EXPECT_TRUE(core->quitting) << "the match is left";
    // Called directly, as a repeated ad callback would; the balance must stay at one extra
    // payment.
    panel->OnDoubleRewardGranted();  // a late second reward
    EXPECT_EQ(UserDataStore::Coins(), paid + 100);
}

TEST_F(MatchCompleteTest, WithoutAnAdTheDoubleButtonChangesNothing) {
    panel->ShowPanel();
    const int paid = UserDataStore::Coins();
    // Set before MakeManager, so the ad manager starts without a network.
    Application::offline = true;
    MakeManager();
    panel->Reward2x();
    Frames(10);
    EXPECT_EQ(UserDataStore::Coins(), paid);
    EXPECT_TRUE(panel->Panel->activeSelf());
    EXPECT_FALSE(core->quitting);
}

TEST_F(MatchCompleteTest, HomeLeavesTheMatch) {
    panel->ShowPanel();
    panel->QuitGame();
    EXPECT_TRUE(core->quitting);
    EXPECT_EQ(core->action, CoreAction::none);
    EXPECT_FALSE(panel->Panel->activeSelf());
}

}  // namespace
