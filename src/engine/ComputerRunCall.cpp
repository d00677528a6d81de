// The computer striker's run call: it runs once the ball has been in the field a moment and is
// going to be collected well out, and stops looking once the ball is fielded near the throw's
// target. Further runs follow from the running step while nobody has the ball.
#include "engine/ComputerBatsman.h"

#include "engine/BallCycle.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/WicketKeeping.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "state/GameState.h"

void ComputerBatsman::LookForRunByComputerBatsman() {
    GameEngine& e = engine;
    RunningState& run = e.running.state;
    // A replay runs the recorded calls at their recorded times.
    if (e.cycle.battingController != "computer" || !run.runsPossible || e.replays.replayMode)
        return;
    const FieldingState& f = e.fielding.state;
    const GameObject* target = f.throwTarget.get();
    const float reach =
        GameState::gameMode == GameMode::testMatch ? ballBackReachTestMatch : ballBackReach;
    if (f.ballFielded && target && Fielding::GroundDistance(e.scene.ball, target) <= reach) {
        state.computerRunLooked = true;
        run.runRequested = false;
        return;
    }
    if (e.keeper.state.edgeCatch || state.computerRunLooked) return;
    if (Time::time - e.shot.shotClipStartTime > runCallDelay && !f.ballFielded &&
        f.collectDistance > runCallMinCollect) {
        e.shot.state.computerRunDecisionPending = false;
        run.runRequested = true;
    }
}
