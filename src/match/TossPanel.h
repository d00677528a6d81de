// The toss before a new match.
#pragma once

#include "state/Singleton.h"

class TossPanel : public Singleton<TossPanel> {
public:
    // Opening the toss starts a new match: no free hit carried over, no resume, no saved match.
    void ShowPanel();
};
