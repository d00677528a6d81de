// A delivery from the bowling panel's locks to the release, on the real match scene: the speed
// and the overstep, the crease and stump points, the computer's line and length with its per-
// over counters, the user's aim, the full-toss line and the freeze.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/BallContact.h"
#include "engine/DeliveryGeometry.h"
#include "engine/EngineFixture.h"
#include "engine/PauseControl.h"
#include "engine/ShotPlay.h"
#include "match/BowlingControls.h"
#include "platform/animation/Animation.h"
#include "platform/core/ProtectedPrefs.h"

namespace {

class DeliveryTest : public EngineTest {
protected:
    DeliveryHarness& Start(const DeliverySetUp& setUp) {
        ball = std::make_unique<DeliveryHarness>(setUp);
        return *ball;
    }
    EngineScene& Scene() { return ball->engine->scene; }
    Transform* Marker() { return Scene().bowlingSpotGO->transform; }
    // The user's ball asked for, both locks given, on to the run-up.
    static bool ToRunUp(DeliveryHarness& b, float fill) {
        b.Bowl();
        if (!b.OpenBowlingPanel()) return false;
        b.LockBoth(fill);
        return b.RunToAction(BallAction::runUp);
    }
    std::unique_ptr<DeliveryHarness> ball;
};

// The user's speed meter: its fill gives the level (and the ball's speed); above 0.815 the
// bowler oversteps and the bowler, the ball and fielder 10 move up at the overstep frame.
TEST_F(DeliveryTest, TheSpeedMeterGivesTheSpeedAndPastItsBandAnOverstep) {
    struct Case {
        const char* type;
        int typeCode;
        float fill;
        int level;
        bool overstep;
    };
    const Case cases[] = {
        {"fast", 0, 0.5f, 7, false},    {"fast", 0, 0.815f, 12, false},
        {"fast", 0, 0.8151f, 12, true}, {"medium", 3, 0.95f, 14, true},
        {"spin", 1, 0.9f, 13, true},    {"fast", 0, 1.0f, 15, true},
    };
    for (const Case& c : cases) {
        Runtime::Get().Reset();
        DeliveryHarness& b = Start({.seed = 7, .bowlerTypeCode = c.typeCode});
        GameEngine& e = *b.engine;
        b.Bowl();
        ASSERT_TRUE(b.OpenBowlingPanel());
        b.LockBoth(c.fill);
        EXPECT_EQ(GameState::userBowlSpeed, c.level) << c.fill;
        EXPECT_EQ(e.delivery.record.overStepBall, c.overstep) << c.fill;
        EXPECT_EQ(e.delivery.noBallSignalled, c.overstep) << c.fill;
        EXPECT_EQ(e.delivery.freeHit, c.overstep) << c.fill;
        EXPECT_FALSE(e.delivery.noBall) << c.fill;

        ASSERT_TRUE(b.RunToAction(BallAction::runUp));
        float bowlerZ = Scene().bowler->transform->position().z;
        float fielderZ = Scene().fielder10->transform->position().z;
        ASSERT_TRUE(b.RunUntil([&] { return e.delivery.state.overStepApplied; }, 900));
        float shift = e.delivery.record.overStepDistance;
        if (c.overstep) {
            EXPECT_GE(shift, 0.25f);
            EXPECT_LE(shift, 0.29f);
            EXPECT_NEAR(Scene().fielder10->transform->position().z - fielderZ, shift, 1e-4f);
        } else {
            EXPECT_EQ(shift, 0.0f);
        }
        // The run-up's own stride moves the bowler too; the frame is the clip's.
        AnimationState* runUp = Scene().bowlerAnimation->GetState(e.delivery.RunUpClip());
        ASSERT_NE(runUp, nullptr);
        int overStepFrame = std::string(c.type) == "fast" ? 78 : 156;
        EXPECT_GE(runUp->time * 25.0f, overStepFrame);
        EXPECT_LT(runUp->time * 25.0f, overStepFrame + 2);
        (void)bowlerZ;

        ASSERT_TRUE(b.RunToAction(BallAction::ballLive, 600));
        EXPECT_NEAR(e.flight.state.ballSpeed, DeliveryGeometry::BallSpeedForLevel(c.level), 1e-4f);
    }
}

// The release aims the ball at the marker and marks where its path, turned at the spot, crosses
// the crease and reaches the stumps.
TEST_F(DeliveryTest, TheReleaseMarksTheCreaseAndStumpPointsOfTheTurnedPath) {
    struct Case {
        int typeCode;
        float spinValue;  // the needle's value
        float swing;      // the swing choice, 2 none
        int spinDirection;
    };
    const Case cases[] = {{0, 0.0f, 2.0f, 2},
                          {0, 0.0f, 4.0f, 2},
                          {1, 6.5f, 2.0f, 1},
                          {2, 3.25f, 2.0f, 2},
                          {3, 0.0f, 0.0f, 2}};
    for (const Case& c : cases) {
        Runtime::Get().Reset();
        DeliveryHarness& b = Start({.seed = 11, .userBats = true, .bowlerTypeCode = c.typeCode});
        GameEngine& e = *b.engine;
        b.Bowl();
        ASSERT_TRUE(b.RunUntil([&] { return e.zoom.state.canShowFCLPowers; }));
        // The values as the panel would lock them.
        GameState::userBowlSpeed = 8;
        GameState::userBowlAngle = c.spinValue;
        GameState::userBowlSwing = c.swing;
        e.StartBowling();
        // A spot short of the crease, so both points lie down the path from it.
        ASSERT_TRUE(b.RunToAction(BallAction::runUp));
        Marker()->SetPosition({0.3f, Marker()->position().y, 4.0f});
        ASSERT_TRUE(b.RunToAction(BallAction::ballLive, 900));

        float turn = e.delivery.record.turnAngle;
        float expectedTurn =
            c.typeCode == 0 || c.typeCode == 3
                ? (c.swing != 2.0f ? -2.0f * (c.swing - 2.0f) * 0.75f : c.spinValue * 0.4f)
                : c.spinValue * 0.4f * (e.cycle.spinDirection == 1 ? -1.0f : 1.0f);
        EXPECT_NEAR(turn, expectedTurn, 1e-4f) << c.typeCode;

        Vector3 spot = Marker()->position();
        Vector3 origin = Scene().ballOriginGO->transform->position();
        float heading =
            90.0f - std::atan2(spot.x - origin.x, spot.z - origin.z) * DeliveryGeometry::radToDeg;
        EXPECT_NEAR(e.flight.ballAngle, heading, 1e-3f);
        float lean = (90.0f - heading - turn) * DeliveryGeometry::degToRad;
        for (GameObject* point :
             {Scene().ballSpotAtCreaseLine.get(), Scene().ballSpotAtStump.get()}) {
            Vector3 p = point->transform->position();
            EXPECT_NEAR(p.x, spot.x + (p.z - spot.z) * std::tan(lean), 1e-3f)
                << point->name << " type " << c.typeCode;
        }
    }
}

// The computer's length and line stay inside its limits for the batsman's hand, and its per-over
// counters allow at most five straight balls and one at the stumps.
TEST_F(DeliveryTest, TheComputersLineAndLengthKeepToItsLimitsAndCounters) {
    DeliveryHarness& b = Start({.seed = 5, .userBats = true});
    GameEngine& e = *b.engine;
    const std::string straightKey = "bowlerBowlStraight0";
    const std::string stumpsKey = "stumpBallCount0";
    for (const char* hand : {"right", "left"}) {
        e.NewOver();
        Vector3 max = (std::string(hand) == "right" ? Scene().RHBatsmanMaxBowlLimitGO
                                                    : Scene().LHBatsmanMaxBowlLimitGO)
                          ->transform->position();
        Vector3 min = (std::string(hand) == "right" ? Scene().RHBatsmanMinBowlLimitGO
                                                    : Scene().LHBatsmanMinBowlLimitGO)
                          ->transform->position();
        e.cycle.currentBatsmanHand = hand;
        int atStumps = 0;
        for (int ball = 0; ball < 60; ++ball) {
            e.cycle.bowlerSide = ball % 2 ? "left" : "right";
            e.delivery.ChooseBowlingSpot();
            Vector3 p = Marker()->position();
            bool stumps = p.x == 0.0f && p.z == 9.0f;
            atStumps += stumps;
            if (!stumps) {
                EXPECT_GE(p.x, std::min(min.x, max.x) - 0.5f);
                EXPECT_LE(p.x, std::max(min.x, max.x) + 0.5f);
                EXPECT_GE(p.z, min.z);
                EXPECT_LE(p.z, max.z);
            }
            EXPECT_LE(ProtectedPrefs::GetInt(straightKey), 5);
            EXPECT_LE(ProtectedPrefs::GetInt(stumpsKey), 1);
        }
        EXPECT_LE(atStumps, 1) << hand;
        EXPECT_EQ(ProtectedPrefs::GetInt(straightKey), 5) << "60 balls take every straight choice";
    }
    e.NewOver();
    EXPECT_EQ(ProtectedPrefs::GetInt(straightKey), 0);
    EXPECT_EQ(ProtectedPrefs::GetInt(stumpsKey), 0);
}

// The first length roll of a scene never takes the restricted length; after a roll below 2 the
// next cannot be below 2.
TEST_F(DeliveryTest, TheComputersLengthRolls) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Runtime::Get().Reset();
        DeliveryHarness& b = Start({.seed = seed, .userBats = true});
        GameEngine& e = *b.engine;
        e.cycle.currentBatsmanHand = "right";
        e.delivery.ChooseBowlingSpot();
        EXPECT_GE(e.delivery.computerLengthRoll, 3) << seed;
        EXPECT_LT(e.delivery.computerLengthRoll, 10) << seed;
        for (int i = 0; i < 20; ++i) {
            int before = e.delivery.computerLengthRoll;
            e.delivery.ChooseBowlingSpot();
            if (before == 0 || before == 1) {
                EXPECT_GE(e.delivery.computerLengthRoll, 2) << seed;
            }
        }
    }
}

