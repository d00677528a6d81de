// Team and schedule lists: every shipped list loads into plausible sides, saved squads win only
// when they fit the competition, a bad list changes nothing, and saved squads read back whole.
#include "state/TeamDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "PrefsSandbox.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "state/GameState.h"
#include "state/LoadTeamData.h"
#include "state/UserDataStore.h"

namespace {

// Every case starts from the game state's defaults (no teams loaded) and leaves them behind.
class TeamDataLoaderTest : public PrefsSandbox {
protected:
    void SetUp() override {
        PrefsSandbox::SetUp();
        // The loaders write into static GameState fields, so a case that skipped this would see
        // the teams, mode and league of the one before it.
        GameState::Reset();
    }
    void TearDown() override {
        GameState::Reset();
        PrefsSandbox::TearDown();
    }

    // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a string. For a missing asset the failure is recorded with its path
    // and the caller goes on with empty text.
    static std::string Resource(const char* path) {
        auto asset = Resources::Load<TextAsset>(path);
        EXPECT_TRUE(asset) << path;
        return asset ? asset->text : std::string();
    }

    // As a fixture member it lives from before SetUp until after TearDown. Tests that count
    // messages open a LogCapture of their own at the point where counting should start.
    LogCapture quietLog;  // the loaders log every league colour and saved list
};

// A squad list of `teams` teams (abbreviations T0, T1, ...) of `players` players each.
std::string SquadList(int teams, int players, const std::string& prefix = "T") {
    // Player 1 is the captain and player 2 the keeper, so a squad needs at least three players to
    // have both. Names such as "P0-5" (team 0, slot 5) are unique in the text, and tests use them
    // to find the place to edit.
    std::string s = "<cricket><schedule><League>";
    for (int t = 0; t < teams; ++t) {
        s += "<team name=\"Side " + std::to_string(t) + "\" abbrevation=\"" + prefix +
             std::to_string(t) + "\" ranking=\"1\" score=\"50\" color=\"112233\"><PlayerDetails>";
        for (int p = 0; p < players; ++p)
            s += "<player name=\"P" + std::to_string(t) + "-" + std::to_string(p) + "\" jersey=\"" +
                 std::to_string(p + 1) +
                 "\" battingHand=\"R\" bowlingHand=\"R\" bowlingStyle=\"Fast\" bowlingType=\"0\" "
                 "bowlingOrder=\"1\"" +
                 (p == 2 ? " isKeeper=\"1\"" : "") + (p == 1 ? " isCaptain=\"1\"" : "") + " />";
        s += "</PlayerDetails></team>";
    }
    return s + "</League></schedule></cricket>";
}

// A schedule of `teams` teams, each playing the next one.
std::string Schedule(int teams, const std::string& prefix = "T", bool color = true) {
    // Opponents are given by position, and the remainder closes the ring: with 6 teams, team 5
    // plays team 0, so every index is in range. This format writes "abbr" where the squad list
    // writes "abbrevation". The default prefix is the same in both builders, so their
    // abbreviations match and a saved squad list of equal size fits the schedule.
    std::string s = "<cricket>";
    for (int t = 0; t < teams; ++t)
        s += "<team name=\"side " + std::to_string(t) + "\" abbr=\"" + prefix + std::to_string(t) +
             "\" ranking=\"1\" score=\"50\" id=\"" + std::to_string(t) + "\"" +
             (color ? " color=\"445566\"" : "") + " group=\"A\"><match>" +
             std::to_string((t + 1) % teams) + "</match></team>";
    return s + "</cricket>";
}

// An absent colour counts as no colour, and a leading hash would make the text too long. The
// lambda takes unsigned char because std::isxdigit is undefined for negative values, which a plain
// char can hold.
bool IsHexColour(const std::optional<std::string>& c) {
    return c && c->size() == 6 &&
           std::all_of(c->begin(), c->end(), [](unsigned char ch) { return std::isxdigit(ch); });
}

// What the line-up needs of a side: one keeper and one captain among the first eleven, 5 to 7
// bowlers there, bowling style and type given together, hands and jerseys in form.
void ExpectPlausibleSide(const TeamRecord& team) {
    SCOPED_TRACE(team.name.value_or("?"));
    // A failed ASSERT leaves only this helper, not the test that called it. It stops here because
    // the checks below assume a full eleven.
    ASSERT_GE(team.players.size(), 11u);
    EXPECT_TRUE(IsHexColour(team.color));
    EXPECT_TRUE(team.abbr && !team.abbr->empty());
    int keepers = 0, captains = 0, bowlers = 0;
    std::set<std::string> jerseys;
    for (std::size_t j = 0; j < team.players.size(); ++j) {
        const PlayerRecord& p = team.players[j];
        ASSERT_TRUE(p.name);
        EXPECT_LE(p.name->size(), 12u) << *p.name;
        EXPECT_TRUE(p.batting.battingHand == "L" || p.batting.battingHand == "R");
        EXPECT_TRUE(p.bowling.bowlingHand == "L" || p.bowling.bowlingHand == "R");
        // Style and type must be both filled or both empty, with an absent style counting as
        // empty. The type alone can then decide below who counts as a bowler.
        EXPECT_EQ(p.bowling.bowlingRank.empty(), p.bowling.bowlingStyle.value_or("").empty());
        ASSERT_TRUE(p.jersey);
        // insert() reports false in second when the number is already in the set, so a jersey worn
        // twice within one side fails here.
        EXPECT_TRUE(jerseys.insert(*p.jersey).second) << "jersey " << *p.jersey;
        if (j < 11) {
            keepers += p.isKeeper;
            captains += p.isCaptain;
            bowlers += !p.bowling.bowlingRank.empty();
        } else {
            // Reserves from slot 11 on may bowl, but must not carry the keeper or captain flag.
            EXPECT_FALSE(p.isKeeper || p.isCaptain);
        }
    }
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(captains, 1);
    EXPECT_GE(bowlers, 5);
    EXPECT_LE(bowlers, 7);
    // The side stores each role twice, as a flag on the player and as an index on the team, and
    // the two must name the same player.
    EXPECT_TRUE(team.players[team.keeperIndex].isKeeper);
    EXPECT_TRUE(team.players[team.captainIndex].isCaptain);
}

TEST_F(TeamDataLoaderTest, EveryShippedWorldCupListLoads) {
    // The mode has to be set before loading, because it decides which saved squad list is looked
    // up; mode 3 reads "teamlistWC".
    GameState::gameMode = 3;
    ASSERT_TRUE(TeamDataLoader::LoadWorldCupTeamList(Resource("Schedule/WorldCupSchedule")));
    ASSERT_EQ(GameState::teams.size(), 15u);
    // Both sets live outside the team loop, so a player name that appears in two different squads
    // is caught as well as one repeated within a squad.
    std::set<std::string> abbrs, players;
    for (const TeamRecord& team : GameState::teams) {
        ExpectPlausibleSide(team);
        abbrs.insert(team.abbr.value_or(""));
        EXPECT_TRUE(team.group);
        EXPECT_EQ(team.fixtures.size(), 4u);  // the other four of its group
        for (const PlayerRecord& p : team.players)
            EXPECT_TRUE(players.insert(*p.name).second) << *p.name;
    }
    for (const char* abbr : {"PAK", "IND", "AUS", "ENG", "SA", "NZ", "BAN", "SL", "WI", "AFG",
                             "USA", "CAN", "UAE", "NEP", "IRE"})
        EXPECT_TRUE(abbrs.count(abbr)) << abbr;

    // The quick match takes the same sides from the squad list: names as written, no fixtures.
    GameState::gameMode = 0;
    LoadTeamData().LoadWorldCupTeams();
    ASSERT_EQ(GameState::teams.size(), 15u);
    EXPECT_EQ(GameState::teams[0].name, "Pakistan");
    EXPECT_TRUE(GameState::teams[0].fixtures.empty());
    // Groups and fixtures come from the schedule only. Finding them gone shows that the quick
    // match replaced the earlier fifteen teams, a change the equal team count would not reveal.
    EXPECT_FALSE(GameState::teams[0].group);
}

TEST_F(TeamDataLoaderTest, EveryShippedLeagueLoads) {
    // One shipped league with the team count and the fixtures expected per team. Ten fixtures in a
    // league of six is what two meetings with each of the five others comes to; nine in a league
    // of ten is one meeting with each.
    struct Row {
        LeagueCountry country;
        const char* schedule;
        std::size_t teams;
        std::size_t fixtures;
    };
    const Row rows[] = {
        {LeagueCountry::PAK, "Schedule/PSLMatches", 6, 10},
        {LeagueCountry::IND, "Schedule/IPLMatches", 10, 9},
        {LeagueCountry::BAN, "Schedule/BPLMatches", 6, 10},
    };
    GameState::gameMode = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.schedule);
        GameState::leagueCountry = row.country;
        // A failed load leaves the old teams in place. Without this, a broken six-team league
        // could pass the count check on teams left from another one.
        GameState::teams.clear();
        LoadTeamData().LoadLeagueTeams(row.schedule);
        ASSERT_EQ(GameState::teams.size(), row.teams);
        for (std::size_t i = 0; i < row.teams; ++i) {
            const TeamRecord& team = GameState::teams[i];
            ExpectPlausibleSide(team);
            // A team's id equals its position in the list, counted from 0.
            EXPECT_EQ(team.id, static_cast<int>(i));
            EXPECT_EQ(team.fixtures.size(), row.fixtures);
        }
    }
}

