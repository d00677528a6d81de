// The batting panel: the timing meter with its PERFECT band, the lofted or grounded switch and
// the run and cancel-run buttons.
#pragma once

#include "state/Singleton.h"

class GameObject;
class Text;

class BattingControls : public Singleton<BattingControls> {
public:
    GameObject* Panel = nullptr;
    GameObject* battingMeter = nullptr;         // shown at the release when the user bats
    GameObject* battingMeterPointer = nullptr;  // local x = meter value, -100 .. 100
    GameObject* perfectRegion = nullptr;        // the PERFECT band; x scale is its width
    Text* battingTimingNeedleText = nullptr;
    GameObject* runBtn = nullptr;
    GameObject* cancelBtn = nullptr;
    int btmPerfectValue = 0;  // half-width of the PERFECT band on the meter
    bool lofted = false;
    bool running = false;

    // The PERFECT band for a batsman's timing zone, narrower on harder levels.
    void UpdateBatsmanTiming(float zone);
    void HidePanel(bool hide);
    void HideCancelBtn();
    // Running is over; the run buttons are refreshed a moment later.
    void RunCompleted();
    void RefreshRunButtons();

    const MethodTable* Methods() const override;
};
