// Number texts of the match panels.
#include "match/ScorecardTexts.h"

#include <cmath>
#include <cstdio>

namespace ScorecardTexts {

std::string Overs(int balls) {
    // Without the clamp both quotient and remainder could go negative: -7 would read "-1.-1".
    if (balls < 0) balls = 0;
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

std::string WholeStrikeRate(int runs, int balls) {
    if (balls <= 0) return "0";
    const float rate = static_cast<float>(runs) * 100.0f / static_cast<float>(balls);
    // The cast drops the fraction instead of rounding: 7 off 9 is 77.78 and reads "77".
    return std::to_string(static_cast<int>(rate));
}

std::string Rounded(float value) {
    if (!std::isfinite(value)) return "0";
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double hundredths = std::nearbyint(static_cast<double>(value) * 100.0);
    // The largest float needs 39 digits, and sign, point, two decimals and terminator make 44
    // characters, so 48 hold every finite value.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    std::string text = buffer;
    // Stops at the point, so whole numbers keep their own zeros: "100.00" becomes "100." here and
    // "100" in the next step.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A value such as -0.001 rounds to minus zero, prints as "-0.00" and arrives here as "-0".
    return text == "-0" ? "0" : text;
}

std::string Economy(int runs, int balls) {
    if (balls <= 0) return "0";
    return Rounded(static_cast<float>(runs) / static_cast<float>(balls) * 6.0f);
}

std::string RoundedStrikeRate(int runs, int balls) {
    if (balls <= 0) return "0";
    return Rounded(static_cast<float>(runs) * 100.0f / static_cast<float>(balls));
}

std::string FixedRate(float rate) {
    if (!std::isfinite(rate)) rate = 0.0f;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(rate));
    return buffer;
}

float RunRate(float runs, float overs) {
    // Written as a negated test so that a NaN divisor is caught too, which overs <= 0 would let
    // through.
    if (!(overs > 0.0f)) return 0.0f;
    const float rate = runs / overs;
    return std::isfinite(rate) ? rate : 0.0f;
}

std::string ReplaceHash(const std::string& text, const std::string& value) {
    if (text.find('#') == std::string::npos) return "";
    std::string out;
    for (char c : text) {
        if (c == '#')
            out += value;
        else
            out += c;
    }
    return out;
}

}  // namespace ScorecardTexts