// The nudge of a left-hander's marker on the left side lasts one ball: the marker never climbs.
TEST_F(DeliveryTest, TheLeftHandersMarkerNudgeDoesNotCreepUp) {
    DeliveryHarness& b = Start({.seed = 9, .userBats = true, .strikerHand = "left"});
    GameEngine& e = *b.engine;
    float base = Marker()->position().y;
    e.cycle.currentBatsmanHand = "left";
    e.cycle.bowlerSide = "left";
    int nudged = 0;
    for (int ball = 0; ball < 300; ++ball) {
        if (ball % 6 == 0) e.NewOver();
        e.delivery.ChooseBowlingSpot();
        float y = Marker()->position().y;
        nudged += y > base + 0.04f && y < base + 0.06f;
        EXPECT_LE(y, std::max(base + 0.05f, 0.05f) + 1e-4f) << ball;
    }
    EXPECT_GT(nudged, 0) << "the nudge itself still happens";
}

// The user's aim: a drag moves the marker; past the full-toss line by one unit (or to z 11) it
// is a full toss, less than that a normal ball; the limits hold.
TEST_F(DeliveryTest, ADragPastTheFullTossLineMakesAFullToss) {
    struct Case {
        float beyondLine;
        bool fullToss;
    };
    const Case cases[] = {
        {-1.0f, false}, {0.5f, false}, {0.95f, false}, {1.05f, true}, {2.5f, true}};
    for (const Case& c : cases) {
        Runtime::Get().Reset();
        DeliveryHarness& b = Start({.seed = 21});
        GameEngine& e = *b.engine;
        ASSERT_TRUE(ToRunUp(b, 0.5f));
        float triggerZ = Scene().userBowlingFullTossTrigger->transform->position().z;
        // Start 2 short of where the case wants the marker and drag up by 100 pixels (2 units).
        float targetZ = triggerZ + c.beyondLine;
        Marker()->SetPosition({0.0f, Marker()->position().y, targetZ - 2.0f});
        Vector2 from{640, 300};
        b.Aim(from);
        b.Frames(2);
        b.Aim(from + Vector2(0, 100));
        b.Frames(2);
        b.ReleaseAim(from + Vector2(0, 100));
        b.Frames(2);
        EXPECT_NEAR(Marker()->position().z, std::min(targetZ, 11.5f), 0.05f) << c.beyondLine;
        EXPECT_EQ(e.delivery.record.fullTossMode, c.fullToss) << c.beyondLine;
    }
}

