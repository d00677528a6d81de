// The edge review's cutscene: inside the review replay the shot clip runs through its edge
// window in slow motion, the ball takes a short scripted path past the bat, the replay recorder
// plays it back and forth, and on the fourth pass the snicko strip shows edged or not edged.
// After the verdict's pause the umpire confirms or reverses, everything is put back and the
// parked ball is reported once, as caught behind when the bat was touched.
#include "engine/Reviews.h"

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BallReset.h"
#include "engine/DeliveryMarker.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/ShotPlay.h"
#include "engine/WicketKeeping.h"
#include "match/BallReplayRecorder.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TweenFactory.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "state/GameState.h"

namespace {
// The clip name SetEdgeFramesForShot compares with the shot played, to give that shot its own edge
// window.
constexpr const char* straightDrive = "bt6StraightDrive";
// The snicko verdict's moments in the straight drive's window (seconds into the clip).
constexpr float notEdgedFrom = 0.475f;
// The spike lasts from here to impactTo, 0.005 s of clip time. The not-edged moment ends where it
// begins, so the three values must stay in rising order.
constexpr float impactFrom = 0.48f;
constexpr float impactTo = 0.485f;
constexpr float waveStartX = -94.0f;
constexpr float waveEndX = -800.0f;
constexpr float waveSlideTime = 2.0f;
// Distance in z from the edge reference to the near and to the far mark, so the two marks stand
// 0.5 apart.
constexpr float hotspotSpread = 0.25f;
constexpr float highBallLift = 0.3f;       // the deflection's rise off a short-pitched ball
constexpr float shortPitchLength = 12.0f;  // below it the ball stays low

// Lets callers switch a piece of the review rig without testing it first: a null object is
// skipped.
void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

// Only notes that a review is on and whose it is; StepEdgeCutscene does the rest frame by frame.
// Clearing reviewReplaySeen matters: left true from an earlier review, it would let the
// ended-replay check close this one before its own replay had begun.
void Reviews::EdgeReviewTaken(int teamIndex) {
    edgeReviewRunning = true;
    edgeReviewTeam = teamIndex;
    reviewReplaySeen = false;
}

// Looks up the playing state of the current shot's clip, afresh on each call because the shot
// changes from ball to ball. The result can be null, so callers test it before they read its time.
AnimationState* Reviews::ShotClip() const {
    Animation* anim = engine.scene.batsmanAnimationComponent;
    const std::string& clip = engine.shot.batsmanAnimation;
    if (!anim || clip.empty()) return nullptr;
    return anim->GetState(clip);
}

// ---- Each frame --------------------------------------------------------------------------------

void Reviews::StepEdgeCutscene() {
    GameEngine& e = engine;
    if (!e.sceneReady) return;
    // Runs ahead of the replay tests below, so the marks are placed as soon as the shot clip
    // reaches mid-window, in a replay or not.
    PlaceHotspotReferences();
    // Remembers that the replay did start, so that replayMode being false can later be read as
    // "ended" and not as "not yet begun".
    if (edgeReviewRunning && e.replays.replayMode) reviewReplaySeen = true;
    // A review replay that ended before its edge window came (no shot clip, the clip cut short)
    // still ends the review, or the parked ball would never be scored.
    if (edgeReviewRunning && reviewReplaySeen && !e.replays.replayMode &&
        UltraEdgeCutscenePlaying && GameState::replayLocked && !verdictStarted) {
        Debug::LogWarning("GameEngine: the edge review's replay ended without its cutscene.");
        FinishEdgeCutscene();
        return;
    }
    // While the verdict is held, UltraEdgeCutscenePlaying is false and the step stops here.
    // Otherwise the slow-motion time scale set below would overwrite the frozen clock of
    // EdgeCutsceneEndRoutine.
    if (!e.replays.replayMode || !UltraEdgeCutscenePlaying || !GameState::replayLocked) return;

    auto* recorder = BallReplayRecorder::Instance();
    if (!recorder) {
        // Nothing can play the passes: the verdict is given at once.
        BallReplayRecorder::count = endPass;
    }
    // Tested before the clip, so the review can finish even when there is no shot clip to read.
    if (BallReplayRecorder::count >= endPass) {
        FinishEdgeCutscene();
        return;
    }
    SetEdgeFramesForShot();  // the window of this shot, not of the last one
    AnimationState* clip = ShotClip();
    // The replay runs as usual up to the window: a straight drive at 0.30 s returns here, and from
    // 0.45 s on the cutscene takes over.
    if (!clip || clip->time < StartingFrame) return;

    EngineScene& s = e.scene;
    s.mainCamera->SetEnabled(false);
    e.flight.state.pauseTheBall = true;
    Time::timeScale = edgeTimeScale;
    // The armed stage is the one forward run of the clip. It is restarted at StartingFrame, and
    // once it reaches EndingFrame the recorder starts its rewind and the clip turns backward.
    // Disarming keeps this from happening again until EndEdgeCutscene arms it for the next review.
    if (edgeCutsceneArmed) {
        if (!animStarted) {
            s.batsmanAnimationComponent->Play(e.shot.batsmanAnimation)
                .SetTime(StartingFrame)
                .SetSpeed(1.0f);
            animStarted = true;
        } else if (clip->time >= EndingFrame) {
            recorder->StartRewind();
            clip->speed = -1.0f;
            edgeCutsceneArmed = false;
        }
    }
    // The path comes first because the ball's move starts from the position set here. The meter is
    // read before BallMovementCustom, so the deflection can begin at the earliest one frame after
    // the tween was made.
    PlaceEdgeBallPath();
    ShowSnickoMeter(clip->time);
    BallMovementCustom();
    StartWaveSlide();
    e.reset.SetEdgeCamerasActive(true);
    SetActive(s.SnickoMeter, true);
}

// Closes the review, whether the passes ran out or the replay ended early. A decision stands when
// touch and "out" agree: touched and given out stands, touched and given not out is reversed. The
// ball is reported only after a delay that depends on this, which leaves time for the umpire's
// signal.
void Reviews::FinishEdgeCutscene() {
    ShowReviewResult();
    EndEdgeCutscene();
    const bool touched = edgeTouched;
    const bool stands = touched == (UmpireInitialDecision == "out");
    Debug::Log(std::string("Review: the edge review finds ") + (touched ? "an edge" : "no edge") +
               "; the decision of " + UmpireInitialDecision +
               (stands ? " stands" : " is reversed"));
    engine.Tweens().DelayedCall(stands ? reportAfterStanding : reportAfterReversed,
                                [this] { ReportEdgeReviewBall(); });
}

// For the straight drive the window is 0.45 to 0.5 s, with its middle at 0.475, and it must
// contain the snicko moments from 0.475 to 0.485.
void Reviews::SetEdgeFramesForShot() {
    if (engine.shot.state.shotPlayed == straightDrive) {
        StartingFrame = 0.45f;
        EndingFrame = 0.5f;
    }
}

// Takes the ball's height once per ball, on the first frame at or past the middle of the edge
// window, 0.475 s for a straight drive. Later frames leave at the hotspotPlaced flag, which
// EndEdgeCutscene clears.
void Reviews::PlaceHotspotReferences() {
    GameEngine& e = engine;
    if (record.hotspotPlaced || !e.shot.state.shotClipPlayed) return;
    SetEdgeFramesForShot();
    midFrame = (StartingFrame + EndingFrame) / 2.0f;
    AnimationState* clip = ShotClip();
    if (!clip || clip->time < midFrame) return;
    EngineScene& s = e.scene;
    Transform* refs = s.edgeRefs->transform;
    // Only the height follows the ball; x and z of the reference stay as they are. With the
    // reference at z = 10, the marks go to 9.75 and 10.25.
    refs->SetPositionY(s.ball->transform->position().y);
    edgeRefPosition = refs->position();
    Transform* near = s.hotspotReference[0]->transform;
    Transform* far = s.hotspotReference[1]->transform;
    near->SetPositionZ(edgeRefPosition.z - hotspotSpread);
    far->SetPositionZ(edgeRefPosition.z + hotspotSpread);
    record.hotspotPlaced = true;
}

// Lays out the scripted path once per review, from the marks PlaceHotspotReferences has set, and
// puts the ball at its start. edgePathPlaced keeps later frames from pulling the ball back there.
void Reviews::PlaceEdgeBallPath() {
    GameEngine& e = engine;
    if (edgePathPlaced) return;
    EngineScene& s = e.scene;
    // Mirrors the sideways offsets for the left-hander: the step is 0.1 for "right" and -0.1 for
    // any other value.
    const float side = e.cycle.currentBatsmanHand == "right" ? 1.0f : -1.0f;
    edgeWaveOffset = 0.13f * side;
    edgeWaveStep = edgeWaveOffsetLarge = 0.1f * side;

    if (Transform* parent = s.ballPath1[2]->transform->parent()) {
        Vector3 angles = parent->eulerAngles();
        angles.y = 90.0f;
        parent->SetEulerAngles(angles);
    }
    const float lift = e.delivery.pitchDistance < shortPitchLength ? 0.0f : highBallLift;
    s.hotspotReference[3]->transform->SetPosition(
        {edgeRefPosition.x - edgeWaveStep, edgeRefPosition.y + lift,
         s.hotspotReference[1]->transform->position().z + 0.1f});

    Transform* ball = s.ball->transform;
    const Vector3 path1 = s.ballPath1[1]->transform->position();
    // Uses the ball's z, so it has to come before the ball is moved to the near mark.
    s.referencePath->transform->SetPosition({path1.x, path1.y - 0.3f, ball->position().z});
    ball->SetPosition({path1.x, path1.y, ball->position().z});

    const Vector3 impact = s.ultraEdgeImpact->transform->position();
    // The start of the path: level with the impact point, at the z of the near mark.
    // BallMovementCustom reads this position as the start of its tween.
    ball->SetPosition(
        {impact.x - ImpactOffset(), impact.y, s.hotspotReference[0]->transform->position().z});
    if (!edgeTouched) {
        Transform* deflect = s.hotspotReference[3]->transform;
        deflect->localPosition.x -= edgeWaveOffset;
    }
    if (auto* recorder = BallReplayRecorder::Instance()) recorder->canRecord = true;
    edgePathPlaced = true;
}

// Starts the ball's move from the near mark to the far one, once per review. The tween reads both
// end points from members at each step, which is how ShowSnickoMeter can bend the path while the
// ball is on its way.
void Reviews::BallMovementCustom() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    if (!customBallMovement) {
        travelTime = Random::Range(0.09f, 0.1f);
        const Vector3 impact = s.ultraEdgeImpact->transform->position();
        Transform* past = s.ballPath1[0]->transform;
        past->SetPosition(
            {impact.x - ImpactOffset(), impact.y, s.hotspotReference[1]->transform->position().z});
        Transform* ball = s.ball->transform;
        ballTweenFrom = ball->position();
        ballTweenTo = past->position();
        // Ends an earlier move first, or two tweens would set the ball's position at once.
        ballTween.Kill();
        // On game time: the move is part of the slow motion.
        ballTween = e.Tweens().Value(0.0f, 1.0f, travelTime, [this, ball](float k) {
            ball->SetPosition(Vector3::Lerp(ballTweenFrom, ballTweenTo, k));
        });
        ballTweenStarted = true;
        customBallMovement = true;
    }
    if (auto* recorder = BallReplayRecorder::Instance()) recorder->canRecord = true;
}

