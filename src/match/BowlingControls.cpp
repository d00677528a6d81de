// The bowling panel: the speed meter, the swing selector and the spin needle with their two
// locks, the computer bowler's draws, and the hand-over of the locked values to the match.
#include "match/BowlingControls.h"

#include <cmath>
#include <string>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TweenFactory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace {
bool SpinStyle(int style) {
    return style == 1 || style == 2;
}

constexpr float meterLegTime = 1.0f;        // each way of the speed meter and the spin needle
constexpr float swingStepTime = 0.2f;       // the user's swing selector moves on this often
constexpr float computerFullFill = 0.815f;  // the computer's fair fills lie below this
constexpr const char* swingNames[] = {"<< SWING", "< SWING", "NO SWING", "SWING >", "SWING >>"};
}  // namespace

int BowlingControls::UserSpeedLevel(float fill) {
    // Cuts the fill down to a whole level out of fifteen: 0.5 gives 7, 1.0 gives 15, and the
    // meter's low end of 0.05 gives 0, raised to 1. There is no upper clamp, so the fill must not
    // pass 1.0.
    return std::max(1, static_cast<int>(fill * 15.0f));
}

int BowlingControls::ComputerSpeedLevel(float fill) {
    // Scaled so that computerFullFill stands for level 10: a fill of 0.2 gives 2 and 0.8149 gives
    // 9. No-ball fills lie higher, such as 0.9 with 11.04, and the clamp brings them back to 10.
    return std::clamp(static_cast<int>(fill * 10.0f / computerFullFill), 1, 10);
}

float BowlingControls::SpinValueOfNeedle(float a) {
    // Angles from 300 up are turns to the minus side, folded back to their size: 334 becomes 26,
    // and 26 * 100 / 40 / 10 is 6.5, the same as for a needle at plus 26.
    if (a >= 300.0f) a = 360.0f - a;
    return std::fabs(a * 100.0f) / 40.0f / 10.0f;
}

float BowlingControls::GetArrowPos() const {
    return SpeedBallFill ? SpeedBallFill->fillAmount() : 0.0f;
}

void BowlingControls::SetSpeedFill(float fill) {
    if (SpeedBallFill) SpeedBallFill->SetFillAmount(fill);
}

void BowlingControls::Hide(bool hide) {
    if (hide) {
        if (Panel) Panel->SetActive(false);
        if (Lengths) Lengths->SetActive(false);
        return;
    }
    MatchPanels::HidePauseMenu(true);
    if (Panel) Panel->SetActive(true);
    if (Lengths) Lengths->SetActive(GameState::UserBowls());
}

int BowlingControls::BowlerStyle() {
    int style = GameState::bowlerTypeCode;
    if (style >= 0 && style <= 3) return style;
    if (!styleWarned)
        Debug::LogWarning("BowlingControls: bowler style " + std::to_string(style) +
                          " is not 0 .. 3; bowled as pace.");
    styleWarned = true;
    return 0;
}

bool BowlingControls::SpinPath(int style) {
    if (!SpinStyle(style)) return false;
    std::string hand = GameState::bowlerHand.value_or("");
    if (hand == "left" || hand == "right") return true;
    if (!styleWarned)
        Debug::LogWarning("BowlingControls: spin bowler's hand \"" + hand +
                          "\" is neither left nor right; bowled on the pace path.");
    styleWarned = true;
    return false;
}

// ---- activation ---------------------------------------------------------------------------------

void BowlingControls::ActivateBowlingControls() {
    if (auto* core = GameCore::Instance()) core->CanPauseGame = true;
    PrepareBowlingHud();
    if (auto* engine = GameEngine::Instance()) engine->ShowAllPlayers();
    if (!GameState::UserBowls()) {  // the computer bowls
        // The swing is drawn before SetComputerBowlerValues, because that call locks the speed
        // and, for pace, hands swingIndex over at once. The index must fit the five entries of
        // anim and swingNames.
        swingIndex = 2;
        if (Random::Range(0.0f, 10.0f) > 5.0f) swingIndex = Random::Range(0, 5);
        ShowSwingSprite();
        SetComputerBowlerValues();
    } else {
        AnimateSpeedOMeter();
    }
}

