// The computer's draws of swing, speed and spin, on the match panel's speed and needle rules,
// and the hand-over through the practice flow.
#include "tutorial/TutorialBowlingControls.h"

#include <cmath>

#include "match/BowlingControls.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "tutorial/TutorialFlowManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPauseGamePanel.h"

namespace {
constexpr float computerFullFill = 0.815f;  // the computer's fills lie below this
constexpr const char* swingNames[] = {"<< SWING", "< SWING", "NO SWING", "SWING >", "SWING >>"};

// These styles use the needle and bowl without swing; the others swing and have no spin angle.
bool SpinStyle(int style) {
    return style == 1 || style == 2;
}
}  // namespace

// An unknown type is bowled as fast with a warning, so practice goes on.
int TutorialBowlingControls::StyleOf(const std::string& type) {
    if (type == "spin") return 1;
    if (type == "medium") return 3;
    if (type != "fast")
        Debug::LogWarning("TutorialBowlingControls: bowler type \"" + type +
                          "\" is unknown; bowled as pace.");
    return 0;
}

// With no engine the bowler is a right-arm fast bowler. The arm is checked here because LockSpeed
// compares it only with "right" and would take any other word for left.
void TutorialBowlingControls::TakeBowler() {
    const TutorialManager* engine = TutorialManager::Instance();
    style = StyleOf(engine ? engine->currentBowlerType : "fast");
    hand = engine ? engine->currentBowlerHand : "right";
    if (hand != "left" && hand != "right") {
        Debug::LogWarning("TutorialBowlingControls: bowling arm \"" + hand +
                          "\" is unknown; bowled right-arm.");
        hand = "right";
    }
}

float TutorialBowlingControls::GetArrowPos() const {
    return SpeedBallFill ? SpeedBallFill->fillAmount() : 0.0f;
}

// Showing the panel puts the pause panel away first. The length guide depends on the roles, so
// they must be set before this call.
void TutorialBowlingControls::Hide(bool hide) {
    if (hide) {
        if (Panel) Panel->SetActive(false);
        if (Lengths) Lengths->SetActive(false);
        return;
    }
    if (auto* pause = TutorialPauseGamePanel::Instance()) pause->Hide(true);
    if (Panel) Panel->SetActive(true);
    if (Lengths) Lengths->SetActive(GameState::myTeamIndex == GameState::BowlingTeamIndex);
}

void TutorialBowlingControls::ShowSwingSprite() {
    // swingIndex picks both the picture and the label, so it has to stay within 0 to 4.
    if (SwingLines)
        if (auto* image = SwingLines->GetComponent<Image>(); image && anim[swingIndex])
            image->sprite = anim[swingIndex];
    if (SwingLabel) SwingLabel->text = swingNames[swingIndex];
}

// The whole delivery is settled inside this call: LockSpeed leads, for a spinner through
// InitAngleOMeter and LockAngle, to the flow's hand-over, which starts the bowling. A step added
// after LockSpeed would run too late to affect the ball.
void TutorialBowlingControls::ActivateBowlingControls() {
    if (auto* flow = TutorialFlowManager::Instance()) flow->CanPauseGame = true;
    TakeBowler();
    swingIndex = 2;
    speedLevel = 0;
    if (SpeedBallFill) SpeedBallFill->SetFillAmount(0.4f);
    ShowSwingSprite();
    bool spinMeter = SpinStyle(style);
    if (SpinBallAngle) SpinBallAngle->SetActive(spinMeter);
    if (SwingLines) SwingLines->SetActive(!spinMeter);

    // The computer's swing: most often none.
    swingIndex = 2;
    // About half the balls keep 2, no swing, and the draw for the rest can land on 2 as well.
    if (Random::Range(0.0f, 10.0f) > 5.0f) swingIndex = Random::Range(0, 5);
    ShowSwingSprite();
    float fill = Random::Range(0.2f, computerFullFill);
    if (SpeedBallFill) SpeedBallFill->SetFillAmount(fill);
    // The level comes from the drawn number and not from the image, so it is right even without a
    // speed meter in the scene.
    speedLevel = BowlingControls::ComputerSpeedLevel(fill);
    LockSpeed();
}

void TutorialBowlingControls::LockSpeed() {
    // The bowler's side is fixed before any value is handed over.
    if (auto* engine = TutorialManager::Instance()) engine->BlockBowlerSideChange();
    GameState::userBowlSpeed = speedLevel;
    if (!SpinStyle(style)) {
        // A pace ball: no spin of a delivery before it.
        GameState::userBowlAngle = 0.0f;
        // A pace ball is complete at this point and goes straight to the engine; a spinner still
        // needs his angle.
        GameState::userBowlSwing = static_cast<float>(swingIndex);
        if (auto* flow = TutorialFlowManager::Instance()) flow->SendBowlingDatasToGame();
        return;
    }
    // The needle swings one way or the other by the spin style and the arm.
    spinAngleRange = (style == 1) == (hand == "right") ? -26 : 26;
    InitAngleOMeter();
}

void TutorialBowlingControls::InitAngleOMeter() {
    // The draw is made on a positive range and the sign put on afterwards. A right-arm bowler of
    // style 1 has a range of -26 and gets an angle from 0 downwards; a left-arm one has 26 and
    // goes upwards.
    needleDegrees =
        spinAngleRange >= 0 ? Random::Range(0, spinAngleRange) : -Random::Range(0, -spinAngleRange);
    if (SpinBall)
        SpinBall->transform->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(needleDegrees)});
    LockAngle();
}

void TutorialBowlingControls::LockAngle() {
    if (SpinStyle(style)) {
        // The needle's angle may be read back as negative or as its positive equal, so it is
        // brought into 0 to 360 first: -10 and 350 both become 350. Without a needle the drawn
        // angle is used.
        float z = SpinBall ? SpinBall->transform->localEulerAngles().z
                           : static_cast<float>(needleDegrees);
        GameState::userBowlAngle =
            BowlingControls::SpinValueOfNeedle(std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f));
        GameState::userBowlSwing = 2.0f;  // a spinner's ball does not swing
    } else {
        GameState::userBowlSwing = static_cast<float>(swingIndex);
    }
    if (auto* flow = TutorialFlowManager::Instance()) flow->SendBowlingDatasToGame();
}

void TutorialBowlingControls::ChangeSwingParameter() {
    // Pace styles only. The choice wraps round, so after 4 comes 0.
    if (style != 0 && style != 3) return;
    swingIndex = (swingIndex + 1) % 5;
    ShowSwingSprite();
}
