// The shot rules: flags, line and length to the shot; swipe angles to directions for both hands;
// the meter's bands at their edges; the shot clip's start and speed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ShotChoice.h"
#include "state/ShotTimingTable.h"

namespace {
using namespace ShotChoice;

// These flags are in the striker's frame: left is the off side and right the leg side for either
// hand, which is why Choose takes no hand. Designated initialisers must follow the order in which
// Flags declares its members, so up and down come before left and right.
constexpr Flags none{};
constexpr Flags up{.up = true};
constexpr Flags down{.down = true};
constexpr Flags left{.left = true};
constexpr Flags right{.right = true};
constexpr Flags leftUp{.up = true, .left = true};
constexpr Flags leftDown{.down = true, .left = true};
constexpr Flags rightUp{.up = true, .right = true};
constexpr Flags rightDown{.down = true, .right = true};

TEST(ShotChoiceTest, FlagsLineAndLengthChooseTheShot) {
    struct Case {
        Flags flags;
        bool lofted;
        float c;
        float L;
        const char* bowler;
        float creaseX;
        const char* animation;
        const char* played;  // nullptr: the clip's own name
    };
    // Many rows sit on either side of a limit, so a changed comparison shows at once: 13.5 keeps
    // the straight drive on the back foot and 13.6 does not, and 0.8 gives the late square drive
    // where 0.81 gives the front-foot off drive. When a limit moves, move both of its rows.
    const Case cases[] = {
        // Behind square on the off side.
        {leftUp, false, 0.0f, 13.4f, "fast", 0, "bt6LateCut", nullptr},
        {leftUp, false, 0.5f, 14.0f, "fast", 0, "lateCutLowHeight", nullptr},
        {leftUp, false, 0.2f, 14.0f, "spin", 0, "reverseSweepSlowBall", nullptr},
        {leftUp, false, 0.05f, 14.0f, "fast", 0, "bt6ReverseSweep", nullptr},
        {leftUp, false, 0.2f, 14.0f, "fast", 0, "reverseSweepSlowBall", nullptr},
        // Off-side drives: the line moves the shot from the cover drive to inside-out.
        {leftDown, false, 0.4f, 15.0f, "fast", -0.4f, "insideOutCoverDrive", nullptr},
        {leftDown, false, 0.2f, 15.0f, "fast", -0.4f, "bt6CoverDrive", nullptr},
        {leftDown, false, 0.5f, 12.9f, "fast", 0, "Drumsel_BackFootPunch", nullptr},
        {leftDown, true, 0.65f, 15.0f, "fast", 0, "Drumsel_LoftedSquareDrive", nullptr},
        {leftDown, true, 0.39f, 15.0f, "fast", 0, "loftOffSide", nullptr},
        {leftDown, true, 0.5f, 15.0f, "fast", 0, "Drumsel_TolmerinShot", nullptr},
        // Fine on the leg side.
        {rightUp, true, 0.0f, 15.0f, "fast", 0, "Drumsel_Ramplift", nullptr},
        {rightUp, false, 0.5f, 15.0f, "fast", 0, "Drumsel_Kestrovane_Shot", nullptr},
        {rightUp, false, 0.1f, 14.5f, "fast", 0, "Drumsel_YorkerLegGlanceNew", nullptr},
        {rightUp, false, 0.05f, 14.0f, "spin", 0, "Drumsel_LegGlanceNew", nullptr},
        {rightUp, true, 0.3f, 14.0f, "medium", 0, "bt6LegGlance", nullptr},
        {rightUp, true, 0.3f, 16.0f, "fast", 0, "legGlanceYorkerLength_new",
         "legGlanceYorkerLength"},
        {rightUp, false, 0.18f, 16.0f, "spin", 0, "bt6Sweep", nullptr},
        {rightUp, false, 0.3f, 16.0f, "spin", 0, "paddleSweep", nullptr},
        {rightUp, false, 0.3f, 16.0f, "fast", 0, "Drumsel_YorkerLegGlanceNew", nullptr},
        // Leg-side drives and pulls.
        {rightDown, true, 0.6f, 13.0f, "fast", 0, "lowPullShot", nullptr},
        {rightDown, true, 0.6f, 14.0f, "fast", 0, "powerfulSweepShot", nullptr},
        {rightDown, true, 0.15f, 14.0f, "fast", 0, "loftLegSide", nullptr},
        {rightDown, true, 0.3f, 14.0f, "fast", 0, "loftStraight", nullptr},
        {rightDown, false, -0.3f, 13.0f, "fast", 0, "runDownOnDrive", nullptr},
        {rightDown, false, 0.0f, 13.0f, "fast", 0, "backFootOnDrive_new", "backFootOnDrive"},
        {rightDown, false, 0.0f, 13.1f, "fast", 0, "bt6OnDrive", nullptr},
        // Square on the leg side.
        {right, true, -0.1f, 14.5f, "spin", 0, "lowHookShot", nullptr},
        {right, true, 0.0f, 14.5f, "fast", 0, "bt6LegGlance", nullptr},
        {right, false, 0.35f, 14.9f, "fast", 0, "paddleSweep", nullptr},
        {right, false, 0.1f, 15.0f, "fast", 0, "Drumsel_YorkerLegGlanceNew", nullptr},
        {right, false, 0.2f, 12.9f, "fast", 0, "lowPullShot", nullptr},
        {right, false, 0.0f, 13.5f, "fast", 0, "Drumsel_LegGlanceNew", nullptr},
        {right, false, 0.2f, 16.0f, "fast", 0, "legGlanceYorkerLength_new",
         "legGlanceYorkerLength"},
        // Straight.
        {down, false, 0.3f, 13.5f, "fast", 0, "backFootStraightDrive_new", "backFootStraightDrive"},
        {down, false, 0.3f, 13.6f, "fast", 0, "bt6StraightDrive", nullptr},
        {down, true, 0.1f, 13.0f, "fast", 0, "loftStraight", nullptr},
        {down, true, 0.2f, 14.0f, "fast", 0, "loftStraightShortBall", nullptr},
        {down, true, 0.2f, 14.1f, "fast", 0, "straightDrivePowerShot", nullptr},
        // Square on the off side.
        {left, false, 0.3f, 13.9f, "fast", 0, "lateSquareDrive_new", "lateSquareDrive"},
        {left, false, 0.3f, 14.0f, "fast", 0, "frontFootOffDrive", nullptr},
        {left, false, 0.31f, 12.9f, "fast", 0, "bt6OffDrive", nullptr},
        {left, true, 0.31f, 12.9f, "fast", 0, "bt6SquareCut", nullptr},
        {left, true, 0.8f, 14.9f, "fast", 0, "lateSquareDrive_new", "lateSquareDrive"},
        {left, true, 0.81f, 14.9f, "fast", 0, "frontFootOffDrive", nullptr},
        // No direction, or up alone: defence by length and line.
        {none, false, 0.0f, 14.9f, "fast", 0.7f, "backFootDefenseHighBall", nullptr},
        {up, true, 0.0f, 15.0f, "fast", -0.61f, "frontFootOffSideDefense", nullptr},
        {none, false, 0.0f, 15.0f, "fast", 0.6f, "bt6Defense", nullptr},
    };
    for (const Case& c : cases) {
        // Two names come back: the clip to run and the name the shot is known by. They differ for
        // clips ending in "_new", whose played name drops the suffix. Drumsel_YorkerLegGlanceNew
        // has no such suffix and keeps its name.
        Shot shot = Choose({c.flags, c.lofted, c.c, c.L, c.bowler, c.creaseX});
        EXPECT_EQ(shot.animation, c.animation) << c.animation << " c=" << c.c << " L=" << c.L;
        EXPECT_EQ(shot.played, c.played ? c.played : c.animation) << c.animation;
    }
}

// The notes are set only when the square key stands alone. A diagonal such as rightDown leaves
// them false although its right flag is set.
TEST(ShotChoiceTest, TheSquareKeysAreNotedForTheStruckBall) {
    EXPECT_TRUE(Choose({right, false, 0.2f, 16.0f, "fast", 0}).squareLegKey);
    EXPECT_FALSE(Choose({rightDown, false, 0.2f, 16.0f, "fast", 0}).squareLegKey);
    EXPECT_TRUE(Choose({left, false, 0.2f, 16.0f, "fast", 0}).squareOffKey);
    EXPECT_FALSE(Choose({leftDown, false, 0.2f, 16.0f, "fast", 0}).squareOffKey);
}

TEST(ShotChoiceTest, DirectionsSetFlagsInTheStrikersFrame) {
    struct Case {
        int direction;
        Flags rightHander;
        Flags leftHander;
    };
    // A left-hander swaps left and right and keeps up and down, so direction 2 is leftDown for one
    // and rightDown for the other. Direction 5 and numbers outside 1 to 8 set no flag.
    const Case cases[] = {
        {1, down, down}, {2, leftDown, rightDown}, {3, left, right}, {4, leftUp, rightUp},
        {5, none, none}, {6, rightUp, leftUp},     {7, right, left}, {8, rightDown, leftDown},
        {0, none, none}, {9, none, none},          {-1, none, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlagsForDirection(c.direction, false), c.rightHander) << c.direction;
        EXPECT_EQ(FlagsForDirection(c.direction, true), c.leftHander) << c.direction;
    }
}

TEST(ShotChoiceTest, SwipeAnglesGiveTheEightDirections) {
    struct Case {
        float angle;
        int direction;
    };
    // The sectors are 45 degrees wide and own their lower edge: 22.49 is still 7, 22.5 is already
    // 6. Exactly 0 gives 5, not 7. Slightly negative angles count as just below 360, so -10 is 7,
    // while -30 and 360 fall outside and give 0. A swipe at 90 gives 5, which sets no flags and so
    // ends in a defensive shot.
    const Case cases[] = {
        {0.0f, 5},   {0.01f, 7},  {22.49f, 7}, {22.5f, 6},  {67.5f, 5},  {90.0f, 5},  {112.5f, 4},
        {157.5f, 3}, {180.0f, 3}, {202.5f, 2}, {247.5f, 1}, {270.0f, 1}, {292.5f, 8}, {337.49f, 8},
        {337.5f, 7}, {359.9f, 7}, {-10.0f, 7}, {360.0f, 0}, {-30.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectionFor(c.angle), c.direction) << c.angle;
}

// The sign is turned by hand so that a positive offset means the off side for both. For the
// right-hander -0.2 - (-0.4) = 0.2, for the left-hander 0.4 - 0 = 0.4. An unknown hand gives 0
// whatever the positions.
TEST(ShotChoiceTest, TheLineOffsetFollowsTheHand) {
    EXPECT_FLOAT_EQ(LineOffset("right", 0.0f, 0.0f, -0.4f), 0.4f);
    EXPECT_FLOAT_EQ(LineOffset("right", -0.2f, 0.0f, -0.4f), 0.2f);  // stepped to the off side
    EXPECT_FLOAT_EQ(LineOffset("left", 0.0f, 0.0f, 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(LineOffset("neither", 1.0f, 0.0f, 0.4f), 0.0f);
}

TEST(ShotChoiceTest, MeterBandsAtTheirEdges) {
    struct Case {
        float ballZ;
        int p;
        const char* text;
        bool mistimed;
    };
    // Negative values are early and positive ones late, and the bands are not symmetric: the one
    // just early of PERFECT, NICE TRY, does not count as mistimed, but its late counterpart GOOD
    // does. The last row passes 8 where the others pass 5, and 0.4 still reads PERFECT, though at
    // 5 even 0.26 is GOOD.
    const Case cases[] = {
        {0.0f, 5, "PERFECT", false},    {0.24f, 5, "PERFECT", false},
        {-0.24f, 5, "PERFECT", false},  {-0.26f, 5, "NICE TRY", false},
        {-1.0f, 5, "NICE TRY", false},  {-1.49f, 5, "NICE TRY", false},
        {-1.51f, 5, "EARLY", true},     {-3.24f, 5, "EARLY", true},
        {-3.26f, 5, "TOO EARLY", true}, {-9.0f, 5, "TOO EARLY", true},
        {0.26f, 5, "GOOD", true},       {1.0f, 5, "GOOD", true},
        {1.49f, 5, "GOOD", true},       {1.51f, 5, "LATE", true},
        {3.24f, 5, "LATE", true},       {3.26f, 5, "TOO LATE", true},
        {4.0f, 5, "TOO LATE", true},    {0.4f, 8, "PERFECT", false},
    };
    for (const Case& c : cases) {
        Band band = BandFor(MeterValue(c.ballZ), c.p);
        // Compares the characters; a plain EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(band.text, c.text) << c.ballZ;
        EXPECT_EQ(band.mistimed, c.mistimed) << c.ballZ;
        EXPECT_EQ(band.perfect, std::string(c.text) == "PERFECT") << c.ballZ;
    }
    // The meter stops at 100 either way, so a ball far from the mark cannot run off its scale.
    EXPECT_FLOAT_EQ(MeterValue(12.0f), 100.0f);
    EXPECT_FLOAT_EQ(MeterValue(-12.0f), -100.0f);
    // Just early of PERFECT both factors rise; GOOD leaves the speed factor as it was.
    EXPECT_EQ(BandFor(-20.0f, 5).speedFactor, 1.2f);
    EXPECT_EQ(BandFor(-20.0f, 5).carryFactor, 1.2f);
    // An empty optional is not a factor of 0 or 1: the band gives no value, and the caller has to
    // check before reading it.
    EXPECT_FALSE(BandFor(20.0f, 5).speedFactor.has_value());
    EXPECT_EQ(BandFor(20.0f, 5).carryFactor, 1.1f);
    // A PERFECT ball carries no carry factor of its own.
    EXPECT_FALSE(BandFor(0.0f, 5).carryFactor.has_value());
}

TEST(ShotChoiceTest, TheClipStartsFromTheTimingTable) {
    // TimingFor looks its clips up in this table, so the table has to be filled before the first
    // call.
    ShotTimingTable::FillShotTimingTable();
    // 25 m/s, optimal length 17, optimal frame 15: 0.68 - 0.6 - 0.1.
    auto t = TimingFor("bt6CoverDrive", 25.0f, 0.04f);
    // Stops the test here if there is no timing, since reading an empty optional below would be
    // undefined.
    ASSERT_TRUE(t.has_value());
    // 17 / 25 = 0.68 s for the ball to reach the optimal length, and 15 frames of 0.04 s = 0.6 s
    // for the clip to reach its optimal frame.
    EXPECT_NEAR(t->timeToOptimalLength, 0.68f, 1e-5f);
    EXPECT_NEAR(t->leadTime, 0.6f, 1e-5f);
    // The delay may be negative, so code that waits for it must not take it for an unsigned wait:
    // here the clip is already 0.02 s overdue.
    EXPECT_NEAR(t->startDelay, -0.02f, 1e-5f);
    // A "_new" clip is timed by its shot's name; a leave has no timings.
    EXPECT_TRUE(TimingFor("backFootOnDrive", 20.0f, 0.04f).has_value());
    // The table does not know the "_new" name, so a caller must pass the shot's played name and
    // not its animation.
    EXPECT_FALSE(TimingFor("backFootOnDrive_new", 20.0f, 0.04f).has_value());
    EXPECT_FALSE(TimingFor(leave, 20.0f, 0.04f).has_value());
    EXPECT_FALSE(TimingFor("", 20.0f, 0.04f).has_value());
    // A ball without speed gives no timing, where 17 / 0 would have no usable result.
    EXPECT_FALSE(TimingFor("bt6CoverDrive", 0.0f, 0.04f).has_value());
}

TEST(ShotChoiceTest, TheClipSpeedIsCappedAndNeverNegative) {
    // 15 frames (0.6 s) to cover the last 5 of 17 metres at 25 m/s (0.2 s): 3 at most.
    EXPECT_FLOAT_EQ(ClipSpeed(15, 0.04f, 17.0f, 12.0f, 25.0f), 3.0f);
    // With 2 of 17 metres covered, 15 remain, which take 0.6 s at 25 m/s. The 15 frames also last
    // 0.6 s, so the clip runs at its normal speed.
    EXPECT_NEAR(ClipSpeed(15, 0.04f, 17.0f, 2.0f, 25.0f), 1.0f, 1e-5f);
    // At 17 nothing remains, and beyond it the distance left turns negative (17 - 18 = -1). A
    // plain division would give an infinite or a backward speed; the cap is returned for all
    // three.
    for (float travelled : {17.0f, 18.0f, 40.0f})
        EXPECT_FLOAT_EQ(ClipSpeed(15, 0.04f, 17.0f, travelled, 25.0f), maxClipSpeed) << travelled;
    // A ball that does not move never covers the remaining 15 metres, and the clip gets the cap
    // here too.
    EXPECT_FLOAT_EQ(ClipSpeed(15, 0.04f, 17.0f, 2.0f, 0.0f), maxClipSpeed);
}

TEST(ShotChoiceTest, ImpactWindowsOfTheStumpingClips) {
    EXPECT_EQ(ImpactWindowFor("bt6OnDrive").impact, 91);
    EXPECT_EQ(ImpactWindowFor("loftStraight").end, 188);
    // A clip can come back with an end of 0, so a caller should expect that value as well as real
    // frame numbers such as 188.
    EXPECT_EQ(ImpactWindowFor("bt6Sweep").end, 0);
}

}  // namespace
