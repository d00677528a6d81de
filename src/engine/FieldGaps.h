// The gaps between the inner-ring fielders as seen from the striker, as pure rules: the bounds
// of the gaps on the side the delivery is played to, and the heading the computer aims at.
// Headings follow the struck ball's convention (0 square on a right-hander's leg side, 90
// towards the keeper, 270 back past the bowler).
#pragma once

#include <vector>

namespace FieldGaps {

// The edges of the side's sector: the off side 110 .. 270 for a delivery on the world's -x
// side, else the leg side 270 .. 430 (past 360, so the sector does not wrap).
inline constexpr float offSideFrom = 110.0f;
inline constexpr float offSideTo = 270.0f;
inline constexpr float legSideFrom = 270.0f;
inline constexpr float legSideTo = 430.0f;
// Where the ring ends: a field fielder nearer the ground's centre than this is in it.
inline constexpr float innerRingRadius = 45.0f;

// The sector's edges and every fielder heading inside the sector, sorted ascending. With no
// fielder in the sector the edges alone bound one gap, the whole sector.
std::vector<float> Bounds(float creaseX, const std::vector<float>& fielderHeadings);

// The middle of a gap drawn at random, every gap alike whatever its width, in [0, 360).
// `bounds` holds at least the two edges.
float PickGap(const std::vector<float>& bounds);

// The test match plays towards a random fielder's heading; with nobody in the ring, the
// middle of a gap of `bounds` instead.
float PickFielder(const std::vector<float>& fielderHeadings, const std::vector<float>& bounds);

// A world heading in the striker's own frame: a left-hander's is mirrored.
float InStrikerFrame(float heading, bool leftHanded);

// The swipe direction (1 .. 8) whose sector holds an aimed heading in [0, 360); unlike a
// swipe, heading 0 is a real aim (square on the leg side), not the absence of one.
int AimDirection(float heading);

}  // namespace FieldGaps
