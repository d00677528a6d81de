// The run-up clip's events, relayed to the engine of the match scene. The practice scene has
// its own engine and its own relay, so nothing is relayed there.
#include "match/BowlerActions.h"

#include "engine/GameEngine.h"
#include "platform/core/SceneManager.h"

namespace {
GameEngine* MatchEngine() {
    if (SceneManager::GetActiveScene().name == "Tutorial") return nullptr;
    return GameEngine::Instance();
}
}  // namespace

const MethodTable* BowlerActions::Methods() const {
    static const MethodTable table = MethodTable::Of<BowlerActions>({
        {"TriggerCameraZoom", &BowlerActions::TriggerCameraZoom},
        {"ReleaseTheBall", &BowlerActions::ReleaseTheBall},
        {"FreezeTheBowlingSpot", &BowlerActions::FreezeTheBowlingSpot},
    });
    return &table;
}

void BowlerActions::TriggerCameraZoom() {
    if (auto* engine = MatchEngine()) engine->ZoomCameraToPitch();
}

void BowlerActions::ReleaseTheBall() {
    if (auto* engine = MatchEngine()) engine->ReleaseTheBall();
}

void BowlerActions::FreezeTheBowlingSpot() {
    if (auto* engine = MatchEngine()) engine->FreezeTheBowlingSpot();
}
