// The run-up clip's events, relayed to the engine of the scene: the practice engine in the
// practice scene, the match engine everywhere else.
#include "match/BowlerActions.h"

#include "engine/GameEngine.h"
#include "platform/core/SceneManager.h"
#include "tutorial/TutorialManager.h"

namespace {
// Looked up on each event, so the relay follows whichever scene is active at that moment.
bool InPractice() {
    return SceneManager::GetActiveScene().name == "Tutorial";
}
// This and PracticeEngine test the same condition in opposite ways, so at most one of them returns
// an engine.
GameEngine* MatchEngine() {
    return InPractice() ? nullptr : GameEngine::Instance();
}
TutorialManager* PracticeEngine() {
    return InPractice() ? TutorialManager::Instance() : nullptr;
}
}  // namespace

// The three methods are listed by name so that the clip's events can find them.
const MethodTable* BowlerActions::Methods() const {
    static const MethodTable table = MethodTable::Of<BowlerActions>({
        {"TriggerCameraZoom", &BowlerActions::TriggerCameraZoom},
        {"ReleaseTheBall", &BowlerActions::ReleaseTheBall},
        {"FreezeTheBowlingSpot", &BowlerActions::FreezeTheBowlingSpot},
    });
    return &table;
}

// Both lines run for each event, but only the active scene's engine can answer. If it does not
// exist, the event is dropped.
void BowlerActions::TriggerCameraZoom() {
    if (auto* engine = MatchEngine()) engine->ZoomCameraToPitch();
    if (auto* practice = PracticeEngine()) practice->ZoomCameraToPitch();
}

void BowlerActions::ReleaseTheBall() {
    if (auto* engine = MatchEngine()) engine->ReleaseTheBall();
    if (auto* practice = PracticeEngine()) practice->ReleaseTheBall();
}

void BowlerActions::FreezeTheBowlingSpot() {
    if (auto* engine = MatchEngine()) engine->FreezeTheBowlingSpot();
    if (auto* practice = PracticeEngine()) practice->FreezeTheBowlingSpot();
}
