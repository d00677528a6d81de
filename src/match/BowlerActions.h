// Sits on the bowler's animated model and turns the three events of the run-up clip into calls
// on the engine of the scene (the match engine, or the practice engine in the practice scene).
#pragma once

#include "platform/core/Component.h"

class BowlerActions : public Component {
public:
    void TriggerCameraZoom();
    void ReleaseTheBall();
    void FreezeTheBowlingSpot();

    const MethodTable* Methods() const override;
};
