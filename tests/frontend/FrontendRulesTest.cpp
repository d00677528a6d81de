// The front end's rule tables: version compare, team arrows and the stored pair, line-up codes,
// renaming, the loading bars and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/AppVersion.h"
#include "frontend/BackNavigation.h"
#include "frontend/LineupCheck.h"
#include "frontend/LoadingTimer.h"
#include "frontend/SceneLoadingPanel.h"
#include "frontend/TeamChoice.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "state/GameState.h"
#include "state/Records.h"
#include "state/UserDataStore.h"
#include "support/RuntimeTest.h"

namespace {

// Checks the front end's rule functions, mostly as tables of inputs and expected results called
// without a scene. The line-up cases start from a valid eleven and spoil it row by row. The back
// key needs running frames, so its cases use a fixture that injects the key and records which
// handler answered. The settings case shares that fixture and reads its results from GameState,
// which it resets at the end.
TEST(AppVersionTest, AsksOnlyForANewerParsableVersion) {
    // Parts compare as numbers, so 1.10 is newer than 1.9, and a missing part counts as 0, so 1.0
    // equals 1.0.0. If either side does not parse, the player is not asked.
    struct Case {
        const char* remote;
        const char* local;
        bool asks;
    } cases[] = {
        {"1.0.1", "1.0.0", true},  {"1.10", "1.9", true},   {"2", "1.9.9", true},
        {"1.0", "1.0.0", false},   {"1.0.0", "1.0", false}, {"0.9", "1.0", false},
        {"1.0.0", "1.0.1", false}, {"", "1.0", false},      {"1..2", "1.0", false},
        {"1.0b", "1.0", false},    {"abc", "1.0", false},   {"1.1", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppVersion::IsNewer(c.remote, c.local), c.asks) << c.remote << " vs " << c.local;
}

TEST(LoadingTimerTest, FillsOverTheDurationAndAtOnceWithoutOne) {
    LoadingTimer seven{7.0f};
    int frames = 0;
    while (!seven.done())
        seven.Step(1.0f / 60.0f), ++frames;
    // Seven seconds are 420 frames; the tolerance of three frames absorbs the rounding of the
    // summed steps.
    EXPECT_NEAR(frames / 60.0f, 7.0f, 0.05f);
    for (float duration : {0.0f, -3.0f}) {
        LoadingTimer none{duration};
        // Without a positive duration there is no fraction to work out, so the first step already
        // reports a full bar.
        EXPECT_EQ(none.Step(1.0f / 60.0f), 1.0f);
        EXPECT_TRUE(none.done());
    }
}

// The fill is progress divided by 0.9 and capped at 1: 0.45 gives 0.5, and 1.0 would otherwise
// give 1.11.
TEST(SceneLoadingBarTest, FollowsProgressUpToNinetyPercent) {
    EXPECT_EQ(SceneLoadingPanel::BarFill(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(SceneLoadingPanel::BarFill(0.45f), 0.5f);
    EXPECT_EQ(SceneLoadingPanel::BarFill(0.9f), 1.0f);
    EXPECT_EQ(SceneLoadingPanel::BarFill(1.0f), 1.0f);
}

TEST(TeamChoiceTest, ArrowCorrectionTable) {
    // The field index is the position before the arrow is pressed. The step wraps within count,
    // and if it lands on other while skip is set, it goes one further the same way. With two teams
    // that second step leads back to the start: 0, 1, 0.
    struct Case {
        int index, step, other, count;
        bool skip;
        int expected;
    } cases[] = {
        {0, +1, 1, 10, true, 2},   // skips the opponent's team
        {9, +1, 3, 10, true, 0},   // wraps to 0
        {9, +1, 0, 10, true, 1},   // wraps, then skips team 0
        {1, -1, 0, 10, true, 9},   // skips 0, wraps to the last
        {0, -1, 9, 10, true, 8},   // wraps onto the opponent, then one further
        {0, -1, 9, 10, false, 9},  // league modes do not skip
        {9, +1, 0, 10, false, 0},
        {0, +1, 1, 2, true, 0},  // two teams: the other one is taken, stay
        {0, +1, 0, 1, true, 0},  // fewer than two teams: nothing to choose
        {5, -1, 0, 0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamChoice::Correct(c.index, c.step, c.other, c.count, c.skip), c.expected)
            << c.index << " step " << c.step << " other " << c.other << " of " << c.count;
}

TEST(TeamChoiceTest, StoredPairIsCheckedAgainstTheTeamList) {
    using P = std::pair<int, int>;
    // When both sides are the same team the first is kept and the second moves one down, 3 to 2.
    // Below 0 there is nothing, so 0|0 becomes 0 and 1.
    EXPECT_EQ(TeamChoice::FromStored(TeamChoice::ParsePair("3|3"), 10), P(3, 2));
    EXPECT_EQ(TeamChoice::FromStored(TeamChoice::ParsePair("0|0"), 10), P(0, 1));
    EXPECT_EQ(TeamChoice::FromStored(TeamChoice::ParsePair("4|7"), 10), P(4, 7));
    // One bad half spoils the whole pair: 12|1 does not keep its 1 but falls back to 0 and 1.
    for (const char* bad : {"12|1", "-1|2", "a|b", "3", "3|", "|3", "1|2|3", " 1|2"})
        EXPECT_EQ(TeamChoice::FromStored(TeamChoice::ParsePair(bad), 10), P(0, 1)) << bad;
}

// An eleven with one captain (row 0), one keeper (row 1) and bowlers in rows 5..10.
TeamRecord Eleven() {
    TeamRecord team;
    team.players.resize(11);
    team.players[0].isCaptain = true;
    team.players[1].isKeeper = true;
    // Any rank text that is not empty marks a bowler, even "0". Six bowlers leave room to break
    // the limit both ways.
    for (int row = 5; row < 11; ++row)
        team.players[static_cast<size_t>(row)].bowling.bowlingRank = "0";
    return team;
}

TEST(LineupCheckTest, CodesZeroToTen) {
    // Each row spoils fresh copies of the valid eleven. The row with two captains and no keeper
    // expects 1, not 6, which fixes the order: captains are checked before keepers.
    struct Case {
        const char* what;
        void (*breakMine)(TeamRecord&);
        void (*breakTheirs)(TeamRecord&);
        int code;
    } cases[] = {
        {"valid", [](TeamRecord&) {}, [](TeamRecord&) {}, 0},
        {"two captains and no keeper",
         [](TeamRecord& t) { t.players[3].isCaptain = true, t.players[1].isKeeper = false; },
         [](TeamRecord&) {}, 1},
        {"no captain", [](TeamRecord& t) { t.players[0].isCaptain = false; }, [](TeamRecord&) {},
         2},
        {"their two captains", [](TeamRecord&) {},
         [](TeamRecord& t) { t.players[4].isCaptain = true; }, 3},
        {"their no captain", [](TeamRecord&) {},
         [](TeamRecord& t) { t.players[0].isCaptain = false; }, 4},
        {"two keepers", [](TeamRecord& t) { t.players[2].isKeeper = true; }, [](TeamRecord&) {}, 5},
        {"no keeper", [](TeamRecord& t) { t.players[1].isKeeper = false; }, [](TeamRecord&) {}, 6},
        {"their two keepers", [](TeamRecord&) {},
         [](TeamRecord& t) { t.players[2].isKeeper = true; }, 7},
        {"their no keeper", [](TeamRecord&) {},
         [](TeamRecord& t) { t.players[1].isKeeper = false; }, 8},
        {"four bowlers",
         [](TeamRecord& t) {
             // Clearing two of the six ranks leaves four bowlers.
             t.players[5].bowling.bowlingRank = t.players[6].bowling.bowlingRank = "";
         },
         [](TeamRecord&) {}, 9},
        {"eight bowlers",
         [](TeamRecord& t) {
             // Rows 3 and 4 join the six, which makes eight. Too many and too few share code 9.
             t.players[3].bowling.bowlingRank = t.players[4].bowling.bowlingRank = "1";
         },
         [](TeamRecord&) {}, 9},
        {"their four bowlers", [](TeamRecord&) {},
         [](TeamRecord& t) {
             t.players[5].bowling.bowlingRank = t.players[6].bowling.bowlingRank = "";
         },
         10},
    };
    for (const Case& c : cases) {
        TeamRecord mine = Eleven(), theirs = Eleven();
        c.breakMine(mine);
        c.breakTheirs(theirs);
        const int code = LineupCheck::Validate(mine, theirs, true);
        EXPECT_EQ(code, c.code) << c.what;
        // Each failure code must have a text for the player, and only code 0 has none.
        EXPECT_EQ(LineupCheck::Message(code).empty(), code == 0) << c.what;
    }
    // Only the user's eleven plays in the short modes.
    TeamRecord mine = Eleven(), theirs = Eleven();
    // The same fault gave code 4 above; with the last argument false their eleven is not checked.
    theirs.players[0].isCaptain = false;
    EXPECT_EQ(LineupCheck::Validate(mine, theirs, false), 0);
    // The indices and bowling orders found are written back.
    EXPECT_EQ(mine.captainIndex, 0);
    EXPECT_EQ(mine.keeperIndex, 1);
    // Bowling orders count from 1 down the rows, bowlers only: row 5 is first and row 10 sixth.
    EXPECT_EQ(mine.players[5].bowling.bowlingOrder, 1);
    EXPECT_EQ(mine.players[10].bowling.bowlingOrder, 6);
    EXPECT_EQ(LineupCheck::Message(11), "");
}

TEST(LineupCheckTest, RenameCases) {
    // An empty optional means the name is refused. That is judged after cleaning, so a name made
    // only of separators fails like a blank one. Inner spaces stay, while an inner tab is dropped
    // and not turned into a space.
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {
        {"  babar azam ", "BABAR AZAM"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"},  // 15 keeps 12
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
        {"a|b&c#d$e", "ABCDE"},  // separators of the stored formats
        {"<x=\"1\">", "X1"},
        {"tab\there\n", "TABHERE"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"|&#$", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineupCheck::CleanName(c.typed), c.stored) << c.typed;
}

// The two panels are bare components, since a handler needs only an owner. The handlers write to
// calls, so its size tells whether a key press got through.
class BackNavigationTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        back = GameObject::Create("BackNavigation")->AddComponent<BackNavigation>();
        panelA = GameObject::Create("A")->AddComponent<Component>();
        panelB = GameObject::Create("B")->AddComponent<Component>();
        Frames(1);
    }
    void PressBack() {
        Input::InjectKeyPress(KeyCode::Escape);
        // The injected key is handled inside a frame, so frames must pass before calls is checked.
        Frames(2);
    }
    BackNavigation* back = nullptr;
    Component* panelA = nullptr;
    Component* panelB = nullptr;
    std::vector<std::string> calls;
};

TEST_F(BackNavigationTest, ReplaceClearAndDisabled) {
    PressBack();  // nothing installed: nothing happens
    BackNavigation::Install(panelA, [this] { calls.push_back("A"); });
    BackNavigation::Install(panelB, [this] { calls.push_back("B"); });
    PressBack();
    EXPECT_EQ(calls, std::vector<std::string>{"B"}) << "only the last handler is current";
    // B is still installed here, so the silence that follows comes from this flag alone.
    back->disableDeviceBack = true;
    PressBack();
    EXPECT_EQ(calls.size(), 1u);
    // Switched back on before Clear, so that the next silent press can only be due to the missing
    // handler.
    back->disableDeviceBack = false;
    BackNavigation::Clear();
    PressBack();
    EXPECT_EQ(calls.size(), 1u);
    // A handler ends with the panel that installed it.
    BackNavigation::Install(panelA, [this] { calls.push_back("A"); });
    Object::Destroy(panelA->gameObject);
    // Gives the destruction a frame to take effect before the key is pressed.
    Frames(1);
    PressBack();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BackNavigationTest, SettingsAreClampedOnLoad) {
    TempDataDir data;
    // The order is music, sound, their two volumes, graphics quality, commentary and its language.
    // Switches and language outside their range become 0, so 7 means off and not on. Volumes are
    // clamped to 0 to 1, and quality 9 comes down to 3.
    Prefs::SetString("Settings", "7|-1|3.5|-0.5|9|2|5|");
    UserDataStore::LoadSettings();
    EXPECT_EQ(GameState::musicOn, 0);
    EXPECT_EQ(GameState::soundOn, 0);
    EXPECT_EQ(GameState::musicVolume, 1.0f);
    EXPECT_EQ(GameState::soundVolume, 0.0f);
    EXPECT_EQ(GameState::graphicsQuality, 3);
    EXPECT_EQ(GameState::commentaryOn, 0);
    EXPECT_EQ(GameState::commentaryLanguage, 0);
    // Values in range pass unchanged and replace those of the first load.
    Prefs::SetString("Settings", "1|0|0.25|0.5|2|1|1|");
    UserDataStore::LoadSettings();
    EXPECT_EQ(GameState::musicOn, 1);
    EXPECT_EQ(GameState::musicVolume, 0.25f);
    EXPECT_EQ(GameState::graphicsQuality, 2);
    EXPECT_EQ(GameState::commentaryLanguage, 1);
    GameState::Reset();
}

}  // namespace
