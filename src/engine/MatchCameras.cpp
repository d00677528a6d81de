// The main camera after the shot and the milestone celebration.
#include "engine/MatchCameras.h"

#include <cmath>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

// ---- After the shot -----------------------------------------------------------------------------

void MatchCameras::UpdateMainCameraAfterShot() {
    GameEngine& e = engine;
    // Once the running has stopped the camera stays as it is, whether in the climb or the drift.
    if (e.running.record.runningStopped) return;
    const float dt = Time::deltaTime;
    const std::string& ballState = e.flight.state.ballState;

    // Past batsmanSlowZ and still "bowling" means the bat has not met the ball. The flag lets this
    // happen once, after which the second branch can be reached.
    if (e.scene.ball->transform->position().z > batsmanSlowZ && ballState == "bowling" &&
        !state.batsmanClipRestored) {
        RestoreBatsmanClip();
    } else if (ballState == "shotSuccess" && !state.mainCameraOnTopDownView &&
               !e.struck.state.slipShot) {
        StartTopDownView();
    }

    if (e.struck.state.slipShot) DriftOnSlipShot(dt);
    // A climb started above takes its first step in the same call.
    if (state.mainCameraOnTopDownView) ClimbOrHandOver(dt);
}

void MatchCameras::RestoreBatsmanClip() {
    GameEngine& e = engine;
    // Set before anything else because the loss of confidence below must be applied once for the
    // ball, not on every frame after it has passed.
    state.batsmanClipRestored = true;
    if (Animation* anim = e.scene.batsmanAnimationComponent)
        if (AnimationState* clip = anim->GetState(e.shot.batsmanAnimation)) clip->speed = 1.0f;
    // A computer striker beaten by the ball loses some confidence.
    if (e.cycle.computerBatting) e.contact.ReducePlayerStat();
}

void MatchCameras::StartTopDownView() {
    state.mainCameraOnTopDownView = true;
    // ClimbOrHandOver measures the climb from this time, so it is stored once, when the view
    // starts.
    state.topDownViewStartTime = Time::time;
}

void MatchCameras::DriftOnSlipShot(float dt) {
    GameEngine& e = engine;
    Transform* cam = e.scene.mainCamera->transform;
    // Towards the slips while the ball is loose, back once a fielder has it.
    float dz = (e.fielding.state.ballFielded ? -slipDriftSpeed : slipDriftSpeed) * dt;
    cam->SetPositionZ(cam->position().z + dz);
    // Aimed again after each move, so the reference point stays in the middle while the camera
    // slides.
    if (Transform* ref = e.scene.ballRayCastReferenceGOTransform) cam->LookAt(ref->position());
}

// For topDownViewDuration seconds the camera rises and widens above the ball; after that it gives
// way to the follow camera. The rates are multiplied by dt, so the path does not depend on the
// frame rate.
void MatchCameras::ClimbOrHandOver(float dt) {
    GameEngine& e = engine;
    Camera* main = e.scene.mainCamera;
    Transform* cam = main->transform;
    if (Time::time < state.topDownViewStartTime + topDownViewDuration) {
        const Vector3 ballAt = e.scene.ball->transform->position();
        Vector3 p = cam->position();
        // x jumps straight to the ball's, while height and depth build up from where the camera
        // was.
        cam->SetPosition({ballAt.x, p.y + climbRise * dt, p.z + climbRun * dt});
        Vector3 angles = cam->eulerAngles();
        cam->SetEulerAngles({angles.x + climbTilt * dt, angles.y, angles.z});
        main->fieldOfView += climbWiden * dt;
        cam->LookAt(ballAt);
        return;
    }
    // A ball whose state changed during the climb keeps the main camera where it stopped.
    if (e.flight.state.ballState != "shotSuccess" || state.followCameraTaken) return;
    if (auto* follow = CricketCameraController::Instance()) follow->EnableCamera();
    // Keeps the handover to a single time, as this method goes on being called while the top-down
    // flag is set.
    state.followCameraTaken = true;
    main->SetEnabled(false);
}

