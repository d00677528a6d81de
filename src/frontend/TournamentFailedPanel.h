// The card of the match scene that ends a league lost without the title: shown instead of the
// way home when the match is left, its Home button then returns to the home scene.
#pragma once

#include "state/Singleton.h"

class GameObject;
class Image;

class TournamentFailedPanel : public Singleton<TournamentFailedPanel> {
public:
    Ref<GameObject> Panel;
    Ref<Image> Cup;
    // False at creation (the scene builds the card hidden); set by the match end when the user's
    // league is over without the title.
    bool CanShow = false;

    void ShowPanel();
    void HidePanel();
    void Home();
};
