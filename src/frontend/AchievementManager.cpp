// Achievement progress, persistence and claims.
#include "frontend/AchievementManager.h"

#include <algorithm>
#include <climits>
#include <set>

#include "frontend/RewardsConfig.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "state/UserDataStore.h"

namespace {

std::string ProgressKey(const std::string& id) {
    return AchievementManager::progressKeyPrefix + id;
}

std::string ClaimedKey(const std::string& id) {
    return AchievementManager::claimedKeyPrefix + id;
}

}  // namespace

AchievementManager* AchievementManager::Instance() {
    return instance.get();
}

AchievementManager* AchievementManager::Create() {
    if (AchievementManager* kept = Instance()) return kept;
    return GameObject::Create("AchievementManager")
        ->AddComponent<AchievementManager>(RewardsConfig::Load().achievements);
}

void AchievementManager::Awake() {
    if (AchievementManager* kept = instance.get(); kept && kept != this) {
        Object::Destroy(gameObject);
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject);
    DropDuplicateIds();
    LoadAchievementProgress();
}

void AchievementManager::DropDuplicateIds() {
    std::set<std::string> seen;
    std::erase_if(allAchievements, [&seen](const AchievementData& a) {
        if (seen.insert(a.id).second) return false;
        Debug::LogWarning("Achievement id \"" + a.id + "\" is listed twice; the later entry (\"" +
                          a.title + "\") is left out");
        return true;
    });
}

void AchievementManager::LoadAchievementProgress() {
    for (const AchievementData& a : allAchievements) {
        const int stored = Prefs::GetInt(ProgressKey(a.id), 0);
        const int progress = std::clamp(stored, 0, std::max(a.targetValue, 0));
        if (progress != stored)
            Debug::LogWarning("Achievement \"" + a.id + "\": stored progress " +
                              std::to_string(stored) + " is outside 0.." +
                              std::to_string(a.targetValue) + "; read as " +
                              std::to_string(progress));
        progressById[a.id] = progress;
        claimedById[a.id] = Prefs::GetInt(ClaimedKey(a.id), 0) == 1;
    }
}

void AchievementManager::AddProgress(AchievementType type, int amount) {
    if (amount < 0)
        Debug::LogWarning("Achievement progress of " + std::to_string(amount) + " ignored");
    if (amount <= 0) return;
    bool changed = false;
    for (const AchievementData& a : allAchievements) {
        if (a.type != type || IsClaimed(a.id)) continue;
        int& progress = progressById[a.id];
        const long long sum = static_cast<long long>(progress) + amount;
        const int next = static_cast<int>(std::min<long long>(sum, a.targetValue));
        changed = changed || next != progress;
        progress = std::max(progress, next);
    }
    if (changed) SaveAchievementProgress();
}

void AchievementManager::SaveAchievementProgress() {
    for (const AchievementData& a : allAchievements) {
        Prefs::SetInt(ProgressKey(a.id), GetProgress(a.id));
        Prefs::SetInt(ClaimedKey(a.id), IsClaimed(a.id) ? 1 : 0);
    }
    Prefs::Save();
}

int AchievementManager::GetProgress(const std::string& id) const {
    if (!FindAchievement(id)) return 0;
    auto it = progressById.find(id);
    return it == progressById.end() ? 0 : it->second;
}

bool AchievementManager::IsClaimed(const std::string& id) const {
    if (!FindAchievement(id)) return false;
    auto it = claimedById.find(id);
    return it != claimedById.end() && it->second;
}

bool AchievementManager::IsCompleted(const std::string& id) const {
    const AchievementData* a = FindAchievement(id);
    return a && GetProgress(id) >= a->targetValue;
}

bool AchievementManager::HasClaimable() const {
    return std::any_of(
        allAchievements.begin(), allAchievements.end(),
        [this](const AchievementData& a) { return IsCompleted(a.id) && !IsClaimed(a.id); });
}

bool AchievementManager::Claim(const std::string& id) {
    const AchievementData* a = FindAchievement(id);
    if (!a || IsClaimed(id) || !IsCompleted(id)) return false;
    // Flag first, then the payment, both in the wallet's one save: a run that dies before it
    // leaves neither, so the claim stays open and pays once.
    claimedById[id] = true;
    Prefs::SetInt(ClaimedKey(id), 1);
    if (!UserDataStore::AddReward(a->rewardCoins, a->rewardTickets))
        Debug::LogWarning("Achievement \"" + id + "\": the claim is not on disk yet");
    Debug::Log("Achievement Claimed: " + a->title + " (Reward: " + std::to_string(a->rewardCoins) +
               " Coins, " + std::to_string(a->rewardTickets) + " Tickets)");
    return true;
}

const AchievementData* AchievementManager::FindAchievement(const std::string& id) const {
    for (const AchievementData& a : allAchievements)
        if (a.id == id) return &a;
    return nullptr;
}
