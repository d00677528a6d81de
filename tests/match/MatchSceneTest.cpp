// The match scene with its controller: a new match's first ball reaches the engine, which
// resets every actor and zooms behind the bowler with the bowling panel opened.
#include <gtest/gtest.h>

#include <memory>

#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BowlerEnd.h"
#include "engine/BowlerPlacement.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/WicketKeeping.h"
#include "match/BowlingControls.h"
#include "match/GameCore.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Subscription.h"
#include "scenes/GameScene.h"
#include "support/HeadlessMatch.h"
#include "support/RuntimeTest.h"

class MatchSceneTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
        ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 3, false));
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        dataDir.reset();
    }
    std::unique_ptr<TempDataDir> dataDir;
};

TEST_F(MatchSceneTest, FirstBallReachesTheEngine) {
    LogCapture log(true);
    GameEngine* engine = GameScene::Build();
    ASSERT_TRUE(engine->sceneReady);
    ASSERT_TRUE(headless::PlayEngineUntil(*engine, BallAction::zoomToBowler, 60 * 20));
    ASSERT_EQ(engine->action, -2) << "no ball was asked for";
    Frames(30);
    EXPECT_TRUE(engine->placement.record.sideChangeAllowed);
    EXPECT_EQ(engine->cycle.battingController, "computer");
    EXPECT_EQ(engine->cycle.bowlingController, "user");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The user's side bats: a struck ball that clears the rope is reported to the controller and
// scored as six.
TEST_F(MatchSceneTest, ASixOffTheBatIsReportedAndScored) {
    ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 3, true));
    GameEngine* engine = GameScene::Build();
    ASSERT_TRUE(engine->sceneReady);
    ASSERT_TRUE(headless::PlayEngineUntil(*engine, BallAction::ballLive, 60 * 30));
    ASSERT_EQ(engine->action, BallAction::ballLive) << "the computer never bowled";
    ASSERT_EQ(engine->cycle.battingController, "user");
    TeamRecord& batting = *GameCore::BattingTeam();
    const int before = batting.currentMatchScores;

    // Off the bat high over long-on, the ball never coming down before the boards.
    engine->flight.state.ballState = "shotSuccess";
    engine->action = BallAction::ballPlayed;
    engine->scene.ball->transform->SetPosition({0.0f, 5.0f, 80.0f});
    engine->flight.ballAngle = 90.0f;
    engine->flight.state.ballSpeed = 30.0f;
    engine->flight.state.bouncePhase = 270.0f;
    engine->flight.state.bounceHeight = 20.0f;
    engine->flight.bouncePhaseRate = 0.0f;
    for (int i = 0; i < 60 * 5 && !engine->cycle.reported; ++i)
        Frames(1);
    ASSERT_TRUE(engine->cycle.reported.has_value()) << "the boundary was never reported";
    EXPECT_EQ(engine->cycle.reported->runsScored, 6);
    EXPECT_TRUE(engine->cycle.reported->isBoundary);
    EXPECT_EQ(batting.currentMatchScores, before + 6);
}

// A stumping referred to the third umpire, with the controller in the scene: his replay puts up
// the caption and Skip; whether Skip is tapped or the replay ends by itself, his board comes,
// the Skip goes, his verdict is the ball's one report and the match goes on to the next ball.
// The referral is set up on a ball the batsman left, so the replay ends in the keeper's take
// (a report of its own), not at a stumping: that end too leads to his board.
TEST_F(MatchSceneTest, TheThirdUmpiresReplayEndsInHisVerdictAndTheMatchGoesOn) {
    for (bool skip : {true, false}) {
        LogCapture log(true);
        Runtime::Get().Reset();
        ASSERT_TRUE(headless::SetUpQuickMatch(CRICKET_TEST_DATA "/match_squads.xml", 3, true));
        GameEngine* engine = GameScene::Build();
        ASSERT_TRUE(engine->sceneReady);
        ASSERT_TRUE(headless::PlayEngineUntil(*engine, BallAction::ballLive, 60 * 30));
        ASSERT_EQ(engine->action, BallAction::ballLive) << skip;
        int reports = 0;
        BallResult verdict;
        Subscription counted = engine->cycle.ListenToReports([&](const BallResult& r) {
            ++reports;
            verdict = r;
        });

        // The side umpire has referred the stumping and his wait is over.
        engine->flight.state.keeperLineComputed = true;
        engine->keeper.state.wicketKeeperStatus = "waitForStumpingResult";
        engine->bowlerEnd.stepStartTime = Time::time - 10.0f;
        Frames(1);
        GameCore* core = GameCore::Instance();
        ASSERT_EQ(engine->replays.umpireReplay, Replays::UmpireReplay::stumping) << skip;
        EXPECT_EQ(core->replayKind, "stumpingReplay");
        EXPECT_TRUE(core->SkipBtn->activeSelf());
        Frames(30);
        EXPECT_TRUE(engine->replays.replayMode) << "the replay runs until it ends or is skipped";

        if (skip) core->SkipReplay();
        for (int i = 0; i < 60 * 90 && engine->replays.replayMode; ++i)
            Frames(1);
        EXPECT_FALSE(engine->replays.replayMode) << skip;
        EXPECT_EQ(engine->GetWicketKeeperStatus(), "waitFor3rdUmpireResult") << skip;
        EXPECT_EQ(core->replayKind, "");
        EXPECT_FALSE(core->SkipBtn->activeSelf());
        EXPECT_EQ(reports, 0);

        for (int i = 0; i < 60 * 10 && !reports; ++i)
            Frames(1);
        EXPECT_EQ(reports, 1) << skip;
        EXPECT_EQ(verdict.isWicket, 0) << "the live ball was not stumped";
        // The match asks for its next ball.
        ASSERT_TRUE(headless::PlayEngineUntil(*engine, BallAction::ballLive, 60 * 60));
        EXPECT_EQ(engine->action, BallAction::ballLive) << skip;
        EXPECT_EQ(reports, 1) << skip;
        EXPECT_EQ(log.Count("already reported"), 0) << skip;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << skip;
    }
}
