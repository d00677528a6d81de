// The umpire's decisions at the bowler's end on the real match scene: whether a batsman is out
// of his ground, the third umpire's close and very close bands, which batsman is out at which
// end, the run-out report at the bowler's end on every kind of ball, the leg-before verdict by
// height and line, and a ball whose report waited for its replay reported once.
#include <gtest/gtest.h>

#include "engine/BallContact.h"
#include "engine/BowlerEnd.h"
#include "engine/DeliveryMarker.h"
#include "engine/EngineFixture.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/WicketKeeping.h"

namespace {

class UmpiringTest : public EngineSceneTest {
protected:
    EngineScene& S() { return engine->scene; }
    BowlerEnd& End() { return engine->bowlerEnd; }
    void SetZ(GameObject* o, float z) {
        Vector3 p = o->transform->position();
        o->transform->SetPosition({p.x, p.y, z});
    }
    // A ball in play after the shot, the bowler-end machine at `status` with its wait over.
    void AtStatus(const std::string& status) {
        engine->action = BallAction::ballPlayed;
        engine->fielding.state.fielder10Active = false;
        End().state.bowlerEndStatus = status;
        End().stepStartTime = Time::time - 10.0f;
    }
};

TEST_F(UmpiringTest, OutOfHisGroundOnlyWhenNothingIsGroundedBehindACrease) {
    struct Case {
        float leftLeg, rightLeg, bat;
        bool out;
    } cases[] = {
        {0.0f, 1.0f, -2.0f, true},  {8.7f, 8.72f, 8.0f, true},  {8.8f, 7.0f, 7.0f, false},
        {7.0f, -8.8f, 7.0f, false}, {7.0f, 7.0f, 8.73f, false}, {-8.73f, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SetZ(S().batsmanLeftLegEdge, c.leftLeg);
        SetZ(S().batsmanRightLegEdge, c.rightLeg);
        SetZ(S().batEdgeGO, c.bat);
        EXPECT_EQ(End().IsBatsmanOutOfCrease(), c.out)
            << c.leftLeg << " " << c.rightLeg << " " << c.bat;
    }
}

TEST_F(UmpiringTest, TheThirdUmpireTakesCloseCallsAndLooksLongerAtVeryCloseOnes) {
    struct Case {
        float bat;
        bool close, veryClose;
    } cases[] = {{7.5f, false, false}, {7.6f, true, false},  {8.0f, true, false},
                 {8.4f, true, false},  {8.5f, true, true},   {-8.9f, true, true},
                 {9.0f, false, false}, {12.0f, false, false}};
    for (const Case& c : cases) {
        End().record.runOutVeryClose = false;
        SetZ(S().batEdgeGO, c.bat);
        EXPECT_EQ(End().IsCloseRunOut(), c.close) << c.bat;
        EXPECT_EQ(End().record.runOutVeryClose, c.veryClose) << c.bat;
    }
}

TEST_F(UmpiringTest, TheBatsmanOutIsTheOneNearerTheBrokenStumps) {
    GameState::StrikerIndex = 3;
    GameState::NonStrikerIndex = 5;
    struct Case {
        float strikerZ;
        const char* end;
        int out;
    } cases[] = {{4.0f, "w", 3},  {-4.0f, "w", 5}, {4.0f, "b", 5},
                 {-4.0f, "b", 3}, {0.0f, "b", 5},  {4.0f, "x", 0}};
    for (const Case& c : cases) {
        SetZ(S().batsman, c.strikerZ);
        EXPECT_EQ(End().GetRunOutBatsman(c.end), c.out) << c.strikerZ << " " << c.end;
    }
}

// Every run out at the bowler's end reports that end (1) in the catcher's place, whatever the
// ball: an ordinary ball, the no-ball's free hit, a ball after a free hit's signal.
TEST_F(UmpiringTest, ARunOutAtTheBowlersEndReportsThatEnd) {
    GameState::StrikerIndex = 2;
    GameState::NonStrikerIndex = 4;
    GameState::CurrentBowlerIndex = 7;
    struct Case {
        bool lineFreeHit, freeHit;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        engine->cycle.reported.reset();
        engine->cycle.lineFreeHit = c.lineFreeHit;
        engine->delivery.freeHit = c.freeHit;
        engine->running.state.currentBallNoOfRuns = 1;
        SetZ(S().batsman, 5.0f);  // the striker made his ground: the non-striker is out
        AtStatus("waitForResult");
        End().state.runOutGiven = true;
        End().ActivateBowler();
        ASSERT_TRUE(engine->cycle.reported) << c.lineFreeHit << c.freeHit;
        const BallResult& r = *engine->cycle.reported;
        EXPECT_EQ(r.isWicket, 1);
        EXPECT_EQ(r.wicketType, WicketKind::runOut);
        EXPECT_EQ(r.catcherID, 1) << c.lineFreeHit << c.freeHit;
        EXPECT_EQ(r.batsmanOut, 4);
        EXPECT_EQ(r.runsScored, 1);
        EXPECT_EQ(r.bowlerID, 7);
        EXPECT_FALSE(engine->delivery.freeHit);
        EXPECT_FALSE(engine->cycle.lineFreeHit);
    }
}

// Turned down on an ordinary ball, the appeal's ball waits for its replay; the skip reports it
// with the runs at the appeal, and a second skip reports nothing more.
TEST_F(UmpiringTest, ATurnedDownRunOutIsReportedOnceAfterItsReplay) {
    LogCapture log(true);
    AtStatus("waitForResult");
    End().state.runOutGiven = false;
    End().record.runsAtRunOutAppeal = 2;
    engine->running.state.currentBallNoOfRuns = 2;
    End().ActivateBowler();  // no controller: the replay is skipped at once
    ASSERT_TRUE(engine->cycle.reported);
    EXPECT_EQ(engine->cycle.reported->isWicket, 0);
    EXPECT_EQ(engine->cycle.reported->runsScored, 2);
    EXPECT_FALSE(End().record.runOutReportPending);
    EXPECT_TRUE(engine->replays.record.replayOutcome.empty());
    engine->SkipReplay();
    EXPECT_EQ(log.Count("already reported"), 0) << "the report cleared what the skip owed";
    engine->cycle.ReportBall(*engine->cycle.reported);
    EXPECT_EQ(log.Count("already reported"), 1) << "a ball is reported once";
}

// The leg-before verdict by where the ball meets the pad: an appeal below 0.7 with the line
// within 0.2 of the middle stump, out below 0.6 within 0.12 having pitched in line; never out,
// and no appeal at all, on the free hit that follows a no-ball.
TEST_F(UmpiringTest, TheLegBeforeVerdictByHeightAndLine) {
    struct Case {
        float height, line;
        bool pitchedInLine, freeHit;
        bool appeal, out;
    } cases[] = {
        {0.5f, 0.05f, true, false, true, true},    {0.5f, 0.05f, false, false, true, false},
        {0.65f, 0.05f, true, false, true, false},  {0.5f, 0.15f, true, false, true, false},
        {0.75f, 0.05f, true, false, false, false}, {0.5f, 0.25f, true, false, false, false},
        {0.5f, 0.05f, true, true, false, false},
    };
    for (const Case& c : cases) {
        DeliveryHarness& b = *ball;
        b.setUp.userBats = false;
        GameState::bowlerTypeCode = 1;  // spin: fielder 10 takes over at the pads at once
        engine->cycle.lastBowledBall = c.freeHit ? "overstep" : "lineball";
        engine->cycle.lineFreeHit = c.freeHit;
        ASSERT_TRUE(b.Deliver());
        ASSERT_TRUE(b.RunUntil([&] { return S().ball->transform->position().z > 7.0f; }, 300));
        Vector3 p = S().ball->transform->position();
        S().ball->transform->SetPosition({p.x, c.height, p.z});
        Vector3 spot = S().ballSpotAtStump->transform->position();
        S().ballSpotAtStump->transform->SetPosition({c.line, spot.y, spot.z});
        engine->flight.state.pitchedInLine = c.pitchedInLine;
        engine->flight.state.bounceCount = 1;
        engine->contact.OnBallContact(S().leftLowerLegObject);
        EXPECT_EQ(engine->bowlerEnd.state.lbwAppeal, c.appeal) << c.height << " " << c.line;
        auto r = b.RunBall(25 * 40);
        ASSERT_TRUE(r) << c.height << " " << c.line << " status "
                       << engine->bowlerEnd.state.bowlerEndStatus;
        EXPECT_EQ(r->isWicket == 1 && r->wicketType == WicketKind::legBefore, c.out)
            << c.height << " " << c.line << " " << c.pitchedInLine;
        if (c.out) {
            EXPECT_EQ(r->batsmanOut, GameState::StrikerIndex);
        }
    }
}

}  // namespace
