// Daily reward panel.
#include "frontend/DailyRewardUI7Days.h"

#include <chrono>
#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/DailyRewardSystem.h"
#include "frontend/HomePanel.h"
#include "frontend/RewardTime.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"

namespace {

// Draws the reward cycle from the state held by the reward system and passes claims to it. Both
// claim buttons end in ClaimWithMultiplier, the double one only through the ad's reward callback,
// and the tiles are redrawn after it. Update writes the countdown while a due time is set, and
// reloads the state once that time is reached.
constexpr const char* kAvailable = "Reward Available!";

void SetShown(const Ref<Text>& label, bool shown, int amount) {
    if (!label) return;
    label->text = std::to_string(amount);
    label->gameObject->SetActive(shown);
}

}  // namespace

void DailyRewardUI7Days::Start() {
    // The listeners hold this reference instead of a bare pointer, so a click after the panel is
    // destroyed does nothing.
    Ref<DailyRewardUI7Days> self(this);
    auto bind = [&self](const Ref<Button>& button, void (DailyRewardUI7Days::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (DailyRewardUI7Days* ui = self.get()) (ui->*handler)();
            });
    };
    bind(claimButton, &DailyRewardUI7Days::OnClaimPressed);
    bind(doubleClaimButton, &DailyRewardUI7Days::OnDoubleClaimPressed);
    bind(BackButton, &DailyRewardUI7Days::BackButtonClicked);
    RefreshDayTiles();
}

void DailyRewardUI7Days::Update() {
    DailyRewardSystem* system = rewardSystem.get();
    // There is nothing to count down while a claim is open, nor when the last claim is dated after
    // today, which leaves no due time.
    if (!system || system->canClaim() || !system->nextRewardTime()) return;
    const Time::LocalTime due = *system->nextRewardTime();
    const Time::LocalTime now = Time::LocalNow();
    if (now < due) {
        if (timerText)
            timerText->text =
                RewardTime::Countdown(std::chrono::floor<std::chrono::seconds>(due - now));
        return;
    }
    // If the reload leaves the same due time standing, this stops it from being repeated every
    // frame.
    if (reloadedFor == due) return;
    reloadedFor = due;
    // Say day index 2 was claimed today: the first frame at or after midnight gets here, the load
    // moves the index to 3 and opens the claim, and the redraw shows it.
    system->LoadDailyRewardState();
    RefreshDayTiles();
}

void DailyRewardUI7Days::ShowPanel() {
    if (Panel) Panel->SetActive(true);
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    RefreshDayTiles();
}

void DailyRewardUI7Days::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void DailyRewardUI7Days::BackButtonClicked() {
    HidePanel();
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
}

void DailyRewardUI7Days::OnClaimPressed() {
    ClaimWithMultiplier(1);
}

void DailyRewardUI7Days::OnDoubleClaimPressed() {
    // The reward callback is this panel's: it pays only when the ad pays, and never after the
    // panel is gone.
    if (QVAdManager* ads = QVAdManager::Instance())
        ads->ShowRewarded(this, [this] { OnDoubleRewardEarned(); });
}

// ClaimReward checks for itself that a claim is open, so if the single claim was taken while the
// ad ran, this pays nothing more.
void DailyRewardUI7Days::OnDoubleRewardEarned() {
    ClaimWithMultiplier(2);
}

void DailyRewardUI7Days::ClaimWithMultiplier(int multiplier) {
    if (DailyRewardSystem* system = rewardSystem.get()) system->ClaimReward(multiplier);
    RefreshDayTiles();
}

void DailyRewardUI7Days::RefreshDayTiles() {
    const DailyRewardSystem* system = rewardSystem.get();
    if (!system) return;
    const int current = system->currentDayIndex();
    const bool open = system->canClaim();
    for (size_t i = 0; i < dayUIs.size(); ++i) {
        const DayUI& tile = dayUIs[i];
        const bool listed = i < system->rewards.size();
        // A tile is hidden through the object of its status image; the reward texts of an unlisted
        // tile are left as they are.
        if (tile.statusImage) tile.statusImage->gameObject->SetActive(listed);
        if (!listed) continue;
        const DailyReward& reward = system->rewards[i];
        SetShown(tile.rewardTextCoin, reward.coins > 0, reward.coins);
        SetShown(tile.rewardTextTicket, reward.tickets > 0, reward.tickets);
        if (Image* status = tile.statusImage.get()) {
            const int day = static_cast<int>(i);
            const bool available = day == current && open;
            // With current at 2 and the claim open, tiles 0 and 1 are claimed, 2 is available and
            // the rest upcoming; once it is taken, 2 counts as claimed too. When the cycle wraps
            // to 0, the later tiles go back to upcoming.
            const bool claimed = day < current || (day == current && !open);
            status->sprite = available ? availableSprite : claimed ? claimedSprite : upcomingSprite;
            status->transform->localScale = available ? Vector3{1.1f, 1.1f, 1.0f} : Vector3::one();
        }
    }
    if (claimButton) claimButton->interactable = open;
    if (doubleClaimButton) doubleClaimButton->interactable = open;
    if (rewardAvailableIndicator) rewardAvailableIndicator->SetActive(open);
    // Until today's reward is taken the panel offers only the claim (the back key still works).
    if (BackButton) BackButton->gameObject->SetActive(!open);
    // While the claim is closed the text is left alone here, because Update writes the countdown
    // into it.
    if (open && timerText) timerText->text = kAvailable;
}