// Slides the snicko trace from -94 to -800 in two seconds, about 353 units a second. It is called
// on every cutscene frame, so the flag is set before the image is looked up and a missing image
// isn't searched for again.
void Reviews::StartWaveSlide() {
    if (waveTweenStarted) return;
    waveTweenStarted = true;
    GameObject* wave = engine.scene.waveImg;
    auto* rect = wave ? wave->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    // On real time: on the slow motion's clock the trace would hardly move.
    TweenSequence slide = engine.Tweens().Sequence();
    slide.AppendCallback([rect] { rect->anchoredPosition.x = waveStartX; });
    slide.Insert(0.001f, Tween::Value(
                             waveStartX, waveEndX, waveSlideTime,
                             [rect](float x) { rect->anchoredPosition.x = x; }, wave));
    slide.SetRealtime();
}

// Chooses the picture on the strip from the clip's time t. A touched bat shows the spike on each
// pass through 0.48 to 0.485, while the verdict waits for verdictPass: at t = 0.482 on an earlier
// pass the spike appears and nothing more happens.
void Reviews::ShowSnickoMeter(float t) {
    EngineScene& s = engine.scene;
    // The two flags allow one verdict per review, although t can stay inside the moment for
    // several frames.
    const bool verdictDue =
        BallReplayRecorder::count == verdictPass && !snickoShown && !verdictStarted;
    if (!edgeTouched) {
        if (t >= notEdgedFrom && t <= impactFrom && verdictDue) {
            if (s.snickoStatus) s.snickoStatus->sprite = s.snickoNotEdged;
            StartEdgeCutsceneEndRoutine();
        }
        return;
    }
    if (t < impactFrom || t > impactTo) {
        SetActive(s.waveImg, true);
        SetActive(s.impactImg, false);
        if (t < impactFrom) SetActive(s.ultraEdgeImpact, false);
        return;
    }
    if (!changedBallMovement && ballTweenStarted && ballTween.IsActive()) {
        // The ball deflects off the bat.
        const Vector3 past = s.ballPath1[0]->transform->position();
        // Only the end of the running tween moves; its start and progress are kept. For a
        // right-hander the end shifts by 0.1 in x, so halfway along the ball is drawn 0.05 off the
        // straight line.
        ballTweenTo = {past.x - edgeWaveOffsetLarge, past.y,
                       s.hotspotReference[3]->transform->position().z};
        changedBallMovement = true;
    }
    SetActive(s.waveImg, false);
    SetActive(s.impactImg, true);
    SetActive(s.ultraEdgeImpact, true);
    if (verdictDue) {
        if (s.snickoStatus) s.snickoStatus->sprite = s.snickoEdged;
        StartEdgeCutsceneEndRoutine();
    }
}

