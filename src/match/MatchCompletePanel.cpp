// Paying the match and counting the breakdown up.
#include "match/MatchCompletePanel.h"

#include <cmath>

#include "frontend/AchievementManager.h"
#include "frontend/BackNavigation.h"
#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/TweenFactory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"
#include "state/UserDataStore.h"

namespace {

void AddToCareer(const char* key, int amount) {
    ProtectedPrefs::SetInt(key, ProtectedPrefs::GetInt(key, 0) + amount);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// Gives 0 for a win, 1 for a loss and 2 for a tie, the order in which results, status and
// resultCaptions must be filled. A missing team counts as 0 runs.
int MatchCompletePanel::ResultIndex() {
    const TeamRecord* mine = GameState::Team(GameState::myTeamIndex);
    const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex);
    const int u = mine ? mine->currentMatchScores : 0;
    const int o = theirs ? theirs->currentMatchScores : 0;
    return u > o ? 0 : u < o ? 1 : 2;
}

// The order must match reward.coins, because the count-up pairs label and amount by position.
// Pointers to the members are returned, so the labels are not copied here.
std::array<Ref<Text>*, MatchReward::categoryCount> MatchCompletePanel::CategoryLabels() {
    return {&coinsEarnedFrom4,
            &coinsEarnedFrom6,
            &coinsEarnedFromFifty,
            &coinsEarnedFromCentury,
            &coinsEarnedFromMaiden,
            &coinsEarnedFromDot,
            &coinsEarnedFromWicketBowled,
            &coinsEarnedFromWicketCatch,
            &coinsEarnedFromWicketOther};
}

void MatchCompletePanel::ShowPanel() {
    BackNavigation::Clear();
    leaving = false;
    // The match is paid once, however often the panel is shown; a later showing only replays the
    // count-up from the reward already held.
    if (!GameState::matchRewardPaid) {
        GameState::matchRewardPaid = true;
        ProtectedPrefs::DeleteKey("perMatchEdgeCount" + std::to_string(GameState::gameMode));
        UserDataStore::LoadArcadeSixesCount();
        ComputeMatchReward();
    }
    const int picture = ResultIndex();
    if (matchResult && results[static_cast<std::size_t>(picture)])
        matchResult->sprite = results[static_cast<std::size_t>(picture)];
    if (batsmanStatus && status[static_cast<std::size_t>(picture)])
        batsmanStatus->sprite = status[static_cast<std::size_t>(picture)];
    SetText(matchResultText, resultCaptions[static_cast<std::size_t>(picture)]);
    if (Panel) Panel->SetActive(true);
    PlayRewardCountUp();
}

// Reads the counters first and deletes the controller's keys last, after coins, career totals and
// achievements have been recorded from them. Without a controller the reward is computed from
// default counters.
void MatchCompletePanel::ComputeMatchReward() {
    GameCore* core = GameCore::Instance();
    const RewardCounters counters = core ? RewardCounters::Of(*core) : RewardCounters{};
    reward = MatchReward::Compute(counters, rewardMultiplier);
    AddCareerCounters(counters);
    UserDataStore::AddCoins(reward.total);  // paid now: leaving at any time keeps it
    AddMatchAchievements(counters);
    if (core) core->DeleteKeys();
}

void MatchCompletePanel::AddCareerCounters(const RewardCounters& c) {
    // Paired with careerKeys by position, so both must keep the same order and careerKeys must not
    // have more entries than this array.
    const int amounts[] = {c.fifties, c.centuries, c.maidens, c.bowled, c.dots};
    for (std::size_t i = 0; i < careerKeys.size(); ++i)
        AddToCareer(careerKeys[i], amounts[i]);
}

void MatchCompletePanel::AddMatchAchievements(const RewardCounters& counters) {
    AchievementManager* achievements = AchievementManager::Instance();
    for (const AchievementCredit& credit : MatchReward::Achievements(counters)) {
        if (achievements) achievements->AddProgress(credit.type, credit.amount);
        // Listed even when no achievement manager is there to take the progress.
        credited.push_back(credit);
    }
    if (counters.Wickets() > 0) AddToCareer("PlayerWicketsCounter", counters.Wickets());
}

// ---- the count-up -------------------------------------------------------------------------------

void MatchCompletePanel::PlayRewardCountUp() {
    // Stops tweens from an earlier showing, which would otherwise go on writing to the labels
    // reset below.
    Tweens().KillAll();
    auto labels = CategoryLabels();
    for (Ref<Text>* label : labels)
        SetText(*label, "0");
    SetText(coinsEarnedFromWinningBonus, "0");
    SetText(totalCoins, "0");
    // Everything that appears later starts hidden: pictures and caption transparent, the box at
    // zero width, both buttons off.
    for (Image* picture : {matchResult.get(), batsmanStatus.get()})
        if (picture) picture->color = {1, 1, 1, 0};
    if (matchResultText) matchResultText->color.a = 0;
    if (box) box->transform->localScale = {0, 1, 1};
    if (sideBox) sideBox->color.a = 0;
    if (btn2xReward) btn2xReward->SetActive(false);
    if (btnNext) btnNext->SetActive(false);

    auto countUp = [this](Ref<Text> label, int target) {
        return Tweens()
            .Value(0.0f, static_cast<float>(target), countDuration,
                   [label](float v) {
                       // Rounded to the nearest whole coin, so 124.6 on the way to 250 shows as
                       // 125.
                       if (label) label->text = std::to_string(std::lround(v));
                   })
            .SetEase(Ease::OutCubic);
    };
    // A missing graphic becomes an empty wait of the same length, so the later steps keep their
    // timing.
    auto fade = [this](Graphic* graphic, float seconds) {
        return graphic ? Tween::Fade(graphic, 1.0f, seconds).SetOwner(this)
                       : Tweens().DelayedCall(seconds, [] {});
    };
    // Builds a callback that holds the button and checks it when the step runs.
    auto show = [](Ref<GameObject> button) {
        return [button] {
            if (button) button->SetActive(true);
        };
    };

    TweenSequence seq = Tweens().Sequence();
    Ref<GameObject> opening = box;
    seq.Append(Tweens()
                   .Value(0.0f, 1.0f, 0.35f,
                          [opening](float v) {
                              if (opening) opening->transform->localScale = {v, 1, 1};
                          })
                   .SetEase(Ease::OutBack));
    seq.AppendInterval(0.25f);
    seq.Append(fade(sideBox.get(), 0.35f));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Categories that earned nothing take no time and keep their "0"; the bonus and the total
        // are counted up even at zero.
        if (reward.coins[i] <= 0) continue;
        seq.Append(countUp(*labels[i], reward.coins[i]));
        seq.AppendInterval(statDelay);
    }
    seq.Append(countUp(coinsEarnedFromWinningBonus, reward.bonus));
    seq.AppendInterval(statDelay);
    seq.Append(countUp(totalCoins, reward.total));
    seq.AppendInterval(0.4f);
    seq.Append(fade(matchResult.get(), 0.5f));
    // Joined rather than appended, so the caption fades in together with the result picture.
    seq.Join(fade(matchResultText.get(), 0.5f));
    seq.AppendInterval(0.3f);
    seq.Append(fade(batsmanStatus.get(), 0.7f));
    seq.AppendInterval(0.3f);
    seq.AppendCallback(show(btn2xReward));
    seq.AppendInterval(0.3f);
    seq.AppendCallback(show(btnNext));
    seq.SetRealtime(true);
}

// ---- leaving ------------------------------------------------------------------------------------

void MatchCompletePanel::Reward2x() {
    // The reward can be doubled once per match; without an ad manager the button does nothing.
    if (GameState::matchRewardDoubled) return;
    if (QVAdManager* ads = QVAdManager::Instance())
        ads->ShowRewarded(this, [this] { OnDoubleRewardGranted(); });
}

// Runs later, when the ad grants its reward, so the flag is tested again: two grants still pay
// only once. Adding the total a second time turns 300 coins into 600. The panel is left in either
// case.
void MatchCompletePanel::OnDoubleRewardGranted() {
    if (!GameState::matchRewardDoubled) {
        GameState::matchRewardDoubled = true;
        UserDataStore::AddCoins(reward.total);
    }
    QuitGame();
}

void MatchCompletePanel::QuitGame() {
    // Leaving happens once per showing: a press of the next button after a granted reward has no
    // further effect, until ShowPanel resets the flag.
    if (leaving) return;
    leaving = true;
    if (auto* core = GameCore::Instance()) {
        core->action = CoreAction::none;
        core->GameQuitted();
    }
    if (Panel) Panel->SetActive(false);
}
