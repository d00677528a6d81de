// The score strip of the match scene: the batting side's score, overs and team, a message label
// (the last ball's speed or a short note), the free-hit badge and the pause button.
#pragma once

#include <string>

#include "state/Singleton.h"

class Button;
class GameObject;
class Text;

class Scoreboard : public Singleton<Scoreboard> {
public:
    GameObject* Panel = nullptr;  // the strip's root
    Button* pauseBtn = nullptr;
    Text* scoreText = nullptr;
    Text* oversText = nullptr;
    Text* teamText = nullptr;
    Text* stripText = nullptr;  // the message label
    GameObject* freeHitBadge = nullptr;

    // Score, overs and team texts from the batting side's record.
    void UpdateScorecard();
    void UpdateStripText(const std::string& text);
    void ShowFreeHit(bool show);
    // The pause button is shown exactly when not `hide`.
    void HidePause(bool hide);
    void Hide(bool hide);
};
