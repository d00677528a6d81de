// The fixed shot timings, one row per shot in the order the shots are filled.
#include "state/ShotTimingTable.h"

namespace {

// One row becomes two entries of the shared map, so a shot cannot end up with a length but no
// frame.
struct ShotTiming {
    // Used as the key prefix exactly as spelled, including case, so renaming a row here breaks
    // every lookup built from the old name.
    const char* shot;
    float optimalLength;  // metres from the release point
    // A float because a contact point may fall between two frames, as the 17.5 of
    // Drumsel_LegGlanceNew does.
    float optimalFrame;   // frame of the shot's clip at which the bat meets the ball
};

// Names must be unique: emplace keeps the first entry for a key and silently ignores a later row
// with the same name.
constexpr ShotTiming kShotTimings[] = {
    {"squareDrive", 17.5f, 6},
    {"bt6PullShot", 18.4f, 7},
    {"bt6LateCut", 17.5f, 19},
    {"bt6SquareCut", 17.4f, 10},
    {"bt6StraightDrive", 15.7f, 10},
    {"bt6ReverseSweep", 15.5f, 14},
    {"bt6CoverDrive", 17.0f, 15},
    {"bt6Defense", 15.8f, 12},
    {"bt6HookShot", 16.4f, 10},
    {"bt6LegGlance", 15.8f, 14},
    {"bt6OffDrive", 17.4f, 16},
    {"bt6OnDrive", 15.5f, 16},
    {"loftOffSide", 16.2f, 15},
    {"loftLegSide", 16.2f, 16},
    {"loftStraight", 16.0f, 16},
    {"insideOutCoverDrive", 16.7f, 11},
    {"lateSquareDrive", 17.3f, 8},
    {"legGlanceYorkerLength", 17.5f, 10},
    {"backFootStraightDrive", 17.6f, 17},
    {"backFootDefenseHighBall", 17.6f, 17},
    {"frontFootOffSideDefense", 15.8f, 11},
    {"extraCoverDrive", 15.3f, 14},
    {"lateCutLowHeight", 17.75f, 16},
    {"backFootOffDrive", 17.5f, 14},
    {"backFootOnDrive", 18.5f, 14},
    {"paddleSweep", 15.8f, 12},
    {"lowPullShot", 17.4f, 18},
    {"lowPullShot1", 17.2f, 18},
    {"straightDrivePowerShot", 16.5f, 13},
    {"powerfulSweepShot", 17.5f, 16},
    {"frontFootOffDrive", 15.5f, 15},
    {"Drumsel_Kestrovane_Shot", 15.75f, 17},
    {"Drumsel_BackFootPunch", 17.4f, 14},
    {"Drumsel_TolmerinShot", 17.2f, 32},
    {"Drumsel_HelicopterShot", 17.0f, 19},
    {"Drumsel_LegGlanceNew", 18.5f, 17.5f},
    {"Drumsel_LoftedSquareDrive", 17.2f, 14},
    {"Drumsel_YorkerLegGlanceNew", 20.0f, 19},
    {"Drumsel_Ramplift", 16.25f, 21},
    {"Drumsel_LoftedReverseSweep", 16.0f, 34},
    {"runDownOnDrive", 17.5f, 16},
    {"lowHookShot", 16.85f, 19},
    {"loftStraightShortBall", 16.75f, 10},
    {"reverseSweepSlowBall", 16.2f, 14},
    {"bt6Sweep", 16.2f, 13},
};

}  // namespace

void ShotTimingTable::FillShotTimingTable() {
    std::map<std::string, float> table;
    for (const ShotTiming& row : kShotTimings) {
        // The std::string wrapper is needed because two C strings cannot be joined with +. The
        // squareDrive row yields squareDriveOptimalShotLength = 17.5 and
        // squareDriveOptimalShotFrame = 6.
        table.emplace(std::string(row.shot) + "OptimalShotLength", row.optimalLength);
        table.emplace(std::string(row.shot) + "OptimalShotFrame", row.optimalFrame);
    }
    // Swapped in only once complete, so an exception while building leaves the previous table
    // intact. References into the old entries do not survive this.
    shotTimings = std::move(table);
}
