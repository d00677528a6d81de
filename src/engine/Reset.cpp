// The per-ball reset: every actor back at its stand and in its idle clip, the ball in the
// bowler's hand, cameras behind the bowler and the per-ball values of every engine area cleared.
// Also the show-and-hide switches the match controller, the intro and the review views call.
#include "engine/GameEngine.h"

#include <algorithm>
#include <vector>

#include "match/BattingControls.h"
#include "match/BowlingControls.h"
#include "match/CricketCameraController.h"
#include "match/FieldSetupPanel.h"
#include "match/Scoreboard.h"
#include "match/SixDistanceMeter.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace {
void Enable(Renderer* r, bool on) {
    // An empty entry is skipped, so callers can pass lists with gaps.
    if (r) r->SetEnabled(on);
}

float GroundDistance(Vector3 a, Vector3 b) {
    // Height is left out: points at (3, 5, 0) and (0, 0, 4) are 5 apart.
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}

// Sets one component of the world Euler angles, keeping the other two.
void SetYAngle(Transform* t, float y) {
    Vector3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, y, e.z});
}
}  // namespace

// Runs before a live ball and again at the start of its replay, with `replayMode` telling the two
// apart: a live reset clears the delivery's records and draws new values, a replay reset keeps
// them so that the same ball can be bowled again. A new per-ball value belongs in the common part
// only if the replay does not need it.
void GameEngine::ResetGamePlay() {
    // Until the scene is ready nothing is reset, not even the plain values.
    if (!sceneReady) return;
    rollDistance = 0.0f;
    stump1Animation->Play("idle");
    stump2Animation->Play("idle");

    mainUmpireTransform->SetPosition(mainUmpireInitialPosition);
    mainUmpireTransform->localScale.x = 1.0f;
    SetYAngle(mainUmpireTransform, 0.0f);
    mainUmpireAnimation->Play("IdleGetReady");
    sideUmpireAnimation->Play("Idle");
    keeperAnimation->Play("Drumsel_KeeperPreIdle01");

    bowlerEndStatus.clear();
    fielder10Active = false;
    fielder10Animation->Play("idle");
    fielder10Transform->SetEulerAngles(Vector3::zero());
    wicketKeeperBall->SetEnabled(false);
    umpireSignalWait = 0.0f;
    overStepApplied = strideReached = batContactMade = false;

    SetFieldersVisible(true);

    throwTimer = 0.0f;
    ballFielded = canShowFCLPowers = decelerationChosen = false;
    edgeOutChance = 50;
    edgeRealChance = 50;

    bowlingSpotFullTossGO->SetActive(false);
    boundaryFielderClip.clear();
    boundaryFielderIndex = -1;
    umpireAnimationPlayed = false;
    reboundHeight = 0.0f;

    edgeRefs->transform->localPosition = edgeRefsHome;
    runCancelled = replayTurnDone = false;
    umpireTurnPending = true;
    runDirection = 1;
    ballThrown = perfectTiming = false;
    SetEdgeCamerasActive(false);
    edgeCatch = edgeToKeeper = false;
    sixDistanceShown = 0;
    timingMeterLive = false;

    if (auto* controls = BattingControls::Instance(); controls && controls->battingMeter)
        controls->battingMeter->SetActive(false);
    throwTarget = wicketKeeper;
    if (auto* meter = SixDistanceMeter::Instance()) meter->ShowDistance(false);
    ballTrail->SetEnabled(false);
    runRequested = computerRunLooked = false;

    // Kept in a replay, like the other values of the recorded delivery further down.
    if (!replayMode) {
        elapsedTime = 0.0f;
        hotspotPlaced = false;
    }

    bool userBowls = GameState::myTeamIndex == GameState::BowlingTeamIndex;
    // Fielder 10 is slightly quicker when the user's team bowls. This depends only on the teams,
    // so a replay gets the same speed.
    fielder10RunSpeed = userBowls ? 5.6f : 5.5f;

    touchDeviceShotInput = false;
    bouncePhase = 270.0f;
    bounceHeight = 2.15f;
    bounceCount = 0;
    ballSpeed = 18.0f;
    driftPhase = 0.0f;
    swingAmount = 0.0f;
    struckHeading20To90 = slipShot = pauseTheBall = false;
    catchSpotMargin = 1.0f;
    shotPlayed.clear();
    fieldingResult.clear();

    pitchedInLine = heavyDamping = lbwOut = wideTested = false;
    collectDistance = 1000.0f;
    runsPossible = false;
    currentBallNoOfRuns = 0;
    ballOverAdBoards = ballReleased = lbwAppeal = false;
    boundaryRuns = 6;
    throwDistance = 0.0f;
    celebrationStarted = padBallSwapDone = false;

    boardCollider->SetActive(false);
    wicketKeeperBall->SetEnabled(false);
    keeperTransform->SetEulerAngles({0.0f, 180.0f, 0.0f});
    keeperTakeChosen = false;

    ResetFielders();

    // Spin rates are drawn for the live ball and replayed exactly in its replay.
    if (replayMode) {
        // The recorded rates come back without a draw, so the ball turns as it did live.
        ballSpinRateRight = recordedSpinRateRight;
        ballSpinRateForward = recordedSpinRateForward;
    } else {
        if (auto* bowling = BowlingControls::Instance(); bowling && bowling->SpeedBallFill)
            bowling->SpeedBallFill->SetFillAmount(0.0f);
        // Whole numbers from -3600 to -1801. Both rates are recorded at once; the fast branch
        // below replaces the forward one.
        ballSpinRateRight = static_cast<float>(Random::Range(-3600, -1800));
        ballSpinRateForward = static_cast<float>(Random::Range(-3600, -1800));
        recordedSpinRateRight = ballSpinRateRight;
        recordedSpinRateForward = ballSpinRateForward;
        fullTossMode = false;
    }

    Transform* bowlerT = bowler->transform;
    // Fast and medium bowling share one pair of keeper stands and spin has its own. A hand other
    // than "right" gets the left-hander's stand.
    bool rightHandedStriker = currentBatsmanHand == "right";
    Vector3 paceKeeperStand =
        rightHandedStriker ? wicketKeeperInitPosRHBFast : wicketKeeperInitPosLHBFast;
    if (currentBowlerType == "fast") {
        PlaceFielder10(fielder10FastInit->transform->position().x, -4.01f, true);
        Vector3 p = bowlerT->position();
        bowlerT->SetPosition({p.x, p.y, -25.1f});
        if (replayMode) {
            ballSpinRateForward = recordedSpinRateForward;
        } else {
            // A fast ball swaps the forward rate drawn above for a much slower one, from -500 to
            // 499, and records it again. Without the second recording the replay would spin by the
            // first draw.
            ballSpinRateForward = static_cast<float>(Random::Range(-500, 500));
            recordedSpinRateForward = ballSpinRateForward;
        }
        keeperTransform->SetPosition(paceKeeperStand);
    } else if (currentBowlerType == "spin") {
        PlaceFielder10(fielder10SpinInit->transform->position().x, -6.9f, true);
        Vector3 p = bowlerT->position();
        bowlerT->SetPosition({p.x, p.y, -6.0f});
        keeperTransform->SetPosition(rightHandedStriker ? wicketKeeperInitPosRHBSpin
                                                        : wicketKeeperInitPosLHBSpin);
    } else if (currentBowlerType == "medium") {
        PlaceFielder10(fielder10SpinInit->transform->position().x, -5.74f, true);
        Vector3 p = bowlerT->position();
        // Medium pace fixes the bowler's x at 0.91, while the other two types change only z here.
        bowlerT->SetPosition({0.91f, p.y, -12.48f});
        keeperTransform->SetPosition(paceKeeperStand);
    }

    ballTransform->SetPosition(ballInitialPosition);
    ballTransform->SetEulerAngles({0.0f, 2.0f, 180.0f});

    // The replay still reads these: the overstep flag picks its camera places, and the outcome tag
    // decides what a skipped replay reports. Clearing them in replay mode would lose both.
    if (!replayMode) {
        replayOutcome.clear();
        loftedShot = recordedEdgeCatch = false;
        overStepDistance = 0.0f;
        overStepBall = noBall = false;
        if (lastBowledBall == "overstep")
            if (auto* strip = Scoreboard::Instance()) strip->ShowFreeHit(true);
        GameState::notFreeHitBall = !lineFreeHit;
    }

    // The loose ball is neither seen nor touched for now; the ball in the bowler's hand is shown
    // further down in its place.
    ShowBall(false);

    // With any other value the batsman keeps his last place, scale and heading.
    if (currentBatsmanHand == "right" || currentBatsmanHand == "left") {
        bool left = currentBatsmanHand == "left";
        batsmanTransform->SetPosition(left ? LHBatsmanInitialPosition : RHBatsmanInitialPosition);
        // A left-hander is the same model mirrored by a negative x scale and turned the opposite
        // way. The material's mirror value changes along with the scale, so the two have to be
        // kept in step.
        batsmanTransform->localScale.x = left ? -1.0f : 1.0f;
        SetYAngle(batsmanTransform, left ? 90.0f : 270.0f);
        SetMirror(batsmanSkinRenderer, 0, left ? 1.0f : 0.0f);
        // Read after the move, so it holds the stand of the current hand.
        batsmanStartX = batsmanTransform->position().x;
    }
    batsmanAnimationComponent->Play("Drumsel_BatsmanIdle");
    squareLegKeyShot = squareOffKeyShot = false;

    if (currentBowlerHand == "right" || currentBowlerHand == "left") {
        // The bowler is mirrored like the batsman, but the mirror value sits in his second
        // material, index 1.
        bool left = currentBowlerHand == "left";
        bowlerT->localScale.x = left ? -1.0f : 1.0f;
        SetMirror(bowlerSkinRenderer, 1, left ? 1.0f : 0.0f);
    }
    bowlerAnimation->Play("Drumsel_BowlerIdle");
    bowlerBall->SetEnabled(true);

    ballState.clear();
    bowlingPanelHidden = aimInputEnabled = markerFrozen = shotWindowOpen = shotChosen = false;
    footworkWindowOpen = footworkClipPlaying = false;
    wicketKeeperStatus.clear();
    shotStarted = ballOnboundaryLine = powerKeyDown = keeperLineComputed = false;
    fielder10HasBall = false;

    runnerTransform->SetPosition(runnerInitialPosition);
    runnerInitialPosition = runnerTransform->position();
    runnerAnimation->Play("Drumsel_RunnerIdle");
    // The runner idles at half speed; if the clip is not found, this is skipped.
    if (AnimationState* state = runnerAnimation->GetState("Drumsel_RunnerIdle"))
        state->speed = 0.5f;
    SetYAngle(runnerTransform, 180.0f);

    strikerEndState = "idle";
    bowlerEndState = "idle";
    boundaryState.clear();
    batsmanOutOfGround = runStarted = runOutGiven = false;

    mainCameraOnTopDownView = stumpingGiven = false;
    // Returns the lens to its narrow view after the top-down climb of the last shot may have
    // widened it.
    mainCamera->fieldOfView = 17.0f;
    Vector3 camAngles = mainCamera->transform->eulerAngles();
    mainCamera->transform->SetEulerAngles({14.0f, camAngles.y, camAngles.z});

    auto* follow = CricketCameraController::Instance();
    if (follow) follow->DisableCamera();
    ShowPreviewCamera(false);
    umpireCamera->SetEnabled(false);
    followCameraTaken = false;
    if (follow) follow->ResetPosition();

    upArrowKeyDown = downArrowKeyDown = leftArrowKeyDown = rightArrowKeyDown = false;
    batsmanClipRestored = false;
    bowlerSkinRenderer->SetEnabled(true);
    ShowFielder10(false, false);

    // Holds -1 while the camera is placed and the action is set; the real start time is stamped
    // only when both are done.
    zoomToBowlerTime = -1.0f;
    PlaceCameraForBowlerType();
    action = -2;
    zoomToBowlerTime = Time::time;

    PlayFielderWarmUps();
    // The main camera comes on here in a replay as well, which is why ShowReplay changes cameras
    // only after the reset.
    mainCamera->SetEnabled(true);
    introCamera->SetEnabled(false);
    StartFielderIdleRoutine();
    PlaceBowlerForSide();

    // A sleeping body is left out of the simulation, so the ball keeps the position set above
    // until something wakes it.
    if (auto* body = ball->GetComponent<Rigidbody>()) body->Sleep();
    keeperReadyToCollect = false;
    ApplyTeamJerseys();
}

