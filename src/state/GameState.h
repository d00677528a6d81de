// The one record of the running game that every scene shares: settings, wallet copies, match
// set-up, competition progress, the score of the match under way and the flags of the ball.
// Every member is static and lives for the process; readers and writers use the fields directly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/QualitySettings.h"
#include "state/Records.h"

class SoundController;

enum class LeagueCountry { PAK = 0, IND = 1, BAN = 2 };

// Game mode codes held in `GameState::gameMode`; the home menu enters quickMatch and
// premierLeague, the saved-match keys, fee table and overs keys carry all eight.
namespace GameMode {
inline constexpr int quickMatch = 0;
inline constexpr int tournament = 1;
inline constexpr int premierLeague = 2;
inline constexpr int worldCup = 3;
inline constexpr int superOver = 4;
inline constexpr int superChase = 5;
inline constexpr int arcadeSixes = 6;
inline constexpr int testMatch = 7;
}  // namespace GameMode

class GameState {
    // Both six-team leagues play the same fixture list.
    static constexpr const char* sixTeamFixtures =
        "0&0-2|4-3|5-1|2-4|0-5|3-1|2-5|0-4|3-5|2-1|4-5|3-2|3-0|5-2|1-0|1-4|3-2|0-4|1-5|0-3|3-5|4-1|"
        "0-2|0-1|3-4|1-2|0-5|4-2|1-3|4-5";

public:
    using OversTable = std::array<int, 10>;
    using BowlerCandidates = std::array<int, 9>;

    // Every field is listed once, with its default, in GameStateFields.def. The list is read
    // here to declare the fields and again by Reset() to assign the same defaults, so a default
    // is written in one place and a new field cannot be left out of the reset. (A plain struct
    // reset by value would need no macro, but every caller reads `GameState::field`.)
#define GAME_STATE_FIELD(type, name, init) inline static type name = init;
#include "state/GameStateFields.def"
#undef GAME_STATE_FIELD

    // Puts every field back to its default, as at process start: the overs table to zeros and
    // the sound controller's registration to none. For tests, which first reset the runtime.
    static void Reset();
    // Overs per overs choice 0..9.
    static void FillOversTable();
    // Capitalises each space-separated word; absent, empty or blank text comes back unchanged,
    // and runs of spaces are kept as they are.
    static std::optional<std::string> ToTitleCase(const std::optional<std::string>& text);
    // Every letter in capitals, as cards and panels show names.
    static std::string ToUpperCase(std::string text);
    // The team at `index` of `teams`; null outside it.
    static TeamRecord* Team(int index);
    // The player's side bats (bowls) this innings, and he plays it: false for both sides when
    // the computer plays the whole match.
    static bool UserBats();
    static bool UserBowls();
};
