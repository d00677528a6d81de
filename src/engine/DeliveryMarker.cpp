// Delivery: the panel's values turned into speed, turn and swing, the overstep, the batsman's
// stance, the run-up and its stride, the release with the ball's heading, speed and hop, the
// crease and stump points, and the full-toss path.
#include "engine/DeliveryMarker.h"

#include <cmath>
#include <string>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BallReset.h"
#include "engine/BowlerEnd.h"
#include "engine/BowlerPlacement.h"
#include "engine/BowlerZoom.h"
#include "engine/ComputerBatsman.h"
#include "engine/ComputerLine.h"
#include "engine/DeliveryGeometry.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/ShotPlay.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "match/ReplayCameraMovement.h"
#include "platform/animation/Animation.h"
#include "platform/animation/PlayedState.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "state/GameState.h"

namespace {
using namespace DeliveryGeometry;

// Decides whether a delivery swings and which ready pose the keeper takes. A type outside these
// two, known or not, is handled as spin in both places.
bool PaceType(const std::string& type) {
    return type == "fast" || type == "medium";
}

// Clip frames of the run-up at which the overstep shift and the front-foot stride land.
struct StrideFrames {
    const char* type;
    int overStepFrame;
    int strideFrame;
};
// A type with no row here gets neither the overstep shift nor the stride, because
// TimeDeliveryStride returns when it finds no match.
constexpr StrideFrames strideFrames[] = {
    {"fast", 78, 84},
    {"medium", 156, 166},
    {"spin", 156, 166},
};

// Seconds the camera takes to close in on the pitch during the run-up, by bowler type.
float ZoomInTime(const std::string& type) {
    return type == "fast" ? 6.0f : type == "medium" ? 4.0f : 2.0f;
}
}  // namespace

// PlayBowlerRunUp starts this clip and TimeDeliveryStride looks it up again by name, so type and
// variant must not change in between. Type fast with variant 2 gives Tavro_fastPaceBowling02.
std::string DeliveryMarker::RunUpClip() const {
    return "Tavro_" + engine.cycle.currentBowlerType + "PaceBowling0" +
           std::to_string(engine.cycle.runUpVariant);
}

// ---- start of the delivery ----------------------------------------------------------------------

void DeliveryMarker::StartBowling() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    const bool userBowls = GameState::UserBowls();
    const bool replay = e.replays.replayMode;
    const std::string& type = e.cycle.currentBowlerType;
    if (!GameState::replayInProgress) e.pause.CanShowCountDown = true;

    // A user bowling a type the game does not know keeps the last speed.
    bool knownType = PaceType(type) || type == "spin";
    if (knownType || !userBowls) bowlingSpeed = static_cast<float>(GameState::userBowlSpeed);

    // Only a live ball draws an overstep distance. A replay keeps the recorded one, so the same
    // overstep is shown again; the later steps read record.overStepBall, not noBall.
    if (userBowls && !replay && IsOverStep(MatchPanels::BowlingSpeedFill())) {
        noBall = true;
        record.overStepBall = true;
        record.overStepDistance = Random::Range(0.25f, 0.29f);
    }
    e.fielding.CollectInnerRingFielders();
    e.field.SelectSlipFielders();
    if (noBall && !replay) {
        noBallSignalled = true;
        noBall = false;
        freeHit = true;
    }

    // The size of the turn is 0.4 degrees per unit of the panel's angle, whatever that angle's
    // sign: 5 and -5 both give 2. The sign comes from spinDirection alone, where 1 makes it
    // negative.
    record.turnAngle = std::fabs(GameState::userBowlAngle) * 0.1f * 4.0f;
    if (bowlingSpeed < 10.0f) noBall = false;
    if (e.cycle.spinDirection == 1) record.turnAngle = -record.turnAngle;
    float& swing = e.flight.state.swingAmount;
    // Swing takes the place of the turn worked out above unless it is zero. Choice 3 gives 0.75
    // for the computer and 1.125 for the user at a controlFactor of 0.5, and the user's ball then
    // turns -2.25 degrees at the bounce.
    if (PaceType(type)) {
        // Swing choice 2 is none; the user's swing swerves more by the scene's control factor.
        swing =
            (GameState::userBowlSwing - 2.0f) * 0.75f * (1.0f + (userBowls ? controlFactor : 0));
        if (swing != 0.0f) record.turnAngle = -2.0f * swing;
    }
    // This has to follow both calculations above, since it wipes the results of either.
    if (GameState::gameMode == GameMode::arcadeSixes) record.turnAngle = swing = 0.0f;

    e.reset.ParkBall();
    e.placement.PlaceBowlerForSide();
    e.action = BallAction::deliveryStart;
    // Both waits count from this moment: the batsman gets ready after 2.2 seconds and the run-up
    // starts after 2.5, so 0.3 seconds lie between them.
    deliveryStartTime = Time::time;
}