TEST_F(TeamDataLoaderTest, SavedLeagueSquadsWinOnlyWhenTheyFit) {
    GameState::gameMode = 2;
    GameState::leagueCountry = LeagueCountry::PAK;
    const std::string psl = Resource("Schedule/PSLMatches");
    ASSERT_TRUE(TeamDataLoader::LoadLeagueTeamList(psl));
    // Taken as a copy before the edit below, for the comparison at the end once the saved list has
    // become unreadable.
    const std::string builtIn = *GameState::teams[1].players[4].name;

    // Edited and saved: the next load reads the edit.
    GameState::teams[1].players[4].name = "RENAMED";
    // The key depends on the mode and not on the league, so all three leagues share
    // "teamlistPremierLeague". That is why a load has to check that the saved squads belong to the
    // schedule at hand.
    UserDataStore::SaveTeamList();
    ASSERT_TRUE(Prefs::HasKey("teamlistPremierLeague"));
    ASSERT_TRUE(TeamDataLoader::LoadLeagueTeamList(psl));
    EXPECT_EQ(GameState::teams[1].players[4].name, "RENAMED");

    // The same saved list does not fit the other six-team league, nor the ten-team one.
    LogCapture log;
    // This league also has six teams, so the team count alone could not tell that the saved squads
    // belong elsewhere.
    GameState::leagueCountry = LeagueCountry::BAN;
    ASSERT_TRUE(TeamDataLoader::LoadLeagueTeamList(Resource("Schedule/BPLMatches")));
    EXPECT_EQ(GameState::teams[0].abbr, "DCB");
    EXPECT_NE(GameState::teams[1].players[4].name, "RENAMED");
    GameState::leagueCountry = LeagueCountry::IND;
    ASSERT_TRUE(TeamDataLoader::LoadLeagueTeamList(Resource("Schedule/IPLMatches")));
    EXPECT_EQ(GameState::teams.size(), 10u);
    ExpectPlausibleSide(GameState::teams[9]);
    // One message for each of the two leagues that turned the saved list down. The corrupt list is
    // stored only after this count.
    EXPECT_EQ(log.Count("do not fit"), 2);

    // A corrupt saved list falls back to the built-in squads too.
    Prefs::SetString("teamlistPremierLeague", "<cricket><schedule></League></League></League>");
    GameState::leagueCountry = LeagueCountry::PAK;
    // The load still succeeds: an unreadable saved list costs the player's edits, not the
    // competition.
    ASSERT_TRUE(TeamDataLoader::LoadLeagueTeamList(psl));
    EXPECT_EQ(GameState::teams[1].players[4].name, builtIn);
}

