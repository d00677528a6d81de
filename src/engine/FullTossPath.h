// The full-toss path apart from the scene: for a bowling spot beyond the full-toss line, where
// and at what height the ball crosses that line. The ball still flies towards its spot; the
// crossing point is what the batsman reads as the line. Every term that would divide by a value
// near 0 or take the root of a negative number is 0 instead, and the point is always finite.
#pragma once

#include "platform/core/Math.h"

namespace FullTossPath {

struct Input {
    Vector3 start;             // the release point on the bowler's side of the wicket
    Vector3 spot;              // the bowling spot
    float spotHeading = 0.0f;  // the spot's bearing from the release point in its own frame
    float markZBefore = 0.0f;  // where the full-toss mark stood along the pitch before
    Vector3 trigger;           // a point on the full-toss line
    float turnAngle = 0.0f;
    float swingAmount = 0.0f;
    float bounceHeight = 0.0f;
    float groundHeight = 0.0f;  // the ball's centre when it touches the ground
};

struct Path {
    float heading = 0.0f;     // of the straight line from the release to the spot, degrees
    float lineLength = 0.0f;  // along that line to the full-toss line; 0 along the crease
    float turn = 0.0f;        // how far a swinging ball's path turns from the spot's bearing
    float pathLength = 0.0f;
    float sideShift = 0.0f;  // a swinging ball's sideways offset at the full-toss line
    float height = 0.0f;     // of the ball where it crosses the full-toss line
    Vector3 mark;            // the crossing point: (x, height, the line's z)
};

Path Compute(const Input& in);

}  // namespace FullTossPath
