// The line-up rules before a match: one captain, one wicket-keeper and five to seven bowlers in
// each eleven that plays, and what a renamed player may be called.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TeamRecord;

class LineupCheck {
public:
    static constexpr int elevenSize = 11;
    static constexpr int minBowlers = 5, maxBowlers = 7;
    static constexpr size_t maxNameLength = 12;

    // 0 when both elevens pass, else the first rule broken (1..10, see Message). Writes the
    // captain and keeper indices and the bowling order of each eleven checked, as far as it
    // got. `withOpponent` is false in the modes where only the user's eleven plays.
    static int Validate(TeamRecord& mine, TeamRecord& theirs, bool withOpponent);
    // The player's message of a code; "" for 0 and for codes above 10.
    static std::string Message(int code);

    // A typed name made safe to show and store: upper case, trimmed, without control
    // characters or the separators of the stored formats, at most 12 characters. None when
    // nothing is left.
    static std::optional<std::string> CleanName(std::string_view typed);
};
