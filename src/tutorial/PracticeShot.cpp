// The shot on the shared rules: the direction flags and the choice tables of ShotChoice, the
// timing table for the clip's start and speed, and the meter's bands.
#include "tutorial/PracticeShot.h"

#include <cmath>

#include "engine/ShotChoice.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "state/ShotTimingTable.h"
#include "tutorial/PracticeBall.h"
#include "tutorial/PracticeDelivery.h"
#include "tutorial/TutorialBattingControls.h"
#include "tutorial/TutorialFlowManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPauseGamePanel.h"

namespace {
// StartShot uses this to pick out the shots played with smaller bat colliders. It compares clip
// names, the value kept in batsmanAnimation, not the shot's name in the timing table.
bool Defence(const std::string& clip) {
    return clip == "bt6Defense" || clip == "backFootDefenseHighBall" ||
           clip == "frontFootOffSideDefense";
}
}  // namespace

// ---- the frame's shot step ----------------------------------------------------------------------

void PracticeShot::ShotStep() {
    TutorialScene& s = engine.scene;
    const bool live = engine.action == PracticeAction::ballLive;
    const float z = s.ball->transform->position().z;
    // Footwork comes first because it also polls the keyboard, so the direction flags are this
    // frame's by the time ChooseShot reads them below.
    Footwork();
    // Past this z a swipe still under the finger is ended where it has got to. The flow answers
    // within the call through ShotSelected, so touchDeviceShotInput can already be true for the
    // test at the end of this step.
    if (live && z > swipeReadFromZ && !state.touchDeviceShotInput)
        if (auto* flow = TutorialFlowManager::Instance()) flow->GetShotSelected();

    // Beyond the far limit it is too late to play. Leave sets shotChosen, which also blocks the
    // choice below in this same frame.
    if (live && z > s.shotActivationMaxLimit->transform->position().z) {
        s.bowlingSpotModel->SetEnabled(false);
        s.bowlingSpotFullTossGO->SetActive(false);
        if (!state.shotChosen) Leave();
    }
    // The two inputs differ when they come early. A swipe's flag stays set and waits for the
    // window to open, but the S key counts only in the frame it goes down, so a press before the
    // window opens is lost.
    bool asked = Input::GetKeyDown(KeyCode::S) || state.touchDeviceShotInput;
    if (asked && state.shotWindowOpen && !state.shotChosen) ChooseShot();
}

// Both names must become leave together: StartShot tests the clip name to skip the timing table,
// and ChooseShot tests the played name. shotDelay is left as it was.
void PracticeShot::Leave() {
    state.shotChosen = true;
    state.batsmanAnimation = state.shotPlayed = ShotChoice::leave;
}

// Opens the window strictly between the two limits. It is not closed again here; shotChosen is
// what stops a second choice.
void PracticeShot::FindBatsmanCanMakeShot() {
    const TutorialScene& s = engine.scene;
    float z = s.ball->transform->position().z;
    if (z > s.shotActivationMinLimit->transform->position().z &&
        z < s.shotActivationMaxLimit->transform->position().z && !state.shotChosen)
        state.shotWindowOpen = true;
}

// Measured from where the batsman stands at the moment of the call, so the footwork made before
// the choice changes which shot the same ball gets.
float PracticeShot::LineOffset() const {
    const TutorialScene& s = engine.scene;
    return ShotChoice::LineOffset(engine.currentBatsmanHand, s.batsman->transform->position().x,
                                  0.0f, s.ballSpotAtCreaseLine->transform->position().x);
}

// Turns the flags, the loft and the ball's line and length into a clip, a shot name and a start
// delay. shotChosen is set first, so a ball gets one choice whichever way this function ends.
void PracticeShot::ChooseShot() {
    state.shotChosen = true;
    auto* batting = TutorialBattingControls::Instance();
    // Either source is enough: the A key or a lofted swipe sets powerKeyDown, and the panel's
    // button sets its own flag.
    state.shotLofted = state.powerKeyDown || (batting && batting->lofted);
    const PracticeFlight& flight = engine.ball.flight;
    ShotChoice::Situation situation{
        .flags = {.up = state.upArrowKeyDown,
                  .down = state.downArrowKeyDown,
                  .left = state.leftArrowKeyDown,
                  .right = state.rightArrowKeyDown},
        .lofted = state.shotLofted,
        .lineOffset = LineOffset(),
        .pitchLength = flight.pitchDistance,
        .bowlerType = engine.currentBowlerType,
        .creaseX = engine.scene.ballSpotAtCreaseLine->transform->position().x,
    };
    ShotChoice::Shot shot = ShotChoice::Choose(situation);
    state.batsmanAnimation = shot.animation;
    state.shotPlayed = shot.played;
    // A leave needs no timings, so it goes before the lookup and does not raise the warning below.
    if (shot.played == ShotChoice::leave) return;
    auto timing = ShotChoice::TimingFor(shot.played, flight.ballSpeed, frameTime);
    if (!timing) {
        Debug::LogWarning("PracticeShot: the shot \"" + shot.played +
                          "\" has no timings; the batsman leaves the ball.");
        // Falling back to a leave also replaces the clip name chosen above. StartShot then does
        // not look the shot up with table.at, which throws on a missing key.
        Leave();
        return;
    }
    state.shotDelay = timing->startDelay;
}

