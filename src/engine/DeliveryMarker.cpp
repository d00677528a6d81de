// Delivery and marker: the parts the ball cycle already needs (the full-toss mark kept on the
// pitch, the computer's overstep).
#include "engine/DeliveryMarker.h"

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

void DeliveryMarker::KeepFullTossMarkerOnPitch() {
    EngineScene& s = engine.scene;
    Transform* ft = s.bowlingSpotFullTossGO->transform;
    if (ft->localPosition.y > 0.58f) {
        Vector3 p = ft->position();
        ft->SetPosition({p.x, 0.56f, p.z});
    }
    if (ft->localPosition.x > 1.2f) {
        Vector3 p = ft->position();
        ft->SetPosition({1.2f, p.y, p.z});
    }
    if (ft->localPosition.x < -1.02f) {
        Vector3 p = ft->position();
        ft->SetPosition({-1.02f, p.y, p.z});
    }
    bool computerBowls = GameState::opponentTeamIndex == GameState::BowlingTeamIndex;
    if (s.bowlingSpotGO->transform->localPosition.z < 9.3f && computerBowls &&
        s.bowlingSpotFullTossGO->activeInHierarchy()) {
        s.bowlingSpotFullTossGO->SetActive(false);
        s.bowlingSpotGO->SetActive(true);
        s.bowlingSpotModel->SetEnabled(engine.cycle.battingController != "user");
    }
}

void DeliveryMarker::ComputerCanNowBowlNoBall() {
    if (engine.replays.replayMode) return;
    record.overStepBall = true;
    record.overStepDistance = Random::Range(0.25f, 0.29f);
}
