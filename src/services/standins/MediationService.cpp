// The mediation stand-in's tablet test.
#include "services/standins/MediationService.h"

#include <cmath>

#include "platform/core/Screen.h"

namespace {

constexpr float kTabletInches = 6.5f;

}  // namespace

bool MediationService::IsTablet() {
    ++tabletAsked;
    // Diagonal in pixels over dots per inch: 1920 by 1080 at 96 dpi gives about 22.9 inches. A dpi
    // of zero or less counts as 96.
    const float inches =
        std::hypot(static_cast<float>(Screen::width), static_cast<float>(Screen::height)) /
        (Screen::dpi > 0.0f ? Screen::dpi : 96.0f);
    return inches >= kTabletInches;
}
