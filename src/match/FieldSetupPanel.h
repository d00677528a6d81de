// The user's field set-up panel: a top-down preview map of every player, the field-changed
// alert and the button that switches the bowler between the two sides of the wicket.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/core/Math.h"
#include "state/Singleton.h"

class GameObject;

class FieldSetupPanel : public Singleton<FieldSetupPanel> {
public:
    GameObject* Panel = nullptr;
    GameObject* StadiumBG = nullptr;  // the map; its local position is the map's origin
    GameObject* ballIcon = nullptr;
    GameObject* batsmanIcon = nullptr;
    GameObject* runnerIcon = nullptr;
    std::array<GameObject*, 11> fielderIcons{};
    GameObject* alertPopup = nullptr;
    GameObject* bowlerSideButton = nullptr;
    float circleSize = 1.8f;

    void UpdateBowlerSideChangeUI(const std::string& side, const std::string& bowlerType);
    void UpdatePreviewScreen(const std::map<std::string, Vector3>& points);
    void Hide(bool hide);
    // The user's field choice: the fielders move to field `n`.
    void ChangeFieldSetup(int n);
    void BowlerSideChangeClicked();

    const MethodTable* Methods() const override;
};
