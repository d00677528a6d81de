// The shot's steps: footwork recorded on the live ball and played back in its replay, the keys,
// the forced leave past the shot window, the choice, the timed start of the shot clip and the
// timing meter.
#include "engine/ShotPlay.h"

#include <cmath>
#include <limits>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/ShotChoice.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "state/GameState.h"
#include "state/ShotTimingTable.h"

namespace {
// Asks the game state who bats, whereas SelectShot goes by the cycle's batting controller.
bool ComputerSideBats() {
    return !GameState::UserBats();
}

// A press without its release counts as held for the rest of the window.
bool HeldAt(const std::vector<float>& presses, const std::vector<float>& releases, float t) {
    // Presses and releases pair up by index, and both ends of a hold count. With presses at 0.5
    // and 1.2 and one release at 0.8, the key is held at 0.6, free at 1.0 and held again at 1.5.
    for (size_t i = 0; i < presses.size(); ++i) {
        float until = i < releases.size() ? releases[i] : std::numeric_limits<float>::infinity();
        if (presses[i] <= t && t <= until) return true;
    }
    return false;
}

void RecordEdge(bool held, bool& heldBefore, std::vector<float>& presses,
                std::vector<float>& releases, float t) {
    // Storing changes instead of a state per frame keeps the record independent of the frame rate.
    // Because `heldBefore` follows each call, presses and releases alternate, which the pairing by
    // index in HeldAt depends on.
    if (held && !heldBefore) presses.push_back(t);
    if (!held && heldBefore) releases.push_back(t);
    heldBefore = held;
}
}  // namespace

// ---- every frame ------------------------------------------------------------------------------

void ShotPlay::SelectShot() {
    // The order within a frame matters: footwork and keys first, then the forced leave, then the
    // choice. A direction pressed in this frame already counts for the shot, and a forced leave
    // sets shotChosen and so blocks ChooseShot.
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // Runs in every ball state, so it stands aside while a destroyed object reads as null.
    if (!e.sceneReady || !s.ball || !s.batsman || !s.shotActivationMaxLimit) return;
    const bool replay = e.replays.replayMode;
    const bool live = e.action == BallAction::ballLive;
    const float ballZ = s.ball->transform->position().z;
    const std::string& batting = e.cycle.battingController;

    if (batting == "user") {
        MoveBatsmanFeet();
        if (live && ballZ > 2.5f && !state.touchDeviceShotInput && !replay)
            if (auto* core = GameCore::Instance()) core->GetShotSelected();
    }
    // Comes before the choice so that a ball past the limit can no longer be played at, even if a
    // key arrives in the same frame.
    if (live && ballZ > s.shotActivationMaxLimit->transform->position().z) ForceLeave();

    if (replay) {
        // The replay plays the recorded shot once the ball is where the live shot was chosen.
        if (state.shotWindowOpen && !state.shotChosen && ballZ >= record.shotBallZ)
            state.shotChosen = true;
        // A replay never gets as far as ChooseShot, so live keys cannot alter the recorded ball
        // and the shot is not worked out a second time.
        return;
    }
    // The computer asks in every frame and so chooses as soon as the window opens. A swipe stays
    // noted in touchDeviceShotInput and can be taken up when the window opens later, while the S
    // key counts only in the frame it goes down.
    bool asked =
        batting == "computer" ||
        (batting == "user" && (Input::GetKeyDown(KeyCode::S) || state.touchDeviceShotInput));
    if (asked && state.shotWindowOpen && !state.shotChosen) ChooseShot();
}

void ShotPlay::ForceLeave() {
    GameEngine& e = engine;
    // Done ahead of the early returns, so the marker and the full-toss spot disappear once the
    // ball is past the limit, whether or not a shot was chosen.
    e.delivery.HideBowlingMarkerModel();
    e.scene.bowlingSpotFullTossGO->SetActive(false);
    if (state.shotChosen) return;
    // A recorded shot may have started beyond the limit, and SelectShot calls this before it
    // compares the ball with shotBallZ. Without this line such a replay would turn the stroke into
    // a leave.
    if (e.replays.replayMode && record.recordedShot != ShotChoice::leave) return;
    state.shotChosen = true;
    batsmanAnimation = state.shotPlayed = ShotChoice::leave;
    e.pause.CanShowCountDown = false;
}

