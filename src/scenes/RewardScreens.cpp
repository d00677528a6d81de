// Reward screen layouts. Every card is 1040x580 with its header band at the top, Back at the
// bottom left and the primary action in green at the bottom right.
#include "scenes/RewardScreens.h"

#include <string>

#include "frontend/AchievementListUI.h"
#include "frontend/AchievementUI.h"
#include "frontend/DailyRewardSystem.h"
#include "frontend/DailyRewardUI7Days.h"
#include "frontend/HomePanel.h"
#include "frontend/RewardsConfig.h"
#include "frontend/SpinnerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/MenuLook.h"

namespace {

constexpr Vector2 kCard{1040, 580};
// Positions count from the card's centre, so the footer line is at -290 + 58 = -232.
constexpr float kFooterY = -kCard.y / 2 + 58;
// Back and the primary button mirror each other at -370 and 370. A 240 wide button there reaches
// 490, which leaves 30 to the card's edge at 520.
constexpr float kBackX = -kCard.x / 2 + 150, kPrimaryX = kCard.x / 2 - 150;
constexpr Vector2 kFooterButton{240, 66};
// The body below the header band: the card image (shadow margin 24 around the face) is 498
// high and its band ends 140 from its top.
constexpr float kBandBottom = kCard.y / 2 + 24 - 140.0f / 498 * (kCard.y + 48);
// Worked through: the image is 580 + 48 = 628 high with its top at 290 + 24 = 314. The band takes
// 140/498 of 628, about 176.5, so it ends near 137.5 and the body starts near 125.5. Changing
// kCard moves both along.
constexpr float kBodyTop = kBandBottom - 12;

// The card's parent is the object the screens hand out as Panel and switch off at the end of each
// build, so the card must sit directly under it.
GameObject* RootOf(const Ui::Widget& card) {
    return card.transform()->parent()->gameObject;
}

// Relies on the button having a direct child named "Label" that carries a Text.
Text* LabelOf(const Ui::Widget& w) {
    return w.transform()->Find("Label")->gameObject->GetComponent<Text>();
}

// A number with its coin or ticket icon before it; returns the number's label, whose object
// holds the icon too (hiding it hides both).
Text* Amount(const Ui::Widget& parent, const char* name, const char* icon, float y, int fontSize,
             float width) {
    // Shifted 18 to the right because the icon hangs off the label's left side; without the shift
    // the pair would sit left of centre.
    Ui::Widget label = MenuLook::Caption(parent, name, "0", fontSize, MenuLook::ink, {width, 40},
                                         TextAnchor::MiddleLeft)
                           .Pos(18, y);
    Ui::Image(label, "Icon", icon)
        .Anchor({0.0f, 0.5f})
        .Size(34, 34)
        .Pos(-40, 0)
        .RaycastTarget(false);
    return label.Get<Text>();
}

// ---- Achievements

constexpr Vector2 kRow{940, 88};

// Builds one row and points the AchievementUI fields at its widgets. The texts are empty and the
// button reads "Locked" until the component is given its data.
GameObject* AchievementRow(Transform* container) {
    Ui::Widget parent(container->gameObject);
    Ui::Widget row = Ui::Image(parent, "Achievement", "UI/Field").Size(kRow.x, kRow.y);
    row.RaycastTarget(false);  // a drag on a row scrolls the list
    auto* ui = row.gameObject()->AddComponent<AchievementUI>();
    ui->iconImage = Ui::Image(row, "Icon", "UI/Medal")
                        .Anchor({0.0f, 0.5f})
                        .Size(64, 64)
                        .Pos(18, 0)
                        .RaycastTarget(false)
                        .Get<Image>();
    // The columns are fixed numbers across the 940 wide row: the texts start at 100 and are 340
    // wide, ending at 440 before the bar at 452, which ends at 652 before the reward at 666.
    // Widening one means moving those to its right.
    ui->titleText = MenuLook::Caption(row, "Title", "", 22, MenuLook::ink, {340, 32})
                        .Anchor({0.0f, 0.5f})
                        .Pos(100, 16)
                        .Get<Text>();
    ui->descriptionText = MenuLook::Caption(row, "Description", "", 16, MenuLook::muted, {340, 26})
                              .Anchor({0.0f, 0.5f})
                              .Pos(100, -16)
                              .Get<Text>();
    // The range is 0 to 1, so progress has to be set as a fraction, not as a count.
    Ui::Widget bar = Ui::Slider(row, "Progress", 0.0f, 1.0f, 0.0f)
                         .Anchor({0.0f, 0.5f})
                         .Size(200, 16)
                         .Pos(452, 12);
    // These paths must match the children Ui::Slider creates. Their raycasts are turned off for
    // the same reason as the row's: a drag that starts on the bar should scroll the list.
    for (const char* part : {"Background", "Fill Area/Fill", "Handle Slide Area/Handle"}) {
        auto* image = bar.transform()->Find(part)->gameObject->GetComponent<Image>();
        image->raycastTarget = false;
        image->color = std::string(part) == "Background" ? HexColor(0xd5deec) : HexColor(0x3a80ee);
    }
    // Without its handle the slider reads as a plain progress bar. It is hidden after the loop
    // above has looked the handle up.
    bar.transform()->Find("Handle Slide Area")->gameObject->SetActive(false);
    ui->progressBar = bar.Get<Slider>();
    // Keeps the player from changing the value; code can still set it.
    ui->progressBar->interactable = false;
    ui->progressText = MenuLook::Caption(row, "ProgressText", "", 16, MenuLook::muted, {200, 26},
                                         TextAnchor::MiddleCenter)
                           .Anchor({0.0f, 0.5f})
                           .Pos(452, -16)
                           .Get<Text>();
    Ui::Widget reward = Ui::Node(row, "Reward").Anchor({0.0f, 0.5f}).Size(110, 40).Pos(666, 0);
    ui->rewardText = Amount(reward, "Coins", "UI/Coin", 0, 22, 60);
    Ui::Widget claim = MenuLook::PrimaryButton(row, "ClaimButton", "Locked", {140, 56})
                           .Anchor({1.0f, 0.5f})
                           .Pos(-18, 0);
    LabelOf(claim)->fontSize = 20;
    ui->claimButton = claim.Get<Button>();
    return row.gameObject();
}

// ---- Daily reward

constexpr Vector2 kTile{124, 170};

}  // namespace

