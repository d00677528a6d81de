// Store and popup layouts: the wallet at the top of the store card, two tabs, the ticket packs
// as tiles with their price on a green button, and the free rewards behind a rewarded ad.
#include "scenes/StoreScreens.h"

#include <string>

#include "frontend/Popup.h"
#include "frontend/StorePanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuLook.h"

namespace {

constexpr Vector2 kCard{1040, 580};
const Color kTabOn = HexColor(0x3a80ee);
const Color kTabOff = HexColor(0xeef3fb);

// CardPanel nests the card in a root object. Showing and hiding act on that parent, so the card
// and whatever surrounds it go together.
GameObject* RootOf(const Ui::Widget& card) {
    return card.transform()->parent()->gameObject;
}

// Relies on the button builders naming their text child "Label".
Text* LabelOf(const Ui::Widget& w) {
    return w.transform()->Find("Label")->gameObject->GetComponent<Text>();
}

// A tile with a caption, an icon and an action button; returns the caption and button labels.
std::pair<Text*, Text*> Tile(const Ui::Widget& parent, const std::string& name, float x,
                             const char* icon, const char* buttonText, bool primary,
                             std::function<void()> onClick) {
    Ui::Widget tile = Ui::Image(parent, name, "UI/Chip").Size(150, 230).Pos(x, 0);
    tile.RaycastTarget(false);
    Text* caption = MenuLook::Caption(tile, "Caption", "", 18, MenuLook::ink, {140, 40},
                                      TextAnchor::MiddleCenter)
                        .Pos(0, 80)
                        .Get<Text>();
    Ui::Image(tile, "Icon", icon).Size(64, 64).Pos(0, 14).RaycastTarget(false);
    Ui::Widget button = (primary ? MenuLook::PrimaryButton(tile, "Buy", buttonText, {128, 56})
                                 : MenuLook::SecondaryButton(tile, "Buy", buttonText, {128, 56}))
                            .Pos(0, -72)
                            .OnClick(std::move(onClick));
    // Callers get the labels rather than the widgets, so texts can be filled in after the tile is
    // built; the ticket packs pass an empty button text and keep the label.
    return {caption, LabelOf(button)};
}

}  // namespace

namespace StoreScreens {

void BuildStore(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "Store", "STORE", kCard);
    // On an object of its own, so the component stays active while the card is hidden. The click
    // handlers hold its raw pointer and need it to outlive the buttons.
    auto* store = GameObject::Create("StorePanel")->AddComponent<StorePanel>();
    store->Panel = RootOf(card);
    store->userCoins = MenuLook::BalanceChip(card, "Coins", "UI/Coin", {-110, 140});
    store->userTickets = MenuLook::BalanceChip(card, "Tickets", "UI/Ticket", {110, 140});
    store->SelectedTab = kTabOn;
    store->UnselectedTab = kTabOff;
    Ui::Widget coinsTab = MenuLook::SecondaryButton(card, "CoinsTab", "COINS", {220, 56})
                              .Pos(-120, 72)
                              .OnClick([store] { store->CoinButtonClicked(); });
    Ui::Widget ticketsTab = MenuLook::SecondaryButton(card, "TicketsTab", "TICKETS", {220, 56})
                                .Pos(120, 72)
                                .OnClick([store] { store->TicketButtonClicked(); });
    store->CoinsTabButton = coinsTab.Get<Button>();
    store->TicketsTabButton = ticketsTab.Get<Button>();

    // This node and TicketContent share size and place, 960 by 240 at y = -80, so they would
    // overlap if both were active.
    Ui::Widget coins = Ui::Node(card, "CoinContent").Size(kCard.x - 80, 240).Pos(0, -80);
    // The reward number tells the two free tiles apart: 1 for coins here, 2 for tickets below.
    auto [coinCaption, coinButton] = Tile(coins, "FreeCoins", 0, "UI/Coin", "WATCH AD", true,
                                          [store] { store->GetFreeReward(1); });
    coinCaption->text = "+" + std::to_string(StorePanel::freeCoins) + " COINS";
    (void)coinButton;
    store->Coin_Content = coins.gameObject();

    Ui::Widget tickets = Ui::Node(card, "TicketContent").Size(kCard.x - 80, 240).Pos(0, -80);
    // The price list decides how many packs are shown, so adding a price adds a tile.
    const int packs = static_cast<int>(store->CoinsPrice.size());
    constexpr float step = 160;
    // Centres packs + 1 tiles on x = 0. With 4 packs the row starts at -160 * 4 / 2 = -320 and the
    // free tile lands at 320. With 5 packs the tiles span 950 of the 960 units, and a sixth would
    // run past the content's edge.
    const float first = -step * static_cast<float>(packs) / 2;  // packs and the free tile
    for (int k = 0; k < packs; ++k) {
        // k is captured by value, so each button keeps the number of its own pack.
        auto [caption, price] =
            Tile(tickets, "Pack" + std::to_string(k), first + step * static_cast<float>(k),
                 "UI/Ticket", "", true, [store, k] { store->PurchaseTicketConfirmation(k); });
        // Both lists grow in step, in pack order, so the same position in each belongs to the same
        // pack.
        store->TicketsRewardAmountText.push_back(caption);
        store->TicketsCoinsAmountText.push_back(price);
    }
    auto [freeCaption, freeButton] =
        Tile(tickets, "FreeTickets", first + step * static_cast<float>(packs), "UI/Ticket",
             "WATCH AD", false, [store] { store->GetFreeReward(2); });
    freeCaption->text = "FREE " + std::to_string(StorePanel::freeTickets) + " TICKETS";
    (void)freeButton;
    store->Ticket_Content = tickets.gameObject();

    MenuLook::SecondaryButton(card, "BackButton", "BACK", {240, 66})
        .Pos(-kCard.x / 2 + 150, -kCard.y / 2 + 58)
        .OnClick([store] { store->BackButtonClicked(); });
    RootOf(card)->SetActive(false);
}

void BuildPopup(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "Popup", "", {640, 340});
    auto* popup = GameObject::Create("Popup")->AddComponent<Popup>();
    popup->Panel = RootOf(card);
    // The card was made with an empty title; keeping its "Header" label lets the popup write one
    // later.
    popup->title = card.transform()->Find("Header")->gameObject->GetComponent<Text>();
    popup->content = MenuLook::Caption(card, "Content", "", 22, MenuLook::ink, {560, 110},
                                       TextAnchor::MiddleCenter)
                         .Pos(0, 10)
                         .Get<Text>();
    Ui::Widget no = MenuLook::SecondaryButton(card, "NoButton", "No", {220, 62}).Pos(-130, -110);
    Ui::Widget yes = MenuLook::PrimaryButton(card, "YesButton", "Yes", {220, 66}).Pos(130, -110);
    // No handlers are attached here. Popup gets the buttons and their labels, so "No" and "Yes"
    // are texts it can replace.
    popup->NoButton = no.Get<Button>();
    popup->YesButton = yes.Get<Button>();
    popup->noButtonText = LabelOf(no);
    popup->yesButtonText = LabelOf(yes);
    RootOf(card)->SetActive(false);
}

}  // namespace StoreScreens