void GameEngine::PlaceFielder10(float x, float z, bool lookAtCrease) {
    // Puts him on the ground at height 0 before turning him, since the heading towards the crease
    // depends on where he stands.
    fielder10Transform->SetPosition({x, 0.0f, z});
    if (lookAtCrease) fielder10Transform->LookAt(ballSpotAtCreaseLine->transform);
}

void GameEngine::SetMirror(Renderer* renderer, int materialIndex, float mirror) {
    if (!renderer) return;
    // A missing renderer or an empty material slot is skipped.
    if (Material* m = renderer->GetMaterial(materialIndex)) m->SetFloat("_MirrorX", mirror);
}

void GameEngine::ShowBall(bool show) {
    // Picture and collider go together, so a hidden ball cannot touch anything.
    ballRenderer->SetEnabled(show);
    ballCollider->SetEnabled(show);
}

void GameEngine::ShowBowler(bool show) {
    bowlerSkinRenderer->SetEnabled(show);
}

void GameEngine::EnableFielders(bool enable) {
    for (Renderer* r : fieldersRenderer)
        Enable(r, enable);
}

void GameEngine::ShowAllPlayers() {
    EnableFielders(true);
    // Fielder 10 is not in this list; EnableAllSkinRenderers does cover him, along with the balls
    // held by the players and the digital screen.
    for (Renderer* r : {batsmanSkinRenderer, runnerSkinRenderer, mainUmpireSkinRenderer,
                        sideUmpireSkinRenderer, bowlerSkinRenderer, wicketKeeperSkinRenderer})
        Enable(r, true);
}

