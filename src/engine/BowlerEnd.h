// Bowler-end play and umpiring: fielder 10 takes over from the bowler at the end of his run-up,
// fields a defended ball, runs to the stumps for a throw and runs a batsman out there (with the
// third umpire on a close call); the main umpire's leg-before verdict and his no-ball signal.
// The steps the keeper's machines share (the report, the no-ball signal, the hand-off to the
// replay and the close of a free hit) live here too.
//
//   BowlerEnd.cpp          the per-frame step, the swap, the defended ball, the run to the stumps
//   BowlerEndRunOut.cpp    taking the throw, the run-out decision and the third umpire
//   Umpiring.cpp           the shared steps, the leg-before appeal and the replay slow motion
#pragma once

#include <string>

#include "platform/core/Routine.h"

class GameEngine;
class GameObject;
class Renderer;

// Cleared by every per-ball reset.
struct BowlerEndState {
    std::string bowlerEndStatus;
    float umpireSignalWait = 0.0f;
    bool umpireTurnPending = true;
    bool runOutGiven = false;
    bool lbwAppeal = false;
    bool lbwOut = false;
    bool fielder10SwapArmed = false;
    // Smallest ball-to-collector distance while a throw arrives; -1 once it moves away again.
    float closestCollectDistance = 10000.0f;
    int dismissedBatsman = 0;
    bool celebrationStarted = false;

    bool operator==(const BowlerEndState&) const = default;
};

// Set up afresh for each delivery by BowlNextBall, kept through its replay.
struct BowlerEndRecord {
    bool recordedStumpHit = false;
    bool runOutDecision = false;
    int runsAtRunOutAppeal = 0;
    std::string recordedStumpsClip;
    bool runOutCloseCall = false;
    bool runOutVeryClose = false;
    bool runOutReportPending = false;

    bool operator==(const BowlerEndRecord&) const = default;
};

class BowlerEnd {
public:
    explicit BowlerEnd(GameEngine& engine) : engine(engine) {}

    // ---- the per-frame step and fielder 10 (BowlerEnd.cpp) ---------------------------------
    void ActivateBowler();
    void ShowFielder10(bool show, bool showBall);
    void EnableFielder10ToCollectBall();

    // ---- run outs at the bowler's end (BowlerEndRunOut.cpp) --------------------------------
    // No part of the striker is grounded behind either popping crease.
    bool IsBatsmanOutOfCrease() const;
    // The bat close enough to the crease for the third umpire (and very close: a longer look).
    bool IsCloseRunOut();
    // The squad index of the batsman run out at `end`: "w" the keeper's, "b" the bowler's.
    int GetRunOutBatsman(const std::string& end) const;
    void ShowThirdUmpireRunoutBoard();
    void ShowThirdUmpireRunoutResult();
    // Reports a ball whose run-out appeal was turned down (after its replay).
    void ReportCurrentBall();

    // ---- shared steps (Umpiring.cpp) -------------------------------------------------------
    // One report of the ball; isBoundary is always false here.
    void Report(int validBall, int canCountBall, int runs, int extra, int batsman, int isWicket,
                int wicketType, int bowler, int catcher, int batsmanOut);
    // The batting team's no-ball count raised by one, before a no-ball's report.
    static void CountNoBall();
    static void CountWide();
    // The main umpire's no-ball signal: held `shortWait` when the innings is decided by it or the
    // match is not a one-day match, else `longWait` with a free hit to follow.
    void SignalNoBall(bool withCamera, int runsToAdd, int wicketsAfter, float shortWait,
                      float longWait, const char* clip);
    // The ball goes to its replay, or straight on when replays are off; the skip reports it by
    // `tag` (kept when empty).
    void HandOffToReplay(const std::string& tag = {});
    void CloseFreeHit(bool badge);
    // The end of the umpire's no-ball signal: a no-ball is handed to its replay (reported as a
    // no-ball in the replay itself); the free hit that followed one is reported as the legal
    // ball it was. `batsmanOut` is as the ball's report names it.
    void EndNoBallSignal(int runs, int batsmanOut, const std::string& tag);
    // The match cameras make way for the umpire's or the third umpire's view.
    void MatchCamerasOff();
    // The third umpire's board: the view from the stands on the stadium screen's "decision
    // pending"; then his verdict flips the screen open, with the crowd's sound.
    void ShowDecisionPendingBoard();
    void ShowVerdictOnScreen(bool out);
    // A throw on its way to `collector` (fielder 10 or the keeper): once it is `frames` frames
    // of travel away the runs stop and he takes it standing, or to break the stumps when a
    // batsman is short of his ground (in a replay, as the live ball did). Gives the kind,
    // "collectTheThrow" or "collectTheThrowAndStump"; empty while the throw is further off.
    std::string MeetTheThrow(const GameObject* collector, float frames);
    // The throw reaching `collector`: true once it is in his hand (within 0.5 of him, or
    // moving away again). Until then, on the live ball, whether a batsman is short is followed.
    bool ThrowInHand(const GameObject* collector, Renderer* ballInHand);
    // After a report: a free hit is used up.
    void ClearFreeHit();
    Routine StartReplaySlowMotion();

    bool Waited(float seconds) const;
    void MarkStep();

    BowlerEndState state;
    BowlerEndRecord record;
    float stepStartTime = 0.0f;  // when the current timed step began (shared with the keeper)
    int umpireFacingSign = 0;    // 0 facing the batsman, 1 or -1 turned to a side
    // Where the bowler-end fielder takes a throw: "straight", "straightDown", "offSide",
    // "legSide" (chosen by the run to the stumps).
    std::string fielder10StumpSide = "straight";

    static constexpr float frameTime = 0.04f;
    static constexpr float creaseLineZ = 8.73f;

private:
    void SwapInFielder10();
    void DefendedBallStep();
    void RunToTheStumps();
    // One row of the main machine; false when the row ends the frame (no review offer).
    bool MainStep();
    void WaitToCollect();
    void TakeTheThrow();
    bool RunOutAppeal();
    void RunOutResult();
    bool LegBeforeStep();
    void OfferReview();
    bool Live() const;

    GameEngine& engine;
};
