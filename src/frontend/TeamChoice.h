// The quick match's team choice: the stored "PTM" pair read with checks, and the arrow
// correction that keeps both indices in the team list and, where the two teams must differ,
// skips the other side's team.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

class TeamChoice {
public:
    // Modes where both sides are chosen and must differ: quick match, super over, super chase.
    static bool TeamsMustDiffer(int gameMode);

    // "a|b" as two whole numbers; none for anything else.
    static std::optional<std::pair<int, int>> ParsePair(std::string_view text);
    // The two indices to show: a stored pair outside the team list keeps the defaults 0 and 1;
    // a pair of one team moves the opponent off it.
    static std::pair<int, int> FromStored(std::optional<std::pair<int, int>> stored, int teamCount);

    // `index` after an arrow step of `step` (+1 or -1): wrapped into 0..teamCount-1 and, when
    // `skipOther`, moved past `other`. With fewer than two teams nothing can be chosen: 0.
    static int Correct(int index, int step, int other, int teamCount, bool skipOther);
};
