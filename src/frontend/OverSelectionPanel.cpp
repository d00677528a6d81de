// The league's overs.
#include "frontend/OverSelectionPanel.h"

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/LeaguePanel.h"
#include "frontend/LeagueSelectionPanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Image.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"

// Takes the overs of a new league and stores its set-up. Each opening starts with no option marked
// and Next hidden; SelectOvers marks one, records it and reveals Next. Next writes the remaining
// league keys, saves and opens the hub, while Back returns to the league choice, or to the home
// panel outside the premier league.
void OverSelectionPanel::ShowPanel() {
    BackNavigation::Install(this, [this] { BackButtonClicked(); });
    if (nextButton) nextButton->SetActive(false);
    for (const Ref<Image>& option : overOptions)
        if (option) option->color = unselectedColor;
    if (Panel) Panel->SetActive(true);
}

void OverSelectionPanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void OverSelectionPanel::SelectOvers(int option) {
    // `option` is 0 or 1, a place in leagueOvers; anything else is dropped before a colour or key
    // changes.
    if (option < 0 || option >= static_cast<int>(leagueOvers.size())) return;
    for (std::size_t i = 0; i < overOptions.size(); ++i)
        if (overOptions[i])
            overOptions[i]->color = static_cast<int>(i) == option ? selectedColor : unselectedColor;
    // Choices 2 and 3 of the overs table: 10 and 20 overs.
    if (GameState::gameMode == GameMode::premierLeague) {
        // Option 0 is stored as 2 and option 1 as 3. MatchFeesPanel uses this key as an index into
        // the overs table, so the offset must follow that table's order.
        ProtectedPrefs::SetInt("PremierLeagueOvers", option + 2);
        GameState::oversSelectedIndex = option + 2;
    }
    if (nextButton) nextButton->SetActive(true);
}

void OverSelectionPanel::NextButtonClicked() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
    if (GameState::gameMode != GameMode::premierLeague) return;
    // The overs key is not among these, as SelectOvers has already set it.
    ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
    ProtectedPrefs::SetInt("PremierLeagueIndex", static_cast<int>(GameState::leagueCountry));
    ProtectedPrefs::SetInt("premierleaguemti", GameState::myTeamIndex);
    // A failed save is logged and the hub still opens.
    if (!ProtectedPrefs::Save()) Debug::LogError("League: the new league could not be saved");
    if (LeaguePanel* hub = LeaguePanel::Instance()) hub->ShowPanel();
    HidePanel();
}

void OverSelectionPanel::BackButtonClicked() {
    HidePanel();
    if (GameState::gameMode == GameMode::premierLeague) {
        // The braces tie the else to the mode test: a missing league choice panel does not lead to
        // the home panel.
        if (LeagueSelectionPanel* choice = LeagueSelectionPanel::Instance()) choice->ShowPanel();
    } else if (HomePanel* home = HomePanel::Instance()) {
        home->ShowPanel();
    }
}
