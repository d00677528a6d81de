// Lays out the practice canvas on the 1280x720 reference with the overlay widgets the match
// canvas uses, and the practice menu in the menu screens' card look.
#include "scenes/PracticeCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "scenes/HudWidgets.h"
#include "scenes/MenuLook.h"
#include "tutorial/TutorialBattingControls.h"
#include "tutorial/TutorialBowlingControls.h"
#include "tutorial/TutorialPauseGamePanel.h"

namespace {
using HudWidgets::Holder;
using HudWidgets::HudButton;
using HudWidgets::Node;
using Ui::Widget;

constexpr float meterWidth = 420.0f;  // the shared meter's width in canvas units

void BuildBattingPanel(const Widget& canvas, int perfectHalfWidth) {
    Widget holder = Holder(canvas, "TutorialBattingControls");
    auto* controls = holder.gameObject()->AddComponent<TutorialBattingControls>();
    Widget panel = Node(holder, "BattingPanel", {0.5f, 0}, {0, 80}, {700, 140});
    controls->Panel = panel.gameObject();
    HudWidgets::TimingMeter meter = HudWidgets::BuildTimingMeter(panel);
    HudWidgets::Wire(*controls, meter);
    // The verdict is the point of practice: on a solid plate, readable over the pitch.
    Widget plate = HudWidgets::Panel(meter.meter, "VerdictPlate", {0.5f, 1}, {0, 24}, {200, 32},
                                     HexColor(0x0b1a36));
    plate.transform()->SetSiblingIndex(meter.verdict->transform->GetSiblingIndex());
    // The band drawn as wide as the verdict reads it: the pointer moves one unit per meter unit.
    controls->btmPerfectValue = perfectHalfWidth;
    meter.perfectRegion->transform->localScale = {2.0f * perfectHalfWidth / meterWidth, 1, 1};

    controls->loftSelected = Sprite::Solid(MenuLook::hudAccent, "LoftSelected");
    controls->loftUnSelected = Sprite::Solid(MenuLook::hudPanel, "LoftUnSelected");
    controls->groundSelected = Sprite::Solid(MenuLook::hudAccent, "GroundSelected");
    controls->groundUnSelected = Sprite::Solid(MenuLook::hudPanel, "GroundUnSelected");
    auto choice = [&](const char* name, Vector2 anchor, Vector2 pos, const char* text) {
        Widget b = HudButton(panel, name, anchor, pos, {150, 56}, text, Color::white());
        auto* button = b.Get<Button>();
        button->colors.disabledColor = Color::white();  // the choice in force shows as it is
        return button;
    };
    controls->LoftBtn = choice("LoftButton", {1, 0}, {-10, 10}, "LOFTED");
    controls->GroundedBtn = choice("GroundedButton", {0, 0}, {10, 10}, "GROUNDED");
    controls->LoftBtn->onClick.AddListener([controls] { controls->LoftedButtonClicked(); });
    controls->GroundedBtn->onClick.AddListener([controls] { controls->GroundedButtonClicked(); });
    controls->GroundedButtonClicked();  // grounded until the player chooses
    controls->EnableShot(false);
    panel.Active(false);
}

// The practice menu: a card at the top of the screen, clear of the batting panel and its
// verdict, with the ways on.
void BuildMenu(const Widget& canvas) {
    Widget holder = Holder(canvas, "TutorialPauseGame");
    auto* menu = holder.gameObject()->AddComponent<TutorialPauseGamePanel>();
    Widget card = MenuLook::Card(holder, "PracticeMenu", {620, 150}).Anchor({0.5f, 1}).Pos(0, -30);
    MenuLook::Caption(card, "PracticeTitle", "PRACTICE", 24, Color::white(), {560, 40},
                      TextAnchor::MiddleCenter)
        .Anchor({0.5f, 1})
        .Pos(0, 4);
    MenuLook::PrimaryButton(card, "BowlAgainButton", "BOWL AGAIN", {230, 64})
        .Anchor({0, 0})
        .Pos(20, 18)
        .OnClick([menu] { menu->BowlAgain(); });
    MenuLook::SecondaryButton(card, "HomeButton", "HOME", {170, 64})
        .Anchor({0, 0})
        .Pos(265, 18)
        .OnClick([menu] { menu->GoHome(); });
    MenuLook::SecondaryButton(card, "CloseMenuButton", "CLOSE", {150, 64})
        .Anchor({1, 0})
        .Pos(-20, 18)
        .OnClick([menu] { menu->Hide(true); });
    menu->Panel = card.gameObject();
    menu->Hide(true);

    HudButton(canvas, "MenuButton", {1, 1}, {-20, -20}, {64, 64}, "II", MenuLook::hudPanel)
        .OnClick([menu] { menu->Hide(false); });
}
}  // namespace

void PracticeCanvas::Build(int perfectHalfWidth) {
    Widget canvas = Ui::Canvas("PracticeCanvas", 1);
    BuildBattingPanel(canvas, perfectHalfWidth);
    HudWidgets::BuildBowlingPanel<TutorialBowlingControls>(canvas, "TutorialBowlingControls");
    BuildMenu(canvas);
}
