// The contact table: bat, the striker's stumps, the bowler's stumps, the boards and the pads, the
// first matching row applying; a replay meets the recorded contact again and reuses what the
// live ball drew.
#include "engine/BallContact.h"

#include <algorithm>
#include <cmath>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BallReset.h"
#include "engine/BowlerEnd.h"
#include "engine/BowlerZoom.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotChoice.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "match/GameCore.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "state/GameState.h"

namespace {
bool IsBat(const std::string& name) {
    return name == "BatCollider" || name == "BatCollider2";
}
bool IsPad(const std::string& name) {
    return name == "LeftLowerLeg" || name == "RightLowerLeg" || name == "LeftUpperLeg" ||
           name == "RightUpperLeg";
}
// Where the keeper runs to take the return, by the struck ball's side, and how long the run
// takes against spin.
struct KeeperRun {
    const char* side;
    float spinTime;
};
// The side names are compared as text with the keeper's keeperStumpSide. SendKeeperToCollect also
// picks a spot by side, taking the leg-side one for anything but the first two, so a new row needs
// its own spot there.
constexpr KeeperRun keeperRuns[] = {{"straight", 0.3f}, {"offSide", 0.7f}, {"legSide", 0.4f}};
}  // namespace

// The object's name and the ball state together choose the row. A pad hit, a bowled or a played
// stroke moves the state on from "bowling", so the striker's bat, pads and stumps count once. A
// leave keeps "bowling", and the ball can still go on to the pads or the stumps.
void BallContact::OnBallContact(GameObject* met) {
    GameEngine& e = engine;
    if (!met) return;
    const std::string& name = met->name;
    // Noted before any row is tried, so an object that matches no row is remembered too.
    if (state.firstMet.empty()) state.firstMet = name;
    const bool replay = e.replays.replayMode;
    const std::string& ballState = e.flight.state.ballState;
    const std::string& kind = record.contactKind;
    const bool batMet = IsBat(name) && ballState == "bowling";
    // Set before the shot is looked at, so a user's bat that is met on a leave counts as contact
    // here. BatContact sets it again for a real stroke by either side.
    if (batMet && e.cycle.battingController == "user") state.batContactMade = true;

    if (batMet) {
        // A replay goes on only for a ball that really was struck.
        if (replay && kind != "connected" && kind != "catch" && kind != "picked") return;
        BatContact(met);
    } else if (name == "Stump1Collider" && ballState == "bowling") {
        // A replayed ball that touches something the live ball did not is ignored; the recorded
        // kind decides, not the new flight.
        if (replay && kind != "bowled") return;
        Bowled();
    } else if (name == "Stump2Collider" && ballState == "shotSuccess") {
        // The ball state stays "shotSuccess" here: breaking the bowler's stumps only plays the
        // clip and the sound, and decides no wicket.
        PlayStumpsBroken(e.scene.stump2Animation, e.scene.ball->transform->position().x);
        if (!replay)
            if (auto* core = GameCore::Instance()) core->PlayGameSound("Bowled");
    } else if (name == "AdBoard" && ballState == "shotSuccess") {
        e.struck.ReboundOffAdBoard();
    } else if (ballState == "bowling" && IsPad(name)) {
        if (replay && kind != "onPads") return;
        PadContact(met);
    }
    // Reached also by an object that matched no row, but not by a replay contact turned away
    // above.
    e.pause.CanShowCountDown = false;
}

void BallContact::HideMarker() {
    engine.delivery.HideBowlingMarkerModel();
    engine.scene.bowlingSpotFullTossGO->SetActive(false);
}