// Meant to be called repeatedly: until getReadyDelay has passed it only refreshes the pause
// permission, which is withheld during a replay. Once the delay is over it starts the poses and
// moves the action on.
void DeliveryMarker::PlayBatsmanGetReady() {
    GameEngine& e = engine;
    if (auto* core = GameCore::Instance()) core->CanPauseGame = !GameState::replayInProgress;
    if (!(Time::time > deliveryStartTime + getReadyDelay)) return;
    e.scene.batsmanAnimationComponent->CrossFade("Drumsel_BatsmanStanceReady");
    e.scene.batsmanAnimationComponent->PlayQueued("Drumsel_BatsmanTapLoop");
    bool pace = PaceType(e.cycle.currentBowlerType);
    e.scene.keeperAnimation->CrossFade(pace ? "getReady" : "getReadyForSpin", 0.5f);
    e.action = BallAction::batsmanReady;
}

// Waits in the same way as PlayBatsmanGetReady, but its delay runs from the start of the delivery
// and not from the moment the batsman was ready.
void DeliveryMarker::PlayBowlerRunUp() {
    GameEngine& e = engine;
    if (auto* core = GameCore::Instance()) core->CanPauseGame = !GameState::replayInProgress;
    if (!(Time::time > deliveryStartTime + runUpDelay)) return;
    e.scene.bowlerAnimation->Play(RunUpClip()).SetSpeed(1.0f);
    e.shot.state.footworkWindowOpen = true;
    runUpStartTime = Time::time;
    // A replay must not draw a new spot, as the random choice would give a different delivery. On
    // a live ball the spot is chosen before aiming is enabled, so the user's input moves the
    // marker from its new start.
    if (!e.replays.replayMode) {
        e.shot.StartFootworkRecord();
        ChooseBowlingSpot();
        e.pause.state.aimInputEnabled = true;
    }
    e.action = BallAction::runUp;
    // The user's batsman may move from here until FreezeTheBowlingSpot takes the permission away.
    if (auto* core = GameCore::Instance(); core && GameCore::UserBats() && !e.replays.replayMode)
        core->EnableMovement(true);
}

// Turns the run-up clip's time into a frame number and fires two events from it, each once per
// ball. If the clip is missing or not playing the frame counts as 0 and nothing fires.
void DeliveryMarker::TimeDeliveryStride() {
    GameEngine& e = engine;
    const StrideFrames* row = nullptr;
    for (const auto& r : strideFrames)
        if (e.cycle.currentBowlerType == r.type) row = &r;
    if (!row) return;
    std::string clip = RunUpClip();
    AnimationState* runUp = e.scene.bowlerAnimation->GetState(clip);
    float frame = runUp && e.scene.bowlerAnimation->IsPlaying(clip)
                      ? runUp->time * static_cast<float>(Replays::framesPerSecond)
                      : 0.0f;
    // The test is "at or past" because a slow update can skip the exact frame; the flag stops it
    // from firing again. The early return leaves the stride to a later call: a fast clip first
    // seen at frame 90 shifts now and strides on the next call.
    if (frame >= static_cast<float>(row->overStepFrame) && !state.overStepApplied) {
        state.overStepApplied = true;
        ApplyOverStepShift();
        return;
    }
    if (frame >= static_cast<float>(row->strideFrame) && !state.strideReached) {
        state.strideReached = true;
        // The replay of an overstep all but stops as the front foot lands.
        if (record.overStepBall && e.replays.replayMode) Time::timeScale = 0.05f;
    }
}

