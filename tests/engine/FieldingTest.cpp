// Fielding on the real match scene: who is engaged by arrival time (the window either side of
// 0/360 degrees, the slip test, the quickest catcher), where a chaser's point lies, the catch
// clip by height, a caught ball reported once, the throw's arc landing at its receiver, the
// thrower's own slot, and a loose ball that no one was reaching.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BallContact.h"
#include "engine/EngineFixture.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/Running.h"
#include "engine/StruckBall.h"
#include "engine/WicketKeeping.h"
#include "platform/animation/Animation.h"

namespace {

class FieldingTest : public EngineSceneTest {
protected:
    EngineScene& S() { return engine->scene; }
    Fielding& F() { return engine->fielding; }
    static constexpr Vector3 struckAt{0.0f, 0.5f, 9.0f};

    // A struck ball heading `heading` that lands `carry` away; every fielder out of the window
    // (bearing opposite the ball) until a case moves one into it.
    void StrikeTowards(float heading, float carry, float speed = 20.0f) {
        engine->action = BallAction::ballPlayed;
        engine->flight.state.ballState = "shotSuccess";
        engine->flight.ballAngle = heading;
        engine->flight.state.ballSpeed = speed;
        engine->struck.state.shotDistance = carry;
        F().state.catchSpotMargin = 1.0f;
        F().state.collectDistance = 1000.0f;
        S().ball->transform->SetPosition(struckAt);
        S().ballTimingOrigin->transform->SetPosition(struckAt);
        engine->struck.PlaceCatchingSpot();
        engine->field.state.slipFielders.clear();
        for (int i = 0; i < GameEngine::fielderSlots; ++i) {
            Place(i, Along(std::fmod(heading + 180.0f, 360.0f), 30.0f));
        }
    }
    // The ground point `a` along heading h from the struck point.
    static Vector3 Along(float h, float a, float side = 0.0f) {
        const float r = h * GameEngine::degToRad;
        return {struckAt.x + a * std::cos(r) - side * std::sin(r), 0.0f,
                struckAt.z + a * std::sin(r) + side * std::cos(r)};
    }
    // A fielder at a ground point, his bearing and distance as the contact step works them out.
    void Place(int slot, Vector3 at) {
        S().fielders[slot]->transform->SetPosition(at);
        engine->contact.fielderBearings[slot] =
            FieldPlacement::AngleBetweenObjects(S().ballTimingOrigin, S().fielders[slot]);
        engine->contact.fielderDistances[slot] =
            Fielding::GroundDistance(S().ballTimingOrigin, S().fielders[slot]);
    }
    std::string StateOf(int slot) {
        for (std::size_t k = 0; k < F().state.activeFielders.size(); ++k)
            if (F().state.activeFielders[k] == slot) return F().state.fielderStates[k];
        return "-";
    }
    float AlongPath(const GameObject* o) {
        Vector3 p = o->transform->position();
        const float h = engine->flight.ballAngle * GameEngine::degToRad;
        return (p.x - struckAt.x) * std::cos(h) + (p.z - struckAt.z) * std::sin(h);
    }
};

TEST_F(FieldingTest, TheHeadingDifferenceWrapsAroundNorth) {
    struct Case {
        float ball, bearing, diff;
    };
    const Case cases[] = {{5, 350, 15}, {5, 340, 25}, {350, 5, 15}, {40, 40, 0}, {10, 200, 170}};
    for (const Case& c : cases)
        EXPECT_NEAR(Fielding::HeadingDifference(c.ball, c.bearing), c.diff, 1e-4f)
            << c.ball << " " << c.bearing;
}

TEST_F(FieldingTest, FieldersWithinTheWindowAreEngagedByArrivalTime) {
    StrikeTowards(5.0f, 30.0f);
    Place(2, Along(-10.0f, 40.0f));  // 15 degrees round the other side of north: engaged
    Place(3, Along(-20.0f, 40.0f));  // 25 degrees: not
    Place(5, Along(5.0f, 29.0f));    // under the ball: catches
    Place(6, Along(5.0f, 29.0f, 0.01f));
    F().state.fielderStates = {"junk", "left", "over"};
    F().SetActiveFielders();
    EXPECT_EQ(StateOf(2), "goForChase");
    EXPECT_EQ(StateOf(3), "-");
    EXPECT_EQ(StateOf(5), "goForCatch");
    EXPECT_EQ(StateOf(6), "goForCatch");
    EXPECT_EQ(F().state.activeFielders.size(), F().state.fielderStates.size());
    // Equal arrival times: the lower slot takes the catch; the collection is at the landing.
    EXPECT_EQ(F().state.designatedCatcher.get(), S().fielders[5].get());
    EXPECT_FLOAT_EQ(F().state.collectDistance, 30.0f);
    EXPECT_FLOAT_EQ(F().state.fielder10RunSpeed, Fielding::runSpeed);

    // On "hard" the user's ball narrows the window to 20 degrees and quickens the fielders.
    GameState::difficultyMode = "hard";
    engine->cycle.battingController = "user";
    Place(2, Along(-17.0f, 40.0f));
    F().SetActiveFielders();
    EXPECT_EQ(StateOf(2), "-");
    EXPECT_FLOAT_EQ(F().state.fielder10RunSpeed, Fielding::hardRunSpeed);

    // An edge the keeper is taking changes nothing.
    const FieldingState before = F().state;
    engine->keeper.state.edgeToKeeper = true;
    engine->flight.ballAngle = 200.0f;
    F().SetActiveFielders();
    EXPECT_EQ(F().state, before);
}

TEST_F(FieldingTest, NoFielderInTheWindowCollectsAtEighty) {
    StrikeTowards(60.0f, 30.0f);
    F().state.collectDistance = 1000.0f;
    F().SetActiveFielders();
    EXPECT_TRUE(F().state.activeFielders.empty());
    EXPECT_EQ(F().state.designatedCatcher.get(), nullptr);
    EXPECT_FLOAT_EQ(F().state.collectDistance, Fielding::maxCollectDistance);
    EXPECT_NEAR(AlongPath(S().fielder10FocusObject), 80.0f, 1e-3f);
}

TEST_F(FieldingTest, SlipCatchersAreEngagedOnlyOnTheirSideOfTheBall) {
    // The heading from the slip to the ball: 270 straight behind it, 300 off to the side.
    struct Case {
        Vector3 offset;
        float heading;
        bool engaged;
    };
    const Case cases[] = {{{0, 0, 5}, 100, true},
                          {{-2.5f, 0, 4.33f}, 100, false},
                          {{-2.5f, 0, 4.33f}, 115, true},
                          {{0, 0, 5}, 115, false}};
    for (const Case& c : cases) {
        StrikeTowards(c.heading, 10.0f);
        engine->cycle.currentBatsmanHand = "right";
        Place(4, struckAt + c.offset);
        engine->field.state.slipFielders = {S().fielders[4]};
        engine->contact.fielderBearings[4] = c.heading;  // in the window whatever he stands
        F().SetActiveFielders();
        EXPECT_EQ(StateOf(4) != "-", c.engaged) << c.offset.x << " " << c.heading;
    }
}

TEST_F(FieldingTest, AChasersPointLiesWhereHeCanMeetTheBall) {
    // Nearest point before the landing: he waits at the landing point.
    StrikeTowards(200.0f, 40.0f, 15.0f);
    Place(1, Along(200.0f, 20.0f, 8.0f));
    F().SetActiveFielders();
    ASSERT_EQ(StateOf(1), "goForChase");
    EXPECT_NEAR(AlongPath(S().fielderChasePoints[1]), 40.0f, 1e-3f);

    // A landing beyond the rope is pulled back inside it.
    StrikeTowards(270.0f, 120.0f, 30.0f);
    Place(1, Along(270.0f, 40.0f, 15.0f));
    F().SetActiveFielders();
    ASSERT_EQ(StateOf(1), "goForChase");
    EXPECT_LE(Fielding::GroundDistance(S().groundCenterPoint, S().fielderChasePoints[1]),
              StruckBall::boundaryRadius);
    EXPECT_GT(Fielding::GroundDistance(S().groundCenterPoint, S().fielderChasePoints[1]),
              StruckBall::boundaryRadius - 2.0f);

    // Beyond the landing, early and late: the point where his run and the ball's just meet.
    const float slack = Fielding::frameTime * 9.0f;
    for (float side : {2.0f, 22.0f}) {
        StrikeTowards(200.0f, 10.0f, 15.0f);
        Place(1, Along(200.0f, 50.0f, side));
        F().SetActiveFielders();
        ASSERT_EQ(StateOf(1), "goForChase") << side;
        const float a = AlongPath(S().fielderChasePoints[1]);
        const Vector3 at = S().fielders[1]->transform->position();
        auto early = [&](float along) {
            Vector3 p = Along(200.0f, along);
            const float run = std::hypot(p.x - at.x, p.z - at.z) / Fielding::runSpeed;
            const float ballTime = (along - slack * 15.0f) / 15.0f;
            return side == 2.0f ? run < ballTime : run <= ballTime;
        };
        if (side == 2.0f) {
            EXPECT_LT(a, 50.0f);  // early: he comes forward
            EXPECT_TRUE(early(a));
            EXPECT_FALSE(early(a - 1.0f));
        } else {
            EXPECT_GT(a, 50.0f);  // late: he goes back
            EXPECT_TRUE(early(a));
            EXPECT_FALSE(early(a - 1.0f));
        }
        EXPECT_FLOAT_EQ(F().state.collectDistance, a);
    }
}

TEST_F(FieldingTest, TheCatchClipFollowsTheBallsHeight) {
    struct Case {
        float height;
        const char* clip;
    };
    const Case cases[] = {{0.19f, "lowCatch"},
                          {1.2f, "hipCatch"},
                          {1.9f, "sideCatch"},
                          {2.4f, "highCatch"},
                          {2.6f, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(Fielding::CatchClipFor(c.height), c.clip) << c.height;
}

TEST_F(FieldingTest, ACatchIsHeldAndReportedOnceWithTheCatchersSlot) {
    GameState::gameRunning = true;
    GameState::notFreeHitBall = true;
    StrikeTowards(200.0f, 30.0f);
    const int slot = 6;
    Place(slot, Along(200.0f, 29.0f));
    F().SetActiveFielders();
    ASSERT_EQ(StateOf(slot), "goForCatch");
    // The ball arrives at his hands, at chest height, not having bounced.
    F().state.fielderStates = {"catchAttempt"};
    F().state.activeFielders = {slot};
    Vector3 hands = S().fielders[slot]->transform->position();
    hands.y = 1.2f;
    S().ball->transform->SetPosition(hands);
    engine->flight.state.bounceCount = 0;
    F().UpdateFielders();
    EXPECT_EQ(F().state.fieldingResult, "wicket");
    EXPECT_EQ(F().record.contactKind, "catch");
    EXPECT_TRUE(engine->flight.state.pauseTheBall);
    EXPECT_FALSE(engine->running.state.runsPossible);

    int reports = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        ball->Frames(1);
        if (engine->cycle.reported) {
            ++reports;
            EXPECT_EQ(engine->cycle.reported->wicketType, WicketKind::caught);
            EXPECT_EQ(engine->cycle.reported->catcherID, slot);
            EXPECT_EQ(engine->cycle.reported->isWicket, 1);
            engine->cycle.reported.reset();
        }
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(F().state.fielderStates[0], "");
}

TEST_F(FieldingTest, ABouncedBallIsGatheredNotCaught) {
    GameState::notFreeHitBall = true;
    StrikeTowards(200.0f, 30.0f);
    const int slot = 6;
    Place(slot, Along(200.0f, 29.0f));
    F().state.activeFielders = {slot};
    F().state.fielderStates = {"catchAttempt"};
    S().ball->transform->SetPosition(S().fielders[slot]->transform->position());
    engine->flight.state.bounceCount = 1;
    F().UpdateFielders();
    EXPECT_EQ(F().state.fielderStates[0], "pickedup");
    EXPECT_NE(F().state.fieldingResult, "wicket");
    EXPECT_TRUE(F().state.pickedUpInPlay);
}

TEST_F(FieldingTest, TheThrowsArcLandsAtItsLength) {
    struct Case {
        float length, bounceHeight, phase;
    };
    const Case cases[] = {{30.0f, 5.0f, 180.0f + std::asin(0.4f) * GameEngine::radToDeg},
                          {10.0f, 2.0f, 270.0f},
                          {0.0f, 2.0f, 270.0f}};  // at the aim point: a length of 1
    for (const Case& c : cases) {
        const Fielding::ThrowArc arc = Fielding::ArcFor(c.length, Fielding::throwSpeed);
        EXPECT_NEAR(arc.bounceHeight, c.bounceHeight, 1e-4f) << c.length;
        EXPECT_NEAR(arc.bouncePhase, c.phase, 1e-3f) << c.length;
        ASSERT_TRUE(std::isfinite(arc.bouncePhaseRate)) << c.length;
        // Flown with the ball's own step, it comes down `length` away.
        FlightState& f = engine->flight.state;
        S().ball->transform->SetPosition({0, 2.0f, 0});
        engine->flight.ballAngle = 30.0f;
        f.ballSpeed = Fielding::throwSpeed;
        f.bouncePhase = arc.bouncePhase;
        f.bounceHeight = arc.bounceHeight;
        engine->flight.bouncePhaseRate = arc.bouncePhaseRate;
        const float dt = 0.001f;
        int steps = 0;
        while (f.bouncePhase < 360.0f && steps++ < 100000)
            engine->flight.BallMovement(dt);
        Vector3 p = S().ball->transform->position();
        EXPECT_NEAR(std::hypot(p.x, p.z), arc.length, Fielding::throwSpeed * dt * 2) << c.length;
        EXPECT_NEAR(p.y, BallFlight::ballGroundHeight, 0.1f) << c.length;
    }
}

TEST_F(FieldingTest, AShortThrowsHopNeedsNoDistanceToDivideBy) {
    FlightState& f = engine->flight.state;
    engine->action = BallAction::ballPlayed;
    f.ballState = "throw";
    f.ballSpeed = 20.0f;
    f.bouncePhase = 359.99f;
    engine->flight.bouncePhaseRate = 100.0f;
    F().state.throwDistance = 0.0f;
    F().MoveThrownBall();
    EXPECT_FLOAT_EQ(f.bouncePhase, 180.0f);
    EXPECT_TRUE(std::isfinite(engine->flight.bouncePhaseRate));
    EXPECT_FLOAT_EQ(engine->flight.bouncePhaseRate, 90.0f * f.ballSpeed);
}

TEST_F(FieldingTest, TheThrowLeavesTheThrowersOwnHand) {
    StrikeTowards(200.0f, 30.0f);
    const int slot = 2;
    Place(slot, Along(200.0f, 45.0f));
    S().fielders[slot]->name = "Fielder7";  // a name that says another slot
    F().state.activeFielders = {slot};
    F().state.fielderStates = {"pickedup"};
    F().state.throwTimer = 10.0f;
    engine->keeper.state.keeperReadyToCollect = true;
    S().fieldersAnimation[slot]->Play("throw");
    F().UpdateFielders();
    ASSERT_EQ(engine->flight.state.ballState, "throw");
    const Vector3 hand = S().fieldersBallRefTransform[slot]->position();
    const Vector3 b = S().ball->transform->position();
    EXPECT_NEAR(b.x, hand.x, 1e-4f);
    EXPECT_NEAR(b.z, hand.z, 1e-4f);
    EXPECT_EQ(F().record.runOutCollector, "WicketKeeper");
    EXPECT_EQ(F().state.throwTarget.get(), S().wicketKeeper.get());
    EXPECT_EQ(F().record.contactKind, "picked");
}

TEST_F(FieldingTest, ALooseBallIsSentTheNearestFielder) {
    // The catcher turned away from a ball that went over him; everyone else wound down.
    StrikeTowards(200.0f, 30.0f);
    Place(3, Along(200.0f, 29.0f));
    Place(5, Along(200.0f, 60.0f, 3.0f));
    F().state.activeFielders = {3, 5};
    F().state.fielderStates = {"waitingTooHighBall", "stopChasing"};
    F().state.fielder10HasBall = true;
    F().state.fielder10RunSpeed = 0.0f;
    S().ball->transform->SetPosition(Along(200.0f, 55.0f) + Vector3{0, 0.06f, 0});
    F().state.shotClock = Fielding::longestChase - 0.5f;
    F().UpdateFielders();
    EXPECT_FALSE(F().state.rescueSent);
    F().state.shotClock = Fielding::longestChase + 0.1f;
    F().UpdateFielders();
    EXPECT_TRUE(F().state.rescueSent);
    EXPECT_EQ(StateOf(5), "goForChase");
    EXPECT_FALSE(F().state.fielder10HasBall);
    EXPECT_GT(F().state.fielder10RunSpeed, 0.0f);
}

// The edge to the keeper empties the engaged fielders: both lists at once.
TEST_F(FieldingTest, TheEngagedListsAreEmptiedTogether) {
    F().Engage(2, "goForChase");
    F().Engage(5, "goForCatch");
    ASSERT_EQ(F().state.activeFielders.size(), 2u);
    F().ClearEngaged();
    EXPECT_TRUE(F().state.activeFielders.empty());
    EXPECT_TRUE(F().state.fielderStates.empty());
}

}  // namespace
