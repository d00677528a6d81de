// The user's field set-up panel: a top-down preview map of every player, the field-changed
// alert and the button that switches the bowler between the two sides of the wicket.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/core/Math.h"
#include "state/Singleton.h"

class GameObject;
class Text;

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
    Text* fieldStatus = nullptr;             // "CLOSED FIELD3", "OPEN FIELD5"
    GameObject* fieldRestriction = nullptr;  // the power play's restriction marker
    GameObject* fieldSteps = nullptr;        // the stepping buttons with the status
    float circleSize = 1.8f;

    static constexpr int closedFields = 10;  // the only ones the power play allows
    static constexpr int fieldSets = 25;

    void UpdateBowlerSideChangeUI(const std::string& side, const std::string& bowlerType);
    void UpdatePreviewScreen(const std::map<std::string, Vector3>& points);
    void Hide(bool hide);
    // The stepping buttons: 0 the previous field set, 1 the next; blocked while the striker
    // faces a free hit.
    void ChangeFieldSetup(int direction);
    void SetFieldPreview();
    void ShowButtons(bool show);
    static bool CanChangeField();
    static std::string FieldStatusText(int fieldSet);
    void BowlerSideChangeClicked();

    const MethodTable* Methods() const override;
};