void GameEngine::EnableAllSkinRenderers(bool enable) {
    for (Renderer* r :
         {fielder10SkinRenderer, batsmanSkinRenderer, runnerSkinRenderer, mainUmpireSkinRenderer,
          sideUmpireSkinRenderer, bowlerSkinRenderer, wicketKeeperSkinRenderer,
          Fielder10BallSkinRendererComponent, wicketKeeperBall, bowlerBall, DigitalScreenRenderer})
        Enable(r, enable);
    EnableFielders(enable);
}

void GameEngine::InitializeMatchIntro() {
    if (!sceneReady) return;
    introCameraPivot->transform->SetEulerAngles(Vector3::zero());
    // Sets the intro camera's view before it is switched on below. InitBatsmanExit uses the same
    // camera without touching its view or pivot.
    introCamera->fieldOfView = 40.0f;
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    umpireCamera->SetEnabled(false);
    replayCamera->SetEnabled(false);
    mainCamera->SetEnabled(false);
    introCamera->SetEnabled(true);
    batsmanSkinRenderer->SetEnabled(false);
    runnerSkinRenderer->SetEnabled(false);
    ShowPreviewCamera(false);
    // Hides the people, the balls in their hands and the screen in one go. IntroCompleted brings
    // back only part of them.
    EnableAllSkinRenderers(false);
}

