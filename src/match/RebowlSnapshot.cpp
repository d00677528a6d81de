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
    // The list first: saving it rewrites the saved match's copy, which the values then restore.
    MatchPanels::RestoreBallList(ballList);
    rebowl::Values(core) = values;
    // The sides by the indices just restored: the batting side first, as taken.
    std::size_t next = 0;
    for (int index : {GameState::BattingTeamIndex, GameState::BowlingTeamIndex}) {
        if (next >= sides.size()) break;
        if (TeamRecord* team = GameState::Team(index)) *team = sides[next];
        ++next;
    }
    core.StoreCounters();
    for (std::size_t i = 0; i < careerKeys.size(); ++i)
        ProtectedPrefs::SetInt(careerKeys[i], careerCounters[i]);
    UserDataStore::LoadArcadeSixesCount();
}