void ShotPlay::ChooseShot() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    // Set before anything else, so each way out of this method, including the two leaves, counts
    // as the one choice for the ball.
    state.shotChosen = true;
    // The loft can come from the power key or from the panel, and the panel is consulted only
    // while the user bats.
    record.loftedShot =
        state.powerKeyDown || (GameCore::UserBats() && MatchPanels::LoftedShotChosen());
    const float creaseX = s.ballSpotAtCreaseLine->transform->position().x;
    // Measured from where the striker stands now against where he started, so his footwork changes
    // the line and with it the shot.
    const float c =
        ShotChoice::LineOffset(e.cycle.currentBatsmanHand, s.batsman->transform->position().x,
                               state.batsmanStartX, creaseX);
    ShotChoice::Situation situation;
    situation.flags = {state.upArrowKeyDown, state.downArrowKeyDown, state.leftArrowKeyDown,
                       state.rightArrowKeyDown};
    situation.lofted = record.loftedShot;
    situation.lineOffset = c;
    situation.pitchLength = e.delivery.pitchDistance;
    situation.bowlerType = e.cycle.currentBowlerType;
    situation.creaseX = creaseX;
    ShotChoice::Shot shot = ShotChoice::Choose(situation);
    // Copied before the computer's leave rule below, so they still tell which key was used when
    // the ball ends up being left.
    state.squareLegKeyShot = shot.squareLegKey;
    state.squareOffKeyShot = shot.squareOffKey;
    // The computer never plays at a ball well outside its off stump.
    if (ComputerSideBats() && c < computerLeaveLine) shot = {ShotChoice::leave, ShotChoice::leave};
    batsmanAnimation = shot.animation;
    state.shotPlayed = shot.played;
    if (state.shotPlayed == ShotChoice::leave) return;
    // Looked up by the played name, because the "_new" clips share the timings of the shot they
    // stand for.
    auto timing = ShotChoice::TimingFor(state.shotPlayed, e.flight.state.ballSpeed, frameTime);
    // Also reached when the ball speed is not positive. The shot becomes a leave, so PlayShot
    // never starts a stroke that has no timings of its own.
    if (!timing) {
        Debug::LogWarning("GameEngine: no timings for the shot \"" + state.shotPlayed +
                          "\"; the ball is left.");
        batsmanAnimation = state.shotPlayed = ShotChoice::leave;
        return;
    }
    timeToOptimalLength = timing->timeToOptimalLength;
    shotLeadTime = timing->leadTime;
    shotStartDelay = timing->startDelay;
}

// ---- footwork ---------------------------------------------------------------------------------

void ShotPlay::MoveBatsmanFeet() {
    GameEngine& e = engine;
    const bool replay = e.replays.replayMode;
    // Read even while the footwork window is closed, since the same flags choose the shot. A
    // replay skips it, because real keys would mix with the flags that ReplayFootwork sets.
    if (!replay) GetUserBattingKeyboardInput();
    if (state.footworkWindowOpen) {
        // Time since the run-up began is the clock of both the record and the replay, so the
        // recorded moments fit although the replay happens later.
        float t = Time::time - e.delivery.runUpStartTime;
        if (replay)
            ReplayFootwork(t);
        else
            RecordFootworkEdges(t);
        MoveFeet();
    } else if (state.footworkClipPlaying) {
        // The window closed in mid-step. Clearing the flag makes the fade back to the tapping loop
        // happen once and not in each following frame.
        state.footworkClipPlaying = false;
        e.scene.batsmanAnimationComponent->CrossFade("Drumsel_BatsmanTapLoop");
    }
}