// Starts the chosen clip once, when the release time plus the shot's delay has passed. A choice
// made later than that moment starts on the next call, and the clip speed is worked out from where
// the ball is by then.
void PracticeShot::StartShot() {
    if (!state.shotChosen || state.shotStarted) return;
    if (!(Time::time > engine.delivery.state.releaseTime + state.shotDelay)) return;
    TutorialScene& s = engine.scene;
    state.shotStarted = true;
    float speed = leaveClipSpeed;
    if (state.batsmanAnimation != ShotChoice::leave) {
        // Chosen with its timings, so both are there.
        const auto& table = ShotTimingTable::shotTimings;
        // The table's keys are the shot name with a suffix, so shotPlayed has to match the table's
        // spelling exactly.
        float length = table.at(state.shotPlayed + "OptimalShotLength");
        float frame = table.at(state.shotPlayed + "OptimalShotFrame");
        Vector3 from = s.ballOriginGO->transform->position();
        Vector3 now = s.ball->transform->position();
        // Ground distance from the release point, with height left out: a ball 3 across and 4
        // along has travelled 5, however high it bounced.
        float travelled = std::hypot(now.x - from.x, now.z - from.z);
        speed = ShotChoice::ClipSpeed(frame, frameTime, length, travelled,
                                      engine.ball.flight.ballSpeed);
        state.shotAnimationSpeed = speed;
        // Only the defensive clips shrink the two bat colliders, to 0.6 on each axis; other shots
        // leave their scale alone.
        if (Defence(state.batsmanAnimation))
            for (GameObject* bat : {s.batCollider.get(), s.batCollider2.get()})
                bat->transform->localScale = Vector3::one() * defenceBatScale;
    }
    // The short fade starts the shot almost at once, and the idle clip is queued behind it so the
    // batsman has something to play when the shot ends.
    s.batsmanAnimation->CrossFade(state.batsmanAnimation, 0.02f).SetSpeed(speed);
    s.batsmanAnimation->PlayQueued("Drumsel_BatsmanIdle");
    // This takes away the lofted and grounded buttons and sets the flow's action to idle; the
    // batting panel itself stays up.
    if (auto* flow = TutorialFlowManager::Instance()) flow->EnableShot(false);
    if (auto* menu = TutorialPauseGamePanel::Instance()) menu->ShowAfterShot();
}

// ---- the timing meter ---------------------------------------------------------------------------

void PracticeShot::UpdateTimingMeter() {
    // The meter follows the ball's z alone, so it moves the same way for either hand and any line.
    float m = ShotChoice::MeterValue(engine.scene.ball->transform->position().z);
    state.battingTimingMeter = m;
    auto* batting = TutorialBattingControls::Instance();
    // The verdict is kept in the state even with no panel in the scene; the perfect width is then
    // passed as 0.
    state.verdict = ShotChoice::BandFor(m, batting ? batting->btmPerfectValue : 0).text;
    if (!batting) return;
    if (batting->battingTimingNeedleText) batting->battingTimingNeedleText->text = state.verdict;
    if (GameObject* pointer = batting->battingMeterPointer) {
        Vector3 p = pointer->transform->localPosition;
        pointer->transform->localPosition = {m, p.y, 0.0f};
    }
}

// ---- input --------------------------------------------------------------------------------------

void PracticeShot::ShotSelected(bool lofted, int direction) {
    // Records the swipe but does not choose the shot: ShotStep does that once the window is open.
    // All four direction flags are overwritten, so a footwork direction still held does not mix
    // with the swipe.
    state.touchDeviceShotInput = true;
    state.powerKeyDown = lofted;
    state.timingMeterRunning = false;  // the verdict left is the swipe's
    ShotChoice::Flags f =
        ShotChoice::FlagsForDirection(direction, engine.currentBatsmanHand == "left");
    state.upArrowKeyDown = f.up;
    state.downArrowKeyDown = f.down;
    state.leftArrowKeyDown = f.left;
    state.rightArrowKeyDown = f.right;
}

