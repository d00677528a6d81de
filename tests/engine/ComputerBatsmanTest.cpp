// The computer batsman on the real match scene: at the release it aims at a gap between the
// inner-ring fielders (none, one or several of them), its flags follow the aim and the lofted
// choice reaches the batting controls; after the shot it calls its run only when one is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/BallCycle.h"
#include "engine/ComputerBatsman.h"
#include "engine/EngineFixture.h"
#include "engine/FieldGaps.h"
#include "engine/Fielding.h"
#include "engine/Replays.h"
#include "engine/Running.h"
#include "engine/ShotChoice.h"
#include "engine/ShotPlay.h"
#include "engine/WicketKeeping.h"

namespace {

class ComputerBatsmanTest : public EngineTest {
protected:
    // A hard computer striker facing the user's delivery, just released.
    void SetUp() override {
        EngineTest::SetUp();
        ball = std::make_unique<DeliveryHarness>(DeliverySetUp{.seed = 77, .difficulty = "hard"});
        e = ball->engine;
        ASSERT_TRUE(ball->Deliver(0.5f));
    }
    void TearDown() override {
        ball.reset();
        EngineTest::TearDown();
    }
    EngineScene& S() { return e->scene; }
    float CreaseX() { return S().ballSpotAtCreaseLine->transform->position().x; }
    // Every field fielder out in the deep, then `headings` (from the striker) inside the ring.
    void PlaceRing(const std::vector<float>& headings) {
        const Vector3 centre = S().groundCenterPoint->transform->position();
        for (auto& f : S().fielders)
            f->transform->SetPosition({centre.x, 0.0f, centre.z - 70.0f});
        const Vector3 at = S().batsman->transform->position();
        for (size_t i = 0; i < headings.size(); ++i) {
            const float h = headings[i] * GameEngine::degToRad;
            S().fielders[i]->transform->SetPosition(
                {at.x + 15.0f * std::cos(h), 0.0f, at.z + 15.0f * std::sin(h)});
        }
    }
    ShotChoice::Flags Flags() {
        const ShotState& st = e->shot.state;
        return {st.upArrowKeyDown, st.downArrowKeyDown, st.leftArrowKeyDown, st.rightArrowKeyDown};
    }

