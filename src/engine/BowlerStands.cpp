// The stands table: one row per side, arm and bowler type.
#include "engine/BowlerStands.h"

namespace BowlerStands {
namespace {
// The release x depends on side and arm alone but is repeated in each of their three rows. Keep
// the three equal, as ReleaseX takes the first that matches.
struct Row {
    const char* side;
    const char* hand;
    float releaseX;
    const char* type;
    float bowlerX;
    float fielderX;
    float fielderZ;
};

// Positive x goes with the right side and negative with the left.
constexpr Row rows[] = {
    {"right", "right", 0.91f, "fast", 0.93f, 0.31f, -3.39f},
    {"right", "right", 0.91f, "spin", 0.23f, 0.725f, -7.86f},
    {"right", "right", 0.91f, "medium", 0.77f, 0.96f, -6.11f},
    {"right", "left", 0.7f, "fast", 0.7f, 1.32f, -3.55f},
    {"right", "left", 0.7f, "spin", 1.4f, 0.9f, -7.85f},
    {"right", "left", 0.7f, "medium", 0.91f, 0.71f, -6.11f},
    {"left", "right", -0.7f, "fast", -0.6f, -1.24f, -3.38f},
    {"left", "right", -0.7f, "spin", -1.35f, -0.85f, -7.87f},
    {"left", "right", -0.7f, "medium", -0.95f, -0.77f, -6.11f},
    {"left", "left", -0.89f, "fast", -0.93f, -0.31f, -3.4f},
    {"left", "left", -0.89f, "spin", -0.2f, -0.71f, -7.85f},
    {"left", "left", -0.89f, "medium", -0.68f, -0.91f, -6.11f},
};
}  // namespace

// Compares text, not pointers. "right" with "left" stops at that pair's fast row and gives 0.7.
std::optional<float> ReleaseX(std::string_view side, std::string_view hand) {
    for (const Row& r : rows)
        if (side == r.side && hand == r.hand) return r.releaseX;
    return std::nullopt;
}

// For "left", "right" and "spin" this gives the bowler x -1.35 and the fielder (-0.85, 0, -7.87).
std::optional<Stand> For(std::string_view side, std::string_view hand, std::string_view type) {
    for (const Row& r : rows)
        if (side == r.side && hand == r.hand && type == r.type)
            return Stand{r.bowlerX, {r.fielderX, 0.0f, r.fielderZ}};
    return std::nullopt;
}

}  // namespace BowlerStands
