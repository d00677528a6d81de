// The fixed coin rewards, one row per match event.
#include "state/RewardTable.h"

namespace {

struct CoinReward {
    const char* key;
    int coins;
};

constexpr CoinReward kCoinRewards[] = {
    {"FoursHitCoins", 4},     {"MaidenOverCoins", 12}, {"DotBallCoins", 2},
    {"SixHitCoins", 6},       {"BowledCoins", 6},      {"CaughtCoins", 4},
    {"WicketOthersCoins", 3}, {"FiftyCoins", 10},      {"CenturyCoins", 20},
};

}  // namespace

// Built aside and moved in whole, so repeated calls give the same rows and no old one survives.
// emplace keeps the first of two equal keys, so a repeated key would be ignored.
void RewardTable::FillRewardTable() {
    std::map<std::string, int> table;
    for (const CoinReward& row : kCoinRewards)
        table.emplace(row.key, row.coins);
    coinRewards = std::move(table);
}
