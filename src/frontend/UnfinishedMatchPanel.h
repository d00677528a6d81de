// The resume-or-discard prompt the home menu opens when a saved quick match exists.
#pragma once

#include "frontend/FlagView.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class UnfinishedMatchPanel : public Singleton<UnfinishedMatchPanel> {
public:
    Ref<GameObject> Panel;
    Ref<Text> team1Name, team2Name;
    FlagView team1Flag, team2Flag;

    void ShowPanel();
    void ContinuePlaying();
    void NewMatch();
    void DismissPanel();
};
