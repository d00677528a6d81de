// The bowling panel on the real match scene: fills to speed levels, the needle to spin values,
// the two locks for each kind of bowler and side, the computer's seeded draws, and the guards
// that keep a delivery from stalling or being handed over twice.
#include <gtest/gtest.h>

#include <memory>

#include "engine/BallCycle.h"
#include "engine/DeliveryMarker.h"
#include "match/BowlingControls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "support/DeliveryHarness.h"
#include "support/TempDataDir.h"

namespace {

TEST(BowlingControlsLevels, FillsGiveSpeedLevelsAndTheNeedleASpinValue) {
    struct Fill {
        float fill;
        int level;
    };
    for (Fill f : {Fill{0.05f, 1}, {0.1f, 1}, {0.5f, 7}, {1.0f, 15}})
        EXPECT_EQ(BowlingControls::UserSpeedLevel(f.fill), f.level) << f.fill;
    for (Fill f : {Fill{0.2f, 2}, {0.5f, 6}, {0.8f, 9}, {0.815f, 10}, {0.95f, 10}, {0.0f, 1}})
        EXPECT_EQ(BowlingControls::ComputerSpeedLevel(f.fill), f.level) << f.fill;
    struct Needle {
        float angle;
        float value;
    };
    for (Needle n : {Needle{26, 6.5f}, {334, 6.5f}, {13, 3.25f}, {0, 0.0f}})
        EXPECT_FLOAT_EQ(BowlingControls::SpinValueOfNeedle(n.angle), n.value) << n.angle;
}

class BowlingControlsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dataDir = std::make_unique<TempDataDir>();
    }
    void TearDown() override {
        ball.reset();
        RuntimeTest::TearDown();
        GameState::teams.clear();
        dataDir.reset();
    }
    // The ball asked for and the panel opened; `handedOver` counts the deliveries started.
    BowlingControls& Open(const DeliverySetUp& setUp) {
        Runtime::Get().Reset();
        ball = std::make_unique<DeliveryHarness>(setUp);
        ball->Bowl();
        EXPECT_TRUE(ball->RunUntil([&] { return ball->engine->zoom.state.canShowFCLPowers; }));
        ball->engine->action = sentinel;
        MatchPanels::HideBowlingControls(false);
        MatchPanels::OpenBowlingControls();
        return *BowlingControls::Instance();
    }
    // StartBowling sets the delivery's state; put a mark back to see a second hand-over.
    bool HandedOver() {
        bool started = ball->engine->action == BallAction::deliveryStart;
        ball->engine->action = sentinel;
        return started;
    }
    static constexpr int sentinel = 99;
    std::unique_ptr<TempDataDir> dataDir;
    std::unique_ptr<DeliveryHarness> ball;
};

// The user's two locks: speed, then the swing selector (pace) or the needle (spin); the second
// lock hands the values over once, and a repeated lock does nothing.
TEST_F(BowlingControlsTest, TheUsersLocksHandOverOnce) {
    struct Case {
        int style;
        const char* hand;
        int spinLimit;  // 0: a pace bowler
    };
    const Case cases[] = {{0, "right", 0}, {3, "left", 0},   {1, "right", -26},
                          {1, "left", 26}, {2, "right", 26}, {2, "left", -26}};
    for (const Case& c : cases) {
        BowlingControls& panel = Open({.seed = 3, .bowlerTypeCode = c.style, .bowlerHand = c.hand});
        EXPECT_EQ(panel.lockStage, 0);
        ball->Frames(20);  // the meter runs
        ball->LockSpeedAt(0.6f);
        EXPECT_EQ(panel.lockStage, 1);
        EXPECT_EQ(GameState::userBowlSpeed, 9);
        EXPECT_FALSE(HandedOver()) << "the user still has the second lock";
        if (c.spinLimit == 0) {
            EXPECT_EQ(panel.swingIndex, 0) << "the selector starts from choice 0";
            ball->Frames(25);  // 0.2 s a choice: two steps on
            EXPECT_EQ(panel.swingIndex, 2);
        } else {
            EXPECT_EQ(panel.spinLimit, c.spinLimit) << c.style << c.hand;
            ball->Frames(30);  // half a swing of the needle
        }
        ball->LockSpeedAt(0.9f);
        EXPECT_EQ(GameState::userBowlSpeed, 9) << "one speed per delivery";
        ball->LockAngle();
        EXPECT_EQ(panel.lockStage, 2);
        EXPECT_TRUE(HandedOver());
        if (c.spinLimit == 0) {
            EXPECT_FLOAT_EQ(GameState::userBowlSwing, 2.0f);
        } else {
            EXPECT_GT(GameState::userBowlAngle, 0.5f);
            EXPECT_LE(GameState::userBowlAngle, 6.5f);
        }
        ball->LockAngle();
        EXPECT_FALSE(HandedOver()) << "a second lock for the same ball";
    }
}

