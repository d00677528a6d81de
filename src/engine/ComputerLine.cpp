// The computer's line and length draws, in the order the random source is read.
#include "engine/ComputerLine.h"

#include "platform/core/Random.h"

namespace ComputerLine {
namespace {
struct BandRow {
    const char* bowlerSide;
    const char* batsmanHand;
    Band band;
};
// Swapping both the side and the hand negates the band: right to right runs 0 to 0.15, left to
// left -0.15 to 0. A change to one row needs the same change in its mirror.
constexpr BandRow bands[] = {
    {"right", "right", {0.0f, 0.15f}},
    {"left", "right", {-0.6f, -0.2f}},
    {"right", "left", {0.2f, 0.6f}},
    {"left", "left", {-0.15f, 0.0f}},
};

constexpr float shortOfLimit = 6.0f;  // a draw of 2 or more stays this much short of the full end
}  // namespace

int RollLength(int previous) {
    // Two draws below 2 cannot follow each other, because the range after 0 or 1 starts at 3.
    return previous > 1 || previous < 0 ? Random::Range(0, 20) : Random::Range(3, 10);
}

Vector3 DrawSpot(std::string_view hand, Vector3 spot, const Limits& l, int& lengthDraw) {
    if (hand == "right") {
        spot.x = Random::Range(l.max.x, l.min.x);
        float far = lengthDraw < 2 ? l.max.z : l.max.z - shortOfLimit;
        // The inner draw picks the near end first, so spots bunch towards the full end: with far
        // 10 and min.z 2, an inner draw of 6 leaves only 6 to 10.
        spot.z = Random::Range(far, Random::Range(far, l.min.z));
    } else if (hand == "left") {
        lengthDraw = RollLength(lengthDraw);
        spot.x = Random::Range(l.min.x, l.max.x);
        // Here the length draw moves only the inner end; the outer end stays short of the limit
        // either way.
        float inner = lengthDraw < 2 ? Random::Range(l.max.z, l.min.z)
                                     : Random::Range(l.max.z - shortOfLimit, l.min.z);
        spot.z = Random::Range(l.max.z - shortOfLimit, inner);
    }
    return spot;
}

Vector3 Nudge(std::string_view hand, std::string_view side, Vector3 spot) {
    // A spot at x -0.6 moves to -0.1.
    if (hand == "right" && side == "right" && spot.z < 6.0f && spot.x < -0.5f) spot.x += 0.5f;
    if (hand == "left" && side == "left" && spot.z < 6.0f && spot.x > 0.5f) {
        spot.x -= 0.5f;
        spot.y += 0.05f;
    }
    return spot;
}

Straight ChooseStraight(int r, int straightBalls, int stumpBalls) {
    // Draws 6 to 9 give none, 2 to 5 the line, and 0 or 1 the stumps until one stump ball has been
    // bowled, then the line.
    if (straightBalls > 4 || r > 5) return Straight::none;
    return r >= 2 || stumpBalls > 0 ? Straight::line : Straight::stumps;
}

std::optional<Band> StraightBand(std::string_view side, std::string_view hand) {
    for (const BandRow& row : bands)
        if (side == row.bowlerSide && hand == row.batsmanHand) return row.band;
    return std::nullopt;
}

float ReleaseSideX(std::string_view side, std::string_view hand, float x) {
    bool rightArm = hand == "right";
    if (side == "left") return rightArm ? -0.7f : -0.8f;
    if (side == "right") return rightArm ? 0.9f : 0.7f;
    return x;
}

}  // namespace ComputerLine
