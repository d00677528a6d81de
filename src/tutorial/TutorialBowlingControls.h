// The practice bowling panel. The computer always bowls in practice, so when the flow brings the
// panel up it draws the computer's swing and speed, shows and locks them, draws a spin angle for
// a spinner, writes the delivery's values and hands the delivery to the practice engine, all
// at once. The bowler's style and arm come from the practice engine's own bowler, never from
// what the last match left.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "state/Singleton.h"

class GameObject;
class Image;
class Text;
struct Sprite;

class TutorialBowlingControls : public Singleton<TutorialBowlingControls> {
public:
    Ref<GameObject> Panel;
    Ref<GameObject> Lengths;  // the length guide, shown only to a user bowler
    Ref<Image> SpeedBallFill;
    Ref<GameObject> SpinBall;                       // the spin needle, turned about its local z
    Ref<GameObject> SpinBallAngle;                  // the spin meter
    Ref<GameObject> SwingLines;                     // shows the swing choice (an Image)
    Ref<Text> SwingLabel;                           // the swing choice in words
    std::array<std::shared_ptr<Sprite>, 5> anim{};  // the swing choices 0 .. 4

    int speedLevel = 0;
    int swingIndex = 2;  // 2 is no swing
    int spinAngleRange = 26;

    void Hide(bool hide);
    void ActivateBowlingControls();
    void LockSpeed();
    void LockAngle();
    float GetArrowPos() const;
    // Key "A": the next swing choice, for a pace bowler.
    void ChangeSwingParameter();
    // The needle for the computer: a whole angle from 0 towards the range's end.
    void InitAngleOMeter();

    // The bowling style code of the practice bowler (0 fast, 3 medium, 1 a spinner).
    static int StyleOf(const std::string& bowlerType);

private:
    void ShowSwingSprite();
    // The practice engine's bowler as the panel takes him: his style and arm.
    void TakeBowler();

    int style = 0;
    std::string hand = "right";
    int needleDegrees = 0;  // the needle's angle, kept for a scene without a needle
};
