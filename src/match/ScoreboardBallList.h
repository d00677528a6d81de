// The strip's list of the balls of the current over ("1", "4", "W", "Wd", ...), kept in the
// saved match so a resumed match shows the same over.
#pragma once

#include <string>
#include <vector>

#include "state/Singleton.h"

class ScoreboardBallList : public Singleton<ScoreboardBallList> {
public:
    std::vector<std::string> entries;

    // Every entry followed by "|" into the saved match's ball list ("" for an empty list).
    void SaveBallList();
};
