// The pause menu of the match scene.
#pragma once

#include "state/Singleton.h"

class GameObject;

class PauseGamePanel : public Singleton<PauseGamePanel> {
public:
    GameObject* Panel = nullptr;
    GameObject* background = nullptr;
    GameObject* battingCardBtn = nullptr;
    GameObject* bowlingCardBtn = nullptr;

    void Hide(bool hide);
};
