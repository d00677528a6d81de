// The practice flow: roles at the start, the key step, footwork and swipe reading for touch and
// mouse, and the panel switches the engine asks for.
#include "tutorial/TutorialFlowManager.h"

#include <cmath>

#include "engine/ShotChoice.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "state/GameState.h"
#include "tutorial/TutorialBattingControls.h"
#include "tutorial/TutorialBowlingControls.h"
#include "tutorial/TutorialManager.h"

namespace {
bool UserBats() {
    return GameState::myTeamIndex == GameState::BattingTeamIndex;
}
bool UserBowls() {
    return GameState::myTeamIndex == GameState::BowlingTeamIndex;
}
Vector2 MousePoint() {
    Vector3 m = Input::mousePosition();
    return {m.x, m.y};
}
}  // namespace

// Android reads fingers; every other platform uses the mouse.
bool TutorialFlowManager::ReadsTouches() {
    return Application::platform == RuntimePlatform::Android;
}

void TutorialFlowManager::Start() {
    // A time scale left by an earlier scene would otherwise slow or stop practice.
    Time::timeScale = 1.0f;
    // The user's team bats, the computer's bowls.
    GameState::BattingTeamIndex = 1;
    // UserBats and UserBowls compare these indices, so the user's team has to carry the batting
    // index, here 1.
    GameState::BowlingTeamIndex = 0;
    GameState::myTeamIndex = 1;
    GameState::opponentTeamIndex = 0;
}

void TutorialFlowManager::Update() {
    if (!GameState::gameRunning) return;
    // Keys and taps are read whatever the user's role; the swipe and footwork below are for a
    // batting user only.
    KeyStep();
    if (!UserBats()) return;
    if (userAction == PracticeInput::swipe)
        ReadsTouches() ? TouchSwipe() : MouseSwipe();
    else if (userAction == PracticeInput::footwork)
        ReadsTouches() ? TouchFootwork() : MouseFootwork();
}

void TutorialFlowManager::KeyStep() {
    // Handled ahead of the general press, and the return keeps one frame from both changing the
    // swing and locking it.
    if (Input::GetKeyDown(KeyCode::A) && !isGamePaused && action == PracticeFlow::bowlingPanel &&
        bowlingControl == 0) {
        if (auto* bowling = TutorialBowlingControls::Instance()) bowling->ChangeSwingParameter();
        return;
    }
    bool pressed = Input::GetKeyDown(KeyCode::S) || Input::GetMouseButtonDown(0);
    // A press on a widget belongs to that widget and does not also move the flow on.
    if (!pressed || isGamePaused || EventSystem::IsPointerOverWidget()) return;
    auto* bowling = TutorialBowlingControls::Instance();
    // One press takes one step. The chain of else branches keeps a press that locks the speed from
    // locking the angle in the same frame.
    if (action == PracticeFlow::waitingForTap) {
        action = PracticeFlow::idle;
    } else if (action == PracticeFlow::shotButtons) {
        Time::timeScale = 1.0f;
    } else if (action == PracticeFlow::bowlingPanel && bowlingControl == 1) {
        bowlingControl = 2;
        if (bowling) bowling->LockAngle();
    } else if (action == PracticeFlow::bowlingPanel && bowlingControl == 0) {
        // Set before LockSpeed, because for a pace ball that call runs through to
        // SendBowlingDatasToGame, which sets 2. In the other order the 1 would overwrite it and
        // the next press would lock the angle again.
        bowlingControl = 1;
        if (bowling) bowling->LockSpeed();
    }
}

// ---- footwork -----------------------------------------------------------------------------------

void TutorialFlowManager::TouchFootwork() {
    // Lifting the finger must release both sides, or the batsman would keep shuffling.
    if (Input::touchCount() == 0) {
        MoveLeft(false);
        MoveRight(false);
        return;
    }
    float dx = Input::GetTouch(0).deltaPosition.x;
    // A finger held still has a dx of 0 and releases both sides, so he moves only while the finger
    // does.
    MoveLeft(dx < 0.0f);
    MoveRight(dx > 0.0f);
}

void TutorialFlowManager::MouseFootwork() {
    if (Input::GetMouseButton(0)) {
        Vector2 mouse = MousePoint();
        // The point (0, 0) stands for no earlier position, so the very first frame measures no
        // movement. After that a pointer going from 400 to 390 gives -10 and holds left.
        if (lastPointerPosition.x == 0.0f && lastPointerPosition.y == 0.0f)
            lastPointerPosition = mouse;
        float dx = mouse.x - lastPointerPosition.x;
        lastPointerPosition = mouse;
        MoveLeft(dx < 0.0f);
        MoveRight(dx > 0.0f);
    }
    if (Input::GetMouseButtonUp(0)) {
        MoveLeft(false);
        MoveRight(false);
    }
}

// ---- the swipe ----------------------------------------------------------------------------------

