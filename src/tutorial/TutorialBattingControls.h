// The practice batting panel: the lofted or grounded choice, the shot buttons and the timing
// meter with its perfect zone and the verdict.
#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "state/Singleton.h"

class Button;
class GameObject;
class Text;
struct Sprite;

class TutorialBattingControls : public Singleton<TutorialBattingControls> {
public:
    Ref<GameObject> Panel;
    Ref<Button> LoftBtn;
    Ref<Button> GroundedBtn;
    std::shared_ptr<Sprite> loftUnSelected, loftSelected, groundUnSelected, groundSelected;
    Ref<GameObject> battingMeterPointer;  // local x = the meter's value, -100 .. 100
    Ref<GameObject> perfectRegion;        // x scale is the perfect zone's width
    Ref<GameObject> battingMeter;
    Ref<Text> battingTimingNeedleText;  // the verdict
    int btmPerfectValue = 0;  // half-width of the perfect band in meter units; set in the scene
    bool lofted = false;

    void Start() override;
    void HidePanel(bool hide);
    // The lofted and grounded buttons on or off.
    void EnableShot(bool on);
    void ShowMeter(bool show);
    void LoftedButtonClicked();
    void GroundedButtonClicked();
    bool GetPowerIconStatus() const { return lofted; }
    // The perfect zone for a timing window, narrower on harder levels (for a scene control;
    // practice itself keeps the scene's zone).
    void UpdateBatsmanTiming(float window);

private:
    void ShowChoice(bool loftedChosen);
};