// Bowler, ball and fielder10 move by the same amount along z, so their spacing holds. The shift is
// added to the current position, so a second call would double it; overStepApplied in
// TimeDeliveryStride prevents that.
void DeliveryMarker::ApplyOverStepShift() {
    if (!record.overStepBall) return;
    EngineScene& s = engine.scene;
    for (GameObject* o : {s.bowler.get(), s.ball.get(), s.fielder10.get()})
        o->transform->SetPositionZ(o->transform->position().z + record.overStepDistance);
}

void DeliveryMarker::ZoomCameraToPitch() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    TweenArgs::MoveTo(e.scene.mainCamera->gameObject,
                      {{"position", BowlerZoom::mainCameraZoomInPosition},
                       {"time", ZoomInTime(e.cycle.currentBowlerType)},
                       {"easetype", std::string("easeInOutSine")}});
    // Empty slots and fielders without an Animation are passed over. Each speed is drawn
    // separately, so the slips need not move in step.
    for (const auto& slip : e.field.state.slipFielders)
        if (slip)
            if (auto* anim = slip->GetComponent<Animation>())
                anim->Play("getReadyInSlip").SetSpeed(static_cast<float>(Random::Range(1, 3)));
}

// ---- the release --------------------------------------------------------------------------------

void DeliveryMarker::ReleaseTheBall() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    EngineScene& s = e.scene;
    const bool replay = e.replays.replayMode;
    GameCore* core = GameCore::Instance();
    // Pausing and resuming are both barred from the release on; the earlier steps had allowed
    // pausing outside a replay.
    if (core) {
        core->CanPauseGame = false;
        core->CanResumeGame = false;
    }
    e.shot.state.timingMeterLive = true;
    // In a replay, half speed here also ends the near stop that TimeDeliveryStride applied at the
    // front foot. FreezeTheBowlingSpot makes the same camera and speed change for a replay without
    // an overstep.
    if (record.overStepBall) {
        e.bowlerEnd.state.umpireSignalWait = 4.0f;
        if (replay) {
            e.replays.replayCameraMode = "follow";
            s.replayCameraMovement->SetEnabled(true);
            Time::timeScale = 0.5f;
        }
    }
    if (!replay) {
        // The runs still needed count only in a chase, and an index outside the team list gives 0.
        // With a target of 151 and 120 scored, runsToWin is 31.
        bool chase = GameState::currentInnings == 1 || GameState::gameMode == GameMode::superOver ||
                     GameState::gameMode == GameMode::superChase;
        int batting = GameState::BattingTeamIndex;
        bool known = batting >= 0 && batting < static_cast<int>(GameState::teams.size());
        e.computerBatsman.runsToWin =
            chase && known ? GameState::target - GameState::teams[batting].currentMatchScores : 0;
    }
    if (state.ballReleased) {
        s.ballTrail->SetEnabled(true);
        s.ballTrail->time = 0.15f;
    }

    if (auto* follow = CricketCameraController::Instance()) follow->StartFollow();
    e.reset.SetContactCollidersActive(true);
    state.ballReleased = true;
    e.flight.state.ballState = "bowling";
    // Heading and hop are worked out at the release because the marker can still move during the
    // run-up. The call needs the speed and turn set by StartBowling.
    ComputeDeliveryPhysics();
    releaseTime = Time::time;
    e.reset.ShowBall(true);
    if (auto* body = s.ball->GetComponent<Rigidbody>()) body->WakeUp();
    // Hidden in the same call that shows the live ball, so the two are not seen together.
    s.bowlerBall->SetEnabled(false);

    // The computer chooses its shot last, when runsToWin and the delivery's speed, heading and hop
    // have been set for this ball.
    if (e.cycle.battingController == "computer" && !replay) e.computerBatsman.ChooseComputerShot();
    e.action = BallAction::ballLive;
    if (core && GameCore::UserBats() && !replay) {
        core->EnableShotSelection(true);
        MatchPanels::ShowTimingMeter();
    }
}

// When ShiftedX finds no finite value the point keeps the x it had. Callers therefore first give
// it the x of `from`, which serves as the straight-on fallback.
void DeliveryMarker::ShiftAlongPath(Transform* point, Vector3 from, float offset) const {
    if (std::optional<float> x = ShiftedX(point->position(), from, offset)) point->SetPositionX(*x);
}

