// The practice scene's turn control and input: it makes the user's team the batting side when
// the scene starts, turns the pointer and keys into the batsman's footwork and into one swipe
// direction, and opens and closes the batting and bowling panels for the practice engine.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "state/Singleton.h"

// The states of the flow's `action`.
namespace PracticeFlow {
inline constexpr int idle = -1;
inline constexpr int bowlingPanel = 4;
inline constexpr int shotButtons = 5;
inline constexpr int waitingForTap = 10;  // a tap or "S" leaves it; practice never enters it
}  // namespace PracticeFlow

// What the pointer does for the batsman now (`userAction`).
namespace PracticeInput {
inline constexpr int none = -1;
inline constexpr int footwork = 10;
inline constexpr int swipe = 11;
}  // namespace PracticeInput

class TutorialFlowManager : public Singleton<TutorialFlowManager> {
public:
    int action = PracticeFlow::idle;
    int userAction = PracticeInput::none;
    // -1 the user does not bowl; 0 and 1 would wait for his locks; 2 handed over.
    int bowlingControl = -1;
    bool CanPauseGame = false;  // from the bowling panel up to the release
    bool isGamePaused = false;  // while set no swipe starts and "A", "S" and taps do nothing
    Vector2 TouchInitPos;
    Vector2 TouchEndPos;

    void Start() override;
    void Update() override;

    void ShowBowlingInterface(bool show);
    void SendBowlingDatasToGame();
    void EnableMovement(bool on);
    void EnableShot(bool on);
    void EnableShotSelection(bool on);
    void ShotSelected(bool lofted, int direction);
    void MoveLeft(bool held);
    void MoveRight(bool held);
    // Completes a swipe still under way as the ball arrives (the engine calls it each frame).
    void GetShotSelected();
    // The stored swipe as a direction, handed to the engine; the one swipe of the visit.
    void GetTheShot();
    void ShowTutorial(int /*step*/) {}

    // The pointer read as a phone's touches (true) or as the mouse.
    static bool ReadsTouches();

private:
    void KeyStep();
    void TouchFootwork();
    void MouseFootwork();
    void TouchSwipe();
    void MouseSwipe();

    bool swipeInProgress = false;
    bool swipeProcessed = true;
    bool shotTaken = false;
    int swipeDirection = 0;
    Vector2 lastPointerPosition;
    std::vector<Touch> lastTouches;
};