TEST_F(TeamDataLoaderTest, SavedSquadKeysByMode) {
    GameState::gameMode = 3;
    const std::string schedule = Resource("Schedule/WorldCupSchedule");
    ASSERT_TRUE(TeamDataLoader::LoadWorldCupTeamList(schedule));
    // Each edit in this test uses its own text, so the name found after a load tells which saved
    // list it came from.
    GameState::teams[0].players[0].name = "WC EDIT";
    UserDataStore::SaveTeamList();
    EXPECT_TRUE(Prefs::HasKey("teamlistWC"));
    ASSERT_TRUE(TeamDataLoader::LoadWorldCupTeamList(schedule));
    EXPECT_EQ(GameState::teams[0].players[0].name, "WC EDIT");
    EXPECT_EQ(GameState::teams[0].fixtures.size(), 4u);  // still the schedule's teams

    // Mode 5 writes a list no loader reads: the quick match keeps the built-in squads.
    GameState::gameMode = 5;
    GameState::teams[0].players[0].name = "ARCADE EDIT";
    UserDataStore::SaveTeamList();
    EXPECT_TRUE(Prefs::HasKey("teamlistArcade"));
    // Mode 0 reads "teamlist", which has not been written at this point. Both earlier edits sit
    // under other keys and must not show through.
    GameState::gameMode = 0;
    ASSERT_TRUE(TeamDataLoader::LoadWorldCupTeamList(schedule));
    EXPECT_NE(GameState::teams[0].players[0].name, "ARCADE EDIT");
    EXPECT_NE(GameState::teams[0].players[0].name, "WC EDIT");

    // Quick-match edits are read back through "teamlist".
    GameState::teams[2].players[3].name = "QUICK EDIT";
    UserDataStore::SaveTeamList();
    EXPECT_TRUE(Prefs::HasKey("teamlist"));
    ASSERT_TRUE(TeamDataLoader::LoadWorldCupTeamList(schedule));
    EXPECT_EQ(GameState::teams[2].players[3].name, "QUICK EDIT");

    // Modes 0 and 1 share a list, as do 4 and 6. Mode 8 has no list of its own and gives an empty
    // key.
    const std::pair<int, const char*> keys[] = {{0, "teamlist"},
                                                {1, "teamlist"},
                                                {2, "teamlistPremierLeague"},
                                                {3, "teamlistWC"},
                                                {4, "teamlistArcade"},
                                                {6, "teamlistArcade"},
                                                {7, "teamlistTM"},
                                                {8, ""}};
    for (auto [mode, key] : keys) {
        GameState::gameMode = mode;
        EXPECT_EQ(TeamDataLoader::TeamListKeyForMode(), key) << mode;
    }
}