// Translates a screen side into the batsman's own frame, where left is the off side. For a
// left-hander the screen's left is his leg side, so the right flag is the one set.
void PracticeShot::MoveLeftSide(bool held) {
    (engine.currentBatsmanHand == "left" ? state.rightArrowKeyDown : state.leftArrowKeyDown) = held;
}

// The mirror of MoveLeftSide: the screen's right is a left-hander's off side and sets his left
// flag.
void PracticeShot::MoveRightSide(bool held) {
    (engine.currentBatsmanHand == "left" ? state.leftArrowKeyDown : state.rightArrowKeyDown) = held;
}

// Flags change only in the frame a key goes down or up. A key nobody touches therefore does not
// clear a flag set by a swipe or by touch footwork.
void PracticeShot::GetUserBattingKeyboardInput() {
    const bool lh = engine.currentBatsmanHand == "left";
    struct Key {
        KeyCode key;
        // A reference, so the loop below writes straight into the state.
        bool& flag;
    };
    Key keys[] = {{KeyCode::UpArrow, state.upArrowKeyDown},
                  {KeyCode::DownArrow, state.downArrowKeyDown},
                  {KeyCode::LeftArrow, lh ? state.rightArrowKeyDown : state.leftArrowKeyDown},
                  {KeyCode::RightArrow, lh ? state.leftArrowKeyDown : state.rightArrowKeyDown},
                  {KeyCode::A, state.powerKeyDown}};
    for (Key& k : keys) {
        if (Input::GetKeyDown(k.key)) k.flag = true;
        if (Input::GetKeyUp(k.key)) k.flag = false;
    }
    // Holding the pointer gives the fast shuffle and releasing it restores the slow one. These
    // values pair with the test for exactly 1.0 in PlayFootwork.
    if (Input::GetMouseButton(0)) state.footworkStep = 1.0f;
    if (Input::GetMouseButtonUp(0)) state.footworkStep = 0.3f;
}

// ---- footwork -----------------------------------------------------------------------------------

void PracticeShot::Footwork() {
    GetUserBattingKeyboardInput();
    TutorialScene& s = engine.scene;
    Transform* batsman = s.batsman->transform;
    const bool rh = engine.currentBatsmanHand == "right";
    const bool lh = engine.currentBatsmanHand == "left";
    const float x = batsman->position().x;
    // Scaled by the frame time so the pace does not depend on the frame rate: at 0.3 and a frame
    // of 0.02 seconds he moves 0.006.
    const float step = state.footworkStep * Time::deltaTime;
    // The off side is lower x for a right-hander and higher x for a left-hander. The limit is
    // tested before the move, so he can pass it by less than one step. At the limit the clip still
    // plays. With both directions held, this one wins.
    if (state.footworkAllowed && state.leftArrowKeyDown) {
        // Forward: across towards his off side.
        if (rh && s.RHBatsmanForwardLimit->transform->position().x < x)
            batsman->SetPositionX(x - step);
        if (lh && s.LHBatsmanForwardLimit->transform->position().x > x)
            batsman->SetPositionX(x + step);
        PlayFootwork("bt6Forward");
        return;
    }
    // The same step towards the leg side, with the signs of both hands reversed.
    if (state.footworkAllowed && state.rightArrowKeyDown) {
        if (rh && s.RHBatsmanBackwardLimit->transform->position().x > x)
            batsman->SetPositionX(x + step);
        if (lh && s.LHBatsmanBackwardLimit->transform->position().x < x)
            batsman->SetPositionX(x - step);
        PlayFootwork("bt6Backward");
        return;
    }
    // Reached when no direction is held or footwork is no longer allowed. The flag makes the
    // return to the tapping loop happen once instead of restarting the fade every frame, and
    // clearing the name lets the same direction play again.
    if (state.footworkAnimating) {
        state.footworkAnimating = false;
        state.footworkClip.clear();
        s.batsmanAnimation->CrossFade("Drumsel_BatsmanTapLoop");
    }
}

// Once per press of a direction.
void PracticeShot::PlayFootwork(const char* clip) {
    // The speed is fixed when the clip starts, so pressing or releasing the pointer midway changes
    // the movement but not the clip.
    if (state.footworkClip == clip) return;
    state.footworkClip = clip;
    state.footworkAnimating = true;
    engine.scene.batsmanAnimation->CrossFade(clip).SetSpeed(state.footworkStep == 1.0f ? 1.0f
                                                                                       : 0.5f);
}
