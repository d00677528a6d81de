// The computer's field for the next ball while the user bats, from where the user's batsmen
// have hit their scoring shots.
#include "match/AIFieldSetupController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "state/GameState.h"

// Works out which of the 25 field patterns the computer sets next. Struck-ball headings become
// sector numbers in SectorOf, SaveStrikerHittingDirections tallies them, and GetAIFieldingIndex
// ranks the tally, narrows a candidate list sector by sector and draws one of the patterns left.
// The order of this table matters: GetAIFieldingIndex takes indices 0 to 9, with two deep fielders
// each, as the closed fields and 10 to 24, with three to five, as the open ones.
const std::array<std::string, 25> AIFieldSetupController::fieldPatterns = {
    "010010000000", "101000000000", "100000100000", "001000000100", "010001000000",
    "000000010001", "110000000000", "010001000000", "010000000010", "001000000001",
    "010000010111", "111100000001", "001010010101", "001100010011", "101010010001",
    "001010100010", "001001001100", "100010101001", "100010101100", "000001110101",
    "110010001010", "101101010000", "101010010010", "001100000001", "101010000101"};

int AIFieldSetupController::SectorOf(float angle) {
    if (!std::isfinite(angle)) return 0;
    // Any heading, negative or past a full turn, names one of the twelve sectors.
    float turned = std::fmod(angle, 360.0f);
    // fmod keeps the sign, so -15 becomes 345 here and falls in sector 11.
    if (turned < 0.0f) turned += 360.0f;
    const int sector = static_cast<int>(turned / 30.0f);
    // A tiny negative angle can round to exactly 360 in the addition above, which gives 12 and
    // means sector 0 again.
    return sector >= 12 || sector < 0 ? 0 : sector;
}

bool AIFieldSetupController::IsLongFielderInAngle(float angle) const {
    // The user's field is in force while he bowls.
    const int set = GameState::UserBowls() ? GameState::fielderChangeIndex
                                           : GameState::computerFielderChangeIndex;
    // Field 11 reads pattern 10; the clamp lets a field number of 0 read pattern 0 instead of
    // indexing outside the table.
    const int pattern = std::clamp(set - 1, 0, static_cast<int>(fieldPatterns.size()) - 1);
    return fieldPatterns[static_cast<std::size_t>(pattern)]
                        [static_cast<std::size_t>(SectorOf(angle))] == '1';
}

void AIFieldSetupController::SaveStrikerHittingDirections() {
    ++strikerHittingDirection[SectorOf(lastHittedAngle)];
}

void AIFieldSetupController::SetSavedField() {
    // GetAIFieldingIndex may return either value, so both must hold the saved field.
    previousFieldSet = currentFieldSet = GameState::computerFielderChangeIndex;
}

void AIFieldSetupController::RankHittingSectors() {
    needFieldingChange = true;
    sortedCounts = strikerHittingDirection;
    std::sort(sortedCounts.begin(), sortedCounts.end());
    for (int i = 0; i < 5; ++i) {
        topCounts[i] = sortedCounts[11 - i] >= 1 ? sortedCounts[11 - i] : -1;
        priorityList[i] = -1;
    }
    std::array<bool, 12> taken{};
    for (int i = 0; i < 5; ++i) {
        if (topCounts[i] == -1) {
            if (i == 0) needFieldingChange = false;
            break;
        }
        // Equal counts go to the lowest sector first, and taken keeps one sector from filling two
        // places: 4 hits in sector 3 and 2 each in 7 and 9 rank as 3, 7, 9, -1, -1.
        for (int s = 0; s < 12; ++s)
            if (!taken[s] && strikerHittingDirection[s] == topCounts[i]) {
                priorityList[i] = s;
                taken[s] = true;
                break;
            }
    }
}

void AIFieldSetupController::FilterBySector(int sector) {
    // Neighbours wrap, so sector 0 tries 0, 1, then 11. If none of the three matches a candidate,
    // the list stays as it was, so filtering never empties it.
    for (int s : {sector, (sector + 1) % 12, (sector + 11) % 12}) {
        std::vector<int> kept;
        for (int p : checkFieldList)
            if (fieldPatterns[p][s] == '1') kept.push_back(p);
        if (!kept.empty()) {
            checkFieldList = std::move(kept);
            return;
        }
    }
}

int AIFieldSetupController::GetAIFieldingIndex() {
    ++ballsSinceFieldCheck;
    const std::string& level = GameState::difficultyMode;
    if (level == "easy" && ballsSinceFieldCheck != 5) return currentFieldSet;
    if (level == "medium" && ballsSinceFieldCheck != 3) return currentFieldSet;
    ballsSinceFieldCheck = 0;

    RankHittingSectors();
    if (!needFieldingChange) return previousFieldSet;

    bool closed = GameState::powerPlay || GameState::gameMode == GameMode::testMatch;
    checkFieldList.clear();
    for (int p = closed ? 0 : 10; p <= (closed ? 9 : 24); ++p)
        checkFieldList.push_back(p);
    // A closed pattern has only two deep fielders, so no more than two sectors are asked of it.
    prioritiesUsed = closed ? 2 : 5;
    for (int i = 0; i < prioritiesUsed; ++i) {
        if (priorityList[i] == -1) continue;
        FilterBySector(priorityList[i]);
        if (checkFieldList.size() < 2) break;
    }
    needFieldingChange = false;
    if (checkFieldList.empty()) return previousFieldSet;
    previousFieldSet = currentFieldSet;
    currentFieldSet = checkFieldList[Random::Range(0, static_cast<int>(checkFieldList.size()))] + 1;
    return currentFieldSet;
}
