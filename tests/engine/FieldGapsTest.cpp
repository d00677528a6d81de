// The gap finder: the bounds with no, one and several inner-ring fielders on either side, the
// aimed heading always the middle of one of those gaps, the test match's aim at a fielder, the
// mirror for a left-hander and the aim's direction.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/FieldGaps.h"
#include "platform/core/Random.h"

namespace {
using namespace FieldGaps;

// Every heading the pick gives over many seeded draws.
std::set<float> Picks(const std::vector<float>& bounds) {
    Random::InitState(7);
    std::set<float> picks;
    for (int i = 0; i < 500; ++i)
        picks.insert(PickGap(bounds));
    return picks;
}

TEST(FieldGapsTest, TheRingBoundsTheGapsOnTheSideThatIsPlayed) {
    struct Case {
        float creaseX;
        std::vector<float> headings;
        std::vector<float> bounds;
        std::set<float> aims;
    };
    const Case cases[] = {
        // An empty ring: the sector's edges alone, the aim its middle.
        {-0.1f, {}, {110, 270}, {190}},
        {0.1f, {}, {270, 430}, {350}},
        // One fielder in the sector splits it in two.
        {-0.1f, {200}, {110, 200, 270}, {155, 235}},
        {0.0f, {30}, {270, 390, 430}, {330, 50}},
        // Fielders on the other side, or on the other side's edge, do not count.
        {-0.1f, {40, 300, 100}, {110, 270}, {190}},
        {0.1f, {150, 270, 71}, {270, 430}, {350}},
        // Several: every gap between neighbours, whatever its width.
        {-0.3f, {250, 120, 180, 320}, {110, 120, 180, 250, 270}, {115, 150, 215, 260}},
        {0.3f, {300, 10, 70, 90}, {270, 300, 370, 430, 430}, {285, 335, 40, 70}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bounds(c.creaseX, c.headings), c.bounds) << c.creaseX;
        EXPECT_EQ(Picks(Bounds(c.creaseX, c.headings)), c.aims) << c.creaseX;
    }
}

TEST(FieldGapsTest, TheTestMatchPlaysTowardsAFielder) {
    Random::InitState(3);
    const std::vector<float> headings{130, 200, 355};
    std::set<float> picks;
    for (int i = 0; i < 200; ++i)
        picks.insert(PickFielder(headings, Bounds(-0.1f, headings)));
    EXPECT_EQ(picks, (std::set<float>{130, 200, 355}));
    // With nobody in the ring it aims at the middle of the open sector.
    EXPECT_EQ(PickFielder({}, Bounds(-0.1f, {})), 190.0f);
}

TEST(FieldGapsTest, ALeftHandersAimIsMirroredAndEveryAimHasItsDirection) {
    EXPECT_EQ(InStrikerFrame(190.0f, false), 190.0f);
    EXPECT_EQ(InStrikerFrame(190.0f, true), 350.0f);
    EXPECT_EQ(InStrikerFrame(350.0f, true), 190.0f);
    EXPECT_EQ(InStrikerFrame(90.0f, true), 90.0f);
    EXPECT_EQ(InStrikerFrame(180.0f, true), 0.0f);

    struct Case {
        float heading;
        int direction;
    };
    const Case cases[] = {{0.0f, 7},   {10.0f, 7},  {350.0f, 7}, {45.0f, 6},
                          {100.0f, 5}, {135.0f, 4}, {190.0f, 3}, {235.0f, 2},
                          {270.0f, 1}, {300.0f, 8}, {337.5f, 7}, {292.5f, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(AimDirection(c.heading), c.direction) << c.heading;
}

}  // namespace
