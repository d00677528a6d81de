// The edge review's screens in the middle of a match (`--screen edgereview`, `--screen
// snicko`): the offer to challenge a caught-behind call, and the edge-detection strip with its
// verdict, as the player sees them.
#pragma once

#include <string_view>

class GameCore;

namespace EdgeReviewScreens {
bool Exists(std::string_view name);
void Show(GameCore& core, std::string_view name);
}  // namespace EdgeReviewScreens
