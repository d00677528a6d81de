// The computer batsman's choices as pure rules, read from plain numbers so they can be tested
// without a scene: how often it aims at a gap, when it attacks (lofted), which direction the
// delivery's line and length call for, and the random variation on that direction.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ShotChoice.h"

namespace ComputerShotRules {

using ShotChoice::Flags;

// 1 on "hard", 2 on "medium", 3 otherwise: the step of several of the rules below.
int DifficultyStep(std::string_view difficulty);

// Whether this ball is aimed at a gap: every k-th legal ball faced, or a draw in the test match.
bool AimsAtGap(int gameMode, std::string_view difficulty, int ballsFaced);

// The formulas divide by the overs: fewer than one counts as one.
int OversAtLeastOne(int matchOvers);
// A side's ranking is text; an absent or unparsable one counts as 0 (and is logged).
int RankingOf(const std::optional<std::string>& text);

// What the attack decision reads.
struct Pressure {
    bool computerBatting = true;  // the computer's side bats this innings
    int gameMode = 0;
    int innings = 0;  // 0 the first, 1 the chase
    float requiredRunRate = 0.0f;
    int matchOvers = 1;
    bool powerPlay = false;
    std::string_view difficulty;
    int ranking = 0;
    int wickets = 0;
    int ballsFaced = 0;  // legal balls of the innings
    float confidence = 0.0f;
    float loftMeterFill = 0.0f;
    bool freeHit = false;
};
// The lofted flag: the attack decision, forced on a free hit.
bool Attack(const Pressure& p);

// The direction flags for a delivery crossing the crease at world x `creaseX` with length L, in
// the striker's own frame. No flag at all is a defensive shot.
Flags DirectionForLine(std::string_view strikerHand, float creaseX, float pitchLength,
                       std::string_view bowlerType, int gameMode);

// Whether the variation is applied on this ball (not aiming, outside the test match).
bool Varies(std::string_view difficulty);
// The variation on the line's flags; c is the line offset of the shot choice.
Flags Vary(Flags flags, float c);

}  // namespace ComputerShotRules
