// The shot rules: the eight tables of the choice (one per combination of direction flags), the
// direction tables, the timing of the shot clip and the meter's bands.
#include "engine/ShotChoice.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "state/ShotTimingTable.h"

namespace ShotChoice {
namespace {

// One row of a choice table: the first row whose condition holds gives the shot. `played` is
// empty when it is the clip's own name.
struct Row {
    // Captureless lambdas convert to plain function pointers, which lets the tables be constexpr.
    // A condition may lean on the rows above it having failed, so moving a row can change the shot
    // even when no condition is edited.
    bool (*when)(const Situation&);
    const char* animation;
    // The two names part ways after the choice: the clip name drives the animation and the impact
    // window, while this one is the key for the timings. The row with "backFootOnDrive_new"
    // therefore finds its timings under "backFootOnDrive".
    const char* played = "";
};

// The match is exact and case-sensitive. A type that no row names fails each of these tests and
// drops through to the rows that ignore the bowler.
bool Is(const Situation& s, std::string_view type) {
    return s.bowlerType == type;
}
// Closes each table, so that Choose finds a row whatever the line and length.
bool Always(const Situation&) {
    return true;
}

// Off side, behind square (left and up).
constexpr Row tableA[] = {
    {[](const Situation& s) { return s.pitchLength < 13.5f; }, "bt6LateCut"},
    {[](const Situation& s) { return s.lineOffset >= 0.5f; }, "lateCutLowHeight"},
    {[](const Situation& s) { return Is(s, "spin") || Is(s, "medium"); }, "reverseSweepSlowBall"},
    {[](const Situation& s) { return s.lineOffset <= 0.05f; }, "bt6ReverseSweep"},
    {Always, "reverseSweepSlowBall"},
};
// Off-side drives (left and down).
constexpr Row tableB[] = {
    {[](const Situation& s) { return s.lofted && s.lineOffset >= 0.65f; },
     "Drumsel_LoftedSquareDrive"},
    {[](const Situation& s) { return s.lofted && s.lineOffset < 0.4f; }, "loftOffSide"},
    {[](const Situation& s) { return s.lofted; }, "Drumsel_TolmerinShot"},
    {[](const Situation& s) { return s.lineOffset >= 0.5f && s.pitchLength < 13.0f; },
     "Drumsel_BackFootPunch"},
    {[](const Situation& s) { return s.lineOffset > 0.3f; }, "insideOutCoverDrive"},
    {Always, "bt6CoverDrive"},
};
// Fine on the leg side (right and up).
constexpr Row tableC[] = {
    {[](const Situation& s) { return Is(s, "fast") && s.pitchLength <= 15.0f && s.lofted; },
     "Drumsel_Ramplift"},
    {[](const Situation& s) { return s.lineOffset >= 0.5f && s.pitchLength <= 15.0f; },
     "Drumsel_Kestrovane_Shot"},
    {[](const Situation& s) { return s.lineOffset < 0.15f && s.pitchLength >= 14.5f; },
     "Drumsel_YorkerLegGlanceNew"},
    {[](const Situation& s) { return s.pitchLength <= 15.0f && s.lineOffset < 0.1f && !s.lofted; },
     "Drumsel_LegGlanceNew"},
    {[](const Situation& s) { return s.pitchLength < 15.0f && Is(s, "medium"); }, "bt6LegGlance"},
    {[](const Situation& s) { return s.pitchLength < 15.0f; }, "Drumsel_LegGlanceNew"},
    {[](const Situation& s) { return s.lofted; }, "legGlanceYorkerLength_new",
     "legGlanceYorkerLength"},
    {[](const Situation& s) { return Is(s, "spin") && s.lineOffset < 0.19f; }, "bt6Sweep"},
    {[](const Situation& s) { return Is(s, "spin"); }, "paddleSweep"},
    {[](const Situation& s) { return s.lineOffset < 0.19f && Is(s, "medium"); }, "bt6Sweep"},
    {Always, "Drumsel_YorkerLegGlanceNew"},
};
// Leg-side drives and pulls (right and down).
constexpr Row tableD[] = {
    {[](const Situation& s) { return s.lofted && s.lineOffset > 0.55f && s.pitchLength <= 13.0f; },
     "lowPullShot"},
    {[](const Situation& s) { return s.lofted && s.lineOffset >= 0.6f && s.pitchLength > 12.0f; },
     "powerfulSweepShot"},
    {[](const Situation& s) { return s.lofted && s.lineOffset <= 0.15f; }, "loftLegSide"},
    {[](const Situation& s) { return s.lofted; }, "loftStraight"},
    {[](const Situation& s) { return s.lineOffset > 0.55f && s.pitchLength <= 13.0f; },
     "lowPullShot"},
    {[](const Situation& s) {
         // These balls also meet the next row's condition, so this row has to stay above it. At
         // length 12, an offset of -0.3 gives "runDownOnDrive", while -0.6 falls outside this band
         // and gives "backFootOnDrive_new".
         return s.lineOffset > -0.5f && s.lineOffset < -0.1f && s.pitchLength <= 13.0f;
     },
     "runDownOnDrive"},
    {[](const Situation& s) { return s.lineOffset < 0.1f && s.pitchLength <= 13.0f; },
     "backFootOnDrive_new", "backFootOnDrive"},
    {Always, "bt6OnDrive"},
};
// Square on the leg side (right alone).
constexpr Row tableE[] = {
    {[](const Situation& s) {
         // Must come before the general lofted row, which overlaps it for lengths between 14 and
         // 15. A lofted spin ball at length 14.5 and offset -0.1 gives "lowHookShot" here; with
         // the rows swapped it would give "bt6LegGlance".
         return s.lofted && s.pitchLength > 14.0f && s.lineOffset < 0.0f && Is(s, "spin");
     },
     "lowHookShot"},
    {[](const Situation& s) { return s.lineOffset < 0.1f && s.pitchLength < 15.0f && s.lofted; },
     "bt6LegGlance"},
    {[](const Situation& s) { return s.lineOffset >= 0.35f && s.pitchLength < 15.0f; },
     "paddleSweep"},
    {[](const Situation& s) { return s.lineOffset < 0.15f && s.pitchLength >= 15.0f; },
     "Drumsel_YorkerLegGlanceNew"},
    {[](const Situation& s) { return s.pitchLength < 13.0f; }, "lowPullShot"},
    {[](const Situation& s) { return s.pitchLength <= 15.0f && s.lineOffset < 0.1f && !s.lofted; },
     "Drumsel_LegGlanceNew"},
    {Always, "legGlanceYorkerLength_new", "legGlanceYorkerLength"},
};
// Straight (down alone).
constexpr Row tableF[] = {
    {[](const Situation& s) { return !s.lofted && s.lineOffset >= 0.3f && s.pitchLength <= 13.5f; },
     "backFootStraightDrive_new", "backFootStraightDrive"},
    {[](const Situation& s) { return !s.lofted; }, "bt6StraightDrive"},
    {[](const Situation& s) { return s.lineOffset <= 0.1f; }, "loftStraight"},
    {[](const Situation& s) { return s.pitchLength <= 14.0f; }, "loftStraightShortBall"},
    {Always, "straightDrivePowerShot"},
};
// Square on the off side (left alone).
constexpr Row tableG[] = {
    {[](const Situation& s) { return s.lineOffset <= 0.3f && !s.lofted && s.pitchLength < 14.0f; },
     "lateSquareDrive_new", "lateSquareDrive"},
    {[](const Situation& s) { return s.lineOffset <= 0.3f && !s.lofted; }, "frontFootOffDrive"},
    {[](const Situation& s) { return s.lineOffset >= 0.3f && s.pitchLength < 13.0f && !s.lofted; },
     "bt6OffDrive"},
    {[](const Situation& s) { return s.pitchLength < 13.0f; }, "bt6SquareCut"},
    {[](const Situation& s) { return s.lineOffset <= 0.8f && s.pitchLength < 15.0f; },
     "lateSquareDrive_new", "lateSquareDrive"},
    {Always, "frontFootOffDrive"},
};
// No direction: defence.
constexpr Row tableH[] = {
    {[](const Situation& s) { return s.pitchLength < 15.0f; }, "backFootDefenseHighBall"},
    {[](const Situation& s) { return std::fabs(s.creaseX) > 0.6f; }, "frontFootOffSideDefense"},
    {Always, "bt6Defense"},
};

// Diagonals are tested before single directions, because a test for `right` alone would also catch
// right with up or down. Opposite keys can be held together: left with right and nothing else goes
// to the leg-side table. Up alone has no table of its own and ends in defence. The spans view
// static tables, so they stay valid after the return.
std::span<const Row> TableFor(const Flags& f) {
    if (f.left && f.up) return tableA;
    if (f.left && f.down) return tableB;
    if (f.right && f.up) return tableC;
    if (f.right && f.down) return tableD;
    if (f.right) return tableE;
    if (f.down) return tableF;
    if (f.left) return tableG;
    return tableH;
}

// Swipe and aim sectors, [from, to) in degrees.
struct Sector {
    // The lower bound belongs to the sector and the upper one to the next, so an angle of exactly
    // 22.5 gives direction 6, not 7.
    float from;
    float to;
    int direction;
};
// The sectors join without gaps from -22.5 to 360. Direction 7 appears twice because it straddles
// the wrap: a heading of 10 is found in the first entry and one of 350 in the last.
constexpr Sector sectors[] = {
    {-22.5f, 22.5f, 7},  {22.5f, 67.5f, 6},   {67.5f, 112.5f, 5},
    {112.5f, 157.5f, 4}, {157.5f, 202.5f, 3}, {202.5f, 247.5f, 2},
    {247.5f, 292.5f, 1}, {292.5f, 337.5f, 8}, {337.5f, 360.0f, 7},
};

// The flags each direction sets, in the striker's frame.
constexpr Flags directionFlags[] = {
    {},                             // 0: none
    {.down = true},                 // 1
    {.down = true, .left = true},   // 2
    {.left = true},                 // 3
    {.up = true, .left = true},     // 4
    {},                             // 5: defence
    {.up = true, .right = true},    // 6
    {.right = true},                // 7
    {.down = true, .right = true},  // 8
};

// Clips whose bat is at the ball for a while: start, end and impact frames.
struct WindowRow {
    const char* clip;
    ImpactWindow window;
};
// Keyed by clip name, not by the played name, and counted in frames; callers multiply by the frame
// time to get seconds.
constexpr WindowRow impactWindows[] = {
    {"bt6CoverDrive", {22, 87, 71}},     {"bt6LegGlance", {16, 83, 61}},
    {"bt6OffDrive", {16, 67, 61}},       {"bt6OnDrive", {14, 115, 91}},
    {"bt6StraightDrive", {17, 81, 65}},  {"loftLegSide", {3, 99, 71}},
    {"loftOffSide", {3, 136, 111}},      {"loftStraight", {1, 188, 115}},
    {"frontFootOffDrive", {20, 64, 61}},
};

}  // namespace

// These are exactly the clips of the no-direction table. A new defensive clip added there has to
// be added here too, or PlayShot will not apply the defensive bat scale to it.
bool IsDefence(std::string_view shot) {
    return shot == "bt6Defense" || shot == "backFootDefenseHighBall" ||
           shot == "frontFootOffSideDefense";
}

// Takes the first row that holds. With right alone, no loft, offset 0.4 and length 12, the two
// lofted rows of the table fail and the third gives "paddleSweep", with squareLegKey set.
Shot Choose(const Situation& situation) {
    for (const Row& row : TableFor(situation.flags)) {
        if (!row.when(situation)) continue;
        // An empty `played` starts with its terminator, which reads as false, so the clip name
        // serves for both.
        Shot shot{row.animation, *row.played ? row.played : row.animation};
        const Flags& f = situation.flags;
        // The two tests differ on purpose of order: TableFor looks at right before left, so left
        // and right held together count as the leg-side key, and at most one of these flags is
        // true.
        shot.squareLegKey = f.right && !f.up && !f.down;
        shot.squareOffKey = f.left && !f.up && !f.down && !f.right;
        return shot;
    }
    return {leave, leave};  // every table ends in a row that always holds
}

Flags FlagsForDirection(int direction, bool leftHanded) {
    // The bounds are checked before the table is indexed, so an unknown direction yields no flags,
    // which Choose treats as defence.
    if (direction < 0 || direction >= static_cast<int>(std::size(directionFlags))) return {};
    Flags f = directionFlags[direction];
    // Works on a copy, leaving the shared table alone. Direction 2 means down and left; for a
    // left-hander it becomes down and right.
    if (leftHanded) std::swap(f.left, f.right);
    return f;
}

int DirectionFor(float angle) {
    // Has to precede the search, since 0 also lies inside the first sector and would come out as
    // 7. An angle of 0.1 does give 7.
    if (angle == 0.0f) return 5;
    for (const Sector& s : sectors)
        if (angle >= s.from && angle < s.to) return s.direction;
    return 0;
}

float LineOffset(std::string_view strikerHand, float strikerX, float startX, float creaseX) {
    // The shift from the starting place is set against the ball's x at the crease. With strikerX
    // 0.2, startX 0 and creaseX -0.3 a right-hander gets 0.5; the left-hander's formula is the
    // same value negated, -0.5.
    if (strikerHand == "right") return (strikerX - startX) - creaseX;
    if (strikerHand == "left") return creaseX - (strikerX - startX);
    return 0.0f;
}

std::optional<Timing> TimingFor(const std::string& shotPlayed, float ballSpeed, float frameTime) {
    const auto& table = ShotTimingTable::shotTimings;
    auto length = table.find(shotPlayed + "OptimalShotLength");
    auto frame = table.find(shotPlayed + "OptimalShotFrame");
    // Both table entries are needed, and the speed test is written as a negation so that NaN is
    // refused along with zero and negative speeds before the division.
    if (length == table.end() || frame == table.end() || !(ballSpeed > 0.0f)) return std::nullopt;
    Timing t;
    t.timeToOptimalLength = length->second / ballSpeed;
    t.leadTime = frame->second * frameTime;
    // For length 16, speed 20, frame 30 and a frame time of 0.02, the ball needs 0.8 s and the
    // clip 0.6 s, so the clip starts 0.1 s after release: the difference less a fixed 0.1 s head
    // start. The result is negative when the clip needs longer than the ball allows.
    t.startDelay = t.timeToOptimalLength - t.leadTime - 0.1f;
    return t;
}

float ClipSpeed(float optimalFrame, float frameTime, float optimalLength, float travelled,
                float ballSpeed) {
    if (!(ballSpeed > 0.0f)) return maxClipSpeed;
    float remaining = (optimalLength - travelled) / ballSpeed;
    // The negated test catches NaN as well as a ball that has reached or passed the optimal
    // length.
    if (!(remaining > 0.0f)) return maxClipSpeed;
    // The clip's time to its optimal frame is squeezed or stretched into the ball's remaining
    // time. Frame 30 at 0.02 s with 0.4 s left gives 1.5; with 0.1 s left it would be 6 and is
    // capped at 3.
    float speed = optimalFrame * frameTime / remaining;
    return std::isfinite(speed) ? std::min(speed, maxClipSpeed) : maxClipSpeed;
}

float MeterValue(float ballZ) {
    // A ball at z -2 reads -40, and one at z 7 would read 140 but is held at 100.
    return std::clamp(ballZ / 5.0f * 100.0f, -100.0f, 100.0f);
}

Band BandFor(float m, int perfectHalfWidth) {
    const float p = static_cast<float>(perfectHalfWidth);
    // Tested first, so a wide perfect zone takes over parts of the neighbouring bands. The
    // remaining tests run from the outer limit inwards on each side, and each relies on the
    // earlier ones having failed. With a half-width of 10, -70 is "TOO EARLY", -50 "EARLY" and -20
    // "NICE TRY".
    if (std::fabs(m) <= p) return {"PERFECT", true, false, 1.5f, std::nullopt};
    if (m < -65.0f) return {"TOO EARLY", false, true, 1.0f, 0.75f};
    if (m < -30.0f) return {"EARLY", false, true, 1.1f, 0.9f};
    if (m < -p) return {"NICE TRY", false, false, 1.2f, 1.2f};
    if (m > 65.0f) return {"TOO LATE", false, true, 1.0f, 0.75f};
    if (m > 30.0f) return {"LATE", false, true, 1.05f, 0.9f};
    // What remains lies above the perfect zone and up to 30; with a half-width of 10, a reading of
    // 20 lands here.
    return {"GOOD", false, true, std::nullopt, 1.1f};
}

ImpactWindow ImpactWindowFor(std::string_view clip) {
    for (const WindowRow& row : impactWindows)
        if (clip == row.clip) return row.window;
    // An all-zero window, which callers cannot tell from a listed one except by its values.
    return {};
}

}  // namespace ShotChoice