namespace RewardScreens {

void BuildAchievements(const Ui::Widget& canvas, HomePanel* home, GameObject* marker) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "Achievements", "ACHIEVEMENTS", kCard);
    // The component sits on an object of its own, not under the card, so switching the card's root
    // off does not deactivate the list itself.
    auto* list = GameObject::Create("AchievementListUI")->AddComponent<AchievementListUI>();
    list->Panel = RootOf(card);
    list->achievementAvailabe = marker;
    home->AchievementPanel = list;
    // The view between the header band and the footer; its clear face takes the drags.
    const float top = kBodyTop, bottom = kFooterY + 44;
    // The bottom is -232 + 44 = -188, which is 11 above the top of the 66 high footer buttons.
    // With the top near 125.5 the view is about 313.5 high and centred near -31.3.
    Ui::Widget view = Ui::Panel(card, "List", Color::clear())
                          .Size(kRow.x + 20, top - bottom)
                          .Pos(0, (top + bottom) / 2);
    // Clips the rows to the view, or scrolled rows would be drawn over the header band and the
    // footer.
    view.gameObject()->AddComponent<RectMask>();
    auto* scroll = view.gameObject()->AddComponent<ScrollRect>();
    // Anchored and pivoted at the top and stretched across the view, so the list grows downwards
    // from the first row as rows are added. The width of 0 means no extra beyond the stretch.
    Ui::Widget content = Ui::Node(view, "Content")
                             .Anchor({0.0f, 1.0f}, {1.0f, 1.0f})
                             .Pivot({0.5f, 1.0f})
                             .Size(0, 10)
                             .VerticalLayout(12);
    scroll->content = content.rect();
    // The distance from one row to the next, 88 + 12 = 100. The 12 must stay equal to the spacing
    // given to VerticalLayout above.
    scroll->rowHeight = kRow.y + 12;
    // A child of the view and not of the content, so it does not travel with the rows.
    scroll->thumb = Ui::Panel(view, "Thumb", HexColor(0x5b6b8a, 0.6f))
                        .Anchor({1.0f, 1.0f})
                        .Size(6, 0)
                        .Pos(0, 0)
                        .RaycastTarget(false)
                        .rect();
    list->container = content.transform();
    // No rows are made here; the list calls this with a parent whenever it needs one.
    list->achievementTemplate = [](Transform* parent) { return AchievementRow(parent); };
    MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
        .Pos(kBackX, kFooterY)
        .OnClick([list] { list->BackButtonSelected(); });
    RootOf(card)->SetActive(false);
}

