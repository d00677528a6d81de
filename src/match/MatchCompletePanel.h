// The last screen of a match: the match's counted events turned into coins, paid to the wallet as
// it opens (with the career counters and achievements), then the breakdown counted up category
// by category and the total. The player leaves for home, or watches a rewarded ad to be paid the
// same total once more and then leaves. Everything is paid once per match, however often the
// panel opens or the ad's reward arrives.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchReward.h"
#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;
struct Sprite;

class MatchCompletePanel : public Singleton<MatchCompletePanel> {
public:
    static constexpr float statDelay = 0.3f;      // after each counted category
    static constexpr float countDuration = 0.5f;  // one count-up
    static constexpr int rewardMultiplier = 1;
    // The career counters the match adds to (the fours and sixes are added ball by ball).
    static constexpr std::array<const char*, 5> careerKeys = {
        "PlayerFiftyCounter", "PlayerCenturyCounter", "PlayerMaidenCounter",
        "PlayerWicketBowlerCounter", "PlayerDotCounter"};

    Ref<GameObject> Panel;
    Ref<Text> coinsEarnedFrom4, coinsEarnedFrom6, coinsEarnedFromFifty, coinsEarnedFromCentury,
        coinsEarnedFromMaiden, coinsEarnedFromDot, coinsEarnedFromWicketBowled,
        coinsEarnedFromWicketCatch, coinsEarnedFromWicketOther, coinsEarnedFromWinningBonus,
        totalCoins;
    // The result's pictures: 0 won, 1 lost, 2 tied.
    Ref<Image> matchResult, batsmanStatus;
    Ref<Text> matchResultText;
    std::array<std::shared_ptr<Sprite>, 3> results, status;
    std::array<std::string, 3> resultCaptions{"YOU WON", "YOU LOST", "MATCH TIED"};
    Ref<GameObject> btn2xReward, btnNext;
    Ref<GameObject> box;  // the breakdown, opening sideways
    Ref<Image> sideBox;   // the total's backing, fading in

    MatchReward reward;                       // what this match paid
    std::vector<AchievementCredit> credited;  // the achievements this match fed

    void ShowPanel();
    void Reward2x();
    void OnDoubleRewardGranted();
    void QuitGame();
    // 0 won, 1 lost, 2 tied, by the two sides' runs.
    static int ResultIndex();

private:
    void ComputeMatchReward();
    void AddCareerCounters(const RewardCounters& counters);
    void AddMatchAchievements(const RewardCounters& counters);
    void PlayRewardCountUp();
    std::array<Ref<Text>*, MatchReward::categoryCount> CategoryLabels();
    bool leaving = false;
};
