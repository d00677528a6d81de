// The strip's ball list and its copy in the saved match.
#include "match/ScoreboardBallList.h"

#include "state/SavedMatchStore.h"

void ScoreboardBallList::SaveBallList() {
    std::string joined;
    for (const auto& e : entries)
        joined += e + "|";
    SavedMatchStore::ballListInfo = joined;
}
