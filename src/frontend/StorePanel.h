// The store: ticket packs bought with coins, and a free reward (coins or tickets) for watching
// a rewarded ad. Every balance shown and every price test reads the wallet (UserDataStore).
#pragma once

#include <vector>

#include "state/Singleton.h"

class Button;
class GameObject;
class Text;

class StorePanel : public Singleton<StorePanel> {
public:
    static constexpr int freeCoins = 100;
    static constexpr int freeTickets = 2;

    Ref<GameObject> Panel;
    Ref<Text> userCoins, userTickets;
    std::vector<int> CoinsPrice{500, 750, 1500, 2500, 5000};
    std::vector<int> TicketsPack{5, 10, 25, 50, 100};  // same length as CoinsPrice
    std::vector<Ref<Text>> TicketsCoinsAmountText, TicketsRewardAmountText;  // one per pack
    Ref<GameObject> Coin_Content, Ticket_Content;
    Ref<Button> CoinsTabButton, TicketsTabButton;
    Color SelectedTab = Color::white(), UnselectedTab = Color::white();
    Ref<GameObject> StoreBlocker;
    int TicketIndex = 0;
    int freeRewardKind = 0;  // 1 coins, 2 tickets, remembered while the ad plays

    void Start() override;

    void ShowPanel(bool ticketsTab);
    void HidePanel();
    void ResetDetails();
    void CoinButtonClicked() { SelectTab(false); }
    void TicketButtonClicked() { SelectTab(true); }
    // A pack index from the scene outside the price list buys nothing (logged).
    void PurchaseTicketConfirmation(int pack);
    void BuyTicketPack();
    void GetFreeReward(int kind);
    void GrantFreeReward();
    void BackButtonClicked();

    bool ticketsTabOpen() const { return ticketsTab; }

private:
    void SelectTab(bool tickets);
    bool ValidPack(int pack) const;
    bool ticketsTab = false;
};
