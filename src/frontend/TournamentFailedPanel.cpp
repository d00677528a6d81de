// The failed-league card.
#include "frontend/TournamentFailedPanel.h"

#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

// Toggles the card and goes home through GameCore if there is one, else loads the scene directly.
// CanShow is not tested here; that is left to the caller.
void TournamentFailedPanel::ShowPanel() {
    if (Panel) Panel->SetActive(true);
}

void TournamentFailedPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void TournamentFailedPanel::Home() {
    HidePanel();
    if (GameCore* core = GameCore::Instance())
        core->LoadMainMenuScene();
    else
        SceneManager::LoadScene("Home");
}