// Arrows move the marker within the user's limits; "S" freezes it once and after that nothing
// moves it; nothing moves it while the time scale is below 1.
TEST_F(DeliveryTest, ArrowsAimTheMarkerUntilItIsFrozen) {
    DeliveryHarness& b = Start({.seed = 3});
    GameEngine& e = *b.engine;
    ASSERT_TRUE(ToRunUp(b, 0.4f));
    Vector3 min = Scene().userBowlingMinLimit->transform->position();

    b.HoldKey(KeyCode::LeftArrow, true);
    b.Frames(75);  // 1.25 s at 2 units a second: past the limit from any start
    b.HoldKey(KeyCode::LeftArrow, false);
    b.Frames(1);
    EXPECT_FLOAT_EQ(Marker()->position().x, min.x);

    Time::timeScale = 0.5f;
    Vector3 before = Marker()->position();
    b.HoldKey(KeyCode::RightArrow, true);
    b.Frames(10);
    b.HoldKey(KeyCode::RightArrow, false);
    b.Frames(1);
    EXPECT_EQ(Marker()->position().x, before.x) << "no aim in slow motion";
    Time::timeScale = 1.0f;

    b.Key(KeyCode::S);
    b.Frames(2);
    EXPECT_TRUE(e.delivery.state.markerFrozen);
    EXPECT_EQ(e.delivery.markerAnimState, "spinToFreeze");
    b.Frames(40);
    EXPECT_EQ(e.delivery.markerAnimState, "idle");
    EXPECT_NEAR(Marker()->localScale.x, 0.5f, 0.05f);
    b.Key(KeyCode::S);
    b.Frames(2);
    EXPECT_EQ(e.delivery.markerAnimState, "idle") << "a second S does not freeze again";
    before = Marker()->position();
    b.HoldKey(KeyCode::RightArrow, true);
    b.Frames(10);
    EXPECT_EQ(Marker()->position().x, before.x);
}

}  // namespace
