// The rules behind the break panels, as tables: who bowls the next over, the number texts of the
// cards, the field-set stepping and the computer's sectors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "match/AIFieldSetupController.h"
#include "match/BowlerChoice.h"
#include "match/FieldSetupPanel.h"
#include "match/ScorecardTexts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "support/RuntimeTest.h"

namespace {

// Plays `overs` overs of a match of `matchOvers` with `bowlers` bowlers, each over's bowler
// chosen by the rules; returns the rows in order.
std::vector<int> PlayOvers(int matchOvers, int bowlers, int overs) {
    // One chooser lives through the whole run, so each choice sees the balls and the last row left
    // by the overs before it. There must be at least one bowler: Choose() answers -1 for an empty
    // list, and that row would index outside ballsBowled.
    BowlerChoice c;
    c.matchOvers = matchOvers;
    c.shareBalls = BowlerChoice::ShareBalls(matchOvers);
    c.quotaOvers = BowlerChoice::QuotaOvers(matchOvers);
    c.ballsBowled.assign(static_cast<std::size_t>(bowlers), 0);
    std::vector<int> rows;
    for (int over = 0; over < overs; ++over) {
        c.completedOvers = over;
        const int row = c.Choose();
        rows.push_back(row);
        // The over is booked only after the choice, as six balls, because shares are counted in
        // balls and not in overs. Without the last row kept as well, the rule against two overs in
        // a row would have nothing to compare with.
        c.ballsBowled[static_cast<std::size_t>(row)] += 6;
        c.lastBowlerRow = row;
    }
    return rows;
}

}  // namespace

TEST(BowlerChoiceTest, ShareIsAFifthOfTheMatchsOwnOvers) {
    struct Row {
        int overs, balls, quota;
    };
    // Both figures are rounded down: the share is overs * 6 / 5 balls, the quota overs / 5. Three
    // overs give 18 / 5 = 3 balls but 3 / 5 = 0 whole overs; 50 give 60 balls and 10 overs.
    for (const Row& r : {Row{1, 1, 0}, Row{3, 3, 0}, Row{5, 6, 1}, Row{10, 12, 2}, Row{15, 18, 3},
                         Row{20, 24, 4}, Row{30, 36, 6}, Row{50, 60, 10}, Row{90, 108, 18}}) {
        EXPECT_EQ(BowlerChoice::ShareBalls(r.overs), r.balls) << r.overs;
        EXPECT_EQ(BowlerChoice::QuotaOvers(r.overs), r.quota) << r.overs;
    }
}

TEST(BowlerChoiceTest, TwentyOversOpenWithTheFirstTwoThenNeverTheSameBowlerTwice) {
    // The choice draws on the random state, so the rules are checked over 25 fixed seeds; a
    // failure names its seed and can be repeated.
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        Random::InitState(seed);
        const std::vector<int> rows = PlayOvers(20, 5, 20);
        // The opening does not depend on the seed: rows 0 and 1 alternate through the first four
        // overs.
        EXPECT_EQ((std::vector<int>(rows.begin(), rows.begin() + 4)),
                  (std::vector<int>{0, 1, 0, 1}))
            << seed;
        std::vector<int> overs(5, 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ++overs[static_cast<std::size_t>(rows[i])];
            if (i > 0) {
                EXPECT_NE(rows[i], rows[i - 1]) << "seed " << seed << " over " << i + 1;
            }
        }
        // Five bowlers with four overs each make exactly the 20 overs of the match, so a limit of
        // four here means that everyone bowls exactly four. One careless choice late in the
        // innings would push somebody over his share.
        for (int n : overs)
            EXPECT_LE(n, 4) << "seed " << seed;  // the forced choice keeps every share
    }
}

