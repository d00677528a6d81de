// Taking and restoring the match before a ball.
#include "match/RebowlSnapshot.h"

#include "match/MatchPanels.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/UserDataStore.h"

RebowlSnapshot RebowlSnapshot::Take(GameCore& core) {
    RebowlSnapshot s;
    for (TeamRecord* side : {GameCore::BattingTeam(), GameCore::BowlingTeam()})
        if (side) s.sides.push_back(*side);
    s.values = rebowl::Values(core);
    s.ballList = MatchPanels::BallListEntries();
    for (std::size_t i = 0; i < careerKeys.size(); ++i)
        s.careerCounters[i] = ProtectedPrefs::GetInt(careerKeys[i], 0);
    return s;
}

void RebowlSnapshot::Restore(GameCore& core) const {
    rebowl::Values(core) = values;
    // The sides by the indices just restored: the batting side first, as taken.
    std::size_t next = 0;
    for (int index : {GameState::BattingTeamIndex, GameState::BowlingTeamIndex}) {
        if (next >= sides.size()) break;
        if (index >= 0 && index < static_cast<int>(GameState::teams.size()))
            GameState::teams[static_cast<std::size_t>(index)] = sides[next];
        ++next;
    }
    core.StoreCounters();
    for (std::size_t i = 0; i < careerKeys.size(); ++i)
        ProtectedPrefs::SetInt(careerKeys[i], careerCounters[i]);
    UserDataStore::LoadArcadeSixesCount();
    MatchPanels::RestoreBallList(ballList);
}