TEST_F(TeamDataLoaderTest, SavedListReadsBackWhole) {
    ASSERT_TRUE(TeamDataLoader::ParseTeamList(SquadList(2, 11)));
    TeamRecord& team = GameState::teams[1];
    // These characters have a meaning in XML. Written raw, the quotes would end the attribute
    // early and the "<" below would break the tag, so the writer has to escape them and the reader
    // has to turn them back.
    team.name = "Sharks & \"Rays\"";
    team.players[0].name = "O'Neil <Jr>";
    team.players[5].bowling.bowlingOrder = -3;
    // Only the indices move; the flags set by SquadList stay on slots 2 and 1. The writer goes by
    // the indices, so after reading back the flags must sit on slots 7 and 8.
    team.keeperIndex = 7;
    team.captainIndex = 8;
    // A copy is needed because the parse below replaces the global list. The reference "team"
    // points into that list and must not be used after the parse.
    const std::vector<TeamRecord> before = GameState::teams;

    ASSERT_TRUE(TeamDataLoader::ParseTeamList(TeamDataLoader::TeamListXml()));
    ASSERT_EQ(GameState::teams.size(), before.size());
    for (std::size_t t = 0; t < before.size(); ++t) {
        const TeamRecord& a = before[t];
        const TeamRecord& b = GameState::teams[t];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.abbr, a.abbr);
        EXPECT_EQ(b.ranking, a.ranking);
        EXPECT_EQ(b.score, a.score);
        EXPECT_EQ(b.color, a.color);
        EXPECT_EQ(b.keeperIndex, a.keeperIndex);
        EXPECT_EQ(b.captainIndex, a.captainIndex);
        ASSERT_EQ(b.players.size(), a.players.size());
        for (std::size_t j = 0; j < a.players.size(); ++j) {
            EXPECT_EQ(b.players[j].name, a.players[j].name);
            EXPECT_EQ(b.players[j].jersey, a.players[j].jersey);
            EXPECT_EQ(b.players[j].batting.battingHand, a.players[j].batting.battingHand);
            EXPECT_EQ(b.players[j].bowling.bowlingHand, a.players[j].bowling.bowlingHand);
            EXPECT_EQ(b.players[j].bowling.bowlingStyle, a.players[j].bowling.bowlingStyle);
            EXPECT_EQ(b.players[j].bowling.bowlingRank, a.players[j].bowling.bowlingRank);
            EXPECT_EQ(b.players[j].bowling.bowlingOrder, a.players[j].bowling.bowlingOrder);
            // Compared with the old index rather than the old flag, since the two disagree in the
            // copy on purpose.
            EXPECT_EQ(b.players[j].isKeeper, static_cast<int>(j) == a.keeperIndex);
            EXPECT_EQ(b.players[j].isCaptain, static_cast<int>(j) == a.captainIndex);
        }
    }
}

