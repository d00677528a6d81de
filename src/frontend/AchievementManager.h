// Long-running goals (win matches, hit sixes, take wickets...) with a target and a reward of
// coins and tickets. The manager keeps each achievement's progress and claimed flag in the plain
// preference store ("AchievementProgress_" and "AchievementClaimed_" followed by the id) and is
// the one hook through which match results feed progress (AddProgress). One persistent object:
// the first manager made survives every scene change and later copies destroy themselves.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

enum class AchievementType : int {
    FirstMatchWon = 0,
    SixSixes = 1,
    FourFours = 2,
    HatTrickHero = 3,
    CenturyMaker = 4,
    ChaseMaster = 5,
    DefendMaster = 6,
    WinLeagueMatch = 7,
    Win10Matches = 8,
    LeagueChampion = 9,
    UndefeatedSeason = 10,
    GoldenBat = 11,
    GoldenBall = 12,
    ClutchFinisher = 13,
    Win50Matches = 14,
    AllRounderLegend = 15,
    FiveHalfCentury = 16,
    FivteenMaidenOvers = 17,
    TwentyBowledWickets = 18,
    ThousandWickets = 19,
    TenThousanDots = 20,
};

struct AchievementData {
    std::string id;  // the persistence key
    std::string title, description;
    std::string icon;  // picture by resource path
    AchievementType type = AchievementType::FirstMatchWon;
    int targetValue = 1;
    int rewardCoins = 0, rewardTickets = 0;
};

class AchievementManager : public Component {
public:
    static constexpr const char* progressKeyPrefix = "AchievementProgress_";
    static constexpr const char* claimedKeyPrefix = "AchievementClaimed_";

    AchievementManager() = default;
    explicit AchievementManager(std::vector<AchievementData> achievements)
        : allAchievements(std::move(achievements)) {}

    // The kept manager, or null before one is made.
    static AchievementManager* Instance();
    // Makes the persistent manager with the game's achievement list ("Config/rewards"), or
    // returns the one kept.
    static AchievementManager* Create();

    std::vector<AchievementData> allAchievements;  // display order; ids unique after creation
    std::map<std::string, int> progressById;
    std::map<std::string, bool> claimedById;

    void Awake() override;

    void LoadAchievementProgress();
    // Amounts of 0 or less change nothing; claimed achievements are frozen; progress stops at
    // the target.
    void AddProgress(AchievementType type, int amount);
    void SaveAchievementProgress();

    int GetProgress(const std::string& id) const;
    bool IsClaimed(const std::string& id) const;
    bool IsCompleted(const std::string& id) const;
    // Something completed and not yet claimed.
    bool HasClaimable() const;
    // Pays a completed achievement once: the claimed flag and the wallet change go in one save.
    // True when it paid.
    bool Claim(const std::string& id);
    const AchievementData* FindAchievement(const std::string& id) const;

private:
    // A later entry with an id already listed would share its progress and pay twice.
    void DropDuplicateIds();
    static inline Ref<AchievementManager> instance;
};
