// The computer's line and length rules: the length draws, the spot inside the limits, the nudge
// off the stumps, the straight-ball choice and its bands, the full toss's release side.
#include <gtest/gtest.h>

#include "engine/ComputerLine.h"
#include "platform/core/Random.h"

namespace {
using namespace ComputerLine;

// After a draw of 0 or 1 the next comes from 3 to 9, so those two lengths can't follow each other.
// After 5 the whole range from 0 to 19 is open again.
TEST(ComputerLineTest, ALengthDrawOfZeroOrOneIsFollowedByAMiddleLength) {
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        for (int previous : {0, 1}) {
            int v = RollLength(previous);
            EXPECT_GE(v, 3);
            EXPECT_LT(v, 10);
        }
        int v = RollLength(5);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 20);
    }
}

TEST(ComputerLineTest, TheSpotIsDrawnInsideTheLimitsOfTheBatsmansHand) {
    Random::InitState(11);
    // The first corner holds the upper bounds, x 0.9 and z 9.6, and the second the lower ones,
    // -1.1 and -1.0.
    const Limits limits{{0.9f, 0.0f, 9.6f}, {-1.1f, 0.0f, -1.0f}};
    for (const char* hand : {"right", "left"})
        for (int draw : {0, 1, 5}) {
            for (int i = 0; i < 50; ++i) {
                // Copied afresh so each round starts from the same draw, whatever DrawSpot leaves
                // in the variable.
                int lengthDraw = draw;
                Vector3 spot = DrawSpot(hand, {0.0f, 0.02f, 4.0f}, limits, lengthDraw);
                EXPECT_GE(spot.x, -1.1f);
                EXPECT_LE(spot.x, 0.9f);
                EXPECT_GE(spot.z, -1.0f);
                EXPECT_LE(spot.z, 9.6f);
                EXPECT_EQ(spot.y, 0.02f);
                // A right-hander's draws of 2 or more stay six short of the full end.
                if (std::string(hand) == "right" && draw >= 2) {
                    // The upper z limit less six: 9.6 - 6 = 3.6.
                    EXPECT_LE(spot.z, 3.6f);
                }
            }
        }
    // An unknown hand must leave both the spot and the length draw as they were passed in.
    int untouched = 4;
    Vector3 spot = DrawSpot("neither", {0.1f, 0.02f, 4.0f}, limits, untouched);
    EXPECT_EQ(spot.x, 0.1f);
    EXPECT_EQ(spot.z, 4.0f);
    EXPECT_EQ(untouched, 4);
}

TEST(ComputerLineTest, AShortBallWideOfTheLegsFromTheBatsmansSideMovesIn) {
    struct Case {
        const char* hand;
        const char* side;
        Vector3 spot;
        Vector3 moved;
    };
    const Case cases[] = {
        {"left", "left", {0.8f, 0.02f, 5.0f}, {0.3f, 0.07f, 5.0f}},
        {"right", "right", {-0.8f, 0.02f, 5.0f}, {-0.3f, 0.02f, 5.0f}},
        {"left", "right", {0.8f, 0.02f, 5.0f}, {0.8f, 0.02f, 5.0f}},     // other side
        {"left", "left", {0.8f, 0.02f, 6.0f}, {0.8f, 0.02f, 6.0f}},      // not short
        {"right", "right", {-0.5f, 0.02f, 5.0f}, {-0.5f, 0.02f, 5.0f}},  // at the edge
    };
    for (const Case& c : cases) {
        Vector3 v = Nudge(c.hand, c.side, c.spot);
        EXPECT_NEAR(v.x, c.moved.x, 1e-6f) << c.hand << c.side << c.spot.x << c.spot.z;
        EXPECT_NEAR(v.y, c.moved.y, 1e-6f) << c.hand << c.side << c.spot.x << c.spot.z;
        // Exact, unlike x and y, because the nudge does no arithmetic on z.
        EXPECT_EQ(v.z, c.moved.z);
    }
}

// Draws 0 and 1 go for the stumps until one such ball has been bowled, then 1 falls through to the
// line, as 2 to 5 do. From 6 up there is no straight ball, and five already bowled rule it out
// even at draw 0.
TEST(ComputerLineTest, AtMostFiveStraightBallsAndOneAtTheStumps) {
    struct Case {
        int r, straight, stumps;
        Straight choice;
    };
    const Case cases[] = {
        {0, 0, 0, Straight::stumps}, {1, 4, 0, Straight::stumps}, {1, 0, 1, Straight::line},
        {2, 0, 0, Straight::line},   {5, 4, 1, Straight::line},   {6, 0, 0, Straight::none},
        {0, 5, 0, Straight::none},   {9, 0, 0, Straight::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseStraight(c.r, c.straight, c.stumps), c.choice)
            << c.r << " " << c.straight << " " << c.stumps;
}

TEST(ComputerLineTest, TheStraightBandsAndTheReleaseSide) {
    struct Case {
        const char* side;
        const char* hand;
        float from, to;
    };
    // The bands mirror each other across the middle: right arm from the right has 0 to 0.15, left
    // arm from the left -0.15 to 0.
    for (Case c : {Case{"right", "right", 0.0f, 0.15f},
                   {"left", "right", -0.6f, -0.2f},
                   {"right", "left", 0.2f, 0.6f},
                   {"left", "left", -0.15f, 0.0f}}) {
        auto band = StraightBand(c.side, c.hand);
        ASSERT_TRUE(band.has_value()) << c.side << c.hand;
        EXPECT_EQ(band->from, c.from);
        EXPECT_EQ(band->to, c.to);
    }
    EXPECT_FALSE(StraightBand("round", "right").has_value());

    // These differ slightly from BowlerStands::ReleaseX, which has -0.89 and 0.91 where this has
    // -0.8 and 0.9, so the two can't be swapped.
    EXPECT_EQ(ReleaseSideX("left", "right", 5.0f), -0.7f);
    EXPECT_EQ(ReleaseSideX("left", "left", 5.0f), -0.8f);
    EXPECT_EQ(ReleaseSideX("right", "right", 5.0f), 0.9f);
    EXPECT_EQ(ReleaseSideX("right", "left", 5.0f), 0.7f);
    // With an unknown side the x passed in comes back unchanged, not an empty result as from
    // StraightBand.
    EXPECT_EQ(ReleaseSideX("", "left", 5.0f), 5.0f);
}

}  // namespace