TEST(BowlerChoiceTest, ThreeOversHaveNoAlternationAndOneOverEach) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        Random::InitState(seed);
        // The share is 3 balls here, so a single over already uses it up. Three overs therefore
        // need three different rows, and the first bowler may not return for the third as he does
        // in a longer match.
        const std::vector<int> rows = PlayOvers(3, 5, 3);
        EXPECT_NE(rows[0], rows[1]) << seed;
        EXPECT_NE(rows[1], rows[2]) << seed;
        EXPECT_NE(rows[0], rows[2]) << seed;
    }
}

TEST(BowlerChoiceTest, ForcedAndFallbackCases) {
    struct Case {
        const char* name;
        std::vector<int> balls;
        int matchOvers, completedOvers, lastRow;
        // -1 when nobody has to bowl now.
        int forced;    // ForcedRow()
        int expected;  // Choose(), -2: any row but the last
    };
    // With 20 overs the share is 24 balls. In "forced", 17 overs are gone and three remain, two
    // for row 2 and one for row 4; the only order without a repeat is 2, 4, 2, so row 2 must bowl
    // at once.
    const Case cases[] = {
        // Row 2 has two overs left against one for all the others together.
        {"forced", {24, 24, 12, 24, 18}, 20, 17, 4, 2, 2},
        // Everyone's share is used: still not the last over's bowler.
        {"shares used", {24, 24}, 20, 8, 1, -1, 0},
        {"shares used, many", {24, 24, 24, 24, 24}, 20, 20, 3, -1, -2},
        // The one with overs left bowled the last over: he waits one over.
        {"force waits", {24, 24, 12, 24, 24}, 20, 18, 2, -1, -2},
        {"one bowler", {6}, 20, 1, 0, -1, 0},
        {"no bowler", {}, 20, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            Random::InitState(seed);
            // A new chooser for each seed leaves the random state as the only difference between
            // the runs of a case.
            BowlerChoice choice;
            choice.ballsBowled = c.balls;
            choice.matchOvers = c.matchOvers;
            choice.shareBalls = BowlerChoice::ShareBalls(c.matchOvers);
            choice.quotaOvers = BowlerChoice::QuotaOvers(c.matchOvers);
            choice.completedOvers = c.completedOvers;
            choice.lastBowlerRow = c.lastRow;
            EXPECT_EQ(choice.ForcedRow(), c.forced) << c.name;
            const int row = choice.Choose();
            // Several rows are allowed here, so only the limits are tested: not the last bowler,
            // and not the -1 that stands for no bowler.
            if (c.expected == -2) {
                EXPECT_NE(row, c.lastRow) << c.name << " seed " << seed;
                EXPECT_GE(row, 0) << c.name;
            } else {
                EXPECT_EQ(row, c.expected) << c.name << " seed " << seed;
            }
        }
    }
}

TEST(BowlerChoiceTest, TheTestMatchHasNoShare) {
    BowlerChoice c;
    // 600 balls are far beyond the share of 24, yet with shareApplies off the row is not used up,
    // and the idle row 1 is not forced either.
    c.ballsBowled = {600, 0};
    c.shareBalls = 24;
    c.shareApplies = false;
    EXPECT_FALSE(c.IsQuotaReached(0));
    EXPECT_EQ(c.ForcedRow(), -1);
}

