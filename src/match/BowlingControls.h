// The bowling panel: the speed meter whose fill is the delivery's speed (a fill above 0.815 is
// an overstep), the length guide on the pitch while the user bowls.
#pragma once

#include "state/Singleton.h"

class GameObject;
class Image;

class BowlingControls : public Singleton<BowlingControls> {
public:
    GameObject* Panel = nullptr;
    GameObject* Lengths = nullptr;  // the length guide on the pitch
    Image* SpeedBallFill = nullptr;

    // The speed meter's fill (0 .. 1) now.
    float GetArrowPos() const;
    void Hide(bool hide);
    // Opens the panel for a delivery; for the computer bowler it draws and locks the speed.
    void ActivateBowlingControls();
    void LockSpeed();
};
