// The delivery's arithmetic, apart from the scene: speed from the panel's level, the overstep
// band, the sideways shift of a path turned at a point, the hop's height at the stumps. Angles
// come in degrees and go to the trigonometry in radians; a shift that has no finite value (a
// heading along the crease line) is reported as none, never as a number.
#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace DeliveryGeometry {

inline constexpr float degToRad = 0.017453292f;
inline constexpr float radToDeg = 57.295776f;
inline constexpr float overStepFill = 0.815f;     // a speed fill above this is an overstep
inline constexpr float releaseLineZ = -8.8f;      // lengths along the pitch count from here
inline constexpr float minPitchDistance = 0.05f;  // no division by a spot at the release point
inline constexpr float longSpotDistance = 17.4f;  // beyond this the height estimate is fixed
inline constexpr float longSpotStumpHeight = 0.2f;

// Ground speed (units per second) of the bowling panel's speed value.
inline float BallSpeedForLevel(float bowlingSpeed) {
    return bowlingSpeed / 10.0f * 2.0f + 19.0f;
}

inline bool IsOverStep(float speedFill) {
    return speedFill > overStepFill;
}

// The x at which a path leaving `from` crosses the z of `point`: `headingOffset` is how far the
// path leans from straight down the pitch, 90 minus its heading in degrees (positive leans
// towards +x). None, and logged, when the shift is not finite.
std::optional<float> ShiftedX(Vector3 point, Vector3 from, float headingOffset);

// Distance from the release point to the spot, at least a small positive length.
float SafePitchDistance(Vector3 release, Vector3 spot);

// The ball's height at the stumps as the review reads it.
float StumpHeightEstimate(float pitchDistance, float bounceHeight, float fullTossPathLength,
                          float bouncePhaseRate, float ballSpeed);

}  // namespace DeliveryGeometry
