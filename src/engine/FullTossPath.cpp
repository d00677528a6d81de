// The full-toss path: the straight line from the release to the spot, the swinging ball's side
// shift, and the descending hop's height at the full-toss line.
#include "engine/FullTossPath.h"

#include <cmath>
#include <string>

#include "engine/DeliveryGeometry.h"
#include "platform/core/Debug.h"

namespace FullTossPath {
namespace {
using namespace DeliveryGeometry;
// Finds the crossing point in one pass, keeping no state between calls. Heading and line length
// give a straight ball's x, turn and side shift replace it for a swinging ball, and the hop gives
// the height. Results are checked as they are made, since a NaN would otherwise travel on into the
// mark.
constexpr float nearZero = 1e-4f;
}  // namespace

Path Compute(const Input& in) {
    Path p;
    const float spotDistance = std::max(in.spot.z - releaseLineZ, minPitchDistance);
    const float triggerDistance = in.trigger.z - releaseLineZ;

    p.heading = std::fmod(
        270.0f - std::atan2(in.start.x - in.spot.x, in.start.z - in.spot.z) * radToDeg + 360.0f,
        360.0f);
    if (!std::isfinite(p.heading)) p.heading = 90.0f;  // no line at all: straight down the pitch
    float sinG = std::sin(p.heading * degToRad);
    // Written as a negated >= so that a NaN, which fails any ordered comparison, also ends up as
    // 0.
    p.lineLength = !(std::fabs(sinG) >= nearZero) ? 0.0f : triggerDistance / sinG;
    if (!std::isfinite(p.lineLength)) p.lineLength = 0.0f;

    float oz = in.spot.z - in.markZBefore;
    float along = std::fabs(oz);
    p.turn = std::atan2(0.0f, oz) * radToDeg - (in.spotHeading - in.turnAngle);
    float cosQ = std::cos(p.turn * degToRad);
    if (!(std::fabs(cosQ) >= nearZero) || !std::isfinite(along)) {
        Debug::LogWarning("FullTossPath: the path turns square to the pitch; no side shift.");
        p.pathLength = std::isfinite(along) ? along : 0.0f;
    } else {
        p.pathLength = along / cosQ;
        // Pythagoras: along 4 and cosQ 0.8 give a path of 5 and a shift of 3. Rounding can push
        // the difference just below 0, hence the max.
        p.sideShift = std::sqrt(std::max(0.0f, p.pathLength * p.pathLength - along * along));
    }

    // Falls from 90 degrees at the release line to 0 at the spot: distances 12 and 8 give 30, so
    // bounceHeight 2 and groundHeight 0.1 make the height |-1 - 0.1| = 1.1.
    float hopAtLine = 90.0f / spotDistance * (spotDistance - triggerDistance);
    p.height =
        std::fabs(in.bounceHeight * std::sin((360.0f - hopAtLine) * degToRad) - in.groundHeight);
    if (!std::isfinite(p.height)) p.height = 0.0f;

    float x = std::cos(p.heading * degToRad) * p.lineLength + in.start.x;
    if (in.swingAmount != 0.0f && p.turn > 0.0f) x = in.spot.x + p.sideShift;
    if (in.swingAmount != 0.0f && p.turn < 0.0f) x = in.spot.x - p.sideShift;
    if (!std::isfinite(x)) {
        Debug::LogWarning("FullTossPath: the crossing point's x is not finite; the spot's x used.");
        x = std::isfinite(in.spot.x) ? in.spot.x : 0.0f;
    }
    p.mark = {x, p.height, std::isfinite(in.trigger.z) ? in.trigger.z : 0.0f};
    return p;
}

}  // namespace FullTossPath
