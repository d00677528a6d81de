// Daily reward state and claim.
#include "frontend/DailyRewardSystem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "frontend/RewardTime.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefs.h"
#include "state/UserDataStore.h"

namespace {

std::chrono::local_days Today() {
    return std::chrono::floor<std::chrono::days>(Time::LocalNow());
}

}  // namespace

void DailyRewardSystem::Start() {
    LoadDailyRewardState();
}

void DailyRewardSystem::LoadDailyRewardState() {
    nextReward.reset();
    claimable = false;
    dayIndex = 0;
    const int count = static_cast<int>(rewards.size());
    if (count == 0) {
        Debug::LogWarning("Daily reward: no rewards listed; nothing to claim");
        return;
    }
    const std::string stored = Prefs::GetString(lastClaimDateKey);
    const int storedDay = Prefs::GetInt(dayKey, 0);
    dayIndex = std::clamp(storedDay, 0, count - 1);
    if (dayIndex != storedDay)
        Debug::LogWarning("Daily reward: stored day " + std::to_string(storedDay) +
                          " is outside the " + std::to_string(count) + " days; read as " +
                          std::to_string(dayIndex));
    if (stored.empty()) {
        dayIndex = 0;
        claimable = true;
        return;
    }
    const std::optional<std::chrono::local_days> claimed = RewardTime::ReadDate(stored);
    if (!claimed)
        Debug::LogWarning("Daily reward: last claim date \"" + stored +
                          "\" cannot be read; counted as an earlier day");
    const std::chrono::local_days today = Today();
    if (claimed && *claimed == today) {
        nextReward = Time::LocalTime{*claimed + std::chrono::days{1}};
    } else if (!claimed || *claimed < today) {
        // A missed day does not reset the cycle: the next claim is the next day of it.
        claimable = true;
        dayIndex = (dayIndex + 1) % count;
    }
    // A claim dated after today (the clock was set back) leaves it closed.
}

void DailyRewardSystem::ClaimReward(int multiplier) {
    if (!claimable || rewards.empty()) return;
    const DailyReward& reward = rewards[static_cast<size_t>(dayIndex)];
    const std::chrono::local_days today = Today();
    // The claim day first, then the payment, in one save: a run that dies before it pays nothing
    // and leaves the claim open.
    Prefs::SetString(lastClaimDateKey, RewardTime::IsoDate(today));
    Prefs::SetInt(dayKey, dayIndex);
    auto times = [m = std::max(multiplier, 1)](int amount) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(amount) * m, INT_MAX));
    };
    if (!UserDataStore::AddReward(times(reward.coins), times(reward.tickets)))
        Debug::LogWarning("Daily reward: the claim is not on disk yet");
    claimable = false;
    nextReward = Time::LocalTime{today + std::chrono::days{1}};
    Debug::Log("Reward claimed! Coins: " + std::to_string(reward.coins) +
               ", Tickets: " + std::to_string(reward.tickets));
}
