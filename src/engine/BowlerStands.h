// Where the release point, the bowler and the bowler-end fielder stand for each side of the
// wicket, bowling arm and bowler type, as a table apart from any scene (the first run-up
// variant's stands).
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace BowlerStands {

// The release point's x for a side ("left" or "right") and an arm ("left" or "right"); none
// for any other text.
std::optional<float> ReleaseX(std::string_view side, std::string_view hand);

struct Stand {
    float bowlerX = 0.0f;
    Vector3 fielder10;  // on the ground
};
// The bowler's x and the bowler-end fielder's spot; none for an unknown side, arm or type.
std::optional<Stand> For(std::string_view side, std::string_view hand, std::string_view type);

}  // namespace BowlerStands