void DeliveryMarker::ComputeDeliveryPhysics() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    BallFlight& flight = e.flight;
    Transform* origin = s.ballOriginGO->transform;
    Vector3 spot = s.bowlingSpotGO->transform->position();
    Vector3 p = origin->InverseTransformPoint(spot);
    // The spot is taken in the origin's own axes, where 90 means straight along its z. A spot 0.5
    // to the +x side and 17 ahead lies about 1.7 degrees off, which gives a ballAngle of about
    // 88.3.
    flight.ballAngle = 90.0f - std::atan2(p.x, p.z) * radToDeg;
    pitchDistance = SafePitchDistance(origin->position(), spot);

    float& speed = flight.state.ballSpeed;
    // The level adds 0.2 units per second for each step to a base of 19, so level 5 gives 20.
    speed = BallSpeedForLevel(bowlingSpeed);
    Debug::Log("Ball Speed : " + std::to_string(speed));
    // From phase 270 the hop lands on the spot at 360; the drift covers 180 over the same way.
    flight.bouncePhaseRate = 90.0f / pitchDistance * speed;
    // Over 18 units at speed 20 the ball takes 0.9 seconds, so the hop runs at 100 degrees per
    // second and the drift at 200.
    flight.driftPhaseRate = 180.0f / pitchDistance * speed;

    // The lean of the path after the bounce: a ballAngle of 88 with a turn of 2 leaves 0, straight
    // down the pitch.
    float offset = 90.0f - flight.ballAngle - record.turnAngle;
    // For a full toss ComputeDeliveryPath has already placed both points from the full-toss mark,
    // and moving them from the spot would undo that.
    if (!record.fullTossMode) {
        for (GameObject* point : {s.ballSpotAtCreaseLine.get(), s.ballSpotAtStump.get()}) {
            // Resetting x first keeps the last ball's shift out of this one and makes the distance
            // ShiftedX measures a plain z length.
            point->transform->SetPositionX(spot.x);
            ShiftAlongPath(point->transform, spot, offset);
        }
    }
    stumpHeightEstimate = StumpHeightEstimate(pitchDistance, flight.state.bounceHeight,
                                              fullTossPathLength, flight.bouncePhaseRate, speed);
}

// ---- the full-toss path -------------------------------------------------------------------------

Vector3 DeliveryMarker::BallTempPos(Vector3 point) const {
    point.x = ComputerLine::ReleaseSideX(engine.cycle.bowlerSide, engine.cycle.currentBowlerHand,
                                         point.x);
    return point;
}

