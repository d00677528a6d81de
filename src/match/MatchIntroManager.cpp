// The intro sequences: each is a state, a real-time start and a duration.
#include "match/MatchIntroManager.h"

#include "engine/GameEngine.h"
#include "match/GameCore.h"
#include "match/MatchIntroPanel.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TweenFactory.h"
#include "platform/render/Camera.h"

namespace {

constexpr Vector3 kWalkSpot{0.0f, -0.06f, -35.0f};
constexpr float kIntroFieldOfView = 40.0f;

}  // namespace

// There is one state and one clock, so beginning a sequence replaces the one in progress, whose
// end is then not reported.
void MatchIntroManager::Begin(int newState, float seconds) {
    state = newState;
    startTime = Time::unscaledTime;
    duration = seconds;
}

// ---- the new match -----------------------------------------------------------------------------

void MatchIntroManager::StartNewMatchIntro() {
    // Counted from here, the card opens at 1 s, the commentary starts at 2.5 s, and UpdateIntro
    // ends the sequence once 8 s have passed.
    Begin(IntroState::newMatch, newMatchSeconds);
    // Nothing to pause or read during the fly-over (the strip goes first: while it shows, the
    // field panel follows the preview camera the engine switches off).
    MatchPanels::HideScoreStrip(true);
    MatchPanels::HidePause(true);
    MatchPanels::HideFieldPanel(true);
    if (auto* engine = GameEngine::Instance()) engine->InitializeMatchIntro();
    if (camAnimation) {
        camAnimation->Stop();
        camAnimation->Play("NewMatch");
    }
    // The end of the intro does not cancel this call or the one it leads to, so both delays
    // together must stay below newMatchSeconds; a later card would open after StartIntroCompleted
    // had hidden it. The lambda holds this object, which must still exist when it runs.
    Tweens().DelayedCall(
        cardDelay, [this] { ShowNewMatchPanel(); }, true);
}

void MatchIntroManager::ShowNewMatchPanel() {
    if (auto* card = MatchIntroPanel::Instance()) card->ShowPanel(true);
    Tweens().DelayedCall(
        commentaryDelay, [this] { EndNewMatchPanel(); }, true);
}

// Starts the commentary and leaves the card open; StartIntroCompleted is what hides it.
void MatchIntroManager::EndNewMatchPanel() {
    if (auto* core = GameCore::Instance()) core->PlayComentary("first_innings");
}

void MatchIntroManager::StartIntroCompleted() {
    Debug::Log("Intro Completed");
    // Idle is set before the core is told, so a sequence the core starts in reply keeps its own
    // state.
    state = IntroState::idle;
    if (auto* card = MatchIntroPanel::Instance()) card->ShowPanel(false);
    // The players and the match camera come back as the fly-over hid them.
    if (auto* engine = GameEngine::Instance()) {
        engine->EnableAllSkinRenderers(true);
        engine->IntroCompleted();
    }
    MatchPanels::HidePause(false);
    if (auto* core = GameCore::Instance()) core->NewMatchIntroCompleted();
}

// ---- every frame -------------------------------------------------------------------------------

void MatchIntroManager::UpdateIntro() {
    // Cleared on every call, so pausing stays off during a sequence even if something turns it on
    // between frames.
    if (auto* core = GameCore::Instance()) core->CanPauseGame = false;
    // Local z is measured in the batsman's space, as StageWalk made the camera his child. At 1.53
    // units a second the 2.5 s walk moves it by about 3.8.
    if (state == IntroState::batsmanEntry && introCamera)
        introCamera->transform->localPosition.z += Time::deltaTime * entryPushSpeed;
    // Once idle, the clock stays expired and the switch falls to its default, so a finished
    // sequence is not reported again.
    if (Time::unscaledTime <= startTime + duration) return;
    switch (state) {
        case IntroState::batsmanEntry:
            BatsmanEntryStopped();
            break;
        case IntroState::batsmanExit:
            BatsmanExitStopped();
            break;
        case IntroState::newMatch:
            StartIntroCompleted();
            break;
        default:
            break;
    }
}

// ---- the batsmen's walks -----------------------------------------------------------------------

void MatchIntroManager::StageWalk(const char* clip, float from, float yaw, Vector3 cameraPosition,
                                  Vector3 cameraEuler) {
    GameEngine* engine = GameEngine::Instance();
    // Without a batsman nothing is staged, but Begin has already set the clock, so UpdateIntro
    // still ends the sequence and the core is not left waiting.
    if (!engine || !engine->scene.batsman) return;
    Transform* batsman = engine->scene.batsman->transform;
    batsman->SetPosition(kWalkSpot);
    Vector3 euler = batsman->eulerAngles();
    euler.y = yaw;
    batsman->SetEulerAngles(euler);
    if (Animation* anim = engine->scene.batsmanAnimationComponent.get()) {
        // The clip is started first and then moved to its starting point; the entry walk skips its
        // first second this way.
        anim->Play(clip);
        (*anim)[clip].time = from;
    }
    if (introCamera) {
        Transform* cam = introCamera->transform;
        // The position and angles that follow are local, so they have to be set after the camera
        // is attached; they then count from the batsman as already placed and turned.
        cam->SetParent(batsman, false);
        cam->localPosition = cameraPosition;
        cam->SetLocalEulerAngles(cameraEuler);
        introCamera->fieldOfView = kIntroFieldOfView;
        introCamera->SetEnabled(true);
    }
}

void MatchIntroManager::InitBatsmanExit() {
    Begin(IntroState::batsmanExit, exitSeconds);
    if (auto* engine = GameEngine::Instance()) {
        engine->EnableFielders(false);
        // The engine prepares the exit before StageWalk, so the walk's position, clip and camera
        // are applied last.
        engine->InitBatsmanExit();
    }
    StageWalk("Drumsel_BatsmanIntro02", 0.0f, 180.0f, {-3, 4, -10}, {15, 15, 0});
}

void MatchIntroManager::BatsmanExitStopped() {
    state = IntroState::idle;  // reported once
    if (auto* core = GameCore::Instance()) core->BatsmanExitStopped();
}

void MatchIntroManager::InitBatsmanEntry() {
    Begin(IntroState::batsmanEntry, entrySeconds);
    // Stays as it was if there is no engine.
    if (auto* engine = GameEngine::Instance()) Striker = engine->scene.batsman;
    StageWalk("Drumsel_BatsmanIntro03", 1.0f, 0.0f, {0, 3, 10}, {5, 185, 0});
}

void MatchIntroManager::BatsmanEntryStopped() {
    state = IntroState::idle;
    // Detached here, or the camera would go on moving with the batsman once he starts to play.
    if (introCamera) introCamera->transform->SetParent(nullptr);
    if (auto* core = GameCore::Instance()) core->BatsmanEntryStopped();
}
