// The daily reward panel: one tile per day of the cycle (claimed, available or upcoming), a
// claim button, a double-claim button behind a rewarded ad, and the countdown to the next
// reward. When the countdown runs out the state is read again once, so the next day's claim
// opens without leaving the home menu. Its object stays active while the panel is hidden, so
// the home menu's marker and the countdown keep going.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

class Button;
class DailyRewardSystem;
class GameObject;
class Image;
class Text;
struct Sprite;

class DailyRewardUI7Days : public Component {
public:
    struct DayUI {
        Ref<Text> rewardTextCoin, rewardTextTicket;
        Ref<Image> statusImage;
    };

    std::shared_ptr<Sprite> availableSprite, claimedSprite, upcomingSprite;
    std::vector<DayUI> dayUIs;  // one per reward; tiles beyond the list are hidden
    Ref<Button> claimButton, doubleClaimButton, BackButton;
    Ref<GameObject> rewardAvailableIndicator;
    Ref<DailyRewardSystem> rewardSystem;
    Ref<Text> timerText;
    Ref<GameObject> Panel;

    void Start() override;
    void Update() override;

    void ShowPanel();
    void HidePanel();
    void BackButtonClicked();
    void OnClaimPressed();
    void OnDoubleClaimPressed();
    void OnDoubleRewardEarned();
    void ClaimWithMultiplier(int multiplier);
    void RefreshDayTiles();

private:
    // The due time the state was last read again for, so it is read once per due time.
    std::optional<Time::LocalTime> reloadedFor;
};