// The same camera change as for the intro, but the players stay visible.
void GameEngine::InitBatsmanExit() {
    if (!sceneReady) return;
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    ShowPreviewCamera(false);
    umpireCamera->SetEnabled(false);
    replayCamera->SetEnabled(false);
    mainCamera->SetEnabled(false);
    introCamera->SetEnabled(true);
    runnerAnimation->Play("Drumsel_RunnerIdle");
}

void GameEngine::IntroCompleted() {
    if (!sceneReady) return;
    // Only the batsman, the runner and the fielders return here. The umpires and the keeper,
    // hidden for the intro, need another call such as ShowAllPlayers.
    batsmanSkinRenderer->SetEnabled(true);
    runnerSkinRenderer->SetEnabled(true);
    introCamera->SetEnabled(false);
    mainCamera->SetEnabled(true);
    EnableFielders(true);
}

// The field setup panel is shown exactly when the preview is not, but only while the score strip
// is on screen. A call with false can therefore open the panel as well as turn the camera off.
void GameEngine::ShowPreviewCamera(bool show) {
    previewCamera->SetEnabled(show);
    auto* strip = Scoreboard::Instance();
    auto* panel = FieldSetupPanel::Instance();
    if (strip && strip->Panel && strip->Panel->activeInHierarchy() && panel && panel->Panel)
        panel->Panel->SetActive(!show);
}

