// The reward screens of the home scene, each a card in the profile card's look: the achievement
// list (rows that scroll), the seven-day daily reward and the reward wheel. The home menu's
// markers ("something to claim") are passed in; the lists come from the rewards resource (the
// achievement list is the manager's).
#pragma once

#include "platform/ui/Ui.h"

class GameObject;
class HomePanel;
struct RewardsConfig;

namespace RewardScreens {

void BuildAchievements(const Ui::Widget& canvas, HomePanel* home, GameObject* marker);
void BuildDailyReward(const Ui::Widget& canvas, const RewardsConfig& config, HomePanel* home,
                      GameObject* marker);
void BuildRewardWheel(const Ui::Widget& canvas, const RewardsConfig& config);

}  // namespace RewardScreens
