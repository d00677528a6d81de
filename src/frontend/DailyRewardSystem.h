// The seven-day login reward's state: which day of the cycle is offered or was last claimed,
// whether it can be claimed today and when the next one falls due (the next local midnight).
// The claim day is kept as "LastClaimDate" (ISO date) and its index as "DailyRewardDay" (plain
// preferences). An empty reward list offers nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

struct DailyReward {
    int coins = 0;
    int tickets = 0;
};

class DailyRewardSystem : public Component {
public:
    static constexpr const char* lastClaimDateKey = "LastClaimDate";
    static constexpr const char* dayKey = "DailyRewardDay";

    std::vector<DailyReward> rewards;  // one per day, in order

    int currentDayIndex() const { return dayIndex; }
    bool canClaim() const { return claimable; }
    // Unset until a claim has been made today.
    std::optional<Time::LocalTime> nextRewardTime() const { return nextReward; }

    void Start() override;

    void LoadDailyRewardState();
    // Pays today's reward times `multiplier`, once a day; the claim day goes in the same save.
    void ClaimReward(int multiplier);

private:
    int dayIndex = 0;
    bool claimable = false;
    std::optional<Time::LocalTime> nextReward;
};
