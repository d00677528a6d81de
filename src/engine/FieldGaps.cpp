// The gap finder's rules: bounds by the delivery's side, the drawn gap and the aim's direction.
#include "engine/FieldGaps.h"

#include <algorithm>
#include <cmath>

#include "engine/ShotChoice.h"
#include "platform/core/Random.h"

namespace FieldGaps {

namespace {
// Turns the ring fielders' headings into one direction for the computer to hit. Bounds sorts a
// side's edges and fielders, PickGap takes the middle between two neighbours, and PickFielder
// takes a fielder's own heading instead. Leg-side bounds may pass 360, so both picks are brought
// back by Reduced before AimDirection maps a heading to a swipe sector.
float Reduced(float heading) {
    float h = std::fmod(heading, 360.0f);
    return h < 0.0f ? h + 360.0f : h;
}
}  // namespace

std::vector<float> Bounds(float creaseX, const std::vector<float>& fielderHeadings) {
    std::vector<float> bounds;
    if (creaseX < 0.0f) {
        bounds = {offSideFrom, offSideTo};
        for (float h : fielderHeadings)
            if (h >= offSideFrom && h <= offSideTo) bounds.push_back(h);
    } else {
        bounds = {legSideFrom, legSideTo};
        for (float h : fielderHeadings) {
            // Headings 0 to 70 are lifted by a turn to sort after 300: fielders at 20 and 300 give
            // 270, 300, 380, 430.
            if (h <= legSideTo - 360.0f)
                bounds.push_back(h + 360.0f);
            else if (h > legSideFrom)
                bounds.push_back(h);
        }
    }
    std::sort(bounds.begin(), bounds.end());
    return bounds;
}

float PickGap(const std::vector<float>& bounds) {
    if (bounds.size() < 2) return bounds.empty() ? 0.0f : Reduced(bounds.front());
    // The upper end is exclusive, so i + 1 stays a valid index.
    const int i = Random::Range(0, static_cast<int>(bounds.size()) - 1);
    return Reduced((bounds[i] + bounds[i + 1]) / 2.0f);
}

float PickFielder(const std::vector<float>& fielderHeadings, const std::vector<float>& bounds) {
    if (fielderHeadings.empty()) return PickGap(bounds);
    return Reduced(fielderHeadings[Random::Range(0, static_cast<int>(fielderHeadings.size()))]);
}

float InStrikerFrame(float heading, bool leftHanded) {
    // Mirrors about the 90/270 line: 0 becomes 180, while 90 and 270 stay.
    return leftHanded ? Reduced(180.0f - heading + 360.0f) : heading;
}

int AimDirection(float heading) {
    // The shared sectors read exactly 0 as "no swipe"; an aim there lies just past 0.
    if (heading == 0.0f) return ShotChoice::DirectionFor(std::nextafter(0.0f, 1.0f));
    return ShotChoice::DirectionFor(heading);
}

}  // namespace FieldGaps
