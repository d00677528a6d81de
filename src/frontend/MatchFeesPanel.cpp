// The league match fee.
#include "frontend/MatchFeesPanel.h"

#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/LeagueMatchDayPanel.h"
#include "frontend/Popup.h"
#include "frontend/StorePanel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/MatchFeeTable.h"
#include "state/UserDataStore.h"

// Shows the league match fee and takes it from the ticket balance. Show prints the overs and the
// fee and gives the button its handler; PayMatchFee then either takes the tickets, records the
// payment and moves on to the match day panel, or opens the shared popup. Both work on matchFee,
// so the amount charged is the one Show last read.
void MatchFeesPanel::Show() {
    BackNavigation::Install(this, [this] { Hide(); });
    // Cleared before the mode check, so the button has no payment handler in other modes. Without
    // this, a second Show would add a second handler and one press would run the payment twice.
    if (ContinueButton) ContinueButton->onClick.RemoveAllListeners();
    GameState::FillOversTable();
    if (GameState::gameMode != GameMode::premierLeague) return;
    const int choice = ProtectedPrefs::GetInt("PremierLeagueOvers", 0);
    Debug::Log("Over Index: " + std::to_string(choice));
    // A stored choice outside the table gives 0 overs in the title instead of a read past the end.
    const int overs = choice >= 0 && choice < static_cast<int>(GameState::oversTable.size())
                          ? GameState::oversTable[static_cast<std::size_t>(choice)]
                          : 0;
    if (TitleText) TitleText->text = std::to_string(overs) + " OVERS LEAGUE MATCH";
    matchFee = MatchFeeTable::GetMatchFee();
    if (matchFeesText)
        matchFeesText->text = "LEAGUE MATCH FEES : " + std::to_string(matchFee) + " TICKETS";
    if (Panel) Panel->SetActive(true);
    if (ContinueButton) ContinueButton->onClick.AddListener([this] { PayMatchFee(); });
}

void MatchFeesPanel::Hide() {
    if (Panel) Panel->SetActive(false);
}

void MatchFeesPanel::PayMatchFee() {
    if (GameState::gameMode != GameMode::premierLeague) return;
    if (UserDataStore::Tickets() < matchFee) {
        Debug::Log("League: " + std::to_string(matchFee) + " tickets needed, fewer held");
        // Back now closes the popup and the store and shows this panel again; that Show puts the
        // normal back action in place and reads the fee afresh.
        BackNavigation::Install(this, [this] {
            if (Popup* popup = Popup::Instance()) popup->Hide();
            if (StorePanel* store = StorePanel::Instance()) store->HidePanel();
            Show();
        });
        if (Popup* popup = Popup::Instance()) {
            // The type has to be set first, because the popup's Show picks its texts and handlers
            // by it.
            popup->popupType = PopupType::InsuffTickets;
            popup->Show();
        }
        return;
    }
    // Holding exactly the fee is enough: with a fee of 5, 5 tickets pass the check above and leave
    // 0.
    UserDataStore::AddTickets(-matchFee);
    ProtectedPrefs::SetInt("PremierLeaguePaid", 1);
    ProtectedPrefs::SetInt("LeagueStagePayment", 1);
    if (!ProtectedPrefs::Save()) Debug::LogError("League: the paid fee could not be saved");
    Hide();
    if (LeagueMatchDayPanel* day = LeagueMatchDayPanel::Instance()) day->Continue();
}
