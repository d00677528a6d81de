// Line-up rules as a table of checks.
#include "frontend/LineupCheck.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "state/Records.h"

namespace {

// Indexed by the code Validate returns, so the order here and the numbers passed there must change
// together. Entry 0 stands for a line-up that passes.
constexpr std::array<const char*, 11> kMessages{
    "",
    "There should be only one captain in your team",
    "Please choose your team's captain.",
    "There should be only one captain in opponent team",
    "Please choose your opponent team's captain",
    "There should be only one wicket keeper in your team",
    "Please choose your team's wicket keeper.",
    "There should be only one wicket keeper in opponent team",
    "Please choose your opponent team's wicket keeper.",
    "There should be a minimum 5 and maximum 7 bowlers in your team",
    "There should be a minimum 5 and maximum 7 bowlers in opponent team",
};

// Players beyond the eleventh are ignored by the checks, and a shorter squad is read only to its
// end.
int ElevenSize(const TeamRecord& team) {
    return std::min(static_cast<int>(team.players.size()), LineupCheck::elevenSize);
}

// 0 with `index` set to the one player having the mark; `tooMany` or `none` otherwise.
int OneMarked(TeamRecord& team, bool PlayerRecord::*mark, int& index, int tooMany, int none) {
    int found = -1;
    for (int row = 0; row < ElevenSize(team); ++row) {
        if (!(team.players[static_cast<size_t>(row)].*mark)) continue;
        // The second mark ends the search, so `index` keeps its earlier value on either error.
        if (found >= 0) return tooMany;
        found = row;
    }
    if (found < 0) return none;
    index = found;
    return 0;
}

// Numbers the bowlers down the rows; 0 when their count is allowed.
int NumberBowlers(TeamRecord& team, int code) {
    int order = 0;
    for (int row = 0; row < ElevenSize(team); ++row) {
        BowlingStats& bowling = team.players[static_cast<size_t>(row)].bowling;
        // Orders start at 1 and follow the rows: bowlers in rows 3, 6, 8, 9 and 10 get 1 to 5.
        // They are written even when the count is then refused, and rows without a bowling rank
        // are not touched.
        if (!bowling.bowlingRank.empty()) bowling.bowlingOrder = ++order;
    }
    return order < LineupCheck::minBowlers || order > LineupCheck::maxBowlers ? code : 0;
}

// Characters that split the stored team lists and saved matches.
bool IsSeparator(char c) {
    return std::string_view("|&#$<>\"'=").find(c) != std::string_view::npos;
}

}  // namespace

// Captains come first, then keepers, then bowlers, with the user's team before the opponent at
// each step. The first failure returns at once, so the fields of later steps keep their old
// values.
int LineupCheck::Validate(TeamRecord& mine, TeamRecord& theirs, bool withOpponent) {
    if (int c = OneMarked(mine, &PlayerRecord::isCaptain, mine.captainIndex, 1, 2)) return c;
    if (withOpponent)
        if (int c = OneMarked(theirs, &PlayerRecord::isCaptain, theirs.captainIndex, 3, 4))
            return c;
    if (int c = OneMarked(mine, &PlayerRecord::isKeeper, mine.keeperIndex, 5, 6)) return c;
    if (withOpponent)
        if (int c = OneMarked(theirs, &PlayerRecord::isKeeper, theirs.keeperIndex, 7, 8)) return c;
    if (int c = NumberBowlers(mine, 9)) return c;
    if (withOpponent)
        if (int c = NumberBowlers(theirs, 10)) return c;
    return 0;
}

std::string LineupCheck::Message(int code) {
    return code > 0 && code < static_cast<int>(kMessages.size()) ? kMessages[code] : "";
}

std::optional<std::string> LineupCheck::CleanName(std::string_view typed) {
    std::string name;
    for (char c : typed) {
        // std::toupper is undefined for a negative char, so each byte goes through unsigned char
        // first.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || IsSeparator(c)) continue;
        name += static_cast<char>(std::toupper(u));
    }
    // Trimming follows the removal of separators, so spaces uncovered by it go too: "& bob"
    // becomes "BOB".
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.size() > maxNameLength) {
        // The limit counts bytes, and name[cut] is the first byte to be dropped. After eleven
        // ASCII letters and a two-byte character, cut moves from 12 to 11 and the whole character
        // goes.
        size_t cut = maxNameLength;
        // Never split a UTF-8 character.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
        // The cut can end on a space: "JONATHAN DE VIL" is cut to "JONATHAN DE " and stored
        // without the last space.
        name.erase(name.find_last_not_of(' ') + 1);
    }
    return name;
}
