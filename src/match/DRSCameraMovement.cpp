// The ball-tracking review camera. Every tween here runs on real time: the review freezes or
// slows the game while its shots play. The camera owns its tweens, so none outlives it.
#include "match/DRSCameraMovement.h"

#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TweenFactory.h"
#include "platform/render/Camera.h"

const MethodTable* DRSCameraMovement::Methods() const {
    static const MethodTable table = MethodTable::Of<DRSCameraMovement>(
        {
            {"ShowStumpImpacts", &DRSCameraMovement::ShowStumpImpacts},
            {"MoveCameraToBackOfStump", &DRSCameraMovement::MoveCameraToBackOfStump},
            {"MoveCameraToTopOfStump", &DRSCameraMovement::MoveCameraToTopOfStump},
            {"DRSCompleted", &DRSCameraMovement::DRSCompleted},
        },
        Singleton<DRSCameraMovement>::Methods());
    return &table;
}

void DRSCameraMovement::Awake() {
    Singleton<DRSCameraMovement>::Awake();
    if (!reviewCamera) reviewCamera = GetComponent<Camera>();
    if (reviewCamera) reviewCamera->SetEnabled(false);
    if (LBWINlineIndicator) LBWINlineIndicator->SetActive(false);
}

Vector3 DRSCameraMovement::Centre() const {
    auto* engine = GameEngine::Instance();
    return engine && engine->scene.groundCenterPoint
               ? engine->scene.groundCenterPoint->transform->position()
               : Vector3::zero();
}

void DRSCameraMovement::MoveTo(Vector3 position, Vector3 angles, float fov, float seconds) {
    Tweens().Rotate(transform, angles, seconds).SetRealtime();
    Tweens().Move(transform, position, seconds).SetRealtime();
    if (reviewCamera) reviewCamera->fieldOfView = fov;
}

void DRSCameraMovement::MoveCameraToTopOfPitch() {
    if (pitchTopShown) return;
    pitchTopShown = true;
    Time::timeScale = 0.0f;
    if (auto* engine = GameEngine::Instance()) engine->EnableAllSkinRenderers(false);
    Vector3 c = Centre();
    MoveTo({c.x - 0.29f, 6.79f, c.z + 5.56f}, {90.0f, 0.0f, 0.0f}, 60.0f, 2.0f);
    Tweens().DelayedCall(
        timeInterval, [this] { DRSCompleted(); }, true);
}

void DRSCameraMovement::DisableAllRenderers() {
    if (renderersHidden) return;
    renderersHidden = true;
    if (auto* engine = GameEngine::Instance()) engine->ProcessOnImpact();
    Time::timeScale = 0.0f;
    TweenSequence seq = Tweens().Sequence();
    seq.InsertCallback(2.5f, [] {
        if (auto* engine = GameEngine::Instance()) engine->EnableAllSkinRenderers(false);
    });
    seq.InsertCallback(4.0f, [] { Time::timeScale = 0.1f; });
    seq.SetRealtime();
}

void DRSCameraMovement::FixAtStump2Crease() {
    if (stumpViewShown) return;
    stumpViewShown = true;
    if (LBWINlineIndicator) LBWINlineIndicator->SetActive(true);
    if (auto* engine = GameEngine::Instance()) engine->SetDRSTrailRenderer();
    Time::timeScale = 0.2f;
    Vector3 c = Centre();
    transform->SetPosition({c.x, 1.5f, c.z - 2.0f});
    transform->SetEulerAngles({0.0f, -0.4f, 0.0f});
    if (reviewCamera) {
        reviewCamera->fieldOfView = 40.0f;
        reviewCamera->SetEnabled(true);
    }
    MatchPanels::OpenReviewResults();
}

void DRSCameraMovement::HitStump(float delay) {
    if (hitStumpStarted) return;
    hitStumpStarted = true;
    if (delay == 1.0f) delay = 0.001f;
    TweenSequence seq = Tweens().Sequence();
    seq.InsertCallback(delay, [] { Time::timeScale = 0.0f; });
    seq.InsertCallback(1.0f, [this] { ShowStumpImpacts(); });
    seq.SetRealtime();
}

void DRSCameraMovement::ShowStumpImpacts() {
    if (impactsShown) return;
    impactsShown = true;
    Vector3 c = Centre();
    MoveTo({c.x + 2.68f, 0.58f, c.z + 9.5f}, {0.1f, -97.0f, 0.0f}, 30.0f, 1.0f);
    TweenSequence seq = Tweens().Sequence();
    seq.InsertCallback(timeInterval, [this] { MoveCameraToBackOfStump(); });
    seq.InsertCallback(2 * timeInterval, [this] { MoveCameraToTopOfStump(); });
    seq.InsertCallback(3 * timeInterval, [this] { DRSCompleted(); });
    seq.SetRealtime();
}

void DRSCameraMovement::MoveCameraToBackOfStump() {
    Vector3 c = Centre();
    MoveTo({c.x, 0.55f, c.z + 12.51f}, {0.1f, -184.6f, 0.0f}, 30.0f, 2.0f);
}

void DRSCameraMovement::MoveCameraToTopOfStump() {
    Vector3 c = Centre();
    MoveTo({c.x + 0.02f, 3.02f, c.z + 9.97f}, {90.0f, -180.0f, 0.0f}, 30.0f, 2.0f);
}

void DRSCameraMovement::DRSCompleted() {
    if (reviewCamera) reviewCamera->SetEnabled(false);
    stumpViewShown = impactsShown = renderersHidden = pitchTopShown = hitStumpStarted = false;
    if (LBWINlineIndicator) LBWINlineIndicator->SetActive(false);
    MatchPanels::CloseReviewResults();
    if (auto* engine = GameEngine::Instance()) {
        engine->EnableAllSkinRenderers(true);
        engine->ShowBowler(false);
        engine->showUmpireAfterDrs();
        engine->reviews.bDRSPitchingOutsideLeg = false;
    }
}
