// The stands table: every side, arm and type, and the texts it does not know.
#include <gtest/gtest.h>

#include "engine/BowlerStands.h"

namespace {

// The values are compared exactly, so both tables must hold the same literals. The release x
// depends on side and arm only and repeats over three types, while the bowler's x and the
// fielder's spot change with the type as well.
TEST(BowlerStandsTest, EverySideArmAndTypeHasItsStands) {
    struct Case {
        const char* side;
        const char* hand;
        const char* type;
        float releaseX;
        float bowlerX;
        Vector3 fielder;
    };
    const Case cases[] = {
        {"right", "right", "fast", 0.91f, 0.93f, {0.31f, 0, -3.39f}},
        {"right", "right", "spin", 0.91f, 0.23f, {0.725f, 0, -7.86f}},
        {"right", "right", "medium", 0.91f, 0.77f, {0.96f, 0, -6.11f}},
        {"right", "left", "fast", 0.7f, 0.7f, {1.32f, 0, -3.55f}},
        {"right", "left", "spin", 0.7f, 1.4f, {0.9f, 0, -7.85f}},
        {"right", "left", "medium", 0.7f, 0.91f, {0.71f, 0, -6.11f}},
        {"left", "right", "fast", -0.7f, -0.6f, {-1.24f, 0, -3.38f}},
        {"left", "right", "spin", -0.7f, -1.35f, {-0.85f, 0, -7.87f}},
        {"left", "right", "medium", -0.7f, -0.95f, {-0.77f, 0, -6.11f}},
        {"left", "left", "fast", -0.89f, -0.93f, {-0.31f, 0, -3.4f}},
        {"left", "left", "spin", -0.89f, -0.2f, {-0.71f, 0, -7.85f}},
        {"left", "left", "medium", -0.89f, -0.68f, {-0.91f, 0, -6.11f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + c.hand + " " + c.type);
        // Compares an optional with a float: an empty result differs from any number, so an
        // unknown pair fails here too.
        ASSERT_EQ(BowlerStands::ReleaseX(c.side, c.hand), c.releaseX);
        auto stand = BowlerStands::For(c.side, c.hand, c.type);
        // Must stop the test when empty, because the lines below dereference the stand.
        ASSERT_TRUE(stand.has_value());
        EXPECT_EQ(stand->bowlerX, c.bowlerX);
        EXPECT_EQ(stand->fielder10.x, c.fielder.x);
        EXPECT_EQ(stand->fielder10.y, 0.0f);
        EXPECT_EQ(stand->fielder10.z, c.fielder.z);
    }
}

// Each call spoils one argument and keeps the others valid. The answer is an empty optional, never
// a nearby or default stand, so callers have to check before using it.
TEST(BowlerStandsTest, AnUnknownSideArmOrTypeHasNoStand) {
    EXPECT_FALSE(BowlerStands::ReleaseX("middle", "right").has_value());
    EXPECT_FALSE(BowlerStands::ReleaseX("left", "").has_value());
    EXPECT_FALSE(BowlerStands::For("left", "right", "slow").has_value());
    EXPECT_FALSE(BowlerStands::For("", "right", "fast").has_value());
}

}  // namespace
