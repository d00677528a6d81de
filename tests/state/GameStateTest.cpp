// The shared game state's defaults, its overs table, title-casing of team names, and the
// defaults of new team and player records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "state/GameState.h"
#include "state/Records.h"

namespace {

struct TitleCaseCase {
    std::optional<std::string> in;
    std::optional<std::string> out;
};

class ToTitleCaseTest : public testing::TestWithParam<TitleCaseCase> {};

TEST_P(ToTitleCaseTest, Converts) {
    EXPECT_EQ(GameState::ToTitleCase(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToTitleCaseTest,
    testing::Values(TitleCaseCase{std::nullopt, std::nullopt},  // absent stays absent
                    TitleCaseCase{"", ""}, TitleCaseCase{"   ", "   "},
                    TitleCaseCase{"\t \n", "\t \n"}, TitleCaseCase{"a", "A"},
                    TitleCaseCase{"pAKISTAN", "Pakistan"}, TitleCaseCase{"UAE", "Uae"},
                    TitleCaseCase{"sri lanka", "Sri Lanka"},
                    TitleCaseCase{"new  zEALAND", "New  Zealand"},  // double space kept
                    TitleCaseCase{" west indies ", " West Indies "},
                    TitleCaseCase{"mumbai-indians xi", "Mumbai-indians Xi"},
                    // Bytes of a UTF-8 sequence pass through untouched.
                    TitleCaseCase{"s\xc3\xa3o PAULO", "S\xc3\xa3o Paulo"},
                    TitleCaseCase{"\xc3\xa9LAN", "\xc3\xa9lan"}));

// Pairs "a-b" of a fixture text ("0&" then pairs joined by "|"), unordered, with their counts.
std::map<std::pair<int, int>, int> FixturePairs(const std::string& text) {
    std::map<std::pair<int, int>, int> pairs;
    std::istringstream in(text.substr(2));
    std::string pair;
    while (std::getline(in, pair, '|')) {
        const int a = std::stoi(pair.substr(0, pair.find('-')));
        const int b = std::stoi(pair.substr(pair.find('-') + 1));
        ++pairs[{std::min(a, b), std::max(a, b)}];
    }
    return pairs;
}

int wrongDefaults = 0;
void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "wrong: %s\n", what);
    ++wrongDefaults;
}
#define CHECK_DEFAULT(expr) Check((expr), #expr)

// Runs in a fresh process, before anything has written to the shared state.
int CountWrongDefaults() {
    using GS = GameState;
    // settings
    CHECK_DEFAULT(GS::privacyPolicyUrl.empty());
    CHECK_DEFAULT(GS::musicOn == 0 && GS::soundOn == 0);
    CHECK_DEFAULT(GS::musicVolume == 1.0f && GS::soundVolume == 1.0f);
    CHECK_DEFAULT(GS::graphicsQuality == 1 && GS::commentaryOn == 1);
    CHECK_DEFAULT(GS::commentaryLanguage == 0);
    CHECK_DEFAULT(GS::soundController == nullptr);
    // wallet
    CHECK_DEFAULT(GS::coinsKey == "userCoins" && GS::ticketsKey == "userTickets");
    CHECK_DEFAULT(GS::coins == 0 && GS::tickets == 0);
    // set-up
    CHECK_DEFAULT(GS::matchFormat == "oneday" && GS::difficultyMode == "medium");
    CHECK_DEFAULT(GS::tossChoice == "bat" && GS::wicketsPerInnings == 10);
    CHECK_DEFAULT(GS::oversTable == (std::array<int, 10>{}));
    // competition
    CHECK_DEFAULT(GS::leagueCountry == LeagueCountry::PAK);
    CHECK_DEFAULT(GS::myTeamIndex == 0 && GS::opponentTeamIndex == 1);
    CHECK_DEFAULT(GS::teams.empty() && GS::pointsTableRows.empty());
    CHECK_DEFAULT(GS::leagueProgress.empty() && GS::leagueWinners.empty());
    CHECK_DEFAULT(GS::leagueFixturesIND.rfind("0&0-9|1-7|", 0) == 0);
    CHECK_DEFAULT(GS::leagueFixturesPAK == GS::leagueFixturesBAN);
    CHECK_DEFAULT(GS::leagueFixturesPAK.rfind("0&0-2|4-3|", 0) == 0);
    // match progress and flags
    CHECK_DEFAULT(GS::StrikerIndex == 0 && GS::NonStrikerIndex == 1);
    CHECK_DEFAULT(GS::BIndex == -1 && GS::meFirstBatting == 1 && GS::cameraMode == 1);
    CHECK_DEFAULT(GS::nextBowlerCandidates == (std::array<int, 9>{}));
    CHECK_DEFAULT(!GS::strikerHand && !GS::BowlerSide && !GS::bowlerHand);
    CHECK_DEFAULT(GS::powerPlay && GS::gameRunning && GS::snapshotBatsmenScores);
    CHECK_DEFAULT(!GS::FreeHit && !GS::resumeSavedMatch && !GS::replaysEnabled);
    CHECK_DEFAULT(GS::fielderChangeIndex == 1 && GS::computerFielderChangeIndex == 1 &&
                  GS::appliedFielderChangeIndex == 1);
    // The overs table is zeros until filled; choices 4 and 5 are both 50 overs.
    GS::FillOversTable();
    CHECK_DEFAULT(GS::oversTable == (std::array<int, 10>{3, 5, 10, 20, 50, 50, 15, 30, 60, 90}));
    return wrongDefaults;
}

// Other tests in this binary write to the shared state, so the defaults are checked in a process
// of their own: the threadsafe death-test style re-runs this binary for this case alone.
TEST(GameStateDeathTest, FreshProcessHoldsTheDefaults) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CountWrongDefaults()), testing::ExitedWithCode(0), "");
}

TEST(GameStateTest, LeagueFixturesPairEveryTeam) {
    const auto ten = FixturePairs(GameState::leagueFixturesIND);
    EXPECT_EQ(ten.size(), 45u);  // every pair of ten teams, once
    for (const auto& [pair, count] : ten)
        EXPECT_EQ(count, 1) << pair.first << "-" << pair.second;

    const auto six = FixturePairs(GameState::leagueFixturesPAK);
    EXPECT_EQ(six.size(), 15u);  // every pair of six teams, twice
    for (const auto& [pair, count] : six)
        EXPECT_EQ(count, 2) << pair.first << "-" << pair.second;
}

TEST(RecordsTest, NewRecordsKeepAbsentAndEmptyTextsApart) {
    const TeamRecord team;
    for (const auto& ball : team.ballUpdate)
        EXPECT_FALSE(ball.has_value());
    EXPECT_FALSE(team.name.has_value());

    const PlayerRecord player;
    EXPECT_EQ(player.shortName, "");
    EXPECT_FALSE(player.name.has_value());
    EXPECT_FALSE(player.batting.Status.has_value());
    EXPECT_EQ(player.batting.Status1, "");
    EXPECT_EQ(player.batting.Status2, "");
    EXPECT_EQ(player.bowling.bowlingRank, "");  // empty, not absent
    EXPECT_FALSE(player.bowling.bowlingStyle.has_value());
}

}  // namespace
