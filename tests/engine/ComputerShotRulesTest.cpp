// The computer batsman's rules, drawn many times from a seeded Random: how often each
// difficulty aims at a gap and varies its shot, the flags by line and length for both hands,
// the variation's outcomes, the attack under pressure, and the overs and ranking it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/ComputerShotRules.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "state/GameState.h"

namespace {
using namespace ComputerShotRules;

constexpr int draws = 4000;
constexpr double tolerance = 0.03;

std::string Name(const Flags& f) {
    std::string s;
    if (f.up) s += "up ";
    if (f.down) s += "down ";
    if (f.left) s += "left ";
    if (f.right) s += "right ";
    return s.empty() ? "none" : s.substr(0, s.size() - 1);
}

// The share of each outcome over many seeded draws.
std::map<std::string, double> Shares(const std::function<std::string()>& draw) {
    Random::InitState(2024);
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[draw()];
    std::map<std::string, double> shares;
    for (const auto& [outcome, count] : counts)
        shares[outcome] = static_cast<double>(count) / draws;
    return shares;
}

void ExpectShares(const std::map<std::string, double>& got,
                  const std::map<std::string, double>& want, const std::string& label) {
    for (const auto& [outcome, share] : got)
        EXPECT_TRUE(want.contains(outcome)) << label << ": unexpected " << outcome;
    for (const auto& [outcome, share] : want) {
        auto it = got.find(outcome);
        EXPECT_NEAR(it == got.end() ? 0.0 : it->second, share, tolerance)
            << label << ": " << outcome;
    }
}

TEST(ComputerShotRulesTest, EachDifficultyAimsAndVariesAsOftenAsItShould) {
    struct Case {
        const char* difficulty;
        int mode;
        int ballsFaced;
        double aims;    // share of balls aimed at a gap
        double varies;  // share of unaimed balls varied
    };
    const Case cases[] = {
        {"hard", GameMode::quickMatch, 7, 1.0, 0.6},
        {"medium", GameMode::quickMatch, 6, 1.0, 0.5},
        {"medium", GameMode::quickMatch, 7, 0.0, 0.5},
        {"easy", GameMode::quickMatch, 9, 1.0, 0.5},
        {"easy", GameMode::quickMatch, 10, 0.0, 0.5},
        {"unknown", GameMode::premierLeague, 3, 1.0, 0.5},
        {"hard", GameMode::testMatch, 0, 0.2, 0.6},
        {"medium", GameMode::testMatch, 0, 0.3, 0.5},
        {"easy", GameMode::testMatch, 0, 0.4, 0.5},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.difficulty) + " mode " + std::to_string(c.mode) +
                            " balls " + std::to_string(c.ballsFaced);
        auto aims =
            Shares([&] { return AimsAtGap(c.mode, c.difficulty, c.ballsFaced) ? "y" : "n"; });
        EXPECT_NEAR(aims["y"], c.aims, tolerance) << label;
        auto varies = Shares([&] { return Varies(c.difficulty) ? "y" : "n"; });
        EXPECT_NEAR(varies["y"], c.varies, tolerance) << label;
    }
}

TEST(ComputerShotRulesTest, LineAndLengthSetTheFlags) {
    struct Case {
        const char* hand;
        float x;
        float L;
        const char* bowler;
        int mode;
        std::map<std::string, double> want;
    };
    const int quick = GameMode::quickMatch;
    const Case cases[] = {
        // Wide of off: square on the off side, driven when full, pulled when short.
        {"right", -0.5f, 12.0f, "fast", quick, {{"left", 0.6}, {"right", 0.4}}},
        {"right", -0.5f, 14.0f, "fast", quick, {{"down left", 1.0}}},
        {"right", -0.5f, 17.0f, "fast", quick, {{"down left", 0.95}, {"up left", 0.05}}},
        {"left", 0.5f, 12.0f, "spin", quick, {{"left", 0.6}, {"right", 0.4}}},
        // On the stumps: straight, turned to leg when full or when short.
        {"right", -0.2f, 14.0f, "fast", quick, {{"down", 1.0}}},
        {"right", -0.2f, 12.0f, "fast", quick, {{"down", 0.81}, {"right", 0.19}}},
        {"right", -0.1f, 14.0f, "fast", quick, {{"down right", 1.0}}},
        {"right", -0.1f, 15.0f, "fast", quick, {{"right", 1.0}}},
        {"left", 0.1f, 12.0f, "fast", quick, {{"down right", 0.91}, {"right", 0.09}}},
        {"left", -0.1f, 14.0f, "fast", quick, {{"down", 1.0}}},
        {"left", 0.3f, 15.0f, "fast", quick, {{"down", 1.0}}},
        // On the pads: to leg, fine against pace, a yorker sometimes only kept out.
        {"right",
         0.02f,
         16.5f,
         "fast",
         quick,
         {{"none", 0.05}, {"right", 0.5}, {"down right", 0.45}}},
        {"right",
         0.02f,
         16.5f,
         "fast",
         GameMode::testMatch,
         {{"none", 0.5}, {"right", 0.05}, {"down right", 0.45}}},
        {"right", 0.4f, 14.0f, "fast", quick, {{"up right", 1.0}}},
        {"right", 0.4f, 14.0f, "spin", quick, {{"up right", 0.08}, {"right", 0.92}}},
        {"right", 0.1f, 14.0f, "fast", quick, {{"right", 1.0}}},
        {"left", -0.3f, 14.0f, "fast", quick, {{"up right", 1.0}}},
        {"left", -0.3f, 14.0f, "medium", quick, {{"up right", 0.08}, {"right", 0.92}}},
        {"left", -0.17f, 14.0f, "fast", quick, {{"right", 1.0}}},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.hand) + " x " + std::to_string(c.x) + " L " +
                            std::to_string(c.L) + " " + c.bowler;
        ExpectShares(
            Shares([&] { return Name(DirectionForLine(c.hand, c.x, c.L, c.bowler, c.mode)); }),
            c.want, label);
    }
}