void TutorialFlowManager::TouchSwipe() {
    if (Input::touchCount() == 0 || shotTaken) return;
    // Kept for GetShotSelected, which takes an empty list to mean that the pointer is read
    // instead.
    lastTouches = Input::touches();
    Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began && isGamePaused) return;
    // A stationary finger may start a swipe too, because one left down from the footwork had its
    // Began phase before swipes were being read.
    if (!swipeInProgress &&
        (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary)) {
        swipeInProgress = true;
        swipeProcessed = false;
        TouchInitPos = touch.position;
    }
    // A swipe already taken by GetShotSelected is marked processed, so lifting the finger
    // afterwards does nothing.
    if (touch.phase == TouchPhase::Ended && !swipeProcessed) {
        TouchEndPos = touch.position;
        GetTheShot();
    }
}

void TutorialFlowManager::MouseSwipe() {
    if (shotTaken) return;
    if (Input::GetMouseButtonDown(0) && !swipeInProgress && !isGamePaused) {
        swipeInProgress = true;
        swipeProcessed = false;
        TouchInitPos = MousePoint();
    }
    // The release counts only for a press that began here, so a button held since the footwork
    // gives no shot.
    if (Input::GetMouseButtonUp(0) && swipeInProgress) {
        TouchEndPos = MousePoint();
        GetTheShot();
    }
}

// Called by ShotStep as the ball nears the batsman. The swipe ends at the pointer's present place
// without waiting for the release; with no swipe in progress nothing happens.
void TutorialFlowManager::GetShotSelected() {
    if (!swipeInProgress || shotTaken) return;
    if (!ReadsTouches() || lastTouches.empty()) {
        if (!swipeProcessed) TouchEndPos = MousePoint();
    } else if (Input::touchCount() > 0) {
        TouchEndPos = Input::GetTouch(0).position;
    } else {
        Debug::LogError("TutorialFlowManager: the swipe's touch is gone; taken as it was");
    }
    GetTheShot();
}

void TutorialFlowManager::GetTheShot() {
    // Both ways of ending a swipe arrive here, and these marks let only the first through. They
    // are set before the tap test, so a tap uses up the attempt as well.
    if (!swipeInProgress || swipeProcessed) return;
    swipeProcessed = true;
    swipeInProgress = false;
    shotTaken = true;
    Vector2 d = TouchEndPos - TouchInitPos;
    if (d.x == 0.0f && d.y == 0.0f) return;  // a tap: the batsman leaves the ball
    // Adding 360 before the remainder brings the angle into 0 to 360: a move of (0, 50) gives 90,
    // and (0, -50) gives -90, which becomes 270.
    float angle = std::fmod(std::atan2(d.y, d.x) * 57.29578f + 360.0f, 360.0f);
    swipeDirection = ShotChoice::DirectionFor(angle);
    auto* batting = TutorialBattingControls::Instance();
    ShotSelected(batting && batting->lofted, swipeDirection);
}

// ---- switches the engine asks for ---------------------------------------------------------------

void TutorialFlowManager::ShowBowlingInterface(bool show) {
    auto* bowling = TutorialBowlingControls::Instance();
    if (!show) {
        action = PracticeFlow::idle;
        if (bowling) bowling->Hide(true);
        return;
    }
    // Set before the panel is activated, because that call draws the delivery and starts the
    // bowling before it returns.
    action = PracticeFlow::bowlingPanel;
    if (bowling) {
        bowling->Hide(false);
        bowling->ActivateBowlingControls();
    }
    if (UserBowls()) bowlingControl = 0;
}

void TutorialFlowManager::SendBowlingDatasToGame() {
    // At 2 KeyStep has no step left for the bowling panel, so a further press cannot send the same
    // ball twice.
    bowlingControl = 2;
    if (auto* engine = TutorialManager::Instance()) engine->StartBowling();
}

void TutorialFlowManager::EnableMovement(bool on) {
    // Switching off does nothing here: footwork reading ends when EnableShotSelection or
    // ShotSelected changes userAction.
    if (!on) return;
    EnableShot(true);
    userAction = PracticeInput::footwork;
}

void TutorialFlowManager::EnableShot(bool on) {
    // Switching off removes only the two buttons and still leaves the panel showing. When the user
    // is not batting, neither the panel nor the action is touched.
    if (!UserBats()) return;
    if (auto* batting = TutorialBattingControls::Instance()) {
        batting->HidePanel(false);
        batting->EnableShot(on);
    }
    action = on ? PracticeFlow::shotButtons : PracticeFlow::idle;
}

void TutorialFlowManager::EnableShotSelection(bool on) {
    if (on) userAction = PracticeInput::swipe;
}

void TutorialFlowManager::ShotSelected(bool lofted, int direction) {
    // Stops Update from reading gestures until EnableMovement or EnableShotSelection sets an input
    // again.
    userAction = PracticeInput::none;
    if (auto* engine = TutorialManager::Instance()) engine->ShotSelected(lofted, direction);
}

void TutorialFlowManager::MoveLeft(bool held) {
    if (auto* engine = TutorialManager::Instance()) engine->MoveLeftSide(held);
}

void TutorialFlowManager::MoveRight(bool held) {
    if (auto* engine = TutorialManager::Instance()) engine->MoveRightSide(held);
}
