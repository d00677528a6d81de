// The card of a dismissed batsman: his runs, balls, fours, sixes, strike rate and how he was out.
#pragma once

#include "frontend/FlagView.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Text;

class BatsmanExitInfo : public Singleton<BatsmanExitInfo> {
public:
    FlagView flag;
    Ref<Text> teamNameText, batsmanNameTxt, RunsTxt, BallsTxt, FoursTxt, SixesTxt, StrikeRate,
        OutStats;
    Ref<GameObject> info;

    void UpdateRecord(int teamIndex, int player);
    void Hide(bool hide);
};