TEST(ScorecardTextsTest, RatesAndOvers) {
    using namespace ScorecardTexts;
    struct Row {
        int runs, balls;
        const char* rounded;  // exit card strike rate
        const char* whole;    // scorecard strike rate
        const char* economy;
    };
    // 7 runs off 9 balls are 77.777 per hundred: rounded to two decimals on the exit card, cut to
    // 77 on the scorecard. Economy is runs * 6 / balls, here 42 / 9 = 4.67. Trailing zeros are
    // dropped, and no balls read as "0".
    const Row rows[] = {
        {7, 9, "77.78", "77", "4.67"},     {3, 2, "150", "150", "9"}, {5, 8, "62.5", "62", "3.75"},
        {50, 30, "166.67", "166", "10"},   {0, 1, "0", "0", "0"},     {0, 0, "0", "0", "0"},
        {20, 18, "111.11", "111", "6.67"}, {6, 6, "100", "100", "6"}, {15, 12, "125", "125", "7.5"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(RoundedStrikeRate(r.runs, r.balls), r.rounded) << r.runs << "/" << r.balls;
        EXPECT_EQ(WholeStrikeRate(r.runs, r.balls), r.whole) << r.runs << "/" << r.balls;
        EXPECT_EQ(Economy(r.runs, r.balls), r.economy) << r.runs << "/" << r.balls;
    }
    // 76 balls are 12 overs of six and 4 balls more.
    EXPECT_EQ(Overs(76), "12.4");
    EXPECT_EQ(Overs(0), "0.0");
    EXPECT_EQ(ReplaceHash("AFTER # OVERS", "5"), "AFTER 5 OVERS");
    // A text without the mark comes back empty, not unchanged.
    EXPECT_EQ(ReplaceHash("NO MARK", "5"), "");
}

TEST(ScorecardTextsTest, AZeroDivisorReadsZero) {
    using namespace ScorecardTexts;
    EXPECT_EQ(RunRate(42, 0), 0.0f);
    EXPECT_EQ(RunRate(42, -1), 0.0f);
    EXPECT_FLOAT_EQ(RunRate(42, 5), 8.4f);
    // Values that are not finite become zero before they are printed. FixedRate keeps two decimals
    // even for whole numbers, while Rounded drops them.
    EXPECT_EQ(FixedRate(std::numeric_limits<float>::quiet_NaN()), "0.00");
    EXPECT_EQ(FixedRate(std::numeric_limits<float>::infinity()), "0.00");
    EXPECT_EQ(FixedRate(7.1f), "7.10");
    EXPECT_EQ(Rounded(std::numeric_limits<float>::infinity()), "0");
}

// ---- field sets ---------------------------------------------------------------------------------

class FieldStepTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // GameState is shared by all tests, so a field or team set by one would otherwise leak
        // into the next.
        GameState::Reset();
    }
};

TEST_F(FieldStepTest, StepsWithinTheAllowedSets) {
    struct Row {
        bool powerPlay;
        int from, direction, to;
    };
    // Direction 1 steps up and 0 steps down. The sets run from 1 to 25, but a power play stops the
    // upward step at 10.
    const Row rows[] = {
        {true, 10, 1, 10},
        {true, 9, 1, 10},
        {true, 1, 0, 1},
        {true, 5, 0, 4},
        {false, 10, 1, 11},
        {false, 25, 1, 25},
        {false, 24, 1, 25},
        // A set above the closed ones kept from before the power play only steps down.
        {true, 14, 1, 14},
        {true, 14, 0, 13},
        {false, 3, 7, 3},  // an unknown button: no step
    };
    auto* panel = GameObject::Create("Field")->AddComponent<FieldSetupPanel>();
    panel->fieldStatus = GameObject::Create("Status")->AddComponent<Text>();
    for (const Row& r : rows) {
        GameState::powerPlay = r.powerPlay;
        GameState::fielderChangeIndex = r.from;
        panel->ChangeFieldSetup(r.direction);
        EXPECT_EQ(GameState::fielderChangeIndex, r.to) << r.from << " pp " << r.powerPlay;
        // The text is written even when the set does not move: the last row stays at 3, while the
        // label still shows set 13 from the row before.
        EXPECT_EQ(panel->fieldStatus->text, FieldSetupPanel::FieldStatusText(r.to));
    }
    EXPECT_EQ(FieldSetupPanel::FieldStatusText(10), "CLOSED FIELD10");
    // The open sets start at 11 and are numbered from 1 again.
    EXPECT_EQ(FieldSetupPanel::FieldStatusText(11), "OPEN FIELD1");
    EXPECT_EQ(FieldSetupPanel::FieldStatusText(3), "CLOSED FIELD3");
}

