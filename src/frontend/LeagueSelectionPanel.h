// The choice of a new premier league and of the user's team in it: three league buttons, the
// league's details and one tile per team.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/FlagView.h"
#include "platform/core/Math.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

// A team tile of the league choice.
struct LeagueTeamInfo {
    Ref<GameObject> root;
    Ref<Text> teamName;
    FlagView teamLogo;
    Ref<Image> highlight;

    void SetInfo(int team);
};

class LeagueSelectionPanel : public Singleton<LeagueSelectionPanel> {
public:
    Ref<GameObject> Panel;
    // One per league in LeagueCountry order.
    std::array<Ref<Image>, 3> leagues;
    std::array<std::string, 3> leagueInfo{"PAKISTAN SUPER CRICKET LEAGUE",
                                          "INDIAN SUPER CRICKET LEAGUE", "BANGLADESH SUPER LEAGUE"};
    int selectedLeagueIndex = 0;
    int selectedTeamIndex = 0;
    std::vector<LeagueTeamInfo> leagueTeams;
    Ref<Text> leagueName, leagueTotalTeams, leagueTotalMatches;
    Color selectedColor = Color::white(), unselectedColor = Color::white();
    Color selectedFontColor = Color::white(), unselectedFontColor = Color::white();

    void ShowPanel();
    void HidePanel();
    void SelectLeague(int league);
    void ChangeMyLeagueTeam(int team);
    void NextButtonClicked();
    void BackButtonClicked();

private:
    void ShowLeagueDetails();
    void RevealLeagueTeams();
    void ShowLeagueInfo();
};
