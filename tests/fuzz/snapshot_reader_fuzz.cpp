// libFuzzer target for the saved-match reader. The first byte picks the game mode, the rest is
// the snapshot text. A text either reads or is refused; one that reads must write back a text
// that reads to the same state (writer and reader agree on every field).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Debug.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"

namespace {

// The game state at its defaults with two sides of eleven, as a team load leaves them; every
// input starts from the same state, so a crash replays from its input alone.
void LoadTwoSides() {
    GameState::Reset();
    GameState::teams.assign(2, TeamRecord{});
    for (int t = 0; t < 2; ++t) {
        TeamRecord& team = GameState::teams[t];
        team.abbr = t == 0 ? "AAA" : "BBB";
        team.keeperIndex = 5;
        team.players.resize(11);
        for (std::size_t j = 0; j < team.players.size(); ++j)
            team.players[j].name = "Player " + std::to_string(t) + "-" + std::to_string(j);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    LogCapture quiet;
    LoadTwoSides();
    GameState::gameMode = data[0] % 8;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!SavedMatchStore::ReadSnapshot(text)) return 0;

    const std::string once = SavedMatchStore::SnapshotXml();
    if (!SavedMatchStore::ReadSnapshot(once)) std::abort();
    if (SavedMatchStore::SnapshotXml() != once) std::abort();
    return 0;
}
