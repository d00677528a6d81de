// The yes/no dialog: each type's texts and handlers as a table row.
#include "frontend/Popup.h"

#include "frontend/LeaguePanel.h"

#include <string>

#include "frontend/HomePanel.h"
#include "frontend/StorePanel.h"
#include "match/GameCore.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Runs the shared dialog from a table that gives each popup type its title, message and Yes
// action. Show clears both buttons, finds the row for popupType, fills in the texts and binds the
// buttons. Hide just switches the panel off, so texts and listeners stay until the next Show.
struct PopupRow {
    PopupType type;
    const char* title;
    const char* content;
    void (Popup::*yes)();
};

// A new PopupType needs a row here; without one Show leaves both buttons unbound, as it does for
// Exit.
const PopupRow kRows[] = {
    {PopupType::InsuffCoins, "InSufficient Coins",
     "Not enough coins for tickets. Need more Coins ?", &Popup::OpenCoinStoreFromPopup},
    {PopupType::InsuffTickets, "InSufficient Tickets",
     "Not enough tickets to Play Match. Need more Tickets ?", &Popup::OpenTicketStoreFromPopup},
    {PopupType::ResetLeague, "Reset League",
     "Are you sure you want to reset the league? \t All Progress will be lost",
     &Popup::ConfirmResetLeague},
    {PopupType::GameplayExit, "Exit Game", "Are you sure you want to exit the game?",
     &Popup::ConfirmExitGame},
};

void SetText(const Ref<Text>& label, const char* text) {
    if (label) label->text = text;
}

}  // namespace

void Popup::Bind(Ref<Button>& button, std::function<void()> action) {
    if (!button) return;
    // Removing first keeps a button at one listener at most; an empty action just clears it.
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

void Popup::Show() {
    // Cleared before the search, so a type without a row cannot keep the last type's Yes, such as
    // the league reset.
    Bind(YesButton, {});
    Bind(NoButton, {});
    if (Panel) Panel->SetActive(true);
    for (const PopupRow& row : kRows) {
        if (row.type != popupType) continue;
        SetText(title, row.title);
        SetText(content, row.content);
        SetText(yesButtonText, "Yes");
        SetText(noButtonText, "No");
        // The listeners belong to this popup's buttons, so they end with it.
        Bind(YesButton, [this, yes = row.yes] {
            (this->*yes)();
            // Runs after the action, so an action that showed this same popup again would see it
            // closed at once.
            Hide();
        });
        Bind(NoButton, [this] { Hide(); });
        return;
    }
}

void Popup::Hide() {
    if (Panel) Panel->SetActive(false);
}

void Popup::OpenCoinStoreFromPopup() {
    // The home panel comes first; the store is opened directly just where there is no home panel.
    // The flag is false for coins and true for tickets.
    if (HomePanel* home = HomePanel::Instance())
        home->OpenStore(false);
    else if (StorePanel* store = StorePanel::Instance())
        store->ShowPanel(false);
}

void Popup::OpenTicketStoreFromPopup() {
    if (StorePanel* store = StorePanel::Instance()) store->ShowPanel(true);
}

void Popup::ConfirmResetLeague() {
    // Without a hub nothing is reset, yet the Yes handler still closes the popup.
    if (LeaguePanel* hub = LeaguePanel::Instance())
        hub->ResetLeague();
    else
        Debug::LogWarning("Popup: no league hub in this scene; the league was not reset");
}

void Popup::ConfirmExitGame() {
    if (GameCore* core = GameCore::Instance()) core->GameQuitted();
}
