// Running between the wickets on the real match scene: a run counts at the halt mark, a call
// turns back only within its window, four runs at most, a chase stops at the winning run, the
// timing grids keep to their bounds, and a replay runs the recorded runs at the recorded times.
#include <gtest/gtest.h>

#include <vector>

#include "engine/BowlerEnd.h"
#include "engine/ComputerBatsman.h"
#include "engine/EngineFixture.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"

namespace {

class RunningTest : public EngineSceneTest {
protected:
    EngineScene& S() { return engine->scene; }
    RunningState& R() { return engine->running.state; }

    // A ball struck away into the deep and held there, both batsmen at their creases.
    void BallInTheDeep() {
        GameState::gameRunning = true;
        GameState::currentInnings = 0;
        engine->action = BallAction::ballPlayed;
        engine->flight.state.ballState = "shotSuccess";
        engine->flight.state.pauseTheBall = true;
        S().ball->transform->SetPosition({0, 0.06f, -50.0f});
        S().batsman->transform->SetPosition(S().RHBatsmanInitialPosition);
        S().runner->transform->SetPosition(S().runnerInitialPosition);
        engine->struck.state.shotTime = Time::time;
        R() = {};
        R().runsPossible = true;
        R().bowlerEndState = R().strikerEndState = "backToCrease";
    }
    // Frames until `done`, at most `frames`.
    bool Until(const std::function<bool()>& done, int frames = 60 * 10) {
        return ball->RunUntil(done, frames);
    }
    bool Halted() { return R().bowlerEndState == "comeToHalt" && R().bowlerEndSpeed == 0.0f; }
};

TEST_F(RunningTest, ASingleCountsAtTheHaltMarkAndSwapsTheEnds) {
    BallInTheDeep();
    R().runRequested = true;
    ASSERT_TRUE(Until([&] { return R().currentBallNoOfRuns == 1; }));
    EXPECT_EQ(R().bowlerEndBatsman.get(), S().runner.get());
    EXPECT_GT(S().runner->transform->position().z,
              S().nonStrikerReachSpot->transform->position().z);
    EXPECT_FALSE(R().batsmanOutOfGround);
    ASSERT_TRUE(Until([&] { return Halted(); }));
    // The next call: the striker model now starts from the bowler's end.
    R().runRequested = true;
    ASSERT_TRUE(Until([&] { return R().bowlerEndState == "run"; }, 5));
    EXPECT_EQ(R().bowlerEndBatsman.get(), S().batsman.get());
    EXPECT_LT(S().batsman->transform->position().z, 0.0f);
}

TEST_F(RunningTest, AtMostFourRunsAreRun) {
    BallInTheDeep();
    for (int i = 0; i < 60 * 30 && R().currentBallNoOfRuns < 6; ++i) {
        if (R().bowlerEndState == "comeToHalt" || R().bowlerEndState == "backToCrease")
            R().runRequested = true;
        ball->Frames(1);
    }
    EXPECT_EQ(R().currentBallNoOfRuns, Running::maxRuns);
    EXPECT_FALSE(R().runsPossible);
}

TEST_F(RunningTest, ACallTurnsBackOnlyWithinItsWindow) {
    BallInTheDeep();
    R().runRequested = true;
    // The striker still within his first metres... (z above the window's 8.8)
    ASSERT_TRUE(Until([&] { return R().bowlerEndState == "run"; }, 5));
    ASSERT_GT(S().batsman->transform->position().z, Running::cancelWindow);
    engine->touchCancelRun();
    EXPECT_FALSE(R().runCancelled);
    // ... and in the window: both turn back and no run counts.
    ASSERT_TRUE(Until([&] { return S().batsman->transform->position().z < 6.0f; }));
    engine->touchCancelRun();
    EXPECT_TRUE(R().runCancelled);
    EXPECT_EQ(R().runDirection, -1);
    ASSERT_TRUE(Until([&] { return Halted(); }));
    EXPECT_EQ(R().currentBallNoOfRuns, 0);
    EXPECT_GT(S().batsman->transform->position().z, 6.0f);
    EXPECT_EQ(R().runDirection, 1);

    // Past the pitch's centre the call stands.
    R().runRequested = true;
    ASSERT_TRUE(Until([&] { return S().batsman->transform->position().z < -0.5f; }));
    engine->touchCancelRun();
    EXPECT_FALSE(R().runCancelled);
    ASSERT_TRUE(Until([&] { return R().currentBallNoOfRuns == 1; }));
}

TEST_F(RunningTest, TheWinningRunEndsTheRunning) {
    BallInTheDeep();
    GameState::currentInnings = 1;
    engine->computerBatsman.runsToWin = 1;
    R().runRequested = true;
    ASSERT_TRUE(Until([&] { return R().currentBallNoOfRuns == 1; }));
    EXPECT_FALSE(R().runsPossible);
    EXPECT_FALSE(R().runRequested);
}

TEST_F(RunningTest, TheTimingGridsKeepToTheirBounds) {
    RunTimingGrid grid{};
    EXPECT_NE(Running::Cell(grid, 9, 9), nullptr);
    for (auto [row, column] : {std::pair{10, 0}, {0, 10}, {-1, 0}, {0, -1}})
        EXPECT_EQ(Running::Cell(grid, row, column), nullptr) << row << " " << column;
    // A turn back beyond the last entry writes nothing.
    BallInTheDeep();
    engine->running.record.recordTurnIndex = 10;
    R().bowlerEndState = "run";
    R().strikerEndBatsman = S().batsman;
    R().bowlerEndBatsman = S().runner;
    engine->running.TurnRunner();
    EXPECT_EQ(engine->running.record.turnBackTimes, RunTimingGrid{});
    EXPECT_EQ(engine->running.record.recordTurnIndex, 10);
}

TEST_F(RunningTest, AReplayRunsTheRecordedRunsAtTheRecordedTimes) {
    // Live: a single, then a second called and turned back.
    BallInTheDeep();
    std::vector<float> liveStarts;
    R().runRequested = true;
    ASSERT_TRUE(Until([&] { return R().bowlerEndState == "run"; }, 5));
    ASSERT_TRUE(Until([&] { return Halted(); }));
    ball->Frames(20);
    R().runRequested = true;
    ASSERT_TRUE(Until([&] { return R().bowlerEndState == "run"; }, 5));
    ASSERT_TRUE(Until([&] { return S().batsman->transform->position().z > -6.0f; }));
    engine->touchCancelRun();
    ASSERT_TRUE(R().runCancelled);
    ASSERT_TRUE(Until([&] { return Halted(); }));
    ASSERT_EQ(R().currentBallNoOfRuns, 1);
    const RunningRecord live = engine->running.record;
    ASSERT_EQ(live.runStartList.size(), 2u);

    // The replay: the same record from a fresh shot time.
    BallInTheDeep();
    engine->replays.replayMode = true;
    std::vector<float> starts, turns;
    for (int i = 0; i < 60 * 15; ++i) {
        const std::string before = R().bowlerEndState;
        const int dir = R().runDirection;
        ball->Frames(1);
        const float since = Time::time - engine->struck.state.shotTime;
        if (R().bowlerEndState == "run" && before != "run") starts.push_back(since);
        if (R().runDirection == -1 && dir == 1) turns.push_back(since);
    }
    engine->replays.replayMode = false;
    EXPECT_EQ(R().currentBallNoOfRuns, 1);
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(turns.size(), 1u);
    const float frame = ball->setUp.frameTime;
    EXPECT_NEAR(starts[0], live.runStartList[0], frame * 1.5f);
    EXPECT_NEAR(starts[1], live.runStartList[1], frame * 1.5f);
    EXPECT_NEAR(turns[0], live.turnBackTimes[1][0], frame * 1.5f);
}

}  // namespace