void BuildDailyReward(const Ui::Widget& canvas, const RewardsConfig& config, HomePanel* home,
                      GameObject* marker) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "DailyReward", "DAILY REWARD", kCard);
    GameObject* holder = GameObject::Create("DailyRewards");
    // The reward system and its UI share one object outside the card, so both stay active while
    // the screen is closed.
    auto* system = holder->AddComponent<DailyRewardSystem>();
    system->rewards = config.dailyRewards;
    auto* ui = holder->AddComponent<DailyRewardUI7Days>();
    ui->rewardSystem = system;
    ui->Panel = RootOf(card);
    ui->rewardAvailableIndicator = marker;
    ui->availableSprite = Resources::Load<Sprite>("UI/DayAvailable");
    ui->claimedSprite = Resources::Load<Sprite>("UI/DayClaimed");
    ui->upcomingSprite = Resources::Load<Sprite>("UI/DayUpcoming");
    home->DailyRewardPanel = ui;
    constexpr int days = 7;
    constexpr float gap = 16;
    // The middle tile lands on 0: the step is 124 + 16 = 140, so the first centre is -140 * 6 / 2
    // = -420 and the last is 420. The outer edges at 482 stay inside the card's 520.
    const float first = -(kTile.x + gap) * (days - 1) / 2.0f;
    for (int i = 0; i < days; ++i) {
        Ui::Widget tile = Ui::Image(card, "Day" + std::to_string(i + 1), "UI/DayUpcoming")
                              .Size(kTile.x, kTile.y)
                              .Pos(first + (kTile.x + gap) * static_cast<float>(i), 40);
        tile.RaycastTarget(false);
        MenuLook::Caption(tile, "Caption", "DAY " + std::to_string(i + 1), 18, MenuLook::ink,
                          {kTile.x, 30}, TextAnchor::MiddleCenter)
            .Pos(0, 58);
        DailyRewardUI7Days::DayUI day;
        // This same image is both the tile's background and its status, so swapping the sprite
        // restyles the whole tile.
        day.statusImage = tile.Get<Image>();
        day.rewardTextCoin = Amount(tile, "Coins", "UI/Coin", 6, 20, 60);
        // Every tile gets a coin line and a ticket line. Each label owns its icon, so either line
        // can be hidden without touching the other.
        day.rewardTextTicket = Amount(tile, "Tickets", "UI/Ticket", -42, 20, 60);
        // Pushed in day order, so index 0 is "DAY 1" and index 6 is "DAY 7".
        ui->dayUIs.push_back(day);
    }
    ui->timerText =
        MenuLook::Caption(card, "Timer", "", 28, MenuLook::ink, {600, 44}, TextAnchor::MiddleCenter)
            .Pos(0, -120)
            .Get<Text>();
    // This button and the two below are handed over without a click handler, unlike those of the
    // other two screens.
    ui->BackButton = MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
                         .Pos(kBackX, kFooterY)
                         .Get<Button>();
    ui->doubleClaimButton =
        MenuLook::SecondaryButton(card, "DoubleClaimButton", "2X WITH AD", {260, 66})
            .Pos(kPrimaryX - 290, kFooterY)
            .Get<Button>();
    ui->claimButton = MenuLook::PrimaryButton(card, "ClaimButton", "CLAIM", kFooterButton)
                          .Pos(kPrimaryX, kFooterY)
                          .Get<Button>();
    RootOf(card)->SetActive(false);
}

