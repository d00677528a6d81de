// The delivery's arithmetic, apart from the scene.
#include "engine/DeliveryGeometry.h"

#include <cmath>
#include <string>

#include "platform/core/Debug.h"

namespace DeliveryGeometry {

// The shift works out as length times the tangent of theta, which is the point's bearing from
// `from` less the lean. A point 10 units straight ahead with a lean of 5 gives theta -5, a shift
// of about 0.87 and an x raised by that much.
std::optional<float> ShiftedX(Vector3 point, Vector3 from, float headingOffset) {
    float dx = point.x - from.x;
    float dz = point.z - from.z;
    float theta = std::atan2(dx, dz) * radToDeg - headingOffset;
    float length = std::sqrt(dx * dx + dz * dz);
    float c = std::cos(theta * degToRad);
    // A path along the crease line never crosses it: no shift rather than an infinite one.
    float shift = !std::isfinite(c) || std::fabs(c) < 1e-4f
                      ? NAN
                      : std::sqrt(std::max(0.0f, std::pow(length / c, 2.0f) - length * length));
    if (!std::isfinite(shift)) {
        Debug::LogWarning("GameEngine: the path's shift at z " + std::to_string(point.z) +
                          " is not finite (angle " + std::to_string(theta) + "); none applied.");
        return std::nullopt;
    }
    return theta < 0.0f ? point.x + shift : point.x - shift;
}

float SafePitchDistance(Vector3 release, Vector3 spot) {
    float d = Vector3::Distance(release, spot);
    // A NaN or infinite distance falls back to the minimum, so rates divided by it stay finite.
    return std::isfinite(d) ? std::max(d, minPitchDistance) : minPitchDistance;
}

float StumpHeightEstimate(float pitchDistance, float bounceHeight, float fullTossPathLength,
                          float bouncePhaseRate, float ballSpeed) {
    if (pitchDistance > longSpotDistance) return longSpotStumpHeight;
    if (bouncePhaseRate <= 0.0f) return 0.0f;
    // hopLength is the ground covered in 180 degrees of phase: rate 90 at speed 20 gives 40 units.
    // A path of 8.8 then makes 10 / 40 of it, 45 degrees, or about 0.71 of bounceHeight.
    float hopLength = 180.0f / bouncePhaseRate * ballSpeed;
    float h = bounceHeight * std::sin((fullTossPathLength + 1.2f) / hopLength * 180.0f * degToRad);
    return std::isfinite(h) ? h : 0.0f;
}

}  // namespace DeliveryGeometry
