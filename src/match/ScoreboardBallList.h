// The strip's list of the balls of the current over ("1", "4", "W", "2nb", ...), kept in the
// saved match so a resumed match shows the same over.
#pragma once

#include <string>
#include <vector>

#include "state/Singleton.h"

class ScoreboardBallList : public Singleton<ScoreboardBallList> {
public:
    // Empty at creation, so a resumed over put back before the first frame stays.
    std::vector<std::string> ballList;  // in bowling order, extras included
    int ballCount = 0;                  // entries added since the last reset

    // The symbol with its suffix ("nb", "wd", "b"); the suffix " " stands for none.
    void AddBall(const std::string& symbol, const std::string& suffix);
    // A rebowled ball leaves the over; an empty list stays as it is.
    void RemoveLastBall();
    void ResetBallList();
    // Every entry followed by "|" into the saved match's ball list ("" for an empty list).
    void SaveBallList();
};