// Turns the delivery into a struck ball. The contact point is fixed first, then the state changes,
// BallTiming runs, the keeper and fielders are set going, and the action becomes ballPlayed last.
void BallContact::BatContact(GameObject* /*met*/) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const bool replay = e.replays.replayMode;
    FlightState& f = e.flight.state;
    Transform* ball = s.ball->transform;
    HideMarker();
    const std::string& shot = e.shot.state.shotPlayed;
    if (shot == ShotChoice::leave || shot.empty()) return;  // the ball goes on untouched

    if (replay) {
        // The ball is moved to the recorded point, so everything measured from it below starts
        // where it did live.
        ball->SetPosition(record.contactPosition);
    } else {
        record.contactKind = "connected";
        record.contactPosition = ball->position();
        record.contactSpinRate = static_cast<float>(Random::Range(-3600, -1800));
    }
    f.ballSpinRateForward = record.contactSpinRate;
    // The bowler's follow-through hurries on.
    s.bowlerAnimation->operator[](e.delivery.RunUpClip()).speed = 3.0f;

    Vector3 p = ball->position();
    Transform* origin = s.ballTimingOrigin->transform;
    // The origin takes the ball's x and z and keeps its own height. The fielder angles and
    // distances below are measured from it, so it has to move before they are computed.
    origin->SetPosition({p.x, origin->position().y, p.z});
    f.bounceCount = 0;
    e.struck.state.contactHeight = p.y;
    f.ballState = "shotSuccess";
    e.reset.SetContactCollidersActive(false);
    s.boardCollider->SetActive(true);

    GameCore* core = GameCore::Instance();
    // A defensive stroke does not open running here.
    if (!ShotChoice::IsDefence(shot)) {
        e.running.state.runsPossible = true;
        if (core) core->EnableRun(true);
    }
    s.batsmanAnimationComponent->operator[](e.shot.batsmanAnimation).speed = 1.0f;
    e.struck.BallTiming();

    KeeperState& keeper = e.keeper.state;
    // An edge marked for a catch, with the keeper within 13.5 units of the ball, only sets the
    // flag and leaves him where he is. At 14 units he is sent to the stumps as for any other
    // stroke, and that run would carry him away from the catch.
    if (keeper.edgeCatch && Vector3::Distance(s.wicketKeeper->transform->position(),
                                              ball->position()) <= edgeToKeeperReach)
        keeper.edgeToKeeper = true;
    else
        SendKeeperToCollect();
    ComputeFielderAngles();
    ComputeFielderDistances();
    e.fielding.SetActiveFielders();

    e.action = BallAction::ballPlayed;
    state.batContactMade = true;
    // Headings from 90 to 270 inclusive give -1 and the rest give 1: 180 gives -1, 45 gives 1.
    // BallCycle::NoBallSignal reads the sign to choose the side from which the umpire is shown.
    const float heading = e.flight.ballAngle;
    e.bowlerEnd.umpireFacingSign = heading >= 90.0f && heading <= 270.0f ? -1 : 1;
}

// Sets the state, the record, the clips and the camera for a ball on the striker's stumps. The
// live ball records "bowled" and plays the sounds; a replay slows its camera instead.
void BallContact::Bowled() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const bool replay = e.replays.replayMode;
    e.reset.SetContactCollidersActive(false);
    e.flight.state.ballState = "bowled";
    if (replay)
        e.replays.replayCameraMode = "bowledSlowDown";
    else
        record.contactKind = "bowled";
    PlayStumpsBroken(s.stump1Animation, s.ball->transform->position().x);
    if (!replay)
        if (auto* core = GameCore::Instance()) {
            core->PlayGameSound("Bowled");
            core->PlayGameSound("Cheer");
            core->PlayComentary("bowled");
        }
    s.batsmanAnimationComponent->operator[](e.shot.batsmanAnimation).speed = 1.0f;
    s.bowlerAnimation->operator[](e.delivery.RunUpClip()).speed = 3.0f;
    // Bowled does not count on an overstepped ball or a free hit, so the umpire goes from his
    // crouch to not out.
    if (e.delivery.record.overStepBall || e.cycle.lineFreeHit)
        s.mainUmpireAnimation->CrossFade("Crouch_toNotOut_New");
    else
        s.mainUmpireAnimation->Play("Out");
    TweenCameraAfterBowled();
    e.fielding.MakeFieldersToCelebrate();
}

