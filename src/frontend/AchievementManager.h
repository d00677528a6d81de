// The achievements' progress hook: match results feed it at the end of a match. One persistent
// object: the first manager made survives every scene change and later copies destroy
// themselves.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The stored int value of each kind is its place in this list.
enum class AchievementType {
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

class AchievementManager : public Component {
public:
    // The kept manager; null before one is made.
    static AchievementManager* Instance();

    void Awake() override;

    // Advances every unclaimed achievement of this kind by `amount`.
    void AddProgress(AchievementType type, int amount);

private:
    static inline Ref<AchievementManager> instance;
};
