// The league choice.
#include "frontend/LeagueSelectionPanel.h"

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/LeagueStandings.h"
#include "frontend/OverSelectionPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/LoadTeamData.h"

// Lets the user pick a league and a team in it, writing both choices straight into GameState.
// Choosing a league loads its teams, refreshes tiles and details and falls back to team 0;
// choosing a team only moves the highlight and the team index. The next button prepares the points
// table for the loaded teams and hands over to the overs choice.
void LeagueTeamInfo::SetInfo(int team) {
    const TeamRecord* record = GameState::Team(team);
    if (!record) return;
    if (teamName) teamName->text = GameState::ToUpperCase(record->name.value_or(""));
    teamLogo.Show(*record);
}

void LeagueSelectionPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    // Each opening starts again from the first league and its first team, whatever was chosen
    // before.
    SelectLeague(0);
    if (Panel) Panel->SetActive(true);
}

void LeagueSelectionPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void LeagueSelectionPanel::SelectLeague(int league) {
    // The index is used for the leagues and leagueInfo arrays and cast to LeagueCountry, so it
    // must be in range before anything changes.
    if (league < 0 || league >= static_cast<int>(leagues.size())) return;
    selectedLeagueIndex = league;
    for (std::size_t i = 0; i < leagues.size(); ++i)
        if (leagues[i])
            leagues[i]->color = static_cast<int>(i) == league ? selectedColor : unselectedColor;
    // Must be set before the details are shown, because ScheduleResource picks the file to load
    // from it.
    GameState::leagueCountry = static_cast<LeagueCountry>(league);
    ShowLeagueDetails();
}

void LeagueSelectionPanel::ShowLeagueDetails() {
    // Loading comes first: the tiles, the counts and the team choice below all read
    // GameState::teams.
    if (LoadTeamData* loader = LoadTeamData::Instance())
        loader->LoadLeagueTeams(LeagueStandings::ScheduleResource());
    RevealLeagueTeams();
    ShowLeagueInfo();
    ChangeMyLeagueTeam(0);
}

void LeagueSelectionPanel::RevealLeagueTeams() {
    const std::size_t count = GameState::teams.size();
    for (std::size_t i = 0; i < leagueTeams.size(); ++i) {
        // Tiles past the team count are hidden: with 6 teams and 8 tiles, the last two disappear.
        if (leagueTeams[i].root) leagueTeams[i].root->SetActive(i < count);
        if (i < count) leagueTeams[i].SetInfo(static_cast<int>(i));
    }
}

void LeagueSelectionPanel::ShowLeagueInfo() {
    if (leagueName) leagueName->text = leagueInfo[static_cast<std::size_t>(selectedLeagueIndex)];
    if (leagueTotalTeams)
        leagueTotalTeams->text = "No of Teams : " + std::to_string(GameState::teams.size());
    // The rounds of a league are those of its team numbered like the league.
    const TeamRecord* team = GameState::Team(selectedLeagueIndex);
    if (leagueTotalMatches)
        leagueTotalMatches->text =
            "No of Rounds : " + std::to_string(team ? team->fixtures.size() : 0);
}

void LeagueSelectionPanel::ChangeMyLeagueTeam(int team) {
    if (!GameState::Team(team)) return;
    // The tile bounds are checked apart from the team, since there can be more teams than tiles;
    // such a team is still selected, just not highlighted.
    auto paint = [this](int index, bool on) {
        if (index < 0 || index >= static_cast<int>(leagueTeams.size())) return;
        LeagueTeamInfo& tile = leagueTeams[static_cast<std::size_t>(index)];
        if (tile.highlight) tile.highlight->color = on ? selectedColor : unselectedColor;
        if (tile.teamName) tile.teamName->color = on ? selectedFontColor : unselectedFontColor;
    };
    // The old tile is cleared before the new one is painted, so choosing the same team again
    // leaves it highlighted.
    paint(selectedTeamIndex, false);
    selectedTeamIndex = team;
    GameState::myTeamIndex = team;
    paint(team, true);
}

void LeagueSelectionPanel::NextButtonClicked() {
    // The number of loaded teams fixes the number of rows; in league mode, readable stored rows
    // are taken over.
    GameState::pointsTableRows =
        LeagueStandings::LoadPointsTable(static_cast<int>(GameState::teams.size()));
    if (OverSelectionPanel* overs = OverSelectionPanel::Instance()) overs->ShowPanel();
    HidePanel();
}

void LeagueSelectionPanel::BackButtonClicked() {
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
    HidePanel();
}
