// Career statistics.
#include "frontend/PlayerStatsPanel.h"

#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Text.h"

// Reads the stored counters into the texts at each opening, with 0 for one never stored, and
// returns to the home panel on Back.
void PlayerStatsPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    // One index serves both arrays, so their lengths and order must stay equal.
    for (size_t i = 0; i < counters.size(); ++i)
        if (values[i]) values[i]->text = std::to_string(ProtectedPrefs::GetInt(counters[i].key, 0));
    if (Panel) Panel->SetActive(true);
}

void PlayerStatsPanel::BackButtonClicked() {
    if (HomePanel* home = HomePanel::Instance()) home->ShowPanel();
    if (Panel) Panel->SetActive(false);
}
