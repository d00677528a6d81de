// Store: pack purchases, the rewarded free coins and tickets, and the two tabs.
#include "frontend/StorePanel.h"

#include <string>

#include "frontend/BackNavigation.h"
#include "frontend/HomePanel.h"
#include "frontend/Popup.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"
#include "state/UserDataStore.h"

namespace {

// Sells ticket packs and pays ad rewards straight into UserDataStore, then redraws the balances
// from it here and on the home panel, so no copy of a balance is kept. A purchase goes from
// PurchaseTicketConfirmation, which tests index and price, to BuyTicketPack through TicketIndex. A
// free reward goes from GetFreeReward to GrantFreeReward through freeRewardKind, once the ad pays.
void RefreshHome() {
    if (HomePanel* home = HomePanel::Instance()) home->UpdateUIDetails();
}

void SetTab(const Ref<Button>& button, bool chosen, Color look) {
    if (!button) return;
    // The open tab's button is disabled, so only the other tab can be chosen.
    button->interactable = !chosen;
    if (button->targetGraphic) button->targetGraphic->color = look;
}

}  // namespace

// The scene builds the panel hidden; a screen opened before the first frame stays open.
void StorePanel::Start() {
    if (StoreBlocker) StoreBlocker->SetActive(false);
    // Stops at the shorter list, so spare labels keep the text they had.
    for (size_t k = 0; k < TicketsCoinsAmountText.size() && k < CoinsPrice.size(); ++k)
        if (TicketsCoinsAmountText[k])
            TicketsCoinsAmountText[k]->text = std::to_string(CoinsPrice[k]);
    for (size_t k = 0; k < TicketsRewardAmountText.size() && k < TicketsPack.size(); ++k)
        if (TicketsRewardAmountText[k])
            TicketsRewardAmountText[k]->text = std::to_string(TicketsPack[k]) + " TICKETS";
}

void StorePanel::ShowPanel(bool openTickets) {
    RefreshHome();
    ResetDetails();
    SelectTab(openTickets);
    if (Panel) Panel->SetActive(true);
}

void StorePanel::HidePanel() {
    if (Panel) Panel->SetActive(false);
}

void StorePanel::ResetDetails() {
    if (userCoins) userCoins->text = std::to_string(UserDataStore::Coins());
    if (userTickets) userTickets->text = std::to_string(UserDataStore::Tickets());
}

void StorePanel::SelectTab(bool tickets) {
    ticketsTab = tickets;
    SetTab(CoinsTabButton, !tickets, tickets ? UnselectedTab : SelectedTab);
    SetTab(TicketsTabButton, tickets, tickets ? SelectedTab : UnselectedTab);
    if (Coin_Content) Coin_Content->SetActive(!tickets);
    if (Ticket_Content) Ticket_Content->SetActive(tickets);
}

// Tests both lists, as they can be filled with different lengths; with five prices and five packs,
// index 5 is refused.
bool StorePanel::ValidPack(int pack) const {
    const bool ok = pack >= 0 && static_cast<size_t>(pack) < CoinsPrice.size() &&
                    static_cast<size_t>(pack) < TicketsPack.size();
    if (!ok) Debug::LogError("Store: no ticket pack " + std::to_string(pack) + "; nothing bought");
    return ok;
}

void StorePanel::PurchaseTicketConfirmation(int pack) {
    if (!ValidPack(pack)) return;
    if (UserDataStore::Coins() < CoinsPrice[static_cast<size_t>(pack)]) {
        if (Popup* popup = Popup::Instance()) {
            popup->popupType = PopupType::InsuffCoins;
            popup->Show();
        }
        return;
    }
    TicketIndex = pack;
    BuyTicketPack();
    RefreshHome();
}

// Does not test the balance: PurchaseTicketConfirmation must have done so. The index is tested
// again because TicketIndex is public. Pack 1 by default takes 750 coins and gives 10 tickets.
void StorePanel::BuyTicketPack() {
    if (!ValidPack(TicketIndex)) return;
    const auto k = static_cast<size_t>(TicketIndex);
    UserDataStore::AddCoins(-CoinsPrice[k]);
    UserDataStore::AddTickets(TicketsPack[k]);
    ResetDetails();
}

void StorePanel::GetFreeReward(int kind) {
    // Kept in a field because the ad's callback carries no value.
    freeRewardKind = kind;
    // The reward callback is this panel's: it pays only when the ad pays, and never after the
    // store is gone.
    if (QVAdManager* ads = QVAdManager::Instance())
        ads->ShowRewarded(this, [this] { GrantFreeReward(); });
}

// A kind other than 1 or 2 pays nothing and only refreshes the balances.
void StorePanel::GrantFreeReward() {
    if (freeRewardKind == 1)
        UserDataStore::AddCoins(freeCoins);
    else if (freeRewardKind == 2)
        UserDataStore::AddTickets(freeTickets);
    ResetDetails();
    RefreshHome();
}

void StorePanel::BackButtonClicked() {
    // The store installs no back handler of its own, so this runs the one another screen left in
    // place.
    BackNavigation::InvokeCurrent();
    HidePanel();
}
