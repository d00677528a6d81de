// The stored texts of a premier league: the points-table row, the league progress text and the
// play-off bracket. Every number is written and read in the invariant decimal form whatever the
// process locale, and each reader checks the whole text: one that fails reads as nothing (the
// caller falls back to the empty form) and the caller logs it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LeagueTexts {

// "a&b&c" split at the separator; an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
// A whole number with nothing around it (a leading "-" allowed); nothing otherwise.
std::optional<int> ParseInt(std::string_view text);
// A finite decimal number ("+" or "-" allowed in front); nothing otherwise.
std::optional<double> ParseNumber(std::string_view text);
// The shortest text that reads back as the same single-precision number ("16.5", "20").
std::string FormatFloat(float value);

// ---- Points-table row: eleven fields joined by "&".
struct Row {
    int played = 0, won = 0, lost = 0, tied = 0, noResult = 0, points = 0;
    std::string netRunRate = "0";
    int runsScored = 0;
    float oversFaced = 0;
    int runsConceded = 0;
    float oversBowled = 0;
};
inline constexpr const char* emptyRow = "0&0&0&0&0&0&0&0&0&0&0";
std::optional<Row> ParseRow(std::string_view text);
std::string FormatRow(const Row& row);
// Runs per over scored minus conceded; a side with no overs counts its quotient as 0.
double NetRunRate(const Row& row);
// "+1.500" above 0, "-0.250" below, "0" at 0 and for a result that is not finite.
std::string NetRunRateText(double rate);

// ---- League progress: stage, user's team, matches played, winners ("i$" each) and results
// ("text&" each), joined by "|".
struct Progress {
    int stage = 0, myTeam = 0, matchesPlayed = 0;
    std::string winners, results;
};
std::optional<Progress> ParseProgress(std::string_view text);
std::string FormatProgress(const Progress& progress);

// ---- Play-off bracket: stage, user's team, match of the stage, then the three rounds joined by
// "#" (round 1, round 2, final), joined by "&". A round is pairings joined by "|"; a pairing is
// team indices joined by "-", ending in "-" while one side is known, empty while none is.
struct Bracket {
    int stage = 1, myTeam = 0, matchIndex = 0;
    std::array<std::string, 3> rounds;
};
std::optional<Bracket> ParseBracket(std::string_view text);
std::string FormatBracket(const Bracket& bracket);
// Entry `side` (0 or 1) of a pairing as a team index; nothing when empty.
std::optional<int> PairingSide(std::string_view pairing, int side);
// A pairing with team t added: one that holds "-" gets t ("3-" → "3-t"), any other gets t and
// "-" ("" → "t-").
std::string AddToPairing(std::string_view pairing, int team);

// What is stored under "PremierLeaguePlayOff": a bracket, or the progress text that marks a
// team qualified before the hub has built the bracket.
enum class PlayOffKind { none, marker, bracket };
PlayOffKind KindOfPlayOff(std::string_view text);

}  // namespace LeagueTexts
