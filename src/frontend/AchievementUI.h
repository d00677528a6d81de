// One row of the achievement list: title, description, the coin reward, a progress bar with
// "progress / target", and the claim button: "Locked" until the target is reached, then
// "Claim" (lighting the list's shared marker), then "Claimed".
#pragma once

#include "frontend/AchievementManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
class GameObject;
class Image;
class Slider;
class Text;

class AchievementUI : public Component {
public:
    Ref<Text> titleText, descriptionText, rewardText, progressText;
    Ref<Image> iconImage;
    Ref<Slider> progressBar;
    Ref<Button> claimButton;
    AchievementData data;
    Ref<GameObject> availableMarker;  // shared by the rows: something can be claimed

    void Setup(const AchievementData& achievement, GameObject* marker);
    void Refresh();
    void OnClaimClicked();
};