TEST_F(TeamDataLoaderTest, WriterFormat) {
    // Neither role index nor flag is set here, and the only player, at slot 0, is still written as
    // both keeper and captain.
    TeamRecord team;
    team.name = "Pakistan";
    team.abbr = "PAK";
    team.ranking = "3";
    team.score = "80";
    team.color = "FFFFFF";
    PlayerRecord p;
    p.name = "Player 1";
    p.jersey = "7";
    p.batting.battingHand = "R";
    p.bowling.bowlingHand = "R";
    p.bowling.bowlingStyle = "Fast";
    p.bowling.bowlingRank = "0";
    p.bowling.bowlingOrder = 1;
    team.players.push_back(p);
    GameState::teams = {team};
    // Pins the exact text, including attribute order and the spelling "abbrevation", which the
    // reader looks for too. The bowlingRank field goes out under the name bowlingType, so renaming
    // either side alone would lose it in saved lists.
    EXPECT_EQ(TeamDataLoader::TeamListXml(),
              "<cricket><schedule><League><team name=\"Pakistan\" abbrevation=\"PAK\" "
              "ranking=\"3\" score=\"80\" color=\"FFFFFF\"><PlayerDetails><player "
              "name=\"Player 1\" jersey=\"7\" battingHand=\"R\" bowlingHand=\"R\" "
              "bowlingStyle=\"Fast\" bowlingType=\"0\" bowlingOrder=\"1\" isKeeper=\"1\" "
              "isCaptain=\"1\"/></PlayerDetails></team></League></schedule></cricket>");
}

TEST_F(TeamDataLoaderTest, ReaderDetails) {
    // Title-cased schedule names in the world cup; colour absent stays absent there.
    GameState::gameMode = 3;
    // Three squads, T0 to T2, match the three-team schedule below, so the load takes these players
    // and not the built-in ones. Thirteen players give two slots beyond the eleven.
    Prefs::SetString("teamlistWC", SquadList(3, 13));
    std::string schedule = Schedule(3, "T", false);
    // The double space and the odd capitals are deliberate: title-casing raises the first letter
    // of each word, lowers the rest, and keeps the spacing as it was.
    schedule.replace(schedule.find("side 0"), 6, "new  zEALAND");
    ASSERT_TRUE(TeamDataLoader::LoadWorldCupTeamList(schedule));
    EXPECT_EQ(GameState::teams[0].name, "New  Zealand");
    EXPECT_FALSE(GameState::teams[0].color);
    EXPECT_EQ(GameState::teams[0].group, "A");

    // Slot tuning; a squad of 13 leaves slots 11 and 12 at zero.
    const auto& players = GameState::teams[0].players;
    // Has to stop the test on failure, because the checks below index up to slot 12.
    ASSERT_EQ(players.size(), 13u);
    // The slots picked are the first and last of each band: 0 to 3 gain 0.5, 4 to 7 gain 0.2, 8 to
    // 10 gain 0.1. A boundary that shifts by one slot fails here.
    const std::pair<std::size_t, float> gains[] = {{0, 0.5f}, {3, 0.5f},  {4, 0.2f},  {7, 0.2f},
                                                   {8, 0.1f}, {10, 0.1f}, {11, 0.0f}, {12, 0.0f}};
    for (auto [slot, gain] : gains)
        EXPECT_FLOAT_EQ(players[slot].confidenceGain, gain) << slot;
    EXPECT_FLOAT_EQ(players[5].confidenceGainLow, 0.15f);
    EXPECT_FLOAT_EQ(players[12].confidenceGainLow, 0.0f);

    // A league team without colour gets "FFFFFF" (and its name and colour are logged).
    Prefs::DeleteKey("teamlistPremierLeague");
    GameState::gameMode = 2;
    std::string league = Schedule(6, "T", false);
    // Replacing zero characters inserts: the colour lands just before the ">" that closes the
    // opening tag of "side 1". Only that team has a colour, so the default must show on team 0 and
    // stay off team 1.
    league.replace(league.find(">", league.find("side 1")), 0, " color=\"ABCDEF\"");
    Prefs::SetString("teamlistPremierLeague", SquadList(6, 11));
    LogCapture log;
    ASSERT_TRUE(TeamDataLoader::LoadLeagueTeamList(league));
    EXPECT_EQ(GameState::teams[0].color, "FFFFFF");
    EXPECT_EQ(GameState::teams[1].color, "ABCDEF");
    // The log joins the title-cased name and the colour without a separator.
    EXPECT_TRUE(log.Contains("Side 1ABCDEF"));

    // isKeeper="0" neither flags the player nor moves the keeper; a valueless flag reads as none.
    std::string squad = SquadList(1, 11);
    // Removes the only real keeper, so the index falls back to 0. Had the "0" flag on slot 5
    // counted, the index would be 5.
    squad.replace(squad.find(" isKeeper=\"1\""), 13, "");
    squad.replace(squad.find("name=\"P0-5\""), 11, "name=\"P0-5\" isKeeper=\"0\"");
    // An attribute without a value must not make slot 6 captain; the role stays with slot 1, which
    // SquadList flagged.
    squad.replace(squad.find("name=\"P0-6\""), 11, "name=\"P0-6\" isCaptain");
    ASSERT_TRUE(TeamDataLoader::ParseTeamList(squad));
    EXPECT_EQ(GameState::teams[0].keeperIndex, 0);
    EXPECT_FALSE(GameState::teams[0].players[5].isKeeper);
    EXPECT_EQ(GameState::teams[0].captainIndex, 1);
}