// ---- The verdict and the end -------------------------------------------------------------------

void Reviews::StartEdgeCutsceneEndRoutine() {
    // Set before the coroutine starts, so that neither the next frame nor the ended-replay check
    // can act on the same verdict again.
    verdictStarted = true;
    engine.StartCoroutine(EdgeCutsceneEndRoutine());
}

// Freezes the game, fades the verdict in and holds it. All waiting here is on real time, because
// with a time scale of 0 a game-time wait would not end. Raising the pass count afterwards moves
// the review on, and StepEdgeCutscene finishes it once endPass is reached.
Routine Reviews::EdgeCutsceneEndRoutine() {
    Time::timeScale = 0.0f;
    UltraEdgeCutscenePlaying = false;
    if (auto* recorder = BallReplayRecorder::Instance()) recorder->StopRewind();
    if (Image* status = engine.scene.snickoStatus) {
        status->gameObject->SetActive(true);
        Tween::Fade(status, 1.0f, 0.75f).SetRealtime().SetOwner(&engine);
    }
    co_await WaitForSecondsRealtime(verdictPause);
    UltraEdgeCutscenePlaying = true;
    snickoShown = true;
    ++BallReplayRecorder::count;
}

// Shows the umpire's answer. The camera stands 3 units in front of his starting place at height 2,
// turned by 180 degrees to face him, with a small random tilt.
void Reviews::ShowReviewResult() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    s.umpireCamera->SetEnabled(true);
    Transform* camera = s.umpireCamera->transform;
    const Vector3 at = s.mainUmpireInitialPosition;
    camera->SetPosition({at.x, 2.0f, at.z + 3.0f});
    camera->SetEulerAngles({static_cast<float>(Random::Range(5, 10)), 180.0f, 0.0f});

    const bool givenOut = UmpireInitialDecision == "out";
    const bool stands = edgeTouched == givenOut;
    // The sorry clips belong to reversed calls: a touch after "not out" plays DRS_SorryOut, no
    // touch after "out" plays DRS_SorryNotOut.
    if (edgeTouched) {
        e.fielding.MakeFieldersToCelebrate();
        s.mainUmpireAnimation->CrossFade(givenOut ? "Out2_New" : "DRS_SorryOut");
    } else {
        s.mainUmpireAnimation->CrossFade(givenOut ? "DRS_SorryNotOut" : "NotOut");
    }
    auto* core = GameCore::Instance();
    if (core) core->PlayComentary(stands ? "DRS Umpire Call" : "DRS Umpire Not Call");
    // A review that overturns the call is not used up.
    if (!stands && edgeReviewTeam >= 0 &&
        edgeReviewTeam < static_cast<int>(GameState::teams.size()))
        ++GameState::teams[edgeReviewTeam].reviewsLeft;
    if (core) core->PlayGameSound("Cheer");
}

