// The toss panel's opening.
#include "match/TossPanel.h"

#include "state/GameState.h"
#include "state/SavedMatchStore.h"

void TossPanel::ShowPanel() {
    GameState::FreeHit = false;
    GameState::resumeSavedMatch = false;
    SavedMatchStore::DeleteSavedMatch();
}