void BuildRewardWheel(const Ui::Widget& canvas, const RewardsConfig& config) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "RewardWheel", "REWARD WHEEL", kCard);
    auto* wheel = GameObject::Create("SpinnerManager")->AddComponent<SpinnerManager>();
    wheel->Panel = RootOf(card);
    // The slices below are drawn from the same list in the same order, so slice k on screen shows
    // rewards[k]. Reordering one without the other would make the picture disagree with the prize.
    wheel->rewards = config.wheel;
    wheel->spinDuration = config.spinDuration;
    wheel->paidSpinCost = config.paidSpinCost;

    constexpr float radius = 140;
    const Vector2 centre{-240, -45};
    // Drawn before the wheel and 16 wider across, so 8 units of gold show all round. It is a
    // sibling of the wheel and does not turn with it.
    Ui::Image(card, "Rim", "UI/Disc")
        .Size(2 * radius + 16, 2 * radius + 16)
        .Pos(centre.x, centre.y)
        .Color(MenuLook::gold)
        .RaycastTarget(false);
    // An empty node that carries the slices, icons, prizes and hub, so turning this one transform
    // turns them together.
    Ui::Widget disc = Ui::Node(card, "Wheel").Size(2 * radius, 2 * radius).Pos(centre.x, centre.y);
    wheel->wheel = disc.transform();
    const Color faces[] = {HexColor(0x3a80ee), HexColor(0xfff1b8), HexColor(0x22b24e),
                           HexColor(0xffc93c)};
    // Goes by the same index as faces: true means white text on that colour. Change the two arrays
    // together.
    const bool darkFace[] = {true, false, true, false};
    const int count = static_cast<int>(config.wheel.size());
    // The guard avoids dividing by zero on an empty list; the loop then never runs, so 1 / count
    // below is not reached either.
    const float slice = count > 0 ? 360.0f / static_cast<float>(count) : 360.0f;
    for (int k = 0; k < count; ++k) {
        // Slice k is centred k slices counter-clockwise from the top, where the pointer is.
        Ui::Widget arm = Ui::Node(disc, "Slice" + std::to_string(k)).Stretch();
        // Turning the arm carries the face, icon and prize along. With 8 prizes a slice is 45
        // degrees, so slice 2 is turned by 90.
        arm.transform()->localRotation = Quaternion::Euler(0, 0, slice * static_cast<float>(k));
        Ui::Widget face = Ui::Image(arm, "Face", "UI/Disc")
                              .Stretch()
                              .Color(faces[k % 4])
                              .Fill(FillMethod::Radial360, 2, 1.0f / static_cast<float>(count))
                              .RaycastTarget(false);
        // The fill starts at the top edge of the arm and runs to one side, so half a slice of turn
        // centres it under the icon: 22.5 degrees with 8 prizes.
        face.transform()->localRotation = Quaternion::Euler(0, 0, slice / 2);
        const SpinnerReward& prize = config.wheel[static_cast<size_t>(k)];
        // One prize is shown per slice: coins win if there are any, otherwise the ticket number is
        // printed, even when it is 0.
        const bool coins = prize.coins > 0;
        Ui::Image(arm, "Icon", coins ? "UI/Coin" : "UI/Ticket")
            .Size(34, 34)
            .Pos(0, radius * 0.8f)
            .RaycastTarget(false);
        MenuLook::Caption(arm, "Prize", std::to_string(coins ? prize.coins : prize.tickets), 22,
                          darkFace[k % 4] ? Color::white() : MenuLook::ink, {80, 30},
                          TextAnchor::MiddleCenter)
            .Pos(0, radius * 0.5f);
    }
    // Added after the slices so that it covers the point where their tips meet.
    Ui::Image(disc, "Hub", "UI/Disc").Size(56, 56).Color(MenuLook::ink).RaycastTarget(false);
    // Belongs to the card and not to the wheel, so it stays at the top while the wheel turns.
    Ui::Image(card, "Pointer", "UI/Pointer")
        .Size(48, 56)
        .Pos(centre.x, centre.y + radius + 6)
        .RaycastTarget(false);

    const float x = 250;
    MenuLook::Caption(card, "Caption", "SPIN TO WIN COINS AND TICKETS", 20, MenuLook::muted,
                      {420, 32}, TextAnchor::MiddleCenter)
        .Pos(x, 100);
    wheel->freeSpinTimerText =
        MenuLook::Caption(card, "Timer", "", 28, MenuLook::ink, {420, 44}, TextAnchor::MiddleCenter)
            .Pos(x, 54)
            .Get<Text>();
    wheel->freeSpinButton = MenuLook::PrimaryButton(card, "FreeSpinButton", "FREE SPIN", {320, 66})
                                .Pos(x, -16)
                                .OnClick([wheel] { wheel->SpinFree(); })
                                .Get<Button>();
    Ui::Widget paid =
        MenuLook::SecondaryButton(card, "PaidSpinButton",
                                  "SPIN FOR " + std::to_string(config.paidSpinCost), {320, 66})
            .Pos(x, -100)
            .OnClick([wheel] { wheel->SpinPaid(); });
    // Lets a tap on the coin through to the button beneath it.
    Ui::Image(paid, "Coin", "UI/Coin")
        .Anchor({0.0f, 0.5f})
        .Size(36, 36)
        .Pos(18, 0)
        .RaycastTarget(false);
    wheel->paidSpinButton = paid.Get<Button>();
    MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
        .Pos(kBackX, kFooterY)
        .OnClick([wheel] { wheel->BackButtonClicked(); });
    RootOf(card)->SetActive(false);
}

}  // namespace RewardScreens
