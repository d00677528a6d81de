// Loads the schedule resource and hands its text to the team loader.
#include "state/LoadTeamData.h"

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "state/TeamDataLoader.h"

// When the load fails the team loader is not called at all, so nothing is cleared beforehand.
void LoadTeamData::LoadWorldCupTeams() {
    if (auto schedule = Resources::Load<TextAsset>("Schedule/WorldCupSchedule"))
        TeamDataLoader::LoadWorldCupTeamList(schedule->text);
    else
        Debug::LogWarning("Schedule/WorldCupSchedule is missing; teams unchanged.");
}

// `path` goes to the loader unchanged; the warning copies it because a string_view cannot be
// joined to a literal with +.
void LoadTeamData::LoadLeagueTeams(std::string_view path) {
    if (auto schedule = Resources::Load<TextAsset>(path))
        TeamDataLoader::LoadLeagueTeamList(schedule->text);
    else
        Debug::LogWarning(std::string(path) + " is missing; teams unchanged.");
}
