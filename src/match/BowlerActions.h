// Sits on the bowler's animated model and turns the three events of the run-up clip into calls
// on the match engine.
#pragma once

#include "platform/core/Component.h"

class BowlerActions : public Component {
public:
    void TriggerCameraZoom();
    void ReleaseTheBall();
    void FreezeTheBowlingSpot();

    const MethodTable* Methods() const override;
};
