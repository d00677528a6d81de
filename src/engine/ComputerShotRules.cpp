// The computer batsman's rules: gap frequency, the attack decision, the flags by line and length
// and their variation. Every random draw goes through `Random`, so a seeded run replays.
#include "engine/ComputerShotRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "state/GameState.h"

namespace ComputerShotRules {

int DifficultyStep(std::string_view difficulty) {
    if (difficulty == "hard") return 1;
    if (difficulty == "medium") return 2;
    return 3;
}

bool AimsAtGap(int gameMode, std::string_view difficulty, int ballsFaced) {
    const int k = DifficultyStep(difficulty);
    if (gameMode == GameMode::testMatch) return Random::Range(0, 10) <= k;
    // On "hard" k is 1 and the remainder is 0 for every ball; "medium" takes balls 0, 2, 4 and the
    // rest 0, 3, 6.
    return ballsFaced % k == 0;
}

int OversAtLeastOne(int matchOvers) {
    return std::max(matchOvers, 1);
}

int RankingOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    int ranking = 0;
    const char* first = text->data();
    const char* last = first + text->size();
    auto [end, err] = std::from_chars(first, last, ranking);
    // The parse stops at the first character that is no digit, so comparing `end` with `last` is
    // what rejects text such as "12a". A number too large for an int comes back as an error and
    // also counts as 0.
    if (text->empty() || err != std::errc() || end != last) {
        Debug::LogWarning("GameEngine: team ranking \"" + *text +
                          "\" is not a whole number; the computer batsman counts it as 0.");
        return 0;
    }
    return ranking;
}

namespace {
// The computer's side batting: pressure, confidence and the state of the innings.
bool AttackWhenBatting(const Pressure& p) {
    const bool testMatch = p.gameMode == GameMode::testMatch;
    const int overs = OversAtLeastOne(p.matchOvers);
    const float ranking = static_cast<float>(p.ranking);
    const int wickets = std::max(p.wickets, 0);
    const float rrr = p.requiredRunRate;
    // The last term is an integer division: 20 overs add 2, 50 add 1, and more than 50 add
    // nothing. This sum counts only in the first innings of a limited-overs match, since the
    // branches below replace it otherwise.
    float pressure = ranking / -5.0f + 10.0f + static_cast<float>(50 / overs);
    if (testMatch)
        pressure = 1.0f;
    else if (p.innings == 1)
        pressure = rrr;

    float h = rrr / 5.0f + p.confidence * 0.25f + static_cast<float>(Random::Range(0, 2)) +
              0.5f / static_cast<float>(overs);
    // The ranking scales the whole sum down: 10 halves it, 20 brings it to 0, and above 20 it
    // turns negative until the clamp below lifts it to 0.
    h += h * (ranking / -20.0f);
    if (p.difficulty == "hard") h += 1.0f;
    if (p.powerPlay) h += 0.5f;
    // Wickets count in pairs by integer division, and the added 0.5 keeps the divisor above zero.
    // A pressure of 10 with 3 wickets down gives 10 / 2.5 = 4, remainder 1, so a cap of 6. A
    // pressure of 0 or more puts the cap from 5 up to just under 8.
    const float cap =
        std::fmod(pressure / (static_cast<float>((wickets + 1) / 2) + 0.5f), 3.0f) + 5.0f;
    h = std::max(std::min(h, cap), 0.0f);
    // The last two overs: a chase well in hand plays safe, otherwise swing harder.
    if (!testMatch && overs * 6 - p.ballsFaced <= 12) {
        // This comes after the cap, so the bonus may lift h above it: 2 with no wicket down, 0.5
        // with three down. A required rate of 0 also takes the bonus branch.
        if (rrr > 0.0f && rrr <= 3.0f)
            h = 1.0f;
        else
            h += 2.0f / static_cast<float>(wickets + 1);
    }
    // The draw is 0 to 9 and equality counts, so h = 0 still attacks one time in ten, h = 1 two in
    // ten, and h of 9 or more every time.
    return h >= static_cast<float>(Random::Range(0, 10));
}
}  // namespace

bool Attack(const Pressure& p) {
    bool attack;
    if (p.computerBatting) {
        attack = AttackWhenBatting(p);
    } else {
        const int e = Random::Range(0, 10);
        // Two draws in ten attack at any rate, five in ten once the required rate reaches 6.
        attack = e <= 1 || (e >= 2 && e <= 4 && p.requiredRunRate >= 6.0f);
    }
    // The test match lofts only on a full loft meter.
    if (p.gameMode == GameMode::testMatch && p.loftMeterFill < 100.0f) attack = false;
    // The free hit is applied last so that it also overrides the loft meter check above.
    return attack || p.freeHit;
}

