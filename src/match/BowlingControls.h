// The bowling panel: before each delivery it produces the speed level and either the swing
// choice (pace) or the spin amount (spin) and hands them to the match through
// GameCore::SendBowlingDatasToGame. The user locks a speed meter that fills and empties, then a
// swing selector or a swinging spin needle; the computer draws its values at once.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Routine.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;
struct Sprite;

class BowlingControls : public Singleton<BowlingControls> {
public:
    GameObject* Panel = nullptr;
    GameObject* Lengths = nullptr;  // the length guide on the pitch
    Image* SpeedBallFill = nullptr;
    GameObject* SpinBall = nullptr;                 // the spin needle, turned about its local z
    GameObject* SpinBallAngle = nullptr;            // the spin meter as a whole
    GameObject* SwingLines = nullptr;               // shows the swing choice (an Image)
    Text* SwingLabel = nullptr;                     // the swing choice in words, beside its picture
    std::array<std::shared_ptr<Sprite>, 5> anim{};  // the swing choices 0 .. 4
    float minSpeedFill = 0.05f;
    float maxSpeedFill = 1.0f;

    int speedLevel = 0;
    int lockStage = 0;   // 0 nothing locked, 1 speed locked, 2 angle or swing locked
    int spinLimit = 26;  // the far end of the spin needle's swing, -26 or 26 degrees
    int swingIndex = 2;  // 2 is no swing

    // The speed meter's fill (0 .. 1) now.
    float GetArrowPos() const;
    void Hide(bool hide);
    // Opens the panel for a delivery; for the computer bowler it draws and locks its values.
    void ActivateBowlingControls();
    void LockSpeed();
    void LockAngle();
    // Key "A" before the first lock: the next swing choice, for a pace bowler.
    void ChangeSwingParameter();
    void stopSwingAngle();

    // The meters' legs, each starting the next when it ends.
    void AnimateSpeedOMeter();
    void updateForward(float fill);
    void updateBackward(float fill);
    void InitAngleOMeter();
    void RotateToOpp();

    // Speed level of a user's fill (1 .. 15) and of the computer's (1 .. 10).
    static int UserSpeedLevel(float fill);
    static int ComputerSpeedLevel(float fill);
    // Spin value of the needle's z angle (0 .. 360): 26 degrees either way gives 6.5.
    static float SpinValueOfNeedle(float zAngle);

private:
    void PrepareBowlingHud();
    void ShowSwingSprite();
    void StopBowlingMeters();
    Routine SwingSelectorRoutine();
    void SetComputerBowlerValues();
    bool RollComputerNoBall();
    void PickComputerSpinAngle();
    void SetSpeedFill(float fill);
    void HandOver();  // the locked values go to the match
    // The bowler style as the panel takes it: a style outside 0 .. 3 bowls as pace (logged once).
    int BowlerStyle();
    // The needle for a spin style bowled by a known arm; a spinner of no known arm takes the
    // pace path (logged once), so the delivery never waits on a needle that cannot start.
    bool SpinPath(int style);

    Coroutine swingRoutine;
    bool spinLocks = false;  // this delivery's second lock reads the needle
    bool styleWarned = false;
};
