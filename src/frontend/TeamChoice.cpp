// Team choice rules.
#include "frontend/TeamChoice.h"

#include <charconv>

#include "state/GameState.h"

// Holds the team rules as pure functions of their arguments. ParsePair turns text into numbers
// without judging their range, FromStored then fits them to the team list, and Correct handles
// later arrow steps, with TeamsMustDiffer supplying its skipOther.
bool TeamChoice::TeamsMustDiffer(int gameMode) {
    return gameMode == GameMode::quickMatch || gameMode == GameMode::superOver ||
           gameMode == GameMode::superChase;
}

std::optional<std::pair<int, int>> TeamChoice::ParsePair(std::string_view text) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int> {
        int value = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // from_chars stops at the first character that does not fit, so the end test is what
        // refuses "3x" or the "2|3" left over from "1|2|3".
        if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
        return value;
    };
    const auto a = number(text.substr(0, bar));
    const auto b = number(text.substr(bar + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

std::pair<int, int> TeamChoice::FromStored(std::optional<std::pair<int, int>> stored,
                                           int teamCount) {
    auto inList = [teamCount](int i) { return i >= 0 && i < teamCount; };
    if (!stored || !inList(stored->first) || !inList(stored->second)) return {0, 1};
    auto [mine, theirs] = *stored;
    // (3, 3) becomes (3, 2), and (0, 0) becomes (0, 1), since nothing lies below 0.
    if (mine == theirs) theirs = theirs != 0 ? theirs - 1 : 1;
    return {mine, theirs};
}

int TeamChoice::Correct(int index, int step, int other, int teamCount, bool skipOther) {
    if (teamCount < 2) return 0;
    // In C++ -1 % 10 is -1; adding the count and reducing again gives 9.
    auto wrap = [teamCount](int i) { return ((i % teamCount) + teamCount) % teamCount; };
    index = wrap(index + step);
    // One more step in the same direction: with 4 teams, from 3 by +1 and the other side on 0, the
    // result is 1.
    if (skipOther && index == other) index = wrap(index + step);
    return index;
}