TEST(ComputerShotRulesTest, TheVariationMovesTheShotButNeverStartsOneFromADefence) {
    struct Case {
        Flags flags;
        float c;
        std::map<std::string, double> want;
    };
    const Case cases[] = {
        {{}, 0.0f, {{"none", 1.0}}},
        {{}, 0.5f, {{"none", 1.0}}},
        {{.down = true},
         0.0f,
         {{"down", 0.08},
          {"down right", 0.48},
          {"right", 0.08},
          {"up right", 0.16},
          {"down left", 0.2}}},
        {{.right = true}, 0.0f, {{"right", 0.6}, {"up right", 0.2}, {"up left right", 0.2}}},
        {{.up = true, .right = true},
         0.0f,
         {{"down right", 0.4}, {"right", 0.2}, {"up right", 0.4}}},
    };
    for (const Case& c : cases)
        ExpectShares(Shares([&] { return Name(Vary(c.flags, c.c)); }), c.want,
                     Name(c.flags) + " c " + std::to_string(c.c));
}

Pressure Chase() {
    Pressure p;
    p.innings = 1;
    p.matchOvers = 20;
    p.difficulty = "medium";
    p.ranking = 3;
    p.requiredRunRate = 8.0f;
    p.ballsFaced = 60;
    return p;
}

double AttackShare(const Pressure& p) {
    return Shares([&] { return Attack(p) ? "y" : "n"; })["y"];
}

TEST(ComputerShotRulesTest, PressureAndDifficultyDecideTheAttack) {
    // The last two overs of a chase needing at most three an over: only two draws in ten.
    Pressure easyChase = Chase();
    easyChase.requiredRunRate = 2.5f;
    easyChase.ballsFaced = 110;
    EXPECT_NEAR(AttackShare(easyChase), 0.2, tolerance);

    // A hard chase in the last overs attacks more than in the middle overs.
    Pressure middle = Chase();
    Pressure late = Chase();
    late.ballsFaced = 110;
    EXPECT_GT(AttackShare(late), AttackShare(middle) + 0.1);

    // "hard" attacks more than "medium".
    Pressure hard = Chase();
    hard.difficulty = "hard";
    EXPECT_GT(AttackShare(hard), AttackShare(Chase()) + 0.05);

    // A free hit is always lofted; the test match lofts only on a full meter.
    Pressure freeHit = Chase();
    freeHit.freeHit = true;
    freeHit.requiredRunRate = -20.0f;
    EXPECT_EQ(AttackShare(freeHit), 1.0);
    Pressure test = Chase();
    test.gameMode = GameMode::testMatch;
    test.loftMeterFill = 99.0f;
    EXPECT_EQ(AttackShare(test), 0.0);
    test.loftMeterFill = 100.0f;
    EXPECT_GT(AttackShare(test), 0.0);

    // The user's side batting for the computer: two in ten, five in ten when the rate is high.
    Pressure other = Chase();
    other.computerBatting = false;
    other.requiredRunRate = 5.0f;
    EXPECT_NEAR(AttackShare(other), 0.2, tolerance);
    other.requiredRunRate = 6.0f;
    EXPECT_NEAR(AttackShare(other), 0.5, tolerance);
}

TEST(ComputerShotRulesTest, NoOversCountAsOneAndABadRankingAsNought) {
    EXPECT_EQ(OversAtLeastOne(0), 1);
    EXPECT_EQ(OversAtLeastOne(-3), 1);
    EXPECT_EQ(OversAtLeastOne(20), 20);
    // A first innings with the overs unset decides exactly as with one over.
    Pressure none = Chase();
    none.innings = 0;
    none.matchOvers = 0;
    none.ballsFaced = 0;
    Pressure one = none;
    one.matchOvers = 1;
    EXPECT_EQ(AttackShare(none), AttackShare(one));

    LogCapture log;
    EXPECT_EQ(RankingOf(std::string("7")), 7);
    EXPECT_EQ(RankingOf(std::nullopt), 0);
    EXPECT_TRUE(log.Lines().empty());
    for (const char* bad : {"", "abc", "4th", "99999999999"}) {
        log.Clear();
        EXPECT_EQ(RankingOf(std::string(bad)), 0) << bad;
        EXPECT_TRUE(log.Contains("is not a whole number")) << bad;
    }
}

}  // namespace
