// Schedule and squad lists: reading them into a local list of teams, checking it, and only then
// handing it to GameState; writing the edited squads in the same format the readers take.
#include "state/TeamDataLoader.h"

#include <exception>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "state/XmlTextParser.h"

namespace {

using Teams = std::vector<TeamRecord>;

// Which rules ReadSchedule applies: a WorldCup list may carry a group and may leave the colour
// unset, while a League list has its group ignored and a missing colour filled in as white.
enum class ScheduleForm { WorldCup, League };

// Confidence a batter gains per scoring ball and loses when beaten, by squad slot.
struct SlotTuning {
    // Last slot the row covers, counted from 0 and inclusive. ReadPlayers takes the first row that
    // reaches the slot, so the rows must stay in ascending order: slot 5 fails 5 <= 3, passes 5 <=
    // 7 and gets 0.2 and 0.15.
    std::size_t lastSlot;
    float gain;
    float gainLow;
};
constexpr SlotTuning kSlotTuning[] = {
    {3, 0.5f, 0.25f},
    {7, 0.2f, 0.15f},
    {10, 0.1f, 0.05f},
};

// Edited squads by game mode; modes 4 to 7 are written and never read back.
struct TeamListKey {
    int gameMode;
    const char* key;
};
// The load functions below spell "teamlist", "teamlistPremierLeague" and "teamlistWC" out again,
// so a key renamed here alone would be saved under one name and looked up under another. Modes
// that share a key overwrite one another's squads.
constexpr TeamListKey kTeamListKeys[] = {
    {0, "teamlist"},       {1, "teamlist"},       {2, "teamlistPremierLeague"}, {3, "teamlistWC"},
    {4, "teamlistArcade"}, {5, "teamlistArcade"}, {6, "teamlistArcade"},        {7, "teamlistTM"},
};

const char* kWorldCupSquads = "Teams/WorldCupTeams";

// Place name for error messages, with indices counted from 0; SIZE_MAX means no player, so
// Where(2) gives "team 2" and Where(2, 5) gives "team 2 player 5".
std::string Where(std::size_t team, std::size_t player = SIZE_MAX) {
    std::string s = "team " + std::to_string(team);
    if (player != SIZE_MAX) s += " player " + std::to_string(player);
    return s;
}

Teams ReadSchedule(std::string_view text, ScheduleForm form) {
    XmlNodeMap root = XmlTextParser().ParseXml(text);
    const XmlNodeList* list = root.Child("cricket").Children("team");
    if (!list || list->Empty()) throw XmlError("missing element <team> in <cricket>");

    // Sized before the loop so that a fixture can be checked against the full count of teams,
    // including those not read yet.
    Teams teams(list->Count());
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const XmlNodeMap& node = (*list)[i];
        TeamRecord& team = teams[i];
        team.name = GameState::ToTitleCase(node.Attribute("name"));
        if (auto v = node.Attribute("abbr")) team.abbr = *v;
        if (auto v = node.Attribute("ranking")) team.ranking = *v;
        if (auto v = node.Attribute("score")) team.score = *v;
        if (auto v = node.Attribute("id")) team.id = XmlTextParser::ParseInt(*v, Where(i) + " id");
        auto color = node.Attribute("color");
        if (form == ScheduleForm::WorldCup) {
            if (auto v = node.Attribute("group")) team.group = *v;
            team.color = color;
        } else if (color) {
            Debug::Log(team.name.value_or("") + *color);
            team.color = color;
        } else {
            team.color = "FFFFFF";
        }

        const XmlNodeList* matches = node.Children("match");
        if (!matches) throw XmlError("missing element <match> in " + Where(i));
        for (const XmlNodeMap& match : *matches) {
            int opponent = XmlTextParser::ParseInt(match.Text(), Where(i) + " fixture");
            // An opponent is an index into this same list and may not be the team itself: with 4
            // teams, team 1 may name 0, 2 and 3, while 1, 4 and -1 throw. Repeated opponents are
            // kept as separate fixtures.
            if (opponent < 0 || static_cast<std::size_t>(opponent) >= teams.size() ||
                static_cast<std::size_t>(opponent) == i)
                throw XmlError(Where(i) + " has a fixture against unknown team " +
                               std::to_string(opponent));
            team.fixtures.push_back(TeamFixture{opponent});
        }
    }
    return teams;
}