void GameEngine::SetContactCollidersActive(bool active) {
    // GameIsPaused switches these off when it freezes time and on again when the resume begins,
    // which with a count-down is before time runs again.
    for (GameObject* o : {batCollider, batCollider2, leftLowerLegObject, rightLowerLegObject,
                          leftUpperLegObject, rightUpperLegObject, stump1Collider})
        o->SetActive(active);
    // The boards and the far stumps only take part through their own steps.
    boardCollider->SetActive(false);
    stump2Collider->SetActive(false);
}

void GameEngine::SetFieldersVisible(bool visible) {
    Vector3 umpire = sideUmpire->transform->position();
    for (int s = 0; s < fielderCount; ++s) {
        if (!fieldersRenderer[s]) continue;
        if (visible)
            fieldersRenderer[s]->SetEnabled(true);
        else if (GroundDistance(fieldersTransform[s]->position(), umpire) < 4.0f)
            fieldersRenderer[s]->SetEnabled(false);
    }
}

void GameEngine::SetEdgeCamerasActive(bool active) {
    Transform* rig = UltraEdgeCam->transform;
    // Looks at the rig's direct children only; a camera nested deeper would keep its own setting.
    for (int i = 0; i < rig->childCount(); ++i)
        if (auto* cam = rig->GetChild(i)->gameObject->GetComponent<Camera>())
            cam->SetEnabled(active);
    UltraEdgeCam->SetActive(active);
}

void GameEngine::PlaceCameraForBowlerType() {
    // Spin is the fallback: a type other than "fast" or "medium" takes its position.
    Vector3 p = currentBowlerType == "fast"     ? fastBowlerZoomOutPosition
                : currentBowlerType == "medium" ? mediumBowlerZoomOutPosition
                                                : spinBowlerZoomOutPosition;
    mainCamera->transform->SetPosition(p);
    mainCamera->transform->SetEulerAngles(mainCameraInitRotation);
}

void GameEngine::PlayFielderWarmUps() {
    // The slips are chosen in a replay too, although the draws below are left to the live ball.
    SelectSlipFielders();
    // Holds the eleven numbers from -5 to 5. Each one drawn is taken out, so no two slips can play
    // the same warm-up.
    std::vector<int> draw;
    for (int v = -5; v <= 5; ++v)
        draw.push_back(v);
    // Leaves the stored numbers of the live ball as they are and takes nothing from the generator.
    if (replayMode) return;
    // Five warm-up numbers for five slips; any further slip stays in its idle pose.
    int count = std::min<int>(static_cast<int>(slipFielders.size()), slipWarmUpNumbers.size());
    for (int i = 0; i < count; ++i) {
        GameObject* slip = slipFielders[i];
        // An empty slot uses up no number and keeps its old stored one.
        if (!slip) continue;
        int at = Random::Range(0, static_cast<int>(draw.size()));
        int value = draw[at];
        draw.erase(draw.begin() + at);
        // Stored even when no clip follows: a 3 plays "warmUp3", while a -2 or 0 leaves the slip
        // idle. Six of the eleven numbers mean idle, so about half the slips stand still.
        slipWarmUpNumbers[i] = static_cast<float>(value);
        if (value > 0)
            if (auto* anim = slip->GetComponent<Animation>())
                anim->CrossFade("warmUp" + std::to_string(value));
    }
}

void GameEngine::StartFielderIdleRoutine() {
    // Every reset starts a routine of its own, in a replay as well. It holds a pointer to the
    // engine, which must still exist when the wait is over.
    StartCoroutine(FielderIdleRoutine::Run({this}));
}

Routine GameEngine::FielderIdleRoutine::Run(FielderIdleRoutine r) {
    r.step = 1;
    r.waitingOn = 0.5f;
    // The clips start half a second after the reset, not within it, so their draws come later than
    // those the reset makes itself.
    co_await WaitForSeconds(r.waitingOn);
    // One draw for each fielder who has an animation, giving clip 01 to 05 because the upper end 6
    // is left out. These draws happen in replays too, one of the reasons the third umpire's replay
    // saves the generator.
    for (int s = 0; s < r.engine->fielderCount; ++s)
        if (Animation* anim = r.engine->fieldersAnimation[s])
            anim->Play("Drumsel_FielderIdle0" + std::to_string(Random::Range(1, 6)));
}
