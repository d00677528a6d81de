// The batting shot as pure rules, shared by the match engine and the practice engine: the eight
// swipe directions and their flags, the choice of one of 37 shot clips from the flags, the line
// and the length, the shot clip's timing, and the bands of the timing meter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ShotChoice {

// The striker's direction flags, in his own frame: `left` is always his off side.
struct Flags {
    bool up = false;     // behind square
    bool down = false;   // straight
    bool left = false;   // off side
    bool right = false;  // leg side

    bool operator==(const Flags&) const = default;
};

// What the choice reads at the moment the shot is chosen.
struct Situation {
    Flags flags;
    bool lofted = false;
    float lineOffset = 0.0f;      // c: positive is toward the striker's off side of where he stands
    float pitchLength = 0.0f;     // L: release point to the bowling spot; larger is fuller
    std::string_view bowlerType;  // "fast", "medium", "spin"
    float creaseX = 0.0f;         // x where the delivery crosses the batting crease
};

struct Shot {
    std::string animation;      // the clip played
    std::string played;         // the shot's name: differs from the clip only for the "_new" clips
    bool squareLegKey = false;  // chosen from the leg-side key alone
    bool squareOffKey = false;  // chosen from the off-side key alone

    bool operator==(const Shot&) const = default;
};

inline constexpr const char* leave = "bt6Leave";
// The three defensive prods: no runs are on and the ball dies near the bat.
bool IsDefence(std::string_view shot);

Shot Choose(const Situation& situation);

// The flags of a swipe or aim direction (1 straight down the ground ... 8; 5 and any other value
// set none). A left-hander's off side is the screen's other side, so his left and right swap.
Flags FlagsForDirection(int direction, bool leftHanded);
// The direction of a swipe at `angle` degrees, counter-clockwise from the screen's right, or of
// the computer's aimed heading in the same sectors. Exactly 0 counts as 5; an angle outside
// [-22.5, 360) gives 0.
int DirectionFor(float angle);

// c for the striker's hand ("right" or "left"; any other hand gives 0).
float LineOffset(std::string_view strikerHand, float strikerX, float startX, float creaseX);

// The shot's start after the release and the clip speed that makes its optimal frame meet the
// ball at its optimal length. Nothing for a shot without timings.
struct Timing {
    float timeToOptimalLength = 0.0f;
    float leadTime = 0.0f;
    float startDelay = 0.0f;
};
std::optional<Timing> TimingFor(const std::string& shotPlayed, float ballSpeed, float frameTime);
// Never negative or infinite: a ball already at or past the optimal length takes the cap.
float ClipSpeed(float optimalFrame, float frameTime, float optimalLength, float travelled,
                float ballSpeed);
inline constexpr float maxClipSpeed = 3.0f;

// ---- the timing meter -------------------------------------------------------------------------
// The meter follows the ball: 0 at mid-pitch, -100 five units before, +100 five units past.
float MeterValue(float ballZ);
struct Band {
    const char* text;
    bool perfect;
    bool mistimed;
    std::optional<float> speedFactor;  // nothing: the factor keeps its last value
    std::optional<float> carryFactor;
};
Band BandFor(float meter, int perfectHalfWidth);

// The frames of a shot clip during which the bat is at the ball, for the stumping decision; zero
// for the clips without them.
struct ImpactWindow {
    int start = 0;
    int end = 0;
    int impact = 0;
};
ImpactWindow ImpactWindowFor(std::string_view clip);

}  // namespace ShotChoice
