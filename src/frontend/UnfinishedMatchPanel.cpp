// Resume or discard. A snapshot that does not read is told to the player and deleted, and a new
// match is set up instead.
#include "frontend/UnfinishedMatchPanel.h"

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/SceneLoadingPanel.h"
#include "frontend/TeamSelectionPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "services/AndroidToast.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"

namespace {

void ShowTeam(int index, Ref<Text>& name, FlagView& flag) {
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return;
    const TeamRecord& team = GameState::teams[static_cast<size_t>(index)];
    if (name) name->text = team.name.value_or("");
    flag.Show(team);
}

}  // namespace

void UnfinishedMatchPanel::ShowPanel() {
    ShowTeam(GameState::myTeamIndex, team1Name, team1Flag);
    ShowTeam(GameState::opponentTeamIndex, team2Name, team2Flag);
    if (Panel) Panel->SetActive(true);
    BackNavigation::Install(this, [this] { DismissPanel(); });
}

void UnfinishedMatchPanel::ContinuePlaying() {
    Debug::Log("Playing Saved Match");
    DismissPanel();
    if (!SavedMatchStore::ResumeSavedMatchData()) {
        // The store has reported and discarded it; set up a new match instead.
        GameState::resumeSavedMatch = false;
        SavedMatchStore::DeleteSavedMatch();
        AndroidToast::ShowToast("The saved match could not be read", true);
        if (HomePanel* home = HomePanel::Instance()) home->HidePanel();
        if (TeamSelectionPanel* teams = TeamSelectionPanel::Instance()) teams->ShowPanel();
        return;
    }
    GameState::resumeSavedMatch = true;
    BackNavigation::Clear();
    if (HomePanel* home = HomePanel::Instance()) home->HidePanel();
    if (SceneLoadingPanel* loading = SceneLoadingPanel::Instance())
        loading->ShowSceneLoading("Game");
}

void UnfinishedMatchPanel::NewMatch() {
    SavedMatchStore::DeleteSavedMatch();
    GameState::resumeSavedMatch = false;
    DismissPanel();
    if (HomePanel* home = HomePanel::Instance()) home->HidePanel();
    if (TeamSelectionPanel* teams = TeamSelectionPanel::Instance()) teams->ShowPanel();
}

void UnfinishedMatchPanel::DismissPanel() {
    if (Panel) Panel->SetActive(false);
    // The home menu's own back handler again (it does nothing).
    if (HomePanel* home = HomePanel::Instance())
        BackNavigation::Install(home, [home] { home->OpenQuitPopup(); });
}