void ShotPlay::RecordFootworkEdges(float t) {
    // The flags are already in the striker's own frame, so the lists hold off-side and leg-side
    // holds, not physical arrow keys.
    RecordEdge(state.leftArrowKeyDown, leftKeyHeldBefore, record.leftPressTimes,
               record.leftReleaseTimes, t);
    RecordEdge(state.rightArrowKeyDown, rightKeyHeldBefore, record.rightPressTimes,
               record.rightReleaseTimes, t);
}

void ShotPlay::ReplayFootwork(float t) {
    // Writes the same flags the keys would set, so MoveFeet runs unchanged for live ball and
    // replay.
    state.leftArrowKeyDown = HeldAt(record.leftPressTimes, record.leftReleaseTimes, t);
    state.rightArrowKeyDown = HeldAt(record.rightPressTimes, record.rightReleaseTimes, t);
}

void ShotPlay::MoveFeet() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    Transform* striker = s.batsman->transform;
    const std::string& hand = e.cycle.currentBatsmanHand;
    const float x = striker->position().x;
    const float step = footworkStep * Time::deltaTime;
    const char* clip = nullptr;
    // The off-side key wins when both are held. The clip is chosen even at the limit, where the
    // striker steps on the spot.
    if (state.leftArrowKeyDown) {
        clip = "bt6Forward";
        // The limit is compared with the position before the step, so the last step can carry him
        // past it by less than one step. A right-hander's off side is toward smaller x, a
        // left-hander's toward larger x.
        if (hand == "right" && s.RHBatsmanForwardLimit->transform->position().x < x)
            striker->SetPositionX(x - step);
        else if (hand == "left" && s.LHBatsmanForwardLimit->transform->position().x > x)
            striker->SetPositionX(x + step);
    } else if (state.rightArrowKeyDown) {
        clip = "bt6Backward";
        if (hand == "right" && s.RHBatsmanBackwardLimit->transform->position().x > x)
            striker->SetPositionX(x + step);
        else if (hand == "left" && s.LHBatsmanBackwardLimit->transform->position().x < x)
            striker->SetPositionX(x - step);
    } else {
        // No key is held: the first such frame fades back to the tapping loop, later ones do
        // nothing.
        if (state.footworkClipPlaying) {
            state.footworkClipPlaying = false;
            s.batsmanAnimationComponent->CrossFade("Drumsel_BatsmanTapLoop");
        }
        return;
    }
    if (state.footworkClipPlaying) return;  // the clip runs on even when the other key takes over
    // The exact comparison works because the input code assigns footworkStep straight from the
    // named constants. Clip speed is fixed when the clip starts; a later change of pace alters the
    // distance per frame but not the running clip.
    s.batsmanAnimationComponent->CrossFade(clip).SetSpeed(footworkStep == fastFootworkStep ? 1.0f
                                                                                           : 0.5f);
    state.footworkClipPlaying = true;
}

void ShotPlay::StartFootworkRecord() {
    // The lists and the two held flags must be cleared together. A flag left true would record a
    // release with no press before it and shift every later pair.
    record.leftPressTimes.clear();
    record.leftReleaseTimes.clear();
    record.rightPressTimes.clear();
    record.rightReleaseTimes.clear();
    // Starting from "not held" also means that a key already down when recording begins is entered
    // as a press in the first recorded frame.
    leftKeyHeldBefore = rightKeyHeldBefore = false;
}

void ShotPlay::CloseFootworkRecord() {
    // Gives a key that is still down a release at this moment. Otherwise HeldAt would treat the
    // hold as endless, and the replayed striker would go on stepping for as long as his window
    // stays open.
    float t = Time::time - engine.delivery.runUpStartTime;
    if (record.leftPressTimes.size() > record.leftReleaseTimes.size())
        record.leftReleaseTimes.push_back(t);
    if (record.rightPressTimes.size() > record.rightReleaseTimes.size())
        record.rightReleaseTimes.push_back(t);
}

