// Reviews: the ball-tracking review (leg before) and the edge-detection review (caught
// behind), who may ask for them, and the ball result the match controller parks while an edge
// review runs.
#pragma once

#include <string>

#include "platform/core/Routine.h"
#include "state/BallResult.h"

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

    void StepEdgeCutscene() {}
    // An edge review is due before the ball can be scored (the match controller parks it).
    bool EdgeReviewDue() const;

    // Written by the match controller while an edge review runs.
    BallResult parked;

    std::string UmpireInitialDecision;
    bool UltraEdgeCutscenePlaying = false;
    bool UserCanAskReview = false;
    bool AiCanAskReview = false;
    bool edgeTouched = false;  // the appealed edge really touched the bat
    bool ShowNotOutAnim = false;
    bool animStarted = false;
    float StartingFrame = 0.45f;
    float EndingFrame = 0.5f;
    float midFrame = 0.0f;
    float ballTimeSaved = 0.0f;
    bool changedBallMovement = false;
    bool customBallMovement = false;
    float travelTime = 0.08f;
    bool edgeCutsceneArmed = true;
    bool impactPlaced = true;

    static constexpr float edgeWaveStep = 0.025f;
    static constexpr float edgeWaveOffset = 0.1f;
    static constexpr float edgeWaveOffsetLarge = 0.13f;

private:
    void CheckDRSImpactOnPad();
    // The computer's side, with a review left, weighs taking it.
    void ComputerConsidersReview(bool givenOut);
    void StartReviewEndRoutine(const std::string& clip, bool notOut);
    Routine ReviewEndRoutine(std::string clip, bool notOut);
    void ReportReviewNotOut();
    void ReportReviewOut();
    void ShowRow(int row, const std::string& text, int code);

    GameEngine& engine;
};