TEST_F(FieldStepTest, AFreeHitBlocksTheStepsOnlyForItsStriker) {
    // No fieldStatus is given here, so stepping must also work without a label.
    auto* panel = GameObject::Create("Field")->AddComponent<FieldSetupPanel>();
    GameState::powerPlay = false;
    GameState::fielderChangeIndex = 5;
    GameState::FreeHit = true;
    GameState::StrikerIndex = 3;
    GameState::BIndex = 3;
    panel->ChangeFieldSetup(1);
    EXPECT_EQ(GameState::fielderChangeIndex, 5);
    GameState::BIndex = 4;  // the free hit is the other batter's
    panel->ChangeFieldSetup(1);
    EXPECT_EQ(GameState::fielderChangeIndex, 6);
}

TEST_F(FieldStepTest, OnlyTheUsersOwnFieldCanBeStepped) {
    auto* panel = GameObject::Create("Field")->AddComponent<FieldSetupPanel>();
    panel->Panel = GameObject::Create("Panel");
    panel->fieldSteps = GameObject::Create("Steps");
    GameState::myTeamIndex = 0;
    for (int bowling : {0, 1}) {
        GameState::BowlingTeamIndex = bowling;
        // Hide(false) shows the panel whoever bowls; only the step buttons depend on the bowling
        // side being the user's.
        panel->Hide(false);
        EXPECT_TRUE(panel->Panel->activeSelf());
        EXPECT_EQ(panel->fieldSteps->activeSelf(), bowling == 0);
    }
}

TEST(FieldSectorTest, AnyHeadingNamesOneSector) {
    struct Row {
        float angle;
        int sector;
    };
    // Sectors are 30 degrees wide and the heading is wrapped into one turn first: -31 becomes 329,
    // sector 10, and 765 becomes 45, sector 1. Plain truncation would put -1 in sector 0 instead
    // of 11. NaN falls back to 0.
    for (const Row& r : {Row{0, 0}, Row{29.9f, 0}, Row{30, 1}, Row{359, 11}, Row{360, 0},
                         Row{-1, 11}, Row{-30, 11}, Row{-31, 10}, Row{-720, 0}, Row{765, 1},
                         Row{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(AIFieldSetupController::SectorOf(r.angle), r.sector) << r.angle;
}

TEST_F(FieldStepTest, ADeepFielderStandsWhereTheFieldInForceHasOne) {
    auto* planner = GameObject::Create("Planner")->AddComponent<AIFieldSetupController>();
    GameState::opponentTeamIndex = 1;
    GameState::BattingTeamIndex = 1;  // the computer bats: the user's field is in force
    GameState::BowlingTeamIndex = 0;
    GameState::fielderChangeIndex = 1;  // "010010000000"
    // 45 is in sector 1 and -225 wraps to 135, sector 4; these are the two places, counted from
    // zero, where the pattern has a 1.
    EXPECT_TRUE(planner->IsLongFielderInAngle(45));
    EXPECT_TRUE(planner->IsLongFielderInAngle(-225));  // the same heading a turn earlier
    EXPECT_FALSE(planner->IsLongFielderInAngle(0));
    GameState::BattingTeamIndex = 0;  // the user bats: the computer's field
    GameState::BowlingTeamIndex = 1;
    GameState::computerFielderChangeIndex = 0;  // before any choice: the first pattern
    EXPECT_TRUE(planner->IsLongFielderInAngle(130));
    GameState::computerFielderChangeIndex = 12;  // "111100000001"
    // 340 is sector 11, marked in this pattern but not in the user's set 1, so a true answer shows
    // that the computer's index is the one read. 130 is sector 4, which is unmarked here.
    EXPECT_TRUE(planner->IsLongFielderInAngle(340));
    EXPECT_FALSE(planner->IsLongFielderInAngle(130));
}
