// Reads schedule lists (teams and fixtures) and squad lists (players) into GameState::teams, and
// writes the edited squads back as a squad list. Every load is all or nothing: the text is read
// and checked into a local list first, and GameState::teams changes only when all of it fits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/GameState.h"

class TeamDataLoader : public GameState {
public:
    TeamDataLoader() = delete;

    // World-cup schedule, then the national squads: in the world cup (mode 3) the players of
    // "teamlistWC" or the resource fill the schedule's teams; in every other mode the squad list
    // ("teamlist" when saved, else the resource) replaces the teams. False (logged) when
    // nothing could be loaded; the teams are then as they were.
    static bool LoadWorldCupTeamList(std::string_view scheduleText);
    // League schedule, then the league's squads ("teamlistPremierLeague" when it fits the league,
    // else the resource of GameState::leagueCountry).
    static bool LoadLeagueTeamList(std::string_view scheduleText);

    // A new list of teams with their players from a squad list.
    static bool ParseTeamList(std::string_view squadText);
    // Players of the existing teams from a squad list, by position; team attributes ignored.
    static bool ParseTeamPlayers(std::string_view squadText);

    // The squad list text of GameState::teams (UserDataStore::SaveTeamList stores it).
    static std::string TeamListXml();
    // The preference key of the current game mode's edited squads ("" for no known mode).
    static std::string TeamListKeyForMode();

    // Fewest players a squad must have: the playing eleven are its first entries.
    static constexpr std::size_t kMinSquadSize = 11;
};