// ---- keys, buttons and the swipe --------------------------------------------------------------

void ShotPlay::GetUserBattingKeyboardInput() {
    GameEngine& e = engine;
    const bool rightHander = e.cycle.currentBatsmanHand == "right";
    // Reacts to key changes only. Flags set by the buttons or a swipe therefore survive frames in
    // which the keyboard is untouched.
    auto follow = [](KeyCode key, bool& flag) {
        if (Input::GetKeyDown(key)) flag = true;
        if (Input::GetKeyUp(key)) flag = false;
    };
    follow(KeyCode::UpArrow, state.upArrowKeyDown);
    follow(KeyCode::DownArrow, state.downArrowKeyDown);
    // For a left-hander the left arrow drives the right flag, so that `left` keeps meaning his off
    // side; the next line mirrors it.
    follow(KeyCode::LeftArrow, rightHander ? state.leftArrowKeyDown : state.rightArrowKeyDown);
    follow(KeyCode::RightArrow, rightHander ? state.rightArrowKeyDown : state.leftArrowKeyDown);
    follow(KeyCode::A, state.powerKeyDown);

    RunningState& run = e.running.state;
    if (Input::GetKeyDown(KeyCode::C) && run.bowlerEndState == "run") {
        // Turning back is allowed in the first half of the run under way.
        float z = e.scene.batsman->transform->position().z;
        // Even counts run from the positive end and odd ones from the negative end, each half
        // being 8.8 long. With no runs yet z = 5 can be cancelled and z = -2 cannot; after one run
        // z = -5 can.
        bool firstHalf =
            run.currentBallNoOfRuns % 2 == 0 ? z >= 0.0f && z <= 8.8f : z >= -8.8f && z <= 0.0f;
        // The running step turns both batsmen once the run is cancelled.
        if (firstHalf && !run.runCancelled && !e.struck.state.ballOnboundaryLine)
            run.runCancelled = true;
    }
    if (Input::GetKeyDown(KeyCode::D)) {
        const FieldingState& f = e.fielding.state;
        const GameObject* target = f.throwTarget.get();
        // Without a target this is false and the distance is not computed.
        bool nearTarget = target && Vector3::Distance(e.scene.ball->transform->position(),
                                                      target->transform->position()) <= 1.5f;
        // Once the throw is within 1.5 units of its target, the press removes the run buttons and
        // requests nothing. Otherwise a run needs bat contact, no edge catch and no cancelled run.
        if (f.ballThrown && nearTarget)
            e.struck.DisableRunButtons();
        else if (!run.runCancelled && !e.keeper.state.edgeCatch && e.contact.state.batContactMade)
            run.runRequested = true;
    }
    // The request lasts only while the key is down, unless something else has cleared it first.
    if (Input::GetKeyUp(KeyCode::D)) run.runRequested = false;

    // Holding the button gives the fast step and the frame of its release restores the slow one;
    // in other frames the step stays as it was.
    if (Input::GetMouseButton(0))
        footworkStep = fastFootworkStep;
    else if (Input::GetMouseButtonUp(0))
        footworkStep = slowFootworkStep;
}

// Maps a button on the screen's left to the striker's own frame, as the arrow keys are mapped;
// `held` is false on release.
void ShotPlay::MoveLeftSide(bool held) {
    (engine.cycle.currentBatsmanHand == "right" ? state.leftArrowKeyDown
                                                : state.rightArrowKeyDown) = held;
}

void ShotPlay::MoveRightSide(bool held) {
    (engine.cycle.currentBatsmanHand == "right" ? state.rightArrowKeyDown
                                                : state.leftArrowKeyDown) = held;
}

