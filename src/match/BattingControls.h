// The batting panel: the timing meter with its PERFECT band and the verdict, the lofted and
// grounded shot-style buttons (the choice kept from match to match) and the run and cancel-run
// buttons shown while the batters may run.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Routine.h"
#include "state/Singleton.h"

class Button;
class GameObject;
class Text;
struct Sprite;

class BattingControls : public Singleton<BattingControls> {
public:
    GameObject* Panel = nullptr;
    Button* RunBtn = nullptr;
    Button* CancelBtn = nullptr;
    Button* LoftBtn = nullptr;
    Button* GroundedBtn = nullptr;
    std::shared_ptr<Sprite> loftUnSelected, loftSelected, groundUnSelected, groundSelected;
    GameObject* battingMeter = nullptr;         // shown at the release when the user bats
    GameObject* battingMeterPointer = nullptr;  // local x = meter value, -100 .. 100
    GameObject* perfectRegion = nullptr;        // the PERFECT band; x scale is its width
    Text* battingTimingNeedleText = nullptr;
    int btmPerfectValue = narrowestPerfectValue;  // half-width of the PERFECT band on the meter
    bool lofted = false;

    static constexpr int narrowestPerfectValue = 3;
    static constexpr const char* loftedKey = "BattingControlsLofted";
    static constexpr float runLockOut = 1.0f;  // one run request per tap, one tap a second

    // Hides the meter and the panel and takes the last match's shot style, once the scene has
    // wired the panel's widgets.
    void Start() override;
    const MethodTable* Methods() const override;

    void HidePanel(bool hide);
    // The shot-style buttons for a new ball (the run buttons go).
    void EnableShot(bool enable);
    // The run button, usable a moment after it shows; false hides it.
    Routine EnableRun(bool enable);
    void EnableCancelRun(bool show);
    void HideCancelBtn();
    // A running batter reached the crease: the run button pauses for a moment.
    void RunCompleted();
    // The PERFECT band for a batsman's timing zone, narrower on harder levels.
    void UpdateBatsmanTiming(float zone);
    // The meter's needle at `meter` (-100 .. 100) and the engine's verdict.
    void ShowTimingVerdict(const std::string& text, float meter);
    // The lofted button is shut in the loft-meter mode until the batter's meter is full.
    void LoftMeterFill(int batsmanIndex);
    bool GetPowerIconStatus() const { return lofted; }
    bool RunAllowed() const { return runAllowed; }

    // Button handlers.
    void RunClicked();
    void CancelClicked();
    void LoftedButtonClicked();
    void GroundedButtonClicked();

private:
    void StartRun();
    void AllowRun();
    void ShowStyle(bool loftedChosen);

    bool runAllowed = false;
    bool created = false;  // the creation's own choice of style sends nothing to the match
};
