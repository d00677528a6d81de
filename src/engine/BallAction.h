// The engine's ball state `action`: every value the dispatcher knows. The ints are the game's
// own (saved in no file, compared everywhere), so they stay ints with names beside them.
#pragma once

namespace BallAction {
inline constexpr int celebration = -11;   // the batsman's milestone celebration
inline constexpr int idle = -10;          // no ball in play
inline constexpr int zoomToBowler = -2;   // the camera moves behind the bowler
inline constexpr int waiting = -1;        // ball dead, waiting for or after a review
inline constexpr int deliveryStart = 0;   // delivery started, the batsman settles
inline constexpr int batsmanReady = 1;    // waiting for the run-up
inline constexpr int runUp = 2;           // the bowler runs in
inline constexpr int ballLive = 3;        // bowled, not yet played
inline constexpr int ballPlayed = 4;      // off the bat
inline constexpr int lbwNotOut = 10;      // dead after a leg-before appeal is turned down
inline constexpr int edgeReplayEnd = 20;  // the edge-detection replay is ending
inline constexpr int fieldersCreep = 22;  // fielders creep in (no step sets it)
}  // namespace BallAction