void ShotPlay::ShotSelected(bool lofted, int direction) {
    // Only notes the request: SelectShot makes the choice when it finds the window open, using the
    // flags written below.
    state.touchDeviceShotInput = true;
    state.powerKeyDown = lofted;
    // The swipe is what the meter grades: it stops where it stands.
    if (GameCore::UserBats()) state.timingMeterLive = false;
    // All four flags are overwritten, so a direction held earlier cannot mix with the swipe.
    // Direction 3 sets left for a right-hander and right for a left-hander.
    ShotChoice::Flags f =
        ShotChoice::FlagsForDirection(direction, engine.cycle.currentBatsmanHand == "left");
    state.upArrowKeyDown = f.up;
    state.downArrowKeyDown = f.down;
    state.leftArrowKeyDown = f.left;
    state.rightArrowKeyDown = f.right;
}

// ---- the live ball ----------------------------------------------------------------------------

void ShotPlay::FindBatsmanCanMakeShot() {
    EngineScene& s = engine.scene;
    float z = s.ball->transform->position().z;
    // Strictly between the two limits. The window is only opened here, never closed; after the far
    // limit it is shotChosen, set by ForceLeave, that stops a choice.
    if (z > s.shotActivationMinLimit->transform->position().z &&
        z < s.shotActivationMaxLimit->transform->position().z && !state.shotChosen)
        state.shotWindowOpen = true;
}

bool ShotPlay::ForcedComputerMiss() const {
    float creaseX = engine.scene.ballSpotAtCreaseLine->transform->position().x;
    // The miss is considered only for a ball crossing the crease strictly inside the line on
    // either side of the middle; the negated form also turns NaN away.
    if (!(creaseX > -forcedMissLine && creaseX < forcedMissLine)) return false;
    if (!(Random::value() <= forcedMissChance)) return false;
    // Beyond 59 overs there is no range to draw the dot-ball bar from.
    const int overs = GameState::matchOvers;
    if (overs >= 60) return false;
    const auto* core = GameCore::Instance();
    // The more dot balls are counted, the more of the possible draws pass. More overs raise the
    // lowest draw and so make the forced miss rarer. Without a game core there is none.
    return core && core->CounterDot >= Random::Range(overs, 60);
}

