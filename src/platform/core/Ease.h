// The standard easing curves, by enum and by name. Names are accepted in both common spellings:
// "easeInOutSine" and "InOutSine" (case-insensitive), plus "linear", "spring" and "punch".
#pragma once

#include <optional>
#include <string_view>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,
    Punch,
};

// Progress t in [0, 1] to eased progress (0 at t = 0, 1 at t = 1, except Punch, which starts
// and ends at 0 and swings in between).
float Evaluate(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);
