// The bowled ball's flight on the real match scene: the hop lands on the marker, each bounce
// lowers and quickens the hop, spin turns at the first bounce only, the wide bounds, a seeded
// ball flies the same way twice, and a slow device's long frames still meet the bat, the pads
// and the stumps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/BallContact.h"
#include "engine/DeliveryGeometry.h"
#include "engine/EngineFixture.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/physics/BoxCollider.h"

namespace {

class BallFlightTest : public EngineTest {
protected:
    DeliveryHarness& Start(const DeliverySetUp& setUp) {
        Runtime::Get().Reset();
        ball = std::make_unique<DeliveryHarness>(setUp);
        return *ball;
    }
    EngineScene& Scene() { return ball->engine->scene; }
    Vector3 BallAt() { return Scene().ball->transform->position(); }
    // The computer's delivery to the user, its marker put at `spot` before the release.
    bool ReleaseAt(DeliveryHarness& b, Vector3 spot) {
        b.Bowl();
        if (!b.OpenBowlingPanel() || !b.RunToAction(BallAction::runUp, 900)) return false;
        Scene().bowlingSpotGO->transform->SetPosition(spot);
        return b.RunToAction(BallAction::ballLive, 900);
    }
    std::unique_ptr<DeliveryHarness> ball;
};

// From the release the hop comes down on the marker: at the first bounce the ball has covered
// the pitching distance (to within one frame's travel) along the line to the spot.
TEST_F(BallFlightTest, TheHopLandsOnTheMarker) {
    struct Case {
        int typeCode;
        const char* side;
        Vector3 spot;
    };
    const Case cases[] = {{0, "right", {0.1f, 0.02f, 4.0f}},
                          {3, "left", {-0.4f, 0.02f, 6.5f}},
                          {1, "right", {0.3f, 0.02f, 1.0f}}};
    for (const Case& c : cases) {
        DeliveryHarness& b = Start({.seed = 31, .userBats = true, .bowlerTypeCode = c.typeCode});
        GameEngine& e = *b.engine;
        e.cycle.bowlerSide = c.side;
        ASSERT_TRUE(ReleaseAt(b, c.spot));
        Vector3 origin = Scene().ballOriginGO->transform->position();
        Vector3 from = BallAt();
        ASSERT_TRUE(b.RunUntil([&] { return e.flight.state.bounceCount == 1; }, 300));
        Vector3 at = BallAt();
        float step = e.flight.state.ballSpeed * b.setUp.frameTime;
        Vector3 ground = at - from;
        ground.y = 0;
        EXPECT_NEAR(ground.magnitude(), e.delivery.pitchDistance, step) << c.typeCode;
        // On the line from the release point to the spot (the swing drift has come back to it).
        Vector3 line = c.spot - origin;
        float along = ((at.x - origin.x) * line.x + (at.z - origin.z) * line.z) /
                      std::sqrt(line.x * line.x + line.z * line.z);
        float off =
            std::sqrt(std::max(0.0f, (at.x - origin.x) * (at.x - origin.x) +
                                         (at.z - origin.z) * (at.z - origin.z) - along * along));
        EXPECT_LT(off, 0.05f) << c.typeCode;
        // The height is set before the phase steps on: at most one frame's hop above the ground.
        float frameHop = e.flight.state.bounceHeight / BallFlight::bounceHeightDamping *
                         std::sin(e.flight.bouncePhaseRate / BallFlight::bounceRateGrowth *
                                  b.setUp.frameTime * DeliveryGeometry::degToRad);
        EXPECT_NEAR(at.y, BallFlight::ballGroundHeight, frameHop + 1e-3f);
    }
}

// Each bounce makes the hop 0.6 as high and 1.1 times as quick; a spin ball turns by its turn
// at the first bounce and never again.
TEST_F(BallFlightTest, BouncesLowerAndQuickenTheHopAndSpinTurnsOnce) {
    DeliveryHarness& b = Start({.seed = 41, .userBats = true, .bowlerTypeCode = 1});
    GameEngine& e = *b.engine;
    GameState::userBowlAngle = 5.0f;
    ASSERT_TRUE(ReleaseAt(b, {0.0f, 0.02f, 3.0f}));
    // The keeper stands well aside, so the ball bounces on past him untaken.
    Transform* keeper = e.scene.wicketKeeper->transform;
    keeper->SetPosition(keeper->position() + Vector3{40.0f, 0.0f, 0.0f});
    // The computer's needle drew its own angle at the lock: take the turn the release used.
    float turn = e.delivery.record.turnAngle;
    float height = e.flight.state.bounceHeight;
    float rate = e.flight.bouncePhaseRate;
    float heading = e.flight.ballAngle;
    ASSERT_TRUE(b.RunUntil([&] { return e.flight.state.bounceCount == 1; }, 300));
    EXPECT_NEAR(e.flight.ballAngle, heading + turn, 1e-4f);
    ASSERT_TRUE(b.RunUntil([&] { return e.flight.state.bounceCount == 3; }, 600));
    EXPECT_NEAR(e.flight.state.bounceHeight, height * 0.216f, 1e-4f);
    EXPECT_NEAR(e.flight.bouncePhaseRate, rate * 1.331f, 1e-3f);
    EXPECT_NEAR(e.flight.ballAngle, heading + turn, 1e-4f) << "later bounces do not turn";
    EXPECT_TRUE(e.flight.state.keeperLineComputed);
}

// The wide bounds by the batsman's hand and side of the pitch; a ball on either bound is wide.
TEST_F(BallFlightTest, TheWideBoundsAndTheirEdges) {
    DeliveryHarness& b = Start({.seed = 51, .userBats = true});
    GameEngine& e = *b.engine;
    Transform* striker = Scene().batsman->transform;
    const float crease = Scene().stump1Crease->transform->position().x;
    const float rhbMin = Scene().RHBMinWideLimit->transform->position().x;
    const float lhbMax = Scene().LHBMaxWideLimit->transform->position().x;
    struct Case {
        const char* hand;
        float standX;
        bool lowerIsFeet, upperIsFeet;
        float lower, upper;  // when not the feet
    };
    const Case cases[] = {
        {"right", 0.35f, false, true, rhbMin, 0},
        {"right", -0.2f, false, false, rhbMin, crease + 0.18f},
        {"left", 0.2f, false, false, crease - 0.18f, lhbMax},
        {"left", -0.35f, true, false, 0, lhbMax},
    };
    for (const Case& c : cases) {
        e.cycle.currentBatsmanHand = c.hand;
        striker->SetPositionX(c.standX);
        float feet = e.flight.GetMaxMinPoint().x;
        WideBounds bounds = e.flight.WideBoundsNow();
        EXPECT_FLOAT_EQ(bounds.lower, c.lowerIsFeet ? feet : c.lower) << c.hand << c.standX;
        EXPECT_FLOAT_EQ(bounds.upper, c.upperIsFeet ? feet : c.upper) << c.hand << c.standX;
        EXPECT_TRUE(bounds.IsWide(bounds.lower));
        EXPECT_TRUE(bounds.IsWide(bounds.upper));
        EXPECT_FALSE(bounds.IsWide((bounds.lower + bounds.upper) / 2));
    }
    // The feet: the right-hander's leg-side extreme is the largest x, the left-hander's the least.
    e.cycle.currentBatsmanHand = "right";
    float right = e.flight.GetMaxMinPoint().x;
    for (GameObject* p :
         {Scene().batsmanLeftShoeBackEdge.get(), Scene().batsmanRightShoeBackEdge.get(),
          Scene().batsmanLeftLegEdgePoint.get()})
        EXPECT_GE(right, p->transform->position().x);
    e.cycle.currentBatsmanHand = "";
    EXPECT_EQ(e.flight.GetMaxMinPoint(), Vector3::zero());
    EXPECT_FALSE(e.flight.WideBoundsNow().IsWide(-50.0f));
}

// The wide test runs once, in the first frame past the batting crease; in the arcade mode no
// ball is a wide.
TEST_F(BallFlightTest, TheWideTestRunsOnceAtTheCrease) {
    for (int mode : {GameMode::quickMatch, GameMode::arcadeSixes}) {
        DeliveryHarness& b = Start({.seed = 61, .userBats = true, .gameMode = mode});
        GameEngine& e = *b.engine;
        // Far outside the off-side limit: a wide wherever the batsman stands.
        ASSERT_TRUE(ReleaseAt(b, {-2.5f, 0.02f, 5.0f}));
        const float creaseZ = Scene().stump1Crease->transform->position().z;
        ASSERT_TRUE(b.RunUntil([&] { return e.flight.state.wideTested; }, 300));
        EXPECT_GT(BallAt().z, creaseZ);
        EXPECT_LT(BallAt().z - e.flight.state.ballSpeed * b.setUp.frameTime, creaseZ + 1e-3f);
        EXPECT_EQ(e.flight.record.wideBall, mode != GameMode::arcadeSixes);
        EXPECT_EQ(e.IsWide(), e.flight.record.wideBall);
        // A later frame does not test again.
        e.flight.record.wideBall = false;
        b.Frames(10);
        EXPECT_FALSE(e.flight.record.wideBall);
    }
}

// The same seed bowls the same ball: the same marker, the same landing.
TEST_F(BallFlightTest, ASeededDeliveryLandsOnTheSameSpot) {
    for (bool userBats : {true, false}) {
        Vector3 landed[2];
        for (Vector3& at : landed) {
            // The computer's per-over counters live in the preference store: a new over for each.
            ProtectedPrefs::DeleteKey("bowlerBowlStraight0");
            ProtectedPrefs::DeleteKey("stumpBallCount0");
            DeliveryHarness& b = Start({.seed = 777, .userBats = userBats, .bowlerTypeCode = 3});
            ASSERT_TRUE(b.Deliver(0.6f));
            ASSERT_TRUE(b.RunUntil([&] { return b.engine->flight.state.bounceCount == 1; }, 300));
            at = BallAt();
        }
        EXPECT_EQ(landed[0], landed[1]) << (userBats ? "computer bowls" : "user bowls");
    }
}

// At 20 frames a second the ball moves more than a unit a frame, beyond the ray's look-ahead:
// the sweep still meets each of the bat, a pad and the stumps, with the others out of the way.
TEST_F(BallFlightTest, ASlowDeviceStillMeetsBatPadsAndStumps) {
    for (const char* target : {"BatCollider", "LeftLowerLeg", "Stump1Collider"}) {
        DeliveryHarness& b = Start({.seed = 71, .userBats = true, .frameTime = 1.0f / 20.0f});
        GameEngine& e = *b.engine;
        EngineScene& s = Scene();
        GameObject* all[] = {s.batCollider,         s.batCollider2,       s.leftLowerLegObject,
                             s.rightLowerLegObject, s.leftUpperLegObject, s.rightUpperLegObject,
                             s.stump1Collider};
        b.Bowl();
        ASSERT_TRUE(b.OpenBowlingPanel());
        GameObject* aim = nullptr;
        for (GameObject* o : all)
            if (o->name == target) aim = o;
        ASSERT_NE(aim, nullptr);
        ASSERT_TRUE(b.RunUntil([&] { return e.action == BallAction::ballLive; }, 300));
        for (GameObject* o : all)
            o->SetActive(o == aim);
        // As the ball nears it, the target is pinned across the ball's path in the stretch a
        // look-ahead from where the ball stands would miss: past the ray, short of the next step.
        Transform* t = aim->transform;
        auto* box = aim->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        std::optional<Vector3> pin;
        bool met = b.RunUntil(
            [&] {
                Vector3 at = BallAt();
                float step = e.flight.state.ballSpeed * b.setUp.frameTime;
                if (!pin && t->position().z - at.z < 3.0f) {
                    float ahead = (BallFlight::rayLength + step) / 2;
                    float h = e.flight.ballAngle * DeliveryGeometry::degToRad;
                    float nextY =
                        BallFlight::ballGroundHeight -
                        e.flight.state.bounceHeight *
                            std::sin(e.flight.state.bouncePhase * DeliveryGeometry::degToRad);
                    pin = Vector3{at.x + ahead * std::cos(h), at.y + (nextY - at.y) * ahead / step,
                                  at.z + ahead * std::sin(h)};
                }
                // Its box's centre kept there (the batsman sways).
                if (pin) t->SetPosition(t->position() + (*pin - t->TransformPoint(box->center)));
                return !e.contact.state.firstMet.empty();
            },
            100);
        EXPECT_TRUE(met) << target;
        EXPECT_EQ(e.contact.state.firstMet, target);
        EXPECT_GT(e.contact.record.contactZ, 2.5f);
    }
}

}  // namespace