// The team elements of a squad list: cricket / schedule / League / team.
const XmlNodeList& SquadTeams(const XmlNodeMap& root) {
    const XmlNodeList* list =
        root.Child("cricket").Child("schedule").Child("League").Children("team");
    if (!list || list->Empty()) throw XmlError("missing element <team> in <League>");
    // The reference points into `root`, so the caller must keep the parsed tree alive while using
    // it.
    return *list;
}

// Fills one team's squad from its PlayerDetails element. Keeper and captain are stored twice, as a
// flag on the player and as an index on the team; when several players carry the flag the last one
// sets the index, and when none does the index keeps its earlier value for CheckSquads to judge.
void ReadPlayers(const XmlNodeMap& node, std::size_t teamIndex, TeamRecord& team) {
    const XmlNodeList* list = node.Child("PlayerDetails").Children("player");
    if (!list) throw XmlError("missing element <player> in " + Where(teamIndex));

    std::vector<PlayerRecord> players(list->Count());
    for (std::size_t j = 0; j < players.size(); ++j) {
        const XmlNodeMap& p = (*list)[j];
        PlayerRecord& player = players[j];
        player.name = p.Attribute("name");
        player.isKeeper = p.Attribute("isKeeper") == "1";
        if (player.isKeeper) team.keeperIndex = static_cast<int>(j);
        player.isCaptain = p.Attribute("isCaptain") == "1";
        if (player.isCaptain) team.captainIndex = static_cast<int>(j);
        if (auto v = p.Attribute("battingHand")) player.batting.battingHand = *v;
        if (auto v = p.Attribute("bowlingHand")) player.bowling.bowlingHand = *v;
        if (auto v = p.Attribute("bowlingStyle")) player.bowling.bowlingStyle = *v;
        // The attribute is called bowlingType but fills bowlingRank; TeamListXml writes it back
        // under the same attribute name.
        if (auto v = p.Attribute("bowlingType")) player.bowling.bowlingRank = *v;
        if (auto v = p.Attribute("jersey")) player.jersey = *v;
        if (auto v = p.Attribute("bowlingOrder"); v && !v->empty())
            player.bowling.bowlingOrder =
                XmlTextParser::ParseInt(*v, Where(teamIndex, j) + " bowlingOrder");
        // Confidence comes from the squad position and not from the text. A slot past 10 matches
        // no row and keeps the record's defaults.
        for (const SlotTuning& row : kSlotTuning) {
            if (j <= row.lastSlot) {
                player.confidenceGain = row.gain;
                player.confidenceGainLow = row.gainLow;
                break;
            }
        }
    }
    team.players = std::move(players);
}

// Every team must field an eleven, and its keeper and captain must be in the squad.
void CheckSquads(const Teams& teams) {
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const TeamRecord& team = teams[i];
        if (team.players.size() < TeamDataLoader::kMinSquadSize)
            throw XmlError(Where(i) + " has " + std::to_string(team.players.size()) +
                           " players, fewer than an eleven");
        auto inSquad = [&](int slot) {
            return slot >= 0 && static_cast<std::size_t>(slot) < team.players.size();
        };
        if (!inSquad(team.keeperIndex) || !inSquad(team.captainIndex))
            throw XmlError(Where(i) + " has its keeper or captain outside the squad");
    }
}

// Builds teams from the squad list alone, so fixtures, ids and groups keep their defaults, and
// names are taken as written without the title case that ReadSchedule applies.
Teams ReadTeamList(std::string_view squadText) {
    XmlNodeMap root = XmlTextParser().ParseXml(squadText);
    const XmlNodeList& list = SquadTeams(root);
    Teams teams(list.Count());
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const XmlNodeMap& node = list[i];
        TeamRecord& team = teams[i];
        team.name = node.Attribute("name");
        // This spelling is part of the saved format: WithPlayers compares it and TeamListXml
        // writes it, so the three places must agree.
        if (auto v = node.Attribute("abbrevation")) team.abbr = *v;
        if (auto v = node.Attribute("ranking")) team.ranking = *v;
        if (auto v = node.Attribute("score")) team.score = *v;
        if (auto v = node.Attribute("color")) team.color = *v;
        ReadPlayers(node, i, team);
    }
    CheckSquads(teams);
    return teams;
}

