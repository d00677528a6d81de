// The ball cycle: the engine's contract with the match controller. BowlNextBall sets up each
// delivery (who bats and bowls, hands, bowler kind, bat size, the computer's line) and leads into
// the per-ball reset; NewOver and NewInnings set up the over and the innings. A no-ball still
// pending when the next ball is asked for is signalled by the umpire first.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "state/BallResult.h"

class GameEngine;

class BallCycle {
public:
    explicit BallCycle(GameEngine& engine) : engine(engine) {}

    void BowlNextBall(const std::string& whoBats, const std::string& whoBowls);
    void NewOver();
    void NewInnings();
    float GetBatsmanTimingZone() const;
    void ChooseComputerBowlingLine();
    void ChooseBowlerKind();
    void SetDefaultDigitalDisplayContent();
    void ResetNoBallVairables();
    // The engine's one report of a ball to the match controller; kept as `reported` until the
    // next ball is set up. A second report of the same ball is refused. The controller is told
    // once the engine's frame is done with the ball (DeliverReport), because it may bowl the
    // next ball at once and the step that reported must not then change that ball.
    void ReportBall(const BallResult& result);
    void DeliverReport();
    // The ball's kind as it was when reported (a free hit is closed just after its report).
    const std::string& ReportedLastBowledBall() const;
    bool ReportedLineFreeHit() const;
    // Hears each ball's report just before the match controller takes it, while the ball's
    // state (its shot, the score before it) is still that ball's: the demo match's log. The
    // listening ends with the returned value.
    using ReportListener = std::function<void(const BallResult&)>;
    Subscription ListenToReports(ReportListener listener);

    // Set by BowlNextBall for the ball about to be bowled; the over and innings set-up and the
    // side change change some of them in between.
    std::string battingController;  // "user" or "computer"
    std::string bowlingController;
    std::string currentBowlerType = "fast";  // "fast", "medium", "spin"
    std::string currentBowlerHand = "left";
    std::string currentBatsmanHand = "right";
    std::string bowlerSide = "right";  // side of the stumps the bowler runs in from
    int spinDirection = 2;
    int runUpVariant = 1;
    int computerBowlerTypeRoll = 0;
    bool computerBatting = false;
    bool fieldRestriction = true;
    std::string lastBowledBall = "lineball";  // "overstep": the next ball is a free hit
    bool lineFreeHit = false;
    bool bundlesPrimed = false;
    bool isnextball = false;             // the match controller has opened the batsman's movement
    std::optional<BallResult> reported;  // this ball's report, once made
    bool reportDelivered = false;
    std::string reportedLastBowledBall;
    bool reportedLineFreeHit = false;

    static constexpr Vector3 digitalScreenHomeScale{23.3f, 12.68f, 0.2f};

private:
    // The umpire's no-ball signal, then the reset.
    static Routine NoBallSignal(GameEngine& engine);
    // Both per-frame bundles once, before the first ball, so their first real frame is warm.
    void PrimeBundles();
    // Every area's record of the last delivery, cleared for the next.
    void ClearDeliveryRecords();

    GameEngine& engine;
    // Shared with the subscriptions, so one that outlives the engine ends harmlessly.
    using Listeners = std::vector<std::pair<int, ReportListener>>;
    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
    int lastListenerId = 0;
};
