// The full-toss path: where a ball aimed beyond the full-toss line crosses it, and its guards on
// the inputs that have no finite answer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FullTossPath.h"

namespace {
using FullTossPath::Compute;
using FullTossPath::Input;

Input Straight() {
    return {.start = {0.7f, 2.1f, -8.8f},
            .spot = {0.7f, 0.02f, 10.0f},
            .spotHeading = 0.0f,
            .markZBefore = 8.73f,
            .trigger = {0.0f, 0.0f, 8.73f},
            .bounceHeight = 2.15f,
            .groundHeight = 0.06f};
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(FullTossPathTest, AStraightBallCrossesTheLineOnItsWayToTheSpot) {
    FullTossPath::Path p = Compute(Straight());
    EXPECT_NEAR(p.heading, 90.0f, 1e-3f);
    EXPECT_NEAR(p.lineLength, 17.53f, 1e-3f);
    EXPECT_NEAR(p.mark.x, 0.7f, 1e-4f);
    EXPECT_EQ(p.mark.z, 8.73f);
    // The descending hop, still above the ground at the line.
    EXPECT_GT(p.height, 0.0f);
    EXPECT_LT(p.height, 2.15f);

    // A line towards a spot off to one side crosses nearer the spot's side.
    Input angled = Straight();
    angled.spot.x = -0.3f;
    float x = Compute(angled).mark.x;
    EXPECT_LT(x, 0.7f);
    EXPECT_GT(x, -0.3f);
}

TEST(FullTossPathTest, ASwingingBallIsShiftedBesideTheSpot) {
    Input in = Straight();
    in.swingAmount = 0.75f;
    in.spotHeading = -3.0f;  // the path turns by +3 degrees
    FullTossPath::Path p = Compute(in);
    EXPECT_GT(p.turn, 0.0f);
    EXPECT_NEAR(p.mark.x, 0.7f + p.sideShift, 1e-5f);
    EXPECT_NEAR(p.sideShift, 1.27f * std::tan(3.0f * 0.017453292f), 1e-4f);
}

TEST(FullTossPathTest, DegenerateInputsGiveFiniteValues) {
    std::vector<Input> cases;
    Input atRelease = Straight();  // the spot on the release point: no heading
    atRelease.spot = atRelease.start;
    cases.push_back(atRelease);
    Input alongCrease = Straight();  // a line square to the pitch
    alongCrease.spot = {5.0f, 0.02f, -8.8f};
    cases.push_back(alongCrease);
    Input squareTurn = Straight();  // a turn of a right angle: no side shift
    squareTurn.swingAmount = 1.0f;
    squareTurn.spotHeading = -90.0f;
    cases.push_back(squareTurn);
    Input notANumber = Straight();
    notANumber.spot.x = NAN;
    notANumber.turnAngle = INFINITY;
    cases.push_back(notANumber);
    for (size_t i = 0; i < cases.size(); ++i) {
        FullTossPath::Path p = Compute(cases[i]);
        EXPECT_TRUE(Finite(p.mark)) << i;
        EXPECT_TRUE(std::isfinite(p.lineLength)) << i;
        EXPECT_TRUE(std::isfinite(p.sideShift)) << i;
        EXPECT_GE(p.sideShift, 0.0f) << i;
    }
    EXPECT_EQ(Compute(squareTurn).sideShift, 0.0f);
}

}  // namespace