TEST_F(TeamDataLoaderTest, BadListsChangeNothing) {
    // The prefix gives abbreviations OK0 and OK1, while the bad lists use T0 and T1, so a team
    // that slipped in from one of them would change the text compared below.
    ASSERT_TRUE(TeamDataLoader::ParseTeamList(SquadList(2, 11, "OK")));
    const std::string before = TeamDataLoader::TeamListXml();

    std::string badOrder = SquadList(2, 11);
    // rfind picks the last player of the last team, so everything before it parses. The list must
    // still be dropped whole, which means nothing may reach the game state until the end of the
    // text has been read.
    badOrder.replace(badOrder.rfind("bowlingOrder=\"1\""), 16, "bowlingOrder=\"x\"");
    const std::string squads[] = {
        "",
        "</cricket>",
        "<cricket><schedule><League></League></schedule></cricket>",
        "<cricket><schedule><League><team name=\"A\"></team></League></schedule></cricket>",
        SquadList(2, 10),  // short of an eleven
        badOrder,
    };
    for (const std::string& text : squads) {
        SCOPED_TRACE(text.substr(0, 60));
        // A fresh capture for each text. Both parsers are run on it and each logs exactly one
        // error, hence the count of 2.
        LogCapture log;
        EXPECT_FALSE(TeamDataLoader::ParseTeamList(text));
        EXPECT_FALSE(TeamDataLoader::ParseTeamPlayers(text));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_EQ(TeamDataLoader::TeamListXml(), before);
    }
    // More squads than teams fails as a whole; the first team is not half-filled.
    EXPECT_FALSE(TeamDataLoader::ParseTeamPlayers(SquadList(3, 12)));
    EXPECT_EQ(TeamDataLoader::TeamListXml(), before);

    std::string badMatch = Schedule(6);
    badMatch.replace(badMatch.find("<match>1</match>"), 16, "<match>one</match>");
    std::string farMatch = Schedule(6);
    // With six teams the valid opponents are 0 to 5, so 6 is the first index out of range.
    farMatch.replace(farMatch.find("<match>1</match>"), 16, "<match>6</match>");
    const std::string schedules[] = {"<cricket></cricket>", badMatch, farMatch,
                                     "<cricket><team name=\"a\" abbr=\"T0\" id=\"zero\"><match>1"
                                     "</match></team></cricket>"};
    GameState::gameMode = 2;
    // Both schedule loaders must refuse each text: one without teams, one with a word as opponent,
    // one with an opponent out of range, and one whose id is not a number.
    for (const std::string& text : schedules) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(TeamDataLoader::LoadLeagueTeamList(text));
        EXPECT_FALSE(TeamDataLoader::LoadWorldCupTeamList(text));
        EXPECT_EQ(TeamDataLoader::TeamListXml(), before);
    }

    // A missing resource leaves the teams as they were.
    LogCapture log;
    // This call hands back no result to check, so the unchanged teams and the log message are the
    // evidence.
    LoadTeamData().LoadLeagueTeams("Schedule/NoSuchLeague");
    EXPECT_EQ(TeamDataLoader::TeamListXml(), before);
    EXPECT_TRUE(log.Contains("missing"));
}

}  // namespace
