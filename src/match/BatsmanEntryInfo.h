// The card of a batsman walking in: the side's flag and name, his name and batting hand, with a
// pop-in entrance. Showing it again restarts the entrance from the start.
#pragma once

#include "frontend/FlagView.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class BatsmanEntryInfo : public Singleton<BatsmanEntryInfo> {
public:
    static constexpr float entranceSeconds = 1.8f;

    FlagView flag;
    Ref<Text> teamNameText, batsmanNameTxt, battingStyleText, ageText;
    Ref<GameObject> info;

    void UpdateRecord(int teamIndex, int player);
    void Show(bool show);
    void PlayEntrance();
    bool EntranceRunning() const { return entrance.IsActive(); }

private:
    TweenSequence entrance;
};
