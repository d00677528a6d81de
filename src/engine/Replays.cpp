// Replays: the umpire camera the after-ball steps switch to before the umpire signals.
#include "engine/Replays.h"

#include "engine/BowlerEnd.h"
#include "engine/GameEngine.h"
#include "match/CricketCameraController.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

void Replays::ShowUmpireCamera() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    e.ShowPreviewCamera(false);
    s.mainUmpire->transform->localScale = Vector3::one();
    e.bowlerEnd.stepStartTime = Time::time;

    s.mainCamera->SetEnabled(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    s.umpireCamera->SetEnabled(true);
    Transform* camera = s.umpireCamera->transform;
    Vector3 at = s.mainUmpireInitialPosition;
    camera->SetPosition({at.x, 2.0f, at.z + 3.0f});
    camera->SetEulerAngles({static_cast<float>(Random::Range(5, 10)), 180.0f, 0.0f});

    MatchPanels::HideScoreStrip(true);
    MatchPanels::HideFieldPanel(true);
    MatchPanels::HideBowlingControls(true);
    MatchPanels::HideBattingControls(true);
    MatchPanels::HidePauseMenu(true);
}
