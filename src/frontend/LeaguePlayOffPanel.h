// The play-off bracket screen: round 1's two matches, round 2 and the final, each slot a team or
// "TBD". Opening it decides the computer matches due before the user's next one.
#pragma once

#include <array>

#include "frontend/FlagView.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class LeaguePlayOffPanel : public Singleton<LeaguePlayOffPanel> {
public:
    Ref<GameObject> Panel;
    Ref<Text> PlayButtonText, Title;
    std::array<Ref<Text>, 4> qualifierTeamNames;
    std::array<FlagView, 4> qualifierTeamLogos;
    std::array<Ref<Text>, 2> eliminator2TeamNames, finalTeamNames;
    std::array<FlagView, 2> eliminator2TeamLogos, finalTeamLogos;

    void ShowPanel();
    void HidePanel();
    void NextButtonSelected();
    void BackButtonSelected();

private:
    // Fills every slot from the held bracket; false when it does not read.
    bool LoadPlayOffBracket();
    template <std::size_t N>
    void ShowRound(const std::string& round, std::array<Ref<Text>, N>& names,
                   std::array<FlagView, N>& logos);
};