// `teams` with the players of a squad list, by position. With `mustFit` the list must hold
// exactly these teams (same count and abbreviations): a saved list written for another league
// or an older set of teams does not fit.
Teams WithPlayers(Teams teams, std::string_view squadText, bool mustFit) {
    // `teams` is this function's own copy, so an exception part way through the loop leaves the
    // caller's list untouched.
    XmlNodeMap root = XmlTextParser().ParseXml(squadText);
    const XmlNodeList& list = SquadTeams(root);
    // Without `mustFit` a shorter list passes: 8 entries for 10 teams fill teams 0 to 7, and teams
    // 8 and 9 keep the players they came with until CheckSquads judges them. A longer list is
    // refused either way, as it would index past the end of `teams`.
    if (list.Count() > teams.size() || (mustFit && list.Count() != teams.size()))
        throw XmlError("the list has " + std::to_string(list.Count()) + " teams for " +
                       std::to_string(teams.size()));
    for (std::size_t i = 0; i < list.Count(); ++i) {
        if (mustFit && list[i].Attribute("abbrevation") != teams[i].abbr)
            throw XmlError(Where(i) + " is " + list[i].Attribute("abbrevation").value_or("?") +
                           ", not " + teams[i].abbr.value_or("?"));
        ReadPlayers(list[i], i, teams[i]);
    }
    CheckSquads(teams);
    return teams;
}

// A saved list that replaces the schedule's teams must still be the same set of teams.
void CheckSameTeams(const Teams& teams, const Teams& schedule) {
    if (teams.size() != schedule.size())
        throw XmlError("the list has " + std::to_string(teams.size()) + " teams for " +
                       std::to_string(schedule.size()));
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i].abbr != schedule[i].abbr)
            throw XmlError(Where(i) + " is " + teams[i].abbr.value_or("?") + ", not " +
                           schedule[i].abbr.value_or("?"));
}

// Teams of a saved list under `key` when it is stored and reads; none (logged) otherwise.
template <class Read>
bool TrySaved(const std::string& key, Read read, Teams& out, bool logText) {
    if (!Prefs::HasKey(key)) return false;
    std::string saved = Prefs::GetString(key);
    if (logText) Debug::Log(saved);
    try {
        // `out` is assigned after `read` has returned, so a list that throws leaves it untouched
        // and the caller can fall back to the resource. The stored text itself is not removed.
        out = read(saved);
        return true;
    } catch (const std::exception& e) {
        Debug::LogWarning("Saved squads \"" + key + "\" do not fit (" + e.what() +
                          "); using the built-in squads.");
        return false;
    }
}

std::string ResourceText(const char* path) {
    auto asset = Resources::Load<TextAsset>(path);
    if (!asset) throw XmlError(std::string("resource ") + path + " is missing");
    return asset->text;
}

template <class Load>
bool Guarded(const char* what, Load load) {
    try {
        // `load` must finish before the assignment starts, which is what keeps the previous teams
        // when it throws.
        GameState::teams = load();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Could not load ") + what + ": " + e.what());
        return false;
    }
}

void AppendAttribute(std::string& out, const char* name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    // Values may hold quotes or ampersands, which would end the attribute early or read as
    // references: A & B is written as A &amp; B.
    out += XmlTextParser::Escape(value);
    out += '"';
}

void AppendAttribute(std::string& out, const char* name, const std::optional<std::string>& value) {
    // An absent value is written as an empty attribute and reads back as an empty string. The
    // temporary string lives until the end of the call, so the view stays valid while it is used.
    AppendAttribute(out, name, std::string_view(value ? *value : std::string()));
}

}  // namespace