// Deadens the ball and turns it back, then settles whether there is an appeal and whether it would
// be out. The live ball records its deflection and verdict, and a replay takes both from the
// record.
void BallContact::PadContact(GameObject* met) {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    const bool replay = e.replays.replayMode;
    FlightState& f = e.flight.state;
    float& heading = e.flight.ballAngle;
    f.ballState = "onPads";
    s.runnerAnimation->Play("BackToCreaseNew");
    if (e.cycle.computerBatting) ReducePlayerStat();
    e.reset.SetContactCollidersActive(false);
    if (!e.shot.batsmanAnimation.empty())
        s.batsmanAnimationComponent->operator[](e.shot.batsmanAnimation).speed = 1.0f;
    HideMarker();

    if (replay) {
        heading = record.padDeflectionAngle;
    } else {
        record.contactKind = "onPads";
        record.padCollider = met;
        // Back the way it came, give or take up to 20 degrees. A heading of 270 with a draw of 10
        // becomes 460, which the fmod below wraps to 100. The record keeps the unwrapped value,
        // and a replay wraps it at the same place.
        heading += 180.0f + static_cast<float>(Random::Range(-20, 20));
        record.padDeflectionAngle = heading;
    }
    f.ballSpeed *= 0.05f;
    heading = std::fmod(heading, 360.0f);
    Debug::Log("Ball Speed : " + std::to_string(f.ballSpeed));
    f.heavyDamping = true;
    e.flight.bouncePhaseRate *= 1.5f;
    f.bounceHeight *= 0.5f;

    const Vector3 ball = s.ball->transform->position();
    // Distance from the middle line at the stumps, whichever side the ball would pass.
    const float stumpLine = std::fabs(s.ballSpotAtStump->transform->position().x);
    BowlerEndState& umpiring = e.bowlerEnd.state;
    BowlerEndRecord& recorded = e.bowlerEnd.record;
    // A ball 0.65 high and 0.1 off the middle is appealed for but is not out, since out needs less
    // than 0.6. The recorded flag makes a replay appeal even if its ball sits slightly
    // differently.
    const bool appeal =
        (ball.y < appealHeight && stumpLine < appealLine) || (replay && recorded.recordedStumpHit);
    if (!appeal) {
        // Started at its end with speed -1, the clip plays backwards.
        AnimationState& wait = s.keeperAnimation->operator[]("waitForBall");
        s.keeperAnimation->Play("waitForBall");
        wait.time = wait.length();
        wait.speed = -1.0f;
        return;
    }
    umpiring.lbwAppeal = true;
    const std::string& type = e.cycle.currentBowlerType;
    if (type == "spin") {
        // For a spinner the bowler's model is hidden and fielder 10 is shown, but not as an active
        // fielder.
        e.fielding.state.fielder10Active = false;
        e.bowlerEnd.ShowFielder10(true, false);
        e.reset.ShowBowler(false);
    }
    if (!replay) {
        recorded.recordedStumpHit = true;
        s.bowlerAnimation->operator[](e.delivery.RunUpClip()).speed = 3.0f;
        // No appeal on the free hit that follows an overstep: only a run out is out.
        if (!(e.cycle.lineFreeHit && !e.delivery.record.overStepBall)) {
            if (type == "fast" || type == "medium") s.keeperAnimation->Play("appealFast");
            if (type == "spin") s.keeperAnimation->Play("appealSpin");
        }
    }
    e.fielding.MakeFieldersToCelebrate();
    if (!replay)
        if (auto* core = GameCore::Instance()) core->PlayGameSound("Cheer");
    // A ball that has not bounced has no pitching point, so the place where it meets the pad
    // stands in for one.
    if (f.bounceCount == 0 && std::fabs(ball.x) <= BallFlight::inLineHalfWidth)
        f.pitchedInLine = true;
    if (ball.y < outHeight && stumpLine < outLine && f.pitchedInLine) umpiring.lbwOut = true;
    // The live verdict is kept in the review record. A replay overwrites the one it has just
    // worked out, so a small difference in flight cannot change the decision.
    bool& umpiresCall = e.reviews.record.recordedUmpiresCall;
    if (replay)
        umpiring.lbwOut = umpiresCall;
    else
        umpiresCall = umpiring.lbwOut;
    lbwGivenOut = umpiring.lbwOut;
}

// Medium bowlers share the fast clips. For "medium", -0.1 gives "fastOffStump", 0.02 gives
// "fastMidStump", and 0.04, between the middle and the leg stump, gives "allThreeStumps", which
// takes no prefix.
std::string BallContact::StumpsClipFor(const std::string& bowlerType, float x) {
    const std::string prefix = bowlerType == "medium" ? "fast" : bowlerType;
    if (x < -0.06f) return prefix + "OffStump";
    if (x > 0.06f) return prefix + "LegStump";
    return std::fabs(x) < 0.03f ? prefix + "MidStump" : "allThreeStumps";
}