// Runs while the spot is being chosen or dragged, before the release. The start point therefore
// takes the release x of the bowler's side and arm from BallTempPos, not the x where the ball now
// rests.
void DeliveryMarker::ComputeDeliveryPath() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    record.fullTossMode = true;
    spotDistance = 0.0f;

    Transform* tempStart = s.TempBallStartPoint->transform;
    tempStart->SetPosition(BallTempPos(s.ball->transform->position()));
    Vector3 start = tempStart->position();
    Vector3 spot = s.bowlingSpotGO->transform->position();
    Vector3 trig = s.userBowlingFullTossTrigger->transform->position();
    Transform* ft = s.bowlingSpotFullTossGO->transform;
    const float turn = record.turnAngle;

    // The lower bound keeps the hop division below from dividing by zero when the spot lies on or
    // behind the release line.
    spotDistance = std::max(spot.z - releaseLineZ, minPitchDistance);
    triggerDistance = trig.z - releaseLineZ;
    // A heading of 90 is straight down the pitch: with equal x and the start behind the spot,
    // atan2 gives 180, and 270 - 180 + 360 wraps to 90.
    releaseHeading = std::fmod(
        270.0f - std::atan2(start.x - spot.x, start.z - spot.z) * radToDeg + 360.0f, 360.0f);
    float sinG = std::sin(releaseHeading * degToRad);
    // Length along the heading that covers triggerDistance in z. A heading square to the pitch
    // would divide by almost zero, so the length becomes 0 and the unswung x below stays at the
    // start's x.
    releaseToTriggerLength = std::fabs(sinG) < 1e-4f ? 0.0f : triggerDistance / sinG;

    Vector3 local = s.ballOriginGO->transform->InverseTransformPoint(spot);
    float k = std::atan2(local.x, local.z) * radToDeg;
    Vector3 before = ft->position();
    // Giving the mark the spot's x removes any sideways difference, so oz alone describes the
    // distance between them.
    ft->SetPosition({spot.x, before.y, before.z});
    float oz = spot.z - before.z;
    float m = std::fabs(oz);
    // For a spot beyond the mark the atan2 term is 0, leaving turn - k: a k of 2 and a turn of 5
    // give 3 degrees. With m at 2, the path is about 2.003 long and the side shift about 0.105.
    fullTossTurn = std::atan2(0.0f, oz) * radToDeg - (k - turn);
    float cosQ = std::cos(fullTossTurn * degToRad);
    if (std::fabs(cosQ) < 1e-4f) {
        Debug::LogWarning("GameEngine: the full-toss turn is square to the pitch; no side shift.");
        fullTossPathLength = m;
        fullTossSideShift = 0.0f;
    } else {
        fullTossPathLength = m / cosQ;
        fullTossSideShift =
            std::sqrt(std::max(0.0f, fullTossPathLength * fullTossPathLength - m * m));
    }

    BallFlight& flight = e.flight;
    // The hop's phase reaches 360 at the spot, so this is how far short of it the ball is at the
    // trigger line. With spotDistance 20 and triggerDistance 18 it is 9 degrees, so the height
    // uses the sine of 351, about -0.156.
    float hopAtTrigger = 90.0f / spotDistance * (spotDistance - triggerDistance);
    fullTossHeight =
        std::fabs(flight.state.bounceHeight * std::sin((360.0f - hopAtTrigger) * degToRad) -
                  BallFlight::ballGroundHeight);

    float swing = flight.state.swingAmount;
    // Without swing the mark lies on the straight heading from the start. With swing, and a turn
    // other than zero, it is set off from the spot by the side shift instead, towards the side the
    // turn's sign gives.
    float x = std::cos(releaseHeading * degToRad) * releaseToTriggerLength + start.x;
    if (fullTossTurn > 0.0f && swing != 0.0f) x = spot.x + fullTossSideShift;
    if (fullTossTurn < 0.0f && swing != 0.0f) x = spot.x - fullTossSideShift;
    if (!std::isfinite(x)) {
        Debug::LogWarning("GameEngine: the full-toss mark's x is not finite; the spot's x used.");
        x = spot.x;
    }
    ft->SetPosition({x, fullTossHeight, trig.z});

    Vector3 mark = ft->position();
    s.ballSpotAtCreaseLine->transform->SetPosition({mark.x, 0.0f, mark.z});
    // The stump point starts at the mark's x and is then carried on with the lean k - turn, the
    // same lean ComputeDeliveryPhysics uses after a normal bounce.
    Transform* stump = s.ballSpotAtStump->transform;
    stump->SetPositionX(mark.x);
    ShiftAlongPath(stump, mark, k - turn);

    if (spot.z > computerFullTossZ) {
        s.bowlingSpotFullTossGO->SetActive(true);
        s.bowlingSpotModel->SetEnabled(false);
    }
}

void DeliveryMarker::KeepFullTossMarkerOnPitch() {
    EngineScene& s = engine.scene;
    Transform* ft = s.bowlingSpotFullTossGO->transform;
    if (ft->localPosition.y > 0.58f) ft->SetPositionY(0.56f);
    if (ft->localPosition.x > 1.2f) ft->SetPositionX(1.2f);
    if (ft->localPosition.x < -1.02f) ft->SetPositionX(-1.02f);
    // Only the computer's marker is handed back here. Its model is shown again unless the user is
    // batting, so this step does not reveal the spot to a user at the crease.
    bool computerBowls = !GameState::UserBowls();
    if (s.bowlingSpotGO->transform->localPosition.z < 9.3f && computerBowls &&
        s.bowlingSpotFullTossGO->activeInHierarchy()) {
        s.bowlingSpotFullTossGO->SetActive(false);
        s.bowlingSpotGO->SetActive(true);
        s.bowlingSpotModel->SetEnabled(engine.cycle.battingController != "user");
    }
}

// A replay is left alone so that the recorded distance survives. The distance comes from the same
// range as the user's overstep in StartBowling.
void DeliveryMarker::ComputerCanNowBowlNoBall() {
    if (engine.replays.replayMode) return;
    record.overStepBall = true;
    record.overStepDistance = Random::Range(0.25f, 0.29f);
}
