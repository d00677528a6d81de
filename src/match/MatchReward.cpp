// The match reward from the counters.
#include "match/MatchReward.h"

#include "match/GameCore.h"
#include "platform/core/Debug.h"
#include "state/RewardTable.h"

namespace {

// Turns the match counters into coins and achievement credits. Of copies them from the controller,
// InOrder lines them up with coinKeys, and Compute multiplies each count by its table value before
// adding the bonus. Achievements reads the same counters without touching the coins.
std::array<int, MatchReward::categoryCount> InOrder(const RewardCounters& c) {
    return {c.fours, c.sixes,  c.fifties, c.centuries,   c.maidens,
            c.dots,  c.bowled, c.caught,  c.otherWickets};
}

int CoinsPerEvent(const char* key) {
    // The table is filled on first use, so callers need no set-up step.
    if (RewardTable::coinRewards.empty()) RewardTable::FillRewardTable();
    auto it = RewardTable::coinRewards.find(key);
    if (it != RewardTable::coinRewards.end()) return it->second;
    Debug::LogError(std::string("MatchReward: no coin reward for ") + key + "; paying 0");
    return 0;
}

}  // namespace

RewardCounters RewardCounters::Of(const GameCore& core) {
    // Values are matched by position, so this order must follow the field declarations in
    // RewardCounters.
    return {core.CounterFour,         core.CounterSix,         core.CounterFifty,
            core.CounterCentury,      core.CounterMaiden,      core.CounterDot,
            core.CounterWicketBowled, core.CounterWicketCatch, core.CounterWicketOthers};
}

MatchReward MatchReward::Compute(const RewardCounters& counters, int multiplier) {
    MatchReward r;
    const auto events = InOrder(counters);
    int sum = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Index i pairs a count with its key, so InOrder and coinKeys must change together.
        r.coins[i] = events[i] * CoinsPerEvent(coinKeys[i]);
        sum += r.coins[i];
    }
    // The multiplier covers the bonus too: 40 coins doubled pay 2 * (40 + 100) = 280.
    r.total = multiplier * (sum + r.bonus);
    return r;
}

std::vector<AchievementCredit> MatchReward::Achievements(const RewardCounters& c) {
    std::vector<AchievementCredit> credits;
    // Fours and sixes earn one credit per match at their threshold; the later entries credit the
    // full count.
    if (c.fours >= 4) credits.push_back({AchievementType::FourFours, 1});
    if (c.sixes >= 6) credits.push_back({AchievementType::SixSixes, 1});
    if (c.fifties > 0) credits.push_back({AchievementType::FiveHalfCentury, c.fifties});
    if (c.centuries > 0) credits.push_back({AchievementType::CenturyMaker, c.centuries});
    if (c.bowled > 0) credits.push_back({AchievementType::TwentyBowledWickets, c.bowled});
    if (c.Wickets() > 0) credits.push_back({AchievementType::ThousandWickets, c.Wickets()});
    if (c.dots > 0) credits.push_back({AchievementType::TenThousanDots, c.dots});
    if (c.maidens > 0) credits.push_back({AchievementType::FivteenMaidenOvers, c.maidens});
    return credits;
}
