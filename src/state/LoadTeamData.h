// The menus' entry to the team loads: the national sides of a quick match and the franchise
// sides of a premier league, read from the game's text resources.
#pragma once

#include <string_view>

#include "state/Singleton.h"

class LoadTeamData : public Singleton<LoadTeamData> {
public:
    // "Schedule/WorldCupSchedule" and its squads into GameState::teams; nothing when absent.
    void LoadWorldCupTeams();
    // A league schedule ("Schedule/PSLMatches", "Schedule/IPLMatches", "Schedule/BPLMatches")
    // and its squads; nothing when the resource is absent.
    void LoadLeagueTeams(std::string_view path);
};
