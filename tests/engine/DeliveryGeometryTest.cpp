// The delivery's arithmetic: speed from the panel's level, the overstep band, the shift of a
// turned path at the crease and the stumps, and the guards on what has no finite value.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/DeliveryGeometry.h"

namespace {
using namespace DeliveryGeometry;

TEST(DeliveryGeometryTest, SpeedLevelGivesTheBallSpeed) {
    struct Case {
        float level;
        float speed;
    };
    for (Case c : {Case{1, 19.2f}, {10, 21.0f}, {12, 21.4f}, {15, 22.0f}})
        EXPECT_NEAR(BallSpeedForLevel(c.level), c.speed, 1e-5f) << c.level;
}

TEST(DeliveryGeometryTest, TheOverstepBandStartsAboveItsEdge) {
    EXPECT_FALSE(IsOverStep(0.5f));
    EXPECT_FALSE(IsOverStep(0.815f));
    EXPECT_TRUE(IsOverStep(0.8151f));
    EXPECT_TRUE(IsOverStep(0.95f));
}

// A path leaving the spot at a lean crosses the z of a point at spot.x + dz * tan(lean).
TEST(DeliveryGeometryTest, TheShiftOfATurnedPathAtAPointDownThePitch) {
    const Vector3 spot{0.2f, 0.0f, 4.0f};
    struct Case {
        float pointZ;
        float offset;  // 90 minus the heading, in degrees
        float x;
    };
    const Case cases[] = {
        {8.73f, 0.0f, 0.2f},                                          // straight on
        {8.73f, 5.0f, 0.2f + 4.73f * std::tan(5.0f * degToRad)},      // leaning to +x
        {8.73f, -5.0f, 0.2f - 4.73f * std::tan(5.0f * degToRad)},     // leaning to -x
        {10.06f, 2.0f, 0.2f + 6.06f * std::tan(2.0f * degToRad)},     // the stumps
        {10.06f, -30.0f, 0.2f - 6.06f * std::tan(30.0f * degToRad)},  // a big turn
    };
    for (const Case& c : cases) {
        std::optional<float> x = ShiftedX({spot.x, 0.0f, c.pointZ}, spot, c.offset);
        ASSERT_TRUE(x.has_value()) << c.pointZ << " " << c.offset;
        EXPECT_NEAR(*x, c.x, 1e-4f) << c.pointZ << " " << c.offset;
    }
}

TEST(DeliveryGeometryTest, APathAlongTheCreaseHasNoShift) {
    const Vector3 spot{0.0f, 0.0f, 4.0f};
    EXPECT_FALSE(ShiftedX({0.0f, 0.0f, 8.73f}, spot, 90.0f).has_value());
    EXPECT_FALSE(ShiftedX({0.0f, 0.0f, 8.73f}, spot, -90.0f).has_value());
    EXPECT_FALSE(ShiftedX({0.0f, 0.0f, 8.73f}, spot, NAN).has_value());
}

TEST(DeliveryGeometryTest, APitchingDistanceIsNeverZero) {
    const Vector3 release{0.9f, 2.1f, -8.8f};
    EXPECT_GT(SafePitchDistance(release, release), 0.0f);
    EXPECT_GT(SafePitchDistance(release, {NAN, 0, 0}), 0.0f);
    EXPECT_NEAR(SafePitchDistance(release, {0.9f, 2.1f, 4.2f}), 13.0f, 1e-4f);
}

TEST(DeliveryGeometryTest, TheHeightAtTheStumps) {
    EXPECT_FLOAT_EQ(StumpHeightEstimate(17.5f, 2.15f, 0.0f, 120.0f, 21.0f), 0.2f);
    // Within reach: the hop's sine over the way to the stumps (1.2 beyond the last path).
    float rate = 90.0f / 15.0f * 21.0f;
    float hop = 180.0f / rate * 21.0f;
    EXPECT_NEAR(StumpHeightEstimate(15.0f, 2.15f, 0.0f, rate, 21.0f),
                2.15f * std::sin(1.2f / hop * 180.0f * degToRad), 1e-5f);
    EXPECT_EQ(StumpHeightEstimate(15.0f, 2.15f, 0.0f, 0.0f, 21.0f), 0.0f);
}

}  // namespace
