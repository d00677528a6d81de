// One ball's result as the engine reports it to the match controller: ten numbers and a flag,
// in the order of GameCore::UpdateCurrentBall. An extra (wide or no-ball) has validBall 0 and
// extraRun 1. Also what the engine parks for an edge review, what a replay reports again and
// what the headless test scripts play.
#pragma once

// Wicket kinds carried in `wicketType`.
namespace WicketKind {
inline constexpr int none = 0;
inline constexpr int bowled = 1;
inline constexpr int legBefore = 2;
inline constexpr int caught = 3;
inline constexpr int runOut = 4;
inline constexpr int caughtBehind = 5;
inline constexpr int stumped = 6;

// How the demos print a kind.
inline const char* Name(int kind) {
    switch (kind) {
        case bowled:
            return "bowled";
        case legBefore:
            return "lbw";
        case caught:
            return "caught";
        case runOut:
            return "run out";
        case caughtBehind:
            return "caught behind";
        case stumped:
            return "stumped";
        default:
            return "none";
    }
}
}  // namespace WicketKind

struct BallResult {
    int validBall = 0;
    int canCountBall = 0;
    int runsScored = 0;
    int extraRun = 0;
    int batsmanID = 0;
    int isWicket = 0;
    int wicketType = WicketKind::none;
    int bowlerID = 0;
    int catcherID = 0;
    int batsmanOut = 0;
    bool isBoundary = false;

    bool operator==(const BallResult&) const = default;

    // The runs the batsmen ran on a ball that did not reach the rope, whatever they are scored
    // as: off the bat, byes and leg byes on a legal ball, or on a wide (its extra less the one
    // for the wide). They change the strike when odd.
    static int RunsRun(int validBall, int canCountBall, int runsScored, int extraRun) {
        if (validBall == 1) return runsScored + extraRun;
        if (canCountBall == 0) return extraRun > 0 ? extraRun - 1 : 0;  // a wide
        return runsScored;  // a no-ball: the runs off the bat
    }
};
