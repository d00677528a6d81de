// The match as it stood when a ball was reported, kept while a rebowl offer can be made so that
// a rebowled ball is taken back exactly: both sides' records (runs, balls, wickets, extras, the
// batters' and bowlers' figures, confidence, the over's ball texts), the ends and the bowler, the
// over, the streaks and the partnership, the controller's counters and texts, the ball list and
// the career boundary counters that the ball may have raised.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "match/GameCore.h"
#include "state/GameState.h"
#include "state/Records.h"
#include "state/SavedMatchStore.h"

namespace rebowl {

// Every plain value a ball changes, in one list: Take copies it, Restore writes it back.
inline auto Values(GameCore& c) {
    return std::tie(
        // the ends, the bowler and the ball's flags
        GameState::StrikerIndex, GameState::NonStrikerIndex, GameState::CurrentBowlerIndex,
        GameState::BattingTeamIndex, GameState::BowlingTeamIndex, GameState::FreeHit,
        GameState::BIndex, GameState::HattrickBall, GameState::lastWicketType,
        GameState::inningsCompleted, GameState::NewOver,
        // the over, streaks, partnership and rates
        GameState::RunsInAOver, GameState::WideInAOver, GameState::DotInAOver,
        GameState::fourStreak, GameState::sixStreak, GameState::wicketStreak, GameState::matchFours,
        GameState::matchSixes, GameState::strikerScore, GameState::strikerBallPlayed,
        GameState::runnerScore, GameState::runnerBallPlayed, GameState::currentRunRate,
        GameState::requiredRunRate, GameState::powerPlay, GameState::arcadeSixesCount,
        GameState::loftedShots,
        // the controller's ball and over
        c.currentBall, c.runsScoredInOver, c.WicketsInOver, c.currentPartnership, c.NewBatsmanIndex,
        c.batsmanOutIndex, c.IsWicketBall, c.isValidBall, c.inningsCompleted, c.fourInOver,
        c.sixInOver, c.maxSixes, c.maxRunsReached, c.maxWidesReached, c.stateVar, c.ScoreStr,
        c.ExtraStr, c.OversStr,
        // the per-match counters
        c.CounterFour, c.CounterSix, c.CounterMaiden, c.CounterDot, c.CounterWicketBowled,
        c.CounterWicketCatch, c.CounterWicketOthers, c.CounterFifty, c.CounterCentury,
        c.CounterPerOversPlayed, c.CounterOppSix,
        // what the saved match carries of the over
        SavedMatchStore::ballUpdate, SavedMatchStore::ballListInfo);
}
template <class... T>
std::tuple<std::remove_cvref_t<T>...> Copy(const std::tuple<T...>& refs) {
    return refs;
}

}  // namespace rebowl

struct RebowlSnapshot {
    using ValueTuple = decltype(rebowl::Copy(rebowl::Values(std::declval<GameCore&>())));

    // Career counters a boundary raises as it is scored.
    static constexpr std::array<const char*, 3> careerKeys = {"PlayerFourCounter",
                                                              "PlayerSixesCounter", "ArcadeSixes"};

    static RebowlSnapshot Take(GameCore& core);
    // Puts everything back, the stored counters included.
    void Restore(GameCore& core) const;

    bool operator==(const RebowlSnapshot&) const = default;

    std::vector<TeamRecord> sides;  // the batting side, then the bowling side
    ValueTuple values;
    std::vector<std::string> ballList;
    std::array<int, careerKeys.size()> careerCounters{};
};
