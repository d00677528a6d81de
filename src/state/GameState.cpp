// The operations of the shared game state: its reset, the overs table and title-casing of team
// names.
#include "state/GameState.h"

#include <algorithm>

namespace {

// ASCII only, independent of the process locale: team names are ASCII, and bytes of a UTF-8
// sequence must pass through untouched.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool AllBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsBlank);
}

}  // namespace

void GameState::Reset() {
#define GAME_STATE_FIELD(type, name, init) name = init;
#include "state/GameStateFields.def"
#undef GAME_STATE_FIELD
}

void GameState::FillOversTable() {
    oversTable = {3, 5, 10, 20, 50, 50, 15, 30, 60, 90};
}

std::optional<std::string> GameState::ToTitleCase(const std::optional<std::string>& text) {
    if (!text || AllBlank(*text)) return text;
    std::string result = *text;
    // Words are the pieces between single spaces; empty pieces keep double spaces intact.
    std::size_t start = 0;
    while (start <= result.size()) {
        std::size_t end = result.find(' ', start);
        if (end == std::string::npos) end = result.size();
        std::string_view piece(result.data() + start, end - start);
        if (!AllBlank(piece)) {
            result[start] = ToUpper(result[start]);
            for (std::size_t i = start + 1; i < end; ++i)
                result[i] = ToLower(result[i]);
        }
        start = end + 1;
    }
    return result;
}

std::string GameState::ToUpperCase(std::string text) {
    for (char& c : text)
        c = ToUpper(c);
    return text;
}

TeamRecord* GameState::Team(int index) {
    if (index < 0 || index >= static_cast<int>(teams.size())) return nullptr;
    return &teams[static_cast<std::size_t>(index)];
}

bool GameState::UserBats() {
    return !computerPlaysBothSides && myTeamIndex == BattingTeamIndex;
}

bool GameState::UserBowls() {
    return !computerPlaysBothSides && myTeamIndex == BowlingTeamIndex;
}