    std::unique_ptr<DeliveryHarness> ball;
    GameEngine* e = nullptr;
};

TEST_F(ComputerBatsmanTest, OnHardEveryBallAimsAtTheMiddleOfAGapInTheRing) {
    ComputerBatsman& cb = e->computerBatsman;
    const bool offSide = CreaseX() < 0.0f;
    struct Case {
        std::vector<float> headings;
        size_t inRing;
        std::vector<float> bounds;
    };
    // The delivery's side decides which sector is searched.
    const Case cases[] = {
        {{}, 0, offSide ? std::vector<float>{110, 270} : std::vector<float>{270, 430}},
        {{200}, 1, offSide ? std::vector<float>{110, 200, 270} : std::vector<float>{270, 430}},
        {{30, 150, 230, 300},
         4,
         offSide ? std::vector<float>{110, 150, 230, 270} : std::vector<float>{270, 300, 390, 430}},
    };
    for (const Case& c : cases) {
        PlaceRing(c.headings);
        for (int n = 0; n < 20; ++n) {
            GameState::teams[1].currentMatchBalls = n;
            cb.ChooseComputerShot();
            ASSERT_TRUE(cb.record.computerAimsGap) << n;
            ASSERT_EQ(cb.state.innerRingFielders.size(), c.inRing);
            ASSERT_EQ(cb.state.gapBounds.size(), c.bounds.size());
            for (size_t i = 0; i < c.bounds.size(); ++i)
                EXPECT_NEAR(cb.state.gapBounds[i], c.bounds[i], 0.01f) << i;
            // The aim is the middle of one gap, and the flags are the aim's direction.
            bool middle = false;
            for (size_t i = 0; i + 1 < c.bounds.size(); ++i)
                middle |= std::fabs(std::fmod((c.bounds[i] + c.bounds[i + 1]) / 2, 360.0f) -
                                    cb.aimedGapAngle) < 0.01f;
            EXPECT_TRUE(middle) << cb.aimedGapAngle;
            EXPECT_EQ(Flags(), ShotChoice::FlagsForDirection(
                                   FieldGaps::AimDirection(cb.aimedGapAngle), false));
            EXPECT_EQ(GameState::loftedShots, e->shot.state.powerKeyDown);
        }
    }
}

TEST_F(ComputerBatsmanTest, OnEasyOnlyEveryThirdBallIsAimed) {
    GameState::difficultyMode = "easy";
    for (int n = 0; n < 9; ++n) {
        GameState::teams[1].currentMatchBalls = n;
        e->computerBatsman.ChooseComputerShot();
        EXPECT_EQ(e->computerBatsman.record.computerAimsGap, n % 3 == 0) << n;
    }
}

// The run call, checked on a ball struck into the field with both batsmen at their creases.
TEST_F(ComputerBatsmanTest, ItCallsARunOnlyWhenTheBallIsLoose) {
    struct Case {
        const char* what;
        bool runsPossible;
        float sinceShot;
        float collectDistance;
        bool fielded;
        bool nearTarget;
        bool edge;
        bool called;
        bool looked;
    };
    const Case cases[] = {
        {"loose in the deep", true, 1.5f, 80, false, false, false, true, false},
        {"too soon after the shot", true, 0.5f, 80, false, false, false, false, false},
        {"to be collected close in", true, 1.5f, 30, false, false, false, false, false},
        {"no run on: a defensive shot", false, 1.5f, 80, false, false, false, false, false},
        {"an edge behind", true, 1.5f, 80, false, false, true, false, false},
        {"fielded far from the target", true, 1.5f, 80, true, false, false, false, false},
        {"fielded near the target", true, 1.5f, 80, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        e->computerBatsman.state = {};
        e->shot.state.computerRunDecisionPending = true;
        RunningState& run = e->running.state;
        run = {};
        run.runsPossible = c.runsPossible;
        e->cycle.battingController = "computer";
        e->shot.shotClipStartTime = Time::time - c.sinceShot;
        FieldingState& f = e->fielding.state;
        f.collectDistance = c.collectDistance;
        f.ballFielded = c.fielded;
        f.throwTarget = S().wicketKeeper;
        const Vector3 keeper = S().wicketKeeper->transform->position();
        S().ball->transform->SetPosition(keeper + Vector3(0, 0, c.nearTarget ? -30.0f : -60.0f));
        e->keeper.state.edgeCatch = c.edge;
        // Looked once, it stays put on the frames after.
        for (int frame = 0; frame < 2; ++frame)
            e->computerBatsman.LookForRunByComputerBatsman();
        EXPECT_EQ(run.runRequested, c.called) << c.what;
        EXPECT_EQ(e->shot.state.computerRunDecisionPending, !c.called) << c.what;
        EXPECT_EQ(e->computerBatsman.state.computerRunLooked, c.looked) << c.what;
    }
    // The user calls his own runs; a replay runs the recorded calls.
    for (bool userBats : {true, false}) {
        e->computerBatsman.state = {};
        e->running.state = {};
        e->running.state.runsPossible = true;
        e->fielding.state.ballFielded = false;
        e->keeper.state.edgeCatch = false;
        e->shot.shotClipStartTime = Time::time - 2.0f;
        e->cycle.battingController = userBats ? "user" : "computer";
        e->replays.replayMode = !userBats;
        e->computerBatsman.LookForRunByComputerBatsman();
        EXPECT_FALSE(e->running.state.runRequested) << userBats;
    }
    e->replays.replayMode = false;
}

// Whole balls: the computer plays real shots, and a ball hit into the field is run.
TEST_F(ComputerBatsmanTest, ComputerBattedBallsEndAndTheirRunsAreRun) {
    int shots = 0, ran = 0;
    for (int n = 0; n < 24; ++n) {
        if (n > 0) {
            ASSERT_TRUE(ball->Deliver(0.3f + 0.05f * static_cast<float>(n % 8))) << n;
        }
        GameState::teams[1].currentMatchBalls = n;
        auto result = ball->RunBall(60 * 60);
        ASSERT_TRUE(result.has_value()) << "ball " << n << " never ended";
        const std::string& played = e->shot.state.shotPlayed;
        if (!played.empty() && played != ShotChoice::leave && !ShotChoice::IsDefence(played))
            ++shots;
        if (e->running.state.currentBallNoOfRuns > 0 && !result->isBoundary) ++ran;
    }
    EXPECT_GT(shots, 12);
    EXPECT_GT(ran, 0);
}

}  // namespace
