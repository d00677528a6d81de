// Practice batting: the batsman's shuffle across the crease, the user's keys and swipe turned
// into one of the shared 37 shots or a leave (from the direction and the ball's line and
// length), the shot clip started so that it meets the ball on time, and the timing meter that
// follows the ball and gives the verdict.
#pragma once

#include <string>

class TutorialManager;

struct PracticeShotState {
    // Direction flags in the batsman's own frame (left is his off side), and lofted.
    bool upArrowKeyDown = false;
    bool downArrowKeyDown = false;
    bool leftArrowKeyDown = false;
    bool rightArrowKeyDown = false;
    bool powerKeyDown = false;
    bool touchDeviceShotInput = false;  // a swipe has delivered a direction

    float footworkStep = 0.3f;     // footwork speed; 1 while the pointer is held
    bool footworkAllowed = false;  // from the run-up to the freeze
    bool footworkAnimating = false;
    std::string footworkClip;  // the footwork clip of the key held now

    bool shotWindowOpen = false;  // the ball has been between the two shot limits
    bool shotChosen = false;
    bool shotStarted = false;
    bool shotLofted = false;
    std::string batsmanAnimation;  // the clip
    std::string shotPlayed;        // the shot's name in the timing table
    float shotDelay = 0.0f;        // after the release, when the clip starts
    float shotAnimationSpeed = 0.0f;

    float battingTimingMeter = 0.0f;  // -100 .. 100
    bool timingMeterRunning = false;
    std::string verdict;

    bool operator==(const PracticeShotState&) const = default;
};

class PracticeShot {
public:
    explicit PracticeShot(TutorialManager& engine) : engine(engine) {}

    // Every frame, before the state's own step.
    void ShotStep();
    // Every frame of the live ball, after its movement.
    void StartShot();
    void FindBatsmanCanMakeShot();
    void UpdateTimingMeter();

    void ShotSelected(bool lofted, int direction);
    void MoveLeftSide(bool held);
    void MoveRightSide(bool held);
    void GetUserBattingKeyboardInput();
    // c: how far the ball crosses the crease outside the batsman's off side of where he stands.
    float LineOffset() const;

    PracticeShotState state;

    static constexpr float frameTime = 0.04f;  // seconds per frame of a shot clip
    static constexpr float leaveClipSpeed = 2.0f;
    static constexpr float defenceBatScale = 0.6f;
    static constexpr float swipeReadFromZ = 2.5f;  // a swipe under way is taken from here on

private:
    void Footwork();
    void PlayFootwork(const char* clip);
    void ChooseShot();
    void Leave();

    TutorialManager& engine;
};