bool TeamDataLoader::LoadWorldCupTeamList(std::string_view scheduleText) {
    return Guarded("the world-cup teams", [&] {
        // Read in both modes: outside the world cup it serves as the yardstick for a saved list,
        // so a bad schedule fails the load there too.
        Teams schedule = ReadSchedule(scheduleText, ScheduleForm::WorldCup);
        Teams result;
        if (gameMode == GameMode::worldCup) {
            auto read = [&](std::string_view text) { return WithPlayers(schedule, text, true); };
            // WithPlayers works on a copy of `schedule`, so a saved list that fails half way
            // leaves the schedule unchanged for the resource.
            if (!TrySaved("teamlistWC", read, result, false))
                result = WithPlayers(schedule, ResourceText(kWorldCupSquads), false);
        } else {
            // Outside the world cup the squad list's teams replace the schedule's.
            auto read = [&](std::string_view text) {
                Teams teams = ReadTeamList(text);
                CheckSameTeams(teams, schedule);
                return teams;
            };
            if (!TrySaved("teamlist", read, result, true))
                result = ReadTeamList(ResourceText(kWorldCupSquads));
        }
        return result;
    });
}

bool TeamDataLoader::LoadLeagueTeamList(std::string_view scheduleText) {
    return Guarded("the league teams", [&] {
        Teams schedule = ReadSchedule(scheduleText, ScheduleForm::League);
        const char* squads = leagueCountry == LeagueCountry::BAN   ? "Teams/Leagues/BPLTeams"
                             : leagueCountry == LeagueCountry::IND ? "Teams/Leagues/IPLTeams"
                                                                   : "Teams/Leagues/PSLTeams";
        // One saved list serves all three leagues, so it must name this league's teams.
        auto read = [&](std::string_view text) { return WithPlayers(schedule, text, true); };
        Teams result;
        if (!TrySaved("teamlistPremierLeague", read, result, false))
            result = WithPlayers(schedule, ResourceText(squads), false);
        return result;
    });
}

bool TeamDataLoader::ParseTeamList(std::string_view squadText) {
    return Guarded("the squad list", [&] { return ReadTeamList(squadText); });
}

bool TeamDataLoader::ParseTeamPlayers(std::string_view squadText) {
    // `teams` is passed by value, so the live list stays as it is until Guarded assigns the
    // finished copy. Fixtures and other team details carry over.
    return Guarded("the squad players", [&] { return WithPlayers(teams, squadText, false); });
}

std::string TeamDataLoader::TeamListXml() {
    // The nesting must stay the path that SquadTeams walks. Fixtures, ids, groups and confidence
    // values are not written; confidence is worked out again from the slot on reading.
    std::string out = "<cricket><schedule><League>";
    for (const TeamRecord& team : teams) {
        out += "<team";
        AppendAttribute(out, "name", team.name);
        AppendAttribute(out, "abbrevation", team.abbr);
        AppendAttribute(out, "ranking", team.ranking);
        AppendAttribute(out, "score", team.score);
        AppendAttribute(out, "color", team.color);
        out += "><PlayerDetails>";
        for (std::size_t j = 0; j < team.players.size(); ++j) {
            const PlayerRecord& player = team.players[j];
            out += "<player";
            AppendAttribute(out, "name", player.name);
            AppendAttribute(out, "jersey", player.jersey);
            AppendAttribute(out, "battingHand", player.batting.battingHand);
            AppendAttribute(out, "bowlingHand", player.bowling.bowlingHand);
            AppendAttribute(out, "bowlingStyle", player.bowling.bowlingStyle);
            // bowlingRank is a plain string, which converts equally well to a view or to an
            // optional; naming the view picks the overload and avoids an ambiguous call.
            AppendAttribute(out, "bowlingType", std::string_view(player.bowling.bowlingRank));
            const std::string order = std::to_string(player.bowling.bowlingOrder);
            AppendAttribute(out, "bowlingOrder", std::string_view(order));
            // The team's index decides and not the player's own flag, so at most one player is
            // written as keeper and one as captain.
            if (static_cast<int>(j) == team.keeperIndex) out += " isKeeper=\"1\"";
            if (static_cast<int>(j) == team.captainIndex) out += " isCaptain=\"1\"";
            out += "/>";
        }
        out += "</PlayerDetails></team>";
    }
    out += "</League></schedule></cricket>";
    return out;
}

std::string TeamDataLoader::TeamListKeyForMode() {
    for (const TeamListKey& row : kTeamListKeys)
        if (row.gameMode == gameMode) return row.key;
    return "";
}