void ShotPlay::PlayShot() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    if (!state.shotChosen) return;
    // Matches only a time scale set to this same value, and restores normal speed as soon as a
    // shot is chosen, before the wait for its start.
    if (Time::timeScale == 0.4f) Time::timeScale = 1.0f;
    // With a release at 10 and a delay of 0.1, the clip starts in the first frame after 10.1. A
    // negative delay lets it start at once, and shotStarted keeps it from starting twice.
    if (!(Time::time > e.delivery.releaseTime + shotStartDelay) || state.shotStarted) return;

    Transform* striker = s.batsman->transform;
    if (e.replays.replayMode) {
        // Steps scaled by frame time do not add up identically in a replay, so the striker is put
        // exactly where the live shot began.
        striker->SetPosition(record.batsmanShotPosition);
    } else {
        // Taken when the clip starts, not when the shot was chosen. In the replay SelectShot waits
        // for this position, so the clip begins with the ball in the same place.
        record.shotBallZ = s.ball->transform->position().z;
        record.recordedShot = state.shotPlayed;
        record.batsmanShotPosition = striker->position();
        record.recordedLofted = record.loftedShot;
    }
    state.shotStarted = true;
    GameCore* core = GameCore::Instance();
    const bool leave = state.shotPlayed == ShotChoice::leave;
    if (leave) {
        if (core) core->EnableShot(false);
    } else if (!state.shotPlayed.empty()) {
        Vector3 ball = s.ball->transform->position();
        Vector3 origin = s.ballOriginGO->transform->position();
        // Distance along the ground only; height is left out. 3 across and 4 along make 5.
        float travelled = std::hypot(ball.x - origin.x, ball.z - origin.z);
        const auto& table = ShotTimingTable::shotTimings;
        auto length = table.find(state.shotPlayed + "OptimalShotLength");
        auto frame = table.find(state.shotPlayed + "OptimalShotFrame");
        // The speed is worked out from where the ball is now, not from the planned start, so a
        // clip begun a little late runs faster to meet it, up to the cap. A missing entry leaves
        // the speed unchanged.
        if (length != table.end() && frame != table.end())
            shotClipSpeed = ShotChoice::ClipSpeed(frame->second, frameTime, length->second,
                                                  travelled, e.flight.state.ballSpeed);
    }
    // Drawn on the live ball only, as a second draw in the replay could come out differently.
    // Switching off both colliders lets the ball pass the bat although the stroke is played.
    if (ComputerSideBats() && !e.replays.replayMode && ForcedComputerMiss()) {
        s.batCollider->SetActive(false);
        s.batCollider2->SetActive(false);
    }
    if (ShotChoice::IsDefence(state.shotPlayed))
        for (GameObject* bat : {s.batCollider.get(), s.batCollider2.get()})
            bat->transform->localScale = Vector3(defenceBatScale, defenceBatScale, defenceBatScale);
    // The computer's shot is graded where the ball stands as the clip starts. The meter must be
    // stopped after the call, because ShowTimingMeter returns at once when it is no longer live.
    if (ComputerSideBats()) {
        ShowTimingMeter();
        state.timingMeterLive = false;
    }
    Animation* anim = s.batsmanAnimationComponent;
    // A leave runs at a fixed double speed since it has no ball to meet; a stroke takes the speed
    // found above. The idle clip is queued behind either.
    anim->CrossFade(batsmanAnimation, 0.02f).SetSpeed(leave ? 2.0f : shotClipSpeed);
    anim->PlayQueued("Drumsel_BatsmanIdle");
    // The slips stand up unless the batsman is bowled. Empty places and fielders without an
    // animation are passed over.
    if (e.flight.state.ballState != "bowled")
        for (const auto& slip : e.field.state.slipFielders)
            if (slip)
                if (auto* slipAnim = slip->GetComponent<Animation>()) slipAnim->Play("backToIdle");
    state.shotClipPlayed = true;
    state.computerRunDecisionPending = true;
    shotClipStartTime = Time::time;
    if (core) core->EnableShot(false);
}

void ShotPlay::ShowTimingMeter() {
    GameEngine& e = engine;
    if (!state.timingMeterLive || e.replays.replayMode) return;
    // Recomputed at each call while the meter is live, so the last call before it stops leaves the
    // verdict and the factors that stay.
    battingTimingMeter = ShotChoice::MeterValue(e.scene.ball->transform->position().z);
    ShotChoice::Band band =
        ShotChoice::BandFor(battingTimingMeter, MatchPanels::BattingPerfectValue());
    state.perfectTiming = band.perfect;
    mistimed = band.mistimed;
    // An absent factor leaves the earlier value in place: "GOOD" sets only the carry factor and
    // "PERFECT" only the speed factor.
    if (band.speedFactor) timingSpeedFactor = *band.speedFactor;
    if (band.carryFactor) timingCarryFactor = *band.carryFactor;
    MatchPanels::ShowTimingVerdict(band.text, battingTimingMeter);
}

bool ShotPlay::IsShotAtImpactFrame() const {
    // Uses the clip name, as the window table does. For "bt6OffDrive" the answer is yes from frame
    // 16 to frame 67, both included.
    ShotChoice::ImpactWindow w = ShotChoice::ImpactWindowFor(batsmanAnimation);
    const AnimationState* clip = engine.scene.batsmanAnimationComponent->GetState(batsmanAnimation);
    // A clip without a state counts as time 0, ahead of the listed windows, which begin at frame 1
    // or later.
    float t = clip ? clip->time : 0.0f;
    return static_cast<float>(w.start) * frameTime <= t &&
           t <= static_cast<float>(w.end) * frameTime;
}

float ShotPlay::GetShotImpactFrame() const {
    // Despite the name the result is in seconds, on the same scale as the clip's time; it is 0 for
    // a clip without a window.
    return static_cast<float>(ShotChoice::ImpactWindowFor(batsmanAnimation).impact) * frameTime;
}
