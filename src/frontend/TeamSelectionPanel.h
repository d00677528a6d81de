// The quick match's team choice: the user's team and the computer's, each with left and right
// arrows. The opponent is never drawn at random.
#pragma once

#include "frontend/FlagView.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;

// One team card.
struct TeamPanelTeam {
    FlagView teamFlag;
    Ref<Text> teamName;
    Ref<Image> stars;  // fill = strength / 100
    Ref<Text> teamScore;
};

class TeamSelectionPanel : public Singleton<TeamSelectionPanel> {
public:
    Ref<GameObject> Panel;
    TeamPanelTeam myTeam, oppTeam;

    void ShowPanel();
    void HidePanel();
    void MyTeamLeftCountry() { StepTeam(true, -1); }
    void MyTeamRightCountry() { StepTeam(true, +1); }
    void OppTeamLeftCountry() { StepTeam(false, -1); }
    void OppTeamRightCountry() { StepTeam(false, +1); }
    void NextButtonClicked();
    void BackButtonClicked();

    void LoadTeamChoice();
    void RefreshUI();

private:
    void StepTeam(bool own, int step);
    static void ShowTeamCard(TeamPanelTeam& card, int index);
};
