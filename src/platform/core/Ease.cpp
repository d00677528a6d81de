/*
 * Turns a progress value into an eased one, and curve names into curves. Most families are written
 * once, as an "in" function that starts slowly; Out and InOut derive the other two shapes from it
 * by mirroring. Bounce goes the other way: OutBounce holds the formula and InBounce mirrors it.
 * Evaluate clamps its input before choosing a curve, so the helpers work on values from 0 to 1. No
 * state is kept between calls.
 */
#include "platform/core/Ease.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Math.h"

namespace {
// Four parabolas joined end to end, each shifted to its own centre. At t = 0.5 the second applies:
// t becomes about -0.045, and 7.5625 * t * t + 0.75 gives 0.766.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // The comma makes the shift of t happen before the right-hand side reads it.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Squeezes the curve into the first half and its point mirror into the second. With InQuad, t =
// 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float InSine(float t) {
    return 1 - std::cos(t * Mathf::PI / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    // The power alone would give about 0.001 at t = 0, so the start is set to exactly 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InCirc(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBack(float t) {
    const float c = 1.70158f;
    // Dips below 0 before rising: t = 0.5 gives about -0.088. Through Out the same dip becomes an
    // overshoot past 1, so callers must accept results outside 0 to 1.
    return (c + 1) * t * t * t - c * t * t;
}
float InElastic(float t) {
    // The ends are returned directly because the sine formula is only near them, about -0.0005 at
    // t = 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Mathf::PI / 3));
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float Out(float (*in)(float), float t) {
    // Runs the curve backwards and upside down: with InQuad, t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1 - in(1 - t);
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1 : Out(InExpo, t);
        case Ease::InOutExpo:
            return t <= 0 ? 0 : t >= 1 ? 1 : InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
        case Ease::Spring: {
            // Overshoots, then settles on 1.
            float s =
                std::sin(t * Mathf::PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t;
            // At t = 1 the sine term is multiplied by 0 and this factor is 1, so the result lands
            // on 1.
            return s * (1 + 1.2f * (1 - t));
        }
        case Ease::Punch: {
            if (t <= 0 || t >= 1) return 0;
            const float period = 0.3f;
            // A sine of period 0.3 under a decay that halves every 0.1 of t: at t = 0.15 the sine
            // is 1 and the result about 0.35.
            return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * Mathf::PI) / period);
        }
    }
    // Reached only by a value that is not one of the enumerators.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // Names here must be lower case and without "ease", because the key is brought to that form
    // before the comparison.
    static const struct {
        const char* name;
        Ease ease;
    } table[] = {
        {"linear", Ease::Linear},
        {"insine", Ease::InSine},
        {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},
        {"inquad", Ease::InQuad},
        {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},
        {"incubic", Ease::InCubic},
        {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic},
        {"inquart", Ease::InQuart},
        {"outquart", Ease::OutQuart},
        {"inoutquart", Ease::InOutQuart},
        {"inquint", Ease::InQuint},
        {"outquint", Ease::OutQuint},
        {"inoutquint", Ease::InOutQuint},
        {"inexpo", Ease::InExpo},
        {"outexpo", Ease::OutExpo},
        {"inoutexpo", Ease::InOutExpo},
        {"incirc", Ease::InCirc},
        {"outcirc", Ease::OutCirc},
        {"inoutcirc", Ease::InOutCirc},
        {"inback", Ease::InBack},
        {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack},
        {"inelastic", Ease::InElastic},
        {"outelastic", Ease::OutElastic},
        {"inoutelastic", Ease::InOutElastic},
        {"inbounce", Ease::InBounce},
        {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce},
        {"spring", Ease::Spring},
        {"punch", Ease::Punch},
    };
    std::string key;
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    for (char c : name)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Strips the prefix only at the start, so "easeInQuad" becomes "inquad". A bare "ease" leaves
    // an empty key, which matches no row.
    if (key.rfind("ease", 0) == 0) key.erase(0, 4);
    for (const auto& row : table)
        if (key == row.name) return row.ease;
    return std::nullopt;
}