// Puts the rig, clock, flags and marks back for the next ball. It leaves edgeTouched and the
// parked result alone, since ReportEdgeReviewBall still needs them after the delay.
void Reviews::EndEdgeCutscene() {
    GameEngine& e = engine;
    EngineScene& s = e.scene;
    state.edgeOutChance = 50;
    state.edgeRealChance = 50;
    e.action = BallAction::edgeReplayEnd;
    SetActive(s.ultraEdgeImpact, false);

    GameState::replayInProgress = false;
    // Also closes the gate in StepEdgeCutscene: UltraEdgeCutscenePlaying stays true until the
    // report, and without this the review could finish a second time during the delay.
    GameState::replayLocked = false;
    GameState::replaysEnabled = false;
    GameState::cameraMode = 1;
    BallReplayRecorder::count = 0;
    SetActive(s.IrCam, false);
    e.reset.SetEdgeCamerasActive(false);
    SetActive(s.SnickoMeter, false);

    SetActive(s.waveImg, true);
    SetActive(s.impactImg, false);
    waveTweenStarted = false;
    edgeCutsceneArmed = true;
    animStarted = false;
    // Must come before ParkBall, or a move still running would carry the parked ball away.
    ballTween.Kill();
    ballTweenStarted = false;

    e.reset.ParkBall();
    Time::timeScale = 1.0f;
    BallReplayRecorder::Stop();
    if (Image* status = s.snickoStatus) {
        // Stops the fade before alpha is set to 0; a running fade would bring the old verdict
        // back.
        Tween::Kill(status);
        Color c = status->color;
        c.a = 0.0f;
        status->color = c;
    }

    e.shot.state.shotClipPlayed = false;
    edgePathPlaced = false;
    changedBallMovement = false;
    customBallMovement = false;
    e.keeper.state.edgeCatch = false;
    e.replays.replayMode = false;
    state.umpireAnimationPlayed = false;
    snickoShown = false;
    verdictStarted = false;
    record.hotspotPlaced = false;

    for (int i = 0; i < 4; ++i) {
        // Homes are local positions, as TakeFromScene stored them, so they are written back as
        // local ones.
        s.hotspotReference[i]->transform->localPosition = s.hotspotHomes[i];
        s.ballPath1[i]->transform->localPosition = s.ballPathHomes[i];
    }
    if (auto* core = GameCore::Instance()) {
        core->ReplayCompleted();
        if (core->ActionTxt) core->ActionTxt->SetActive(false);
    }
    e.HideReplay();
    s.edgeRefs->transform->localPosition = s.edgeRefsHome;
}

// Sends the parked result with only its wicket fields replaced: a touch makes it caught behind, no
// touch clears the wicket. edgeTouched is cleared only after both fields have read it.
void Reviews::ReportEdgeReviewBall() {
    GameEngine& e = engine;
    UltraEdgeCutscenePlaying = false;
    edgeReviewRunning = false;
    e.scene.mainCamera->SetEnabled(true);
    MatchPanels::UpdateScoreStrip();
    BallResult r = parked;
    r.isWicket = edgeTouched ? 1 : 0;
    r.wicketType = edgeTouched ? WicketKind::caughtBehind : 0;
    edgeTouched = false;
    // The live report was parked, not scored: this one takes its place.
    e.cycle.reported.reset();
    e.cycle.ReportBall(r);
}
