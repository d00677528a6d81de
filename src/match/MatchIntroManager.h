// The views around the play: the intro of a new match and the walk-off of a dismissed batsman.
#pragma once

#include "state/Singleton.h"

class MatchIntroManager : public Singleton<MatchIntroManager> {
public:
    void StartNewMatchIntro();
    void InitBatsmanExit();
};