void BowlingControls::PrepareBowlingHud() {
    // Running meters stop first; a leg left over from the last ball would write over the fill set
    // below.
    StopBowlingMeters();
    swingIndex = 2;
    speedLevel = 0;
    SetSpeedFill(0.4f);
    ShowSwingSprite();
    lockStage = 0;
    bool spinMeter = SpinStyle(BowlerStyle());
    if (GameState::gameMode == GameMode::superChase)
        if (auto* engine = GameEngine::Instance()) {
            const std::string& type = engine->cycle.currentBowlerType;
            spinMeter = type != "fast" && type != "medium";
        }
    if (SpinBallAngle) SpinBallAngle->SetActive(spinMeter);
    if (SwingLines) SwingLines->SetActive(!spinMeter);
}

void BowlingControls::ShowSwingSprite() {
    if (!SwingLines) return;
    if (auto* image = SwingLines->GetComponent<Image>(); image && anim[swingIndex])
        image->sprite = anim[swingIndex];
    if (SwingLabel) SwingLabel->text = swingNames[swingIndex];
}

void BowlingControls::StopBowlingMeters() {
    // The speed meter and the needle run as tweens, the swing selector as a coroutine, so both
    // kinds have to be stopped.
    Tweens().KillAll();
    stopSwingAngle();
}

void BowlingControls::stopSwingAngle() {
    if (swingRoutine) StopCoroutine(swingRoutine);
    swingRoutine = {};
}

// ---- the user's meters --------------------------------------------------------------------------

void BowlingControls::AnimateSpeedOMeter() {
    SetSpeedFill(minSpeedFill);
    Tweens().Value(minSpeedFill, maxSpeedFill, meterLegTime, [this](float v) { updateForward(v); });
}

void BowlingControls::updateForward(float fill) {
    SetSpeedFill(fill);
    // The turn hangs on the value itself: the update that reaches the end of a leg starts the next
    // one, so the meter runs until its tweens are killed.
    if (fill >= maxSpeedFill)
        Tweens().Value(maxSpeedFill, minSpeedFill, meterLegTime,
                       [this](float v) { updateBackward(v); });
}

void BowlingControls::updateBackward(float fill) {
    SetSpeedFill(fill);
    if (fill <= minSpeedFill)
        Tweens().Value(minSpeedFill, maxSpeedFill, meterLegTime,
                       [this](float v) { updateForward(v); });
}

Routine BowlingControls::SwingSelectorRoutine() {
    ShowSwingSprite();
    while (true) {
        co_await WaitForSeconds(swingStepTime);
        swingIndex = (swingIndex + 1) % 5;
        ShowSwingSprite();
    }
}

void BowlingControls::InitAngleOMeter() {
    if (!GameState::UserBowls()) {  // the computer bowls
        PickComputerSpinAngle();
        return;
    }
    if (!SpinBall) return;
    Tweens()
        .LocalRotate(SpinBall->transform, {0.0f, 0.0f, static_cast<float>(spinLimit)}, meterLegTime)
        .OnComplete([this] { RotateToOpp(); });
}

void BowlingControls::RotateToOpp() {
    if (!SpinBall) return;
    // The way back to zero ends in InitAngleOMeter, which sends the needle out again, so it keeps
    // swinging between 0 and spinLimit.
    Tweens().LocalRotate(SpinBall->transform, Vector3::zero(), meterLegTime).OnComplete([this] {
        InitAngleOMeter();
    });
}

void BowlingControls::ChangeSwingParameter() {
    if (lockStage != 0 || SpinStyle(BowlerStyle())) return;
    swingIndex = (swingIndex + 1) % 5;
    ShowSwingSprite();
}

// ---- the locks ----------------------------------------------------------------------------------

