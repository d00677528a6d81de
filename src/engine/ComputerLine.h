// The computer bowler's line and length as rules apart from the scene: the length draw, the spot
// drawn inside the line limits of the batsman's hand, the nudge off the stumps of a short ball
// from the same side, the straight-ball choice and its bands, and the release side's x of the
// full-toss path.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace ComputerLine {

inline constexpr Vector3 stumpSpot{0.0f, 0.05f, 9.0f};  // a ball aimed at the stumps
inline constexpr float fullTossFromZ = 9.8f;            // a spot beyond this becomes a full toss

// A length draw: after a draw of 0 or 1 the next is 3 .. 9, otherwise (and with no draw before,
// a negative `previous`) 0 .. 19. Below 2 the
// spot may go right up to the far limit.
int RollLength(int previous);

// The line limits of the batsman's hand: `max` holds the full end, `min` the short end.
struct Limits {
    Vector3 max;
    Vector3 min;
};
// The spot's x and z drawn inside the limits (y kept). A left-hander's spot takes one more
// length draw, written back to `lengthDraw`. Any other hand leaves the spot as it is.
Vector3 DrawSpot(std::string_view batsmanHand, Vector3 spot, const Limits& limits, int& lengthDraw);
// A short ball drawn wide of the batsman's legs from his own side moves half a unit in (and a
// left-hander's a little higher).
Vector3 Nudge(std::string_view batsmanHand, std::string_view bowlerSide, Vector3 spot);

// The straight-ball choice for a draw `r` (0 .. 9) and the straight and stump balls bowled so
// far: at most five straight balls, at most one of them at the stumps.
enum class Straight { none, line, stumps };
Straight ChooseStraight(int r, int straightBalls, int stumpBalls);
// The x band of a straight line by bowler side and batsman hand; none for other text.
struct Band {
    float from;
    float to;
};
std::optional<Band> StraightBand(std::string_view bowlerSide, std::string_view batsmanHand);

// The release x the full-toss path starts from: by the side of the wicket and the arm; `x`
// unchanged for any other side.
float ReleaseSideX(std::string_view bowlerSide, std::string_view bowlerHand, float x);

}  // namespace ComputerLine
