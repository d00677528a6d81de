// The fixed match fees and the look-up composed from the game mode and its overs choice.
#include "state/MatchFeeTable.h"

#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "state/GameState.h"

namespace {

struct MatchFee {
    const char* key;
    int tickets;
};

constexpr MatchFee kMatchFees[] = {
    {"00", 1},  {"01", 2},  {"02", 5},  {"03", 10}, {"04", 20}, {"10", 20}, {"11", 40},
    {"20", 20}, {"21", 20}, {"22", 20}, {"23", 40}, {"30", 40}, {"31", 60}, {"32", 100},
};

}  // namespace

void MatchFeeTable::FillMatchFeeTable() {
    std::map<std::string, int> table;
    for (const MatchFee& row : kMatchFees)
        table.emplace(row.key, row.tickets);
    matchFees = std::move(table);
}

int MatchFeeTable::GetMatchFee() {
    FillMatchFeeTable();
    const int mode = GameState::gameMode;
    // A mode without an overs key has no stored choice; its key then misses the table below.
    int oversChoice = 0;
    if (mode >= 0 && mode < static_cast<int>(oversChoiceKeys.size()))
        oversChoice = ProtectedPrefs::GetInt(oversChoiceKeys[mode], 0);
    lastFeeKey = std::to_string(mode) + std::to_string(oversChoice);
    auto fee = matchFees.find(lastFeeKey);
    if (fee == matchFees.end()) {
        Debug::LogError("No match fee for key \"" + lastFeeKey + "\"; the match is free.");
        return 0;
    }
    return fee->second;
}
