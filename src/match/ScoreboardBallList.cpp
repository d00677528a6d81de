// The strip's ball list and its copy in the saved match.
#include "match/ScoreboardBallList.h"

#include "state/SavedMatchStore.h"

// Only a suffix of exactly one space is dropped, so "2" with "nb" is stored as "2nb".
void ScoreboardBallList::AddBall(const std::string& symbol, const std::string& suffix) {
    ++ballCount;
    ballList.push_back(suffix == " " ? symbol : symbol + suffix);
}

void ScoreboardBallList::RemoveLastBall() {
    if (ballList.empty()) return;
    ballList.pop_back();
    if (ballCount > 0) --ballCount;
}

void ScoreboardBallList::ResetBallList() {
    ballList.clear();
    ballCount = 0;
}

void ScoreboardBallList::SaveBallList() {
    std::string joined;
    for (const auto& e : ballList)
        joined += e + "|";
    // Replaces the earlier copy; entries 1, 4 and W are saved as "1|4|W|", closing bar included.
    SavedMatchStore::ballListInfo = joined;
}
