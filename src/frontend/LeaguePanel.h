// The premier league's hub: the league title, a card that pages through the user's round-robin
// fixtures (played, tied, now, upcoming), the points table, the fee of the next match, the play
// button, the way into the play-offs and the league reset. Opening it simulates every computer
// fixture before the user's next match, so the table is current.
#pragma once

#include <string>
#include <vector>

#include "frontend/FlagView.h"
#include "platform/core/Math.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

// One points-table row of the hub.
struct LeaguePointsTableTeamInfo {
    Ref<GameObject> root;
    Ref<Image> background;
    FlagView teamLogo;
    Ref<Text> teamName, played, won, lost, tied, nr, points, netRR;
};

class LeaguePanel : public Singleton<LeaguePanel> {
public:
    Ref<GameObject> Panel;
    std::vector<LeaguePointsTableTeamInfo> teamsInfos;
    Color NormalColor{1, 1, 1, 1};
    Color HighlightColor{0, 0, 1, 1};
    Ref<Text> leagueTitle, matchNo;
    Ref<GameObject> left, right;
    Ref<Text> team1Name, team2Name;
    FlagView team1Logo, team2Logo;
    Ref<GameObject> playedGO, playNowGO, upcomingGO, tiedGO;
    Ref<Text> matchResult, wonBy, playButtonText, ticketText;
    Ref<GameObject> ticketGO;
    int matchFee = 0;
    std::vector<std::string> fixtureParts, winloseArray, matchresultArray;
    int currentMatchIndex = 0;
    int totalLeagueMatches = 0;

    void ShowPanel();
    void HidePanel();
    void NextButtonClicked();
    // Pages the fixture card by `step` (the arrows' -1 and +1).
    void CheckForNextMatch(int step);
    void ResetLeagueConfirmation();
    void ResetLeague();
    void BackButtonClicked();
    void DeleteLeagueInfo();
    void DeleteLeagueKeys();

private:
    void SimulatePendingFixtures();
    void ShowLeagueFixtures();
    void ShowMyTeamCard();
    void ShowFixtureCard(int index);
    void RefreshPointsTable();
    void PlayNextLeagueMatch();
    void ReturnFromTicketPopup();
};