namespace {
constexpr Flags leftOnly{.left = true};
constexpr Flags rightOnly{.right = true};

// Wide of the off stump.
Flags WideOfOff(float length) {
    Flags f = leftOnly;
    if (length > 13.0f) f.down = true;
    // The random source is read only when the length test passes, here and below. Swapping the
    // operands would shift every later draw of a seeded run.
    if (length < 13.0f && Random::Range(0, 100) <= 39) f = rightOnly;
    if (length > 16.8f && Random::Range(0, 100) <= 4) f = {.up = true, .left = true};
    return f;
}

bool Glances(std::string_view bowlerType) {
    // Other bowler types pass on 46 to 49, four draws in fifty; a fast bowler takes no draw.
    return bowlerType == "fast" || Random::Range(0, 50) >= 46;
}

Flags RightHander(float x, float length, std::string_view bowlerType, int gameMode) {
    if (x < -0.35f) return WideOfOff(length);
    Flags f;
    if (x < 0.0f) {
        f.down = true;
        if (x >= -0.12f) {
            f.right = true;
            // At x -0.1 and length 15 both flags are set and `down` is then cleared, leaving right
            // alone; at x -0.2 it stays down alone.
            if (length > 14.5f) f.down = false;
        }
        if (length < 13.0f && Random::Range(0, 100) >= 81) f = rightOnly;
        return f;
    }
    f.right = true;
    if (x >= 0.3f && Glances(bowlerType)) f.up = true;
    if (x < 0.05f && length > 16.0f) {
        const int l = Random::Range(0, 100);
        // Only lines from 0 to 0.05 get here. The defensive shot takes 50 draws in 100 in the test
        // match and 5 elsewhere; from 55 up the shot is right and down, and what lies between is
        // right alone.
        if (l < (gameMode == GameMode::testMatch ? 50 : 5)) return {};
        f = rightOnly;
        if (l >= 55) f.down = true;
    }
    return f;
}

// The same scheme with the signs of x turned round, but with band edges of its own, so the two
// functions can't be merged by negating x. It has no branch that returns an empty set of flags.
Flags LeftHander(float x, float length, std::string_view bowlerType) {
    if (x > 0.35f) return WideOfOff(length);
    Flags f;
    if (x > -0.15f) {
        f.down = true;
        if (x >= 0.0f && x <= 0.2f) {
            f.right = true;
            if (length > 14.5f) f.down = false;
        }
        if (x > 0.0f && length < 13.0f && Random::Range(0, 100) >= 91) f = rightOnly;
        return f;
    }
    f.right = true;
    if (x <= -0.2f && Glances(bowlerType)) f.up = true;
    return f;
}
}  // namespace

Flags DirectionForLine(std::string_view strikerHand, float creaseX, float pitchLength,
                       std::string_view bowlerType, int gameMode) {
    if (strikerHand == "left") return LeftHander(creaseX, pitchLength, bowlerType);
    return RightHander(creaseX, pitchLength, bowlerType, gameMode);
}

bool Varies(std::string_view difficulty) {
    return Random::Range(0, 10) < (difficulty == "hard" ? 6 : 5);
}

Flags Vary(Flags f, float c) {
    // v1 handles a left shot, v2 a down shot, v3 a right shot, and v4 one that has been turned up
    // and right. Flags without `left` skip v1.
    enum class Step { v1, v2, v3, v4, stop };
    const bool wide = c > 0.35f;
    Step step = f.left ? Step::v1 : Step::v2;
    // Each step draws afresh; the steps only move forward, so this ends within four draws.
    while (step != Step::stop) {
        // Drawn on every pass, even where the step ignores it (v2 without `down`, v3 with `up`),
        // so the number of draws depends on the path taken.
        const int o = Random::Range(0, 10);
        switch (step) {
            case Step::v1:
                if (f.down) {
                    if (o <= 2) {
                        f.down = false;
                        f.up = true;
                        step = f.right ? Step::v3 : Step::stop;
                    } else if (o <= 7) {
                        f.right = true;
                        f.left = false;
                        step = Step::v2;
                    } else if (wide) {
                        f = {.up = true, .right = true};
                        step = Step::v4;
                    } else {
                        step = Step::v2;
                    }
                } else {
                    if (o <= 2) {
                        f.up = true;
                    } else if (o <= 5) {
                        f.down = true;
                        f.left = false;
                    } else if (o == 6 && wide) {
                        f = {.up = true, .right = true};
                        step = Step::v4;
                        // Leaves the switch here, since the line after this chain would overwrite
                        // v4 with v2.
                        break;
                    }
                    step = Step::v2;
                }
                break;
            case Step::v2:
                if (!f.down) {
                    // A left shot that v1 turned up ends here, as it has neither `down` nor
                    // `right`.
                    step = f.right ? Step::v3 : Step::stop;
                } else if (o <= 3) {
                    f.right = true;
                    step = Step::v3;
                } else if (o <= 7) {
                    f.up = f.right = true;
                    f.down = false;
                    step = Step::v4;
                } else {
                    f.left = true;
                    step = f.right ? Step::v3 : Step::stop;
                }
                break;
            case Step::v3:
                if (f.down) {
                    if (o <= 1) {
                        f.right = false;
                    } else if (o <= 4 && wide) {
                        f.up = f.left = true;
                        f.down = f.right = false;
                    }
                    step = Step::stop;
                } else if (f.up) {
                    step = Step::v4;
                } else {
                    if (o <= 1)
                        f.up = true;
                    else if (o <= 3)
                        f.up = f.left = true;
                    step = Step::stop;
                }
                break;
            case Step::v4:
                // Of ten draws, four bring the shot down, two drop `up` alone and four leave it as
                // it is.
                if (o <= 3) {
                    f.up = false;
                    f.down = true;
                } else if (o <= 5) {
                    f.up = false;
                }
                step = Step::stop;
                break;
            case Step::stop:
                break;
        }
    }
    return f;
}

}  // namespace ComputerShotRules
