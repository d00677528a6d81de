// The card of the user's next league match: both teams, the league's mini table and the fee
// badge. A fee already paid for this match reads "CONTINUE" and skips the fee.
#pragma once

#include <vector>

#include "frontend/FlagView.h"
#include "platform/core/Math.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

struct LeagueMatchDayTableInfo {
    Ref<GameObject> root;
    Ref<Image> background;
    Ref<Text> rank, teamName, points;
    FlagView teamLogo;
};

class LeagueMatchDayPanel : public Singleton<LeagueMatchDayPanel> {
public:
    Ref<GameObject> Panel;
    std::vector<LeagueMatchDayTableInfo> tableInfos;
    Ref<Text> Team1Name, Team2Name;
    FlagView Team1Logo, Team2Logo;
    Color NormalColor = Color::white(), HighlightColor{0, 0, 1, 1};
    Ref<Text> playButtonText, ticketAmountText;
    Ref<GameObject> ticketGO;
    int matchFee = 0;

    void ShowPanel();
    void HidePanel();
    void NextButtonClicked();
    void Continue();
    void BackButtonSelected();

private:
    void ShowMatchDayTable();
};
