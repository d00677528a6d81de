// Practice set-up and delivery: the reset at the scene's start, the camera's move to the
// bowler, the hand-over to the bowling panel, the bowler's placement for his side, the
// batsman's get-ready, the run-up, and the three events of the run-up clip.
#pragma once

#include "platform/core/Math.h"

class TutorialManager;

struct PracticeDeliveryState {
    float resetTime = 0.0f;
    float bowlingStartTime = 0.0f;
    float releaseTime = 0.0f;
    bool cameraMoveStarted = false;
    bool sideChangeAllowed = false;  // only a user bowler could use it; practice has none

    bool operator==(const PracticeDeliveryState&) const = default;
};

class PracticeDelivery {
public:
    explicit PracticeDelivery(TutorialManager& engine) : engine(engine) {}

    void ResetDelivery();
    void MoveCameraToBowler();  // every frame in the camera state
    void ZoomCameraToBowlerOnComplete();
    void StartBowling();
    void PlaceBowlerForSide();
    void GetReady();  // every frame while the batsman waits
    void RunUp();     // every frame while the bowler waits
    void ZoomCameraToPitch();
    void FreezeTheBowlingSpot();
    void ReleaseTheBall();
    // The camera's stand behind a bowler of the engine's type.
    Vector3 ZoomOutPosition() const;

    PracticeDeliveryState state;

    static constexpr float cameraDelay = 0.2f;  // after the reset
    static constexpr float getReadyDelay = 2.2f;
    static constexpr float runUpDelay = 2.5f;
    static constexpr int runUpVariant = 1;  // the stands of the first run-up; never changed
    // Every practice bowler runs up with the fast bowler's clip.
    static constexpr const char* runUpClip = "Tavro_fastPaceBowling01";

private:
    TutorialManager& engine;
};
