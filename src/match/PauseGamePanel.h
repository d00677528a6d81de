// The pause menu of the match scene: both flags and names, the batting side's score and overs
// and, in a chase, what it needs from how many balls; buttons to resume, open either
// scorecard, open the settings or quit through the exit popup. Pausing itself is the
// controller's; this panel shows the menu and routes the choices.
#pragma once

#include <string>

#include "frontend/FlagView.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class PauseGamePanel : public Singleton<PauseGamePanel> {
public:
    // The integers the menu's buttons pass.
    enum Option {
        resume = 0,
        battingCard = 1,
        bowlingCard = 2,
        closeCard = 3,
        settings = 4,
        quit = 5
    };

    GameObject* Panel = nullptr;
    GameObject* background = nullptr;
    GameObject* battingCardBtn = nullptr;
    GameObject* bowlingCardBtn = nullptr;
    FlagView myTeamFlag, oppTeamFlag;
    Ref<Text> myTeamName, oppTeamName, Team1Score, Team2Score;

    void Hide(bool hide);
    void PauseMenuClicked(int option);
    void ShowQuitPopup();
    void ExitGame();
    void ResumeFromBackKey();
    void FillPauseScores();
    // "#" replaced by a (nothing without a "#"), then "$" by b.
    static std::string FillScoreTemplate(const std::string& text, const std::string& a,
                                         const std::string& b);
    // The menu's two score lines as FillPauseScores writes them.
    static std::string ScoreLine();
    static std::string NeedLine();

    const MethodTable* Methods() const override;
};
