// Reviews: the ball-tracking review (leg before) and the edge-detection review (caught
// behind), who may ask for them, and the ball result the match controller parks while an edge
// review runs.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "state/BallResult.h"

class AnimationState;
class GameEngine;

// Cleared by every per-ball reset.
struct ReviewsState {
    bool umpireAnimationPlayed = false;
    int edgeOutChance = 50;
    int edgeRealChance = 50;

    bool operator==(const ReviewsState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct ReviewsRecord {
    bool recordedUmpiresCall = false;
    bool recordedEdgeCatch = false;
    bool hotspotPlaced = false;
    float elapsedTime = 0.0f;

    bool operator==(const ReviewsRecord&) const = default;
};

class Reviews {
public:
    explicit Reviews(GameEngine& engine) : engine(engine) {}

    ReviewsState state;
    ReviewsRecord record;

    // ---- ball tracking (leg before) ----------------------------------------------------------

    // After a leg-before verdict: the side it went against may review it. The user is offered
    // the panel; the computer decides with two draws. Without a review the ball goes on
    // (`action` back to live) at once.
    void WaitForReview();
    // The review camera's first shot: the pads out of play and the red trail behind the ball.
    void SetDRSTrailRenderer();
    // Each frame of the tracked replay near the batsman: the decision, pitching and wickets rows.
    void SetDRSReplayUI();
    // The replayed ball at the pad: the impact marked, the trail turns blue, the impact row.
    void ProcessOnImpact();
    // The tracking is over: the umpire confirms or reverses, a failed review is spent, and the
    // ball is reported once the umpire's signal has played.
    void showUmpireAfterDrs();
    // Which side may review, by who the decision went against.
    int ReviewingTeam() const;

    // What the tracking found; read by the tests and the review panel.
    int drsCount = 0;  // 0 decision, 1 pitching, 2 wickets, 3 done, 4 stopped after pitching
    bool trackingVerdictFlag = true;  // out, as far as the rows have gone
    bool pitchingCounts = false;
    bool impactCounts = false;
    bool umpiresCallResult = false;  // the wickets row was umpire's call: the review is kept
    bool bDRSPitchingOutsideLeg = false;
    bool impactOffSideWithAttemptedShot = false;
    bool canShowDRS = false;
    bool canAiGoForDRS = false;
    int drsCalledByBattingTeam = -1;  // 1 batting side, 0 bowling side, -1 none
    int drsCalledByUser = -1;         // 1 the user, 0 the computer, -1 none

    // Ball x within which the pitching, impact and wickets rows say in line or hitting.
    static constexpr float pitchInLine = 0.14f;
    static constexpr float fullTossRowZ = 9.3f;
    static constexpr float wicketsRowZ = 9.92f;
    static constexpr float hittingHeight = 0.775f;
    static constexpr float hittingHalfWidth = 0.13f;
    static constexpr float umpiresCallHeight = 0.817f;
    static constexpr float umpiresCallHalfWidth = 0.171f;
    static constexpr float impactInLine = 0.12f;
    static constexpr float impactOutside = 0.1f;
    static constexpr float impactOutsideLeg = 0.16f;

    // ---- edge review (caught behind) ---------------------------------------------------------
    // The taken review is a slow-motion cutscene inside the review replay (EdgeReview.cpp): the
    // shot clip through its edge window, the ball on a short scripted path past the bat, the
    // recorder playing it back and forth, and on the fourth pass the snicko verdict; then the
    // umpire confirms or reverses and the parked ball is reported.

    // Every frame, from the engine's frame update.
    void StepEdgeCutscene();
    // An edge review is due before the ball can be scored (the match controller parks it).
    bool EdgeReviewDue() const;
    // The offer was taken by `teamIndex`: the review replay that follows is the cutscene.
    void EdgeReviewTaken(int teamIndex);
    void BallMovementCustom();
    Routine EdgeCutsceneEndRoutine();
    void ShowReviewResult();
    void EndEdgeCutscene();
    void ReportEdgeReviewBall();

    // Written by the match controller while an edge review runs.
    BallResult parked;

    std::string UmpireInitialDecision;
    bool UltraEdgeCutscenePlaying = false;
    bool UserCanAskReview = false;
    bool AiCanAskReview = false;
    bool edgeTouched = false;  // the appealed edge really touched the bat
    bool ShowNotOutAnim = false;
    bool animStarted = false;
    // The shot clip's edge window, seconds into the clip.
    float StartingFrame = 0.45f;
    float EndingFrame = 0.5f;
    float midFrame = 0.0f;
    float ballTimeSaved = 0.0f;
    bool changedBallMovement = false;
    bool customBallMovement = false;
    float travelTime = 0.1f;
    bool edgeCutsceneArmed = true;  // the first pass through the edge window is still to come
    // Once-per-cutscene guards.
    bool edgePathPlaced = false;
    bool snickoShown = false;
    bool waveTweenStarted = false;
    bool verdictStarted = false;  // the snicko verdict is up and its pause runs
    // Between the taken offer and the report: the review replay is this review's.
    bool edgeReviewRunning = false;
    bool reviewReplaySeen = false;
    int edgeReviewTeam = -1;  // index into GameState::teams of the side that asked
    Vector3 edgeRefPosition;
    // Sideways offsets of the scripted ball path from the impact point, set per cutscene.
    float edgeWaveOffset = 0.13f;
    float edgeWaveStep = 0.1f;
    float edgeWaveOffsetLarge = 0.1f;
    // The scripted ball move: from where the ball was to `ballTweenTo`, which the deflection off
    // the bat may change while it runs.
    Tweener ballTween;
    Vector3 ballTweenFrom;
    Vector3 ballTweenTo;
    bool ballTweenStarted = false;

    static constexpr float edgeTimeScale = 0.035f;
    static constexpr int verdictPass = 4;
    static constexpr int endPass = 5;
    static constexpr float verdictPause = 3.5f;         // real seconds the verdict stays up
    static constexpr float reportAfterStanding = 1.0f;  // the umpire's first decision stands
    static constexpr float reportAfterReversed = 4.0f;

private:
    void CheckDRSImpactOnPad();
    // The computer's side, with a review left, weighs taking it.
    void ComputerConsidersReview(bool givenOut);
    void StartReviewEndRoutine(const std::string& clip, bool notOut);
    Routine ReviewEndRoutine(std::string clip, bool notOut);
    void ReportReviewNotOut();
    void ReportReviewOut();

    // Steps of StepEdgeCutscene.
    void PlaceHotspotReferences();
    void SetEdgeFramesForShot();
    void PlaceEdgeBallPath();
    void ShowSnickoMeter(float clipTime);
    void StartWaveSlide();
    void StartEdgeCutsceneEndRoutine();
    // The last pass: the umpire's answer, the teardown, and the report a moment later.
    void FinishEdgeCutscene();
    // The shot clip of this ball (null when the batsman has none).
    AnimationState* ShotClip() const;
    // The ball beside the impact point: nearer for an edge that touched.
    float ImpactOffset() const { return edgeTouched ? edgeWaveStep : edgeWaveOffset; }

    GameEngine& engine;
};
