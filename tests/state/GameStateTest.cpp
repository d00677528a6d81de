// The shared game state's reset, its overs table, title-casing of team names, and the
// defaults of new team and player records.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <type_traits>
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

// A copy of every field, built from the same list GameState is declared from.
struct FieldValues {
#define GAME_STATE_FIELD(type, name, init) decltype(GameState::name) name = GameState::name;
#include "state/GameStateFields.def"
#undef GAME_STATE_FIELD
};

// Changes a field to a value it does not hold; a field of a new kind fails to build here.
template <class T>
void Scramble(T& v) {
    if constexpr (std::is_same_v<T, bool>)
        v = !v;
    else if constexpr (std::is_arithmetic_v<T>)
        v += 7;
    else if constexpr (std::is_enum_v<T>)
        v = static_cast<T>(static_cast<int>(v) + 1);
    else if constexpr (std::is_pointer_v<T>)
        v = reinterpret_cast<T>(alignof(std::max_align_t));  // never dereferenced
    else if constexpr (std::is_same_v<T, std::string>)
        v += "~";
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        v = v.value_or("") + "~";
    else if constexpr (requires { v.emplace_back(); })
        v.emplace_back();
    else
        v.back() += 7;  // the fixed-size tables
}

template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}
// Records have no equality; after a reset the only team list that can match is an empty one.
bool Same(const std::vector<TeamRecord>& a, const std::vector<TeamRecord>& b) {
    return a.empty() && b.empty();
}

// Runs in a fresh process, before anything has written to the shared state: every field is
// changed, then Reset() must give back what the process started with.
int CountFieldsResetWrong() {
    const FieldValues fresh;
    int wrong = 0;
#define GAME_STATE_FIELD(type, name, init)                            \
    Scramble(GameState::name);                                        \
    if (Same(GameState::name, fresh.name)) {                          \
        std::fprintf(stderr, "not changed by the test: %s\n", #name); \
        ++wrong;                                                      \
    }
#include "state/GameStateFields.def"
#undef GAME_STATE_FIELD
    GameState::Reset();
#define GAME_STATE_FIELD(type, name, init)              \
    if (!Same(GameState::name, fresh.name)) {           \
        std::fprintf(stderr, "not reset: %s\n", #name); \
        ++wrong;                                        \
    }
#include "state/GameStateFields.def"
#undef GAME_STATE_FIELD
    return wrong;
}

// Other tests in this binary write to the shared state, so the reset is compared with a process
// of its own: the threadsafe death-test style re-runs this binary for this case alone.
TEST(GameStateDeathTest, ResetGivesTheValuesOfAFreshProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CountFieldsResetWrong()), testing::ExitedWithCode(0), "");
}

// Zeros until filled; choices 4 and 5 are both 50 overs.
TEST(GameStateTest, OversTableIsFilledOnDemand) {
    GameState::Reset();
    EXPECT_EQ(GameState::oversTable, GameState::OversTable{});
    GameState::FillOversTable();
    EXPECT_EQ(GameState::oversTable, (GameState::OversTable{3, 5, 10, 20, 50, 50, 15, 30, 60, 90}));
    GameState::Reset();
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
