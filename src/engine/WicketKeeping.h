// The wicketkeeper: taking the delivery (the take clip by the ball's line, the missed take that
// lets byes run), his appeal when the ball bowls the batsman, the caught-behind decision, the
// stumping off a spin bowler with the third umpire's review; and after a played ball, gathering
// the throw at his stumps and running a batsman out there.
//
//   KeeperTake.cpp        the take, the bowled appeal, catches behind, the wide and no-ball ends
//   KeeperStumping.cpp    the stumping, its appeal and the third umpire's decision
//   WicketKeeping.cpp     gathering the throw and the keeper-end run out
#pragma once

#include <string>

class GameEngine;

// Cleared by every per-ball reset.
struct KeeperState {
    std::string wicketKeeperStatus;
    bool keeperTakeChosen = false;
    bool keeperReadyToCollect = false;
    bool edgeCatch = false;  // the edge carries to a catcher behind
    bool edgeToKeeper = false;
    bool stumpingGiven = false;
    std::string keeperTakeClip;
    float keeperTakeFrames = 0.0f;
    int stumpingCheckMode = 0;  // 1: by the shot's impact window, 2: by the return to the crease

    bool operator==(const KeeperState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct KeeperRecord {
    bool batsmanTurnedForStumping = false;
    bool recordedStumped = false;
    bool wideSignalledBeforeStumping = false;
    std::string recordedTakeClip;
    float recordedTakeFrames = 0.0f;
    float returnToCreaseSpeed = 1.0f;

    bool operator==(const KeeperRecord&) const = default;
};

class WicketKeeping {
public:
    explicit WicketKeeping(GameEngine& engine) : engine(engine) {}

    // ---- after a played ball (WicketKeeping.cpp) -------------------------------------------
    void UpdateWicketKeeper();
    void EnableWicketKeeperToCollectBall();

    // ---- taking the delivery (KeeperTake.cpp) ----------------------------------------------
    void ResolveCatchOrStumping();
    // False only when the ball is level with or past him, untouched, beyond his reach.
    bool CanKeeperTakeBall() const;
    // The take clip and how many frames of travel early it starts, by the ball's line.
    struct Take {
        const char* clip;
        float frames;
    };
    static Take TakeFor(float offset, bool rightSide, bool appeal, bool spinHipTake);

    // ---- stumping (KeeperStumping.cpp) -----------------------------------------------------
    // The batsman's foot or bat is not grounded behind the crease on his way back.
    bool IsStumpedOnReturn() const;
    void ShowThirdUmpireDecisionBoard();
    void SkipStumpingReplay();

    KeeperState state;
    KeeperRecord record;
    std::string keeperStumpSide;

    static constexpr float keeperReach = 1.75f;
    static constexpr float frameTime = 0.04f;
    // The stumping crease: the popping crease as the stumping is judged.
    static constexpr float stumpingCreaseZ = 8.7f;

private:
    bool BallLevelOrPast() const;
    void ChooseTake();
    void StartStumping();
    void StepTakeStatus();
    void CatchEnd();
    void CaughtBehindDecision();
    void DecisionPending();
    void BowledEnd();
    void StepStumping();
    void StumpingAppeal();
    void ReportStumping();
    // The umpire camera in front of the main umpire for his signal.
    void UmpireCameraOnMainUmpire();
    void GatherTheThrow();
    void AfterCleanCollection();
    void KeeperRunOutAppeal();
    void KeeperRunOutResult();
    bool Live() const;

    GameEngine& engine;
};