// ---- The milestone celebration ------------------------------------------------------------------

void MatchCameras::BatsmanCelebration(const std::string& kind) {
    GameEngine& e = engine;
    // The cameras and the batsman used below exist only once the scene is ready.
    if (!e.sceneReady) return;
    EngineScene& s = e.scene;
    e.ShowPreviewCamera(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    for (Camera* cam :
         {s.umpireCamera.get(), s.introCamera.get(), s.replayCamera.get(), s.mainCamera.get()})
        if (cam) cam->SetEnabled(false);
    s.ultraMotionCamera->SetEnabled(true);

    Transform* slowMo = s.ultraMotionCamera->transform;
    Transform* batsman = s.batsman->transform;
    // Any hand but "left" counts as right, an empty one included.
    const bool rightHanded = e.cycle.currentBatsmanHand != "left";
    // The camera stands to one side, level with him in z, and the yaw turns him towards it: 270
    // degrees faces lower x, where -9 lies, and 90 faces higher x, where 12 lies.
    slowMo->SetPosition({rightHanded ? -9.0f : 12.0f, 1.0f, batsman->position().z});
    batsman->SetYaw(rightHanded ? 270.0f : 90.0f);
    if (auto* core = GameCore::Instance(); core && core->stateVar == 2) slowMo->SetPositionY(2.5f);

    PlayMilestoneCelebration(kind);
}

void MatchCameras::PlayMilestoneCelebration(const std::string& kind) {
    EngineScene& s = engine.scene;
    for (Animation* umpire : {s.mainUmpireAnimation.get(), s.sideUmpireAnimation.get()})
        if (umpire) umpire->Play("Idle");
    // Any other kind leaves the batsman's clip alone, yet the umpires still go idle and the action
    // still becomes a celebration.
    const char* clip = kind == "halfcentury" ? "FiftyCelebration"
                       : kind == "century"   ? "HundredCelebration"
                                             : nullptr;
    if (clip && s.batsmanAnimationComponent) s.batsmanAnimationComponent->Play(clip);
    engine.action = BallAction::celebration;
}

void MatchCameras::RotateUltraMotionCameraBatsmanCelebration() {
    EngineScene& s = engine.scene;
    Transform* slowMo = s.ultraMotionCamera->transform;
    const Vector3 batsmanAt = s.batsman->transform->position();
    // Aims one unit above his position, then circles him by degrees per second, so the distance
    // stays the same and the turn keeps its pace at any frame rate.
    slowMo->LookAt(batsmanAt + Vector3::up());
    slowMo->RotateAround(batsmanAt, Vector3::up(), celebrationTurnRate * Time::deltaTime);
}

// Ends the celebration view; no object is destroyed. The main camera gets a fixed place and a
// field of view of 45, which also undoes the widening from the climb.
void MatchCameras::DestroyCelebrationBatsman() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    EngineScene& s = e.scene;
    Transform* cam = s.mainCamera->transform;
    cam->SetPosition({-30.0f, 6.8f, 0.0f});
    cam->SetEulerAngles({10.0f, 90.0f, 0.0f});
    s.mainCamera->fieldOfView = 45.0f;
    s.mainCamera->SetEnabled(true);
    s.ultraMotionCamera->SetEnabled(false);
    s.batsmanSkinRenderer->SetEnabled(true);
}

// Compass-style heading between two points in the ground plane, with y ignored, from 0 up to but
// not including 360. With a one unit further along x, atan2 gives 90 and the result is 180; one
// unit lower in x gives -90, then 360, which wraps to 0. Equal points give 270.
float MatchCameras::AngleBetweenTwoVector3(Vector3 a, Vector3 b) {
    float h = 270.0f - std::atan2(a.x - b.x, a.z - b.z) * GameEngine::radToDeg;
    return std::fmod(h + 360.0f, 360.0f);
}