// The live ball picks the clip and records it; a replay plays the recorded one and ignores `x`.
// Both sets of stumps share this one record.
void BallContact::PlayStumpsBroken(Animation* stumps, float x) {
    GameEngine& e = engine;
    std::string& clip = e.bowlerEnd.record.recordedStumpsClip;
    if (!e.replays.replayMode) clip = StumpsClipFor(e.cycle.currentBowlerType, x);
    if (stumps && !clip.empty()) stumps->Play(clip);
}

void BallContact::TweenCameraAfterBowled() {
    Vector3 to = BowlerZoom::mainCameraZoomInPosition;
    to.y -= 0.5f;
    TweenArgs::MoveTo(
        engine.scene.mainCamera->gameObject,
        {{"position", to}, {"time", 1.0f}, {"easetype", std::string("easeInOutSine")}});
}

// Turns the keeper to the stumping spot for his side and moves him there in a straight line. The
// tween calls EnableWicketKeeperToCollectBall by name on the engine's object when he arrives, so
// the text must stay in step with that name.
void BallContact::SendKeeperToCollect() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    s.keeperAnimation->CrossFade("keeperRun");
    const std::string& side = e.keeper.keeperStumpSide;
    const KeeperRun* run = nullptr;
    for (const KeeperRun& r : keeperRuns)
        if (side == r.side) run = &r;
    if (!run) return;
    GameObject* target = side == "straight"  ? s.keeperStraightStumpingSpot.get()
                         : side == "offSide" ? s.keeperOffSideStumpingSpot.get()
                                             : s.keeperLegSideStumpingSpot.get();
    if (!target) return;
    const std::string& type = e.cycle.currentBowlerType;
    // Only spin uses the table. Fast takes 1.0 and medium 0.7 for every side, and an unknown type
    // gets 0.
    float time = type == "spin"     ? run->spinTime
                 : type == "fast"   ? 1.0f
                 : type == "medium" ? 0.7f
                                    : 0.0f;
    s.wicketKeeper->transform->LookAt(target->transform);
    TweenArgs::MoveTo(s.wicketKeeper,
                      {{"position", target->transform->position()},
                       {"time", time},
                       {"easetype", std::string("linear")},
                       {"oncomplete", std::string("EnableWicketKeeperToCollectBall")},
                       {"oncompletetarget", e.gameObject}});
}

// Distance along the ground, ignoring height: a fielder 30 across and 40 along from the origin is
// 50 away. An empty fielder slot keeps its earlier number.
void BallContact::ComputeFielderDistances() {
    EngineScene& s = engine.scene;
    const Vector3 o = s.ballTimingOrigin->transform->position();
    for (size_t i = 0; i < fielderDistances.size(); ++i) {
        GameObject* fielder = s.fielders[i];
        if (!fielder) continue;
        Vector3 p = fielder->transform->position();
        fielderDistances[i] = std::hypot(o.x - p.x, o.z - p.z);
    }
}

void BallContact::ComputeFielderAngles() {
    EngineScene& s = engine.scene;
    const Vector3 o = s.ballTimingOrigin->transform->position();
    for (size_t i = 0; i < fielderBearings.size(); ++i) {
        GameObject* fielder = s.fielders[i];
        if (!fielder) continue;
        Vector3 p = fielder->transform->position();
        // Gives 0 for a fielder towards +x of the origin and 90 for one towards +z. Before
        // wrapping the value can reach 450, so the fmod brings it back below 360.
        float a = 270.0f - std::atan2(o.x - p.x, o.z - p.z) * GameEngine::radToDeg;
        fielderBearings[i] = std::fmod(a + 360.0f, 360.0f);
    }
}

// Takes confidenceGainLow times 2 below ten overs, or times 10 from ten up, divided by the overs.
// With a gain of 1, a 5-over match costs 0.4 and a 20-over match 0.5. Confidence stops at 0.
void BallContact::ReducePlayerStat() {
    PlayerRecord* striker = GameCore::BattingPlayer(GameState::StrikerIndex);
    // A match without overs has no rate to divide by.
    const int overs = GameState::matchOvers;
    if (!striker || overs <= 0) return;
    const float r = overs < 10 ? 2.0f : 10.0f;
    striker->ConfidenceVal = std::max(
        0.0f, striker->ConfidenceVal - striker->confidenceGainLow * r / static_cast<float>(overs));
}
