// The practice engine: the one component of the "Tutorial" scene that owns the batsman, the
// bowler, the ball, the bowling marker and the main camera, and runs one computer delivery to
// the user through its state `action`. It shares the match engine's pure rules (the shot
// choice, the delivery arithmetic, the timing table) but none of its objects.
//
// The engine is a facade over its areas, each a class in this folder with its own state:
//
//   area (member)   file               what it does
//   delivery        PracticeDelivery   reset, camera to the bowler, placement, run-up, release
//   line            PracticeLine       the marker: line and length, full toss, path at release
//   ball            PracticeBall       the released ball's flight, bounces, turn and drift
//   shot            PracticeShot       footwork, the shot's choice and start, the timing meter
//
// There is one delivery per visit: nothing resets the engine after the release.
#pragma once

#include <memory>
#include <string>

#include "state/Singleton.h"
#include "tutorial/TutorialScene.h"

class PracticeBall;
class PracticeDelivery;
class PracticeLine;
class PracticeShot;

// The states of `action`.
namespace PracticeAction {
inline constexpr int idle = -1;
inline constexpr int cameraToBowler = -2;
inline constexpr int bowlingStarted = 0;  // the batsman waits
inline constexpr int batsmanReady = 1;    // the bowler waits
inline constexpr int runUp = 2;           // the marker shows
inline constexpr int ballLive = 3;
}  // namespace PracticeAction

class TutorialManager : public Singleton<TutorialManager> {
    struct Areas;
    std::unique_ptr<Areas> areas;  // first: the references below point into it

public:
    TutorialManager();
    ~TutorialManager() override;

    int action = PracticeAction::idle;
    // The scene had every object practice needs (false: the engine stays idle).
    bool sceneReady = false;
    TutorialScene scene;

    // The delivery's set-up; the scene may change them before creation. A bowler type or arm
    // the engine does not know is taken as a right-arm pace bowler.
    std::string currentBowlerType = "fast";
    std::string currentBatsmanHand = "right";
    std::string currentBowlerHand = "left";
    std::string bowlerSide = "right";  // the side of the stumps he runs in from

    bool ballReleased = false;
    float bowlingSpeed = 0.0f;  // the bowling panel's speed level

    PracticeDelivery& delivery;
    PracticeLine& line;
    PracticeBall& ball;
    PracticeShot& shot;

    void Awake() override;
    void Start() override;
    void Update() override;
    const MethodTable* Methods() const override;

    // ---- Set-up and delivery ----------------------------------------------------------------
    void StartBowling();
    void BlockBowlerSideChange();
    void ZoomCameraToBowlerOnComplete();
    // The run-up clip's events, routed here by the bowler's BowlerActions.
    void ZoomCameraToPitch();
    void ReleaseTheBall();
    void FreezeTheBowlingSpot();
    void ShowBall(bool show);
    // Both bat colliders, the four leg objects and the striker's stumps on or off; the
    // bowler's stumps always off.
    void SetContactColliders(bool on);
    // Heading from a towards b on the ground, in [0, 360).
    static float AngleBetweenTwoVector3(Vector3 a, Vector3 b);

    // ---- Line and length --------------------------------------------------------------------
    void AIBowlToStump();
    Vector3 BallTempPos(Vector3 point) const;

    // ---- Ball, shot and timing --------------------------------------------------------------
    void ShotSelected(bool lofted, int direction);
    void MoveLeftSide(bool held);
    void MoveRightSide(bool held);
    void GetUserBattingKeyboardInput();
    void FindBatsmanCanMakeShot();
    void BowlingBallMovement();
    void BallMovement();

private:
    // Takes an unknown bowler type or arm as right-arm pace, logged.
    void CheckBowlerSetUp();
};
