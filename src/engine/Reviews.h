// Reviews: the ball-tracking review (leg before) and the edge-detection review (caught
// behind), who may ask for them, and the ball result the match controller parks while an edge
// review runs. The steps are not in the game yet.
#pragma once

#include <string>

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

    // The offer of a ball-tracking review after a leg-before verdict. The review is not in the
    // game yet: the umpire's verdict stands and the ball goes on.
    void WaitForReview() { canShowDRS = false; }
    void showUmpireAfterDrs() {}
    void ProcessOnImpact() {}
    void SetDRSTrailRenderer() {}

    int drsCount = 0;
    bool canAiGoForDRS = false;
    bool bDRSPitchingOutsideLeg = false;
    int drsCalledByBattingTeam = -1;
    int drsCalledByUser = -1;
    bool canShowDRS = false;
    bool impactOffSideWithAttemptedShot = false;
    bool trackingVerdictFlag = true;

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
    GameEngine& engine;
};