// Key "A" before the first lock cycles a pace bowler's swing choice; a spinner's has none.
TEST_F(BowlingControlsTest, TheSwingKeyCyclesAPaceBowlersChoice) {
    BowlingControls& pace = Open({.seed = 4, .bowlerTypeCode = 0});
    for (int expected : {3, 4, 0, 1}) {
        pace.ChangeSwingParameter();
        EXPECT_EQ(pace.swingIndex, expected);
    }
    BowlingControls& spin = Open({.seed = 4, .bowlerTypeCode = 2});
    spin.ChangeSwingParameter();
    EXPECT_EQ(spin.swingIndex, 2);
}

// The computer draws its values and hands them over at once: a fair fill below 0.815 and the
// occasional no-ball fill with its overstep, never in the arcade mode.
TEST_F(BowlingControlsTest, TheComputersSeededDraws) {
    for (int mode : {GameMode::quickMatch, GameMode::arcadeSixes}) {
        BowlingControls& panel = Open({.seed = 8, .userBats = true, .gameMode = mode});
        HandedOver();
        int noBalls = 0;
        for (int draw = 0; draw < 300; ++draw) {
            int style = draw % 4;
            GameState::bowlerTypeCode = style;
            ball->engine->delivery.record = {};
            MatchPanels::OpenBowlingControls();
            float fill = panel.GetArrowPos();
            bool overstep = ball->engine->delivery.record.overStepBall;
            noBalls += overstep;
            EXPECT_GE(fill, overstep ? 0.815f : 0.2f) << draw;
            EXPECT_LT(fill, overstep ? 0.95001f : 0.815f) << draw;
            EXPECT_EQ(GameState::userBowlSpeed, BowlingControls::ComputerSpeedLevel(fill));
            // A spinner passes both locks at once; a pace bowler hands over at the first.
            EXPECT_EQ(panel.lockStage, style == 1 || style == 2 ? 2 : 1) << "style " << style;
            EXPECT_TRUE(HandedOver()) << draw;
        }
        if (mode == GameMode::arcadeSixes)
            EXPECT_EQ(noBalls, 0);
        else
            EXPECT_GT(noBalls, 0) << "2 in 100 over 300 balls";
    }
    // The same seed, the same values.
    Open({.seed = 42, .userBats = true, .bowlerTypeCode = 1});
    float fill = BowlingControls::Instance()->GetArrowPos();
    float angle = GameState::userBowlAngle;
    Open({.seed = 42, .userBats = true, .bowlerTypeCode = 1});
    EXPECT_EQ(BowlingControls::Instance()->GetArrowPos(), fill);
    EXPECT_EQ(GameState::userBowlAngle, angle);
}

// A style outside 0 .. 3, and a spinner of no known arm, take the pace path: the delivery still
// starts.
TEST_F(BowlingControlsTest, AnUnknownStyleOrHandNeverStallsTheDelivery) {
    BowlingControls& odd = Open({.seed = 5, .userBats = true});
    HandedOver();
    GameState::bowlerTypeCode = 7;
    odd.lockStage = 0;
    odd.LockSpeed();
    EXPECT_TRUE(HandedOver()) << "the computer's pace path hands over at once";

    BowlingControls& spin = Open({.seed = 5, .bowlerTypeCode = 1});
    GameState::bowlerHand = "both";
    spin.lockStage = 0;
    ball->LockSpeedAt(0.5f);
    EXPECT_EQ(spin.swingIndex, 0) << "the swing selector runs in place of the needle";
    ball->Frames(25);
    ball->LockAngle();
    EXPECT_TRUE(HandedOver());
    EXPECT_FLOAT_EQ(GameState::userBowlSwing, 2.0f);
}

}  // namespace
