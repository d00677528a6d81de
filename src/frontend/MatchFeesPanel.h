// The ticket fee of a league match: shown before the line-up, its continue button pays it.
#pragma once

#include "state/Singleton.h"

class Button;
class GameObject;
class Text;

class MatchFeesPanel : public Singleton<MatchFeesPanel> {
public:
    Ref<GameObject> Panel;
    Ref<Text> TitleText, matchFeesText;
    Ref<Button> ContinueButton;
    int matchFee = 0;

    // Only in the premier league; elsewhere the panel stays hidden and its button does nothing.
    void Show();
    void Hide();
    // Takes the fee and goes on to the line-up; with fewer tickets than the fee it takes nothing
    // and offers the ticket store instead.
    void PayMatchFee();
};