void BowlingControls::LockSpeed() {
    if (lockStage != 0) return;  // one speed per delivery
    // Stopping comes before reading, so the level is taken from the fill at which the meter stood.
    StopBowlingMeters();
    if (auto* core = GameCore::Instance())
        core->LockSpeed();
    else if (auto* engine = GameEngine::Instance())
        engine->BlockBowlerSideChange();
    const bool userBowls = GameState::UserBowls();
    // The computer's level is already in speedLevel, set by SetComputerBowlerValues on its own
    // scale.
    if (userBowls) speedLevel = UserSpeedLevel(GetArrowPos());
    GameState::userBowlSpeed = speedLevel;
    // Set before the second stage begins: for a computer spinner InitAngleOMeter runs through to
    // LockAngle, which sets 2, and a later write would put it back to 1.
    lockStage = 1;

    int style = BowlerStyle();
    spinLocks = SpinPath(style);
    if (!spinLocks) {
        if (userBowls) {
            swingIndex = 0;
            swingRoutine = StartCoroutine(SwingSelectorRoutine());
        } else {
            GameState::userBowlSwing = static_cast<float>(swingIndex);
            HandOver();
        }
        return;
    }
    // The needle swings one way or the other by the spin style and the bowling arm.
    bool towardsMinus = (style == 1) == (GameState::bowlerHand == "right");
    spinLimit = towardsMinus ? -26 : 26;
    InitAngleOMeter();
}

void BowlingControls::LockAngle() {
    if (lockStage == 2) return;  // a second lock for the same ball (tap and computer) is none
    lockStage = 2;
    stopSwingAngle();
    // Follows the path LockSpeed settled for this ball, so LockSpeed has to come first.
    if (spinLocks) {
        Tweens().KillAll();
        if (SpinBall) {
            float a = SpinBall->transform->localEulerAngles().z;
            // The two fmod steps bring the angle into 0 up to 360 whatever its sign, as
            // SpinValueOfNeedle expects: -26 becomes 334 and gives 6.5.
            GameState::userBowlAngle =
                SpinValueOfNeedle(std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f));
        }
    } else {
        GameState::userBowlSwing = static_cast<float>(swingIndex);
    }
    HandOver();
}

// Through the match controller; a scene without one (the engine's tests, the demo) bowls at once.
void BowlingControls::HandOver() {
    if (auto* core = GameCore::Instance())
        core->SendBowlingDatasToGame();
    else if (auto* engine = GameEngine::Instance())
        engine->StartBowling();
}

// ---- the computer bowler ------------------------------------------------------------------------

void BowlingControls::SetComputerBowlerValues() {
    float fill = Random::Range(0.2f, computerFullFill);
    if (fill >= computerFullFill) fill = 0.8149f;  // the draw may land on its upper end
    if (RollComputerNoBall()) {
        fill = Random::Range(computerFullFill, 0.95f);
        if (auto* engine = GameEngine::Instance()) engine->ComputerCanNowBowlNoBall();
    }
    SetSpeedFill(fill);
    // Fill and level are both set before LockSpeed, which copies speedLevel for the match and may
    // carry the whole hand-over through within this call.
    speedLevel = ComputerSpeedLevel(fill);
    LockSpeed();
}

bool BowlingControls::RollComputerNoBall() {
    // Draws above 97 are no-balls; in arcadeSixes the computer bowls none.
    return Random::Range(0, 100) > 97 && GameState::gameMode != GameMode::arcadeSixes;
}

void BowlingControls::PickComputerSpinAngle() {
    // For a negative limit the range is drawn on the positive side and negated, keeping the lower
    // bound first. At -26 a draw of 10 sets the needle to -10, which LockAngle brings to 350 and
    // turns into 2.5.
    int degrees = spinLimit >= 0 ? Random::Range(0, spinLimit) : -Random::Range(0, -spinLimit);
    // Without a needle LockAngle leaves userBowlAngle as it is, so the spin value is written there
    // directly.
    if (SpinBall)
        SpinBall->transform->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
    else
        GameState::userBowlAngle = SpinValueOfNeedle(static_cast<float>(std::abs(degrees)));
    LockAngle();
}
