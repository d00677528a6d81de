// Layouts of the match's opening and closing cards on the 1280x720 reference.
#include "scenes/MatchCards.h"

#include <string>

#include "match/MatchIntroPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/MenuLook.h"

namespace {

using Ui::Widget;

// Panel components live on an always-active holder over the whole canvas, so they register at
// creation while their card (a child) starts hidden.
Widget Holder(const Widget& canvas, const char* name) {
    return Ui::Node(canvas, name).Stretch();
}

void BindFlag(FlagView& flag, const Widget& tile) {
    flag.tile = tile.Get<Image>();
    flag.label = tile.transform()->Find("Label")->gameObject->GetComponent<Text>();
}

Text* CaptionText(const Widget& parent, const char* name, const std::string& text, int size,
                  Color color, Vector2 box, float x, float y,
                  TextAnchor align = TextAnchor::MiddleCenter) {
    return MenuLook::Caption(parent, name, text, size, color, box, align).Pos(x, y).Get<Text>();
}

}  // namespace

namespace MatchCards {

void BuildIntroCard(const Widget& canvas) {
    Widget holder = Holder(canvas, "MatchIntro");
    auto* panel = holder.gameObject()->AddComponent<MatchIntroPanel>();
    constexpr Vector2 size{860, 300};
    Widget card = MenuLook::Card(holder, "MatchIntroCard", size).Anchor({0.5f, 0.0f}).Pos(0, 40);
    panel->Panel = card.gameObject();
    // The header band is the card's top quarter.
    panel->matchType =
        CaptionText(card, "MatchType", "", 30, Color::white(), {600, 60}, 0, size.y / 2 - 37);
    BindFlag(panel->myTeamFlag, MenuLook::FlagTile(card, "MyTeamFlag", {150, 94}).Pos(-280, 0));
    BindFlag(panel->oppTeamFlag, MenuLook::FlagTile(card, "OppTeamFlag", {150, 94}).Pos(280, 0));
    panel->myTeamName =
        CaptionText(card, "MyTeamName", "", 24, MenuLook::ink, {320, 36}, -280, -74);
    panel->oppTeamName =
        CaptionText(card, "OppTeamName", "", 24, MenuLook::ink, {320, 36}, 280, -74);
    CaptionText(card, "Versus", "VS", 40, MenuLook::gold, {100, 60}, 0, 12);
    Widget stage = Ui::Panel(card, "StageBox", MenuLook::gold).Size(220, 40).Pos(0, -46);
    stage.RaycastTarget(false);
    panel->stageText = CaptionText(stage, "Stage", "", 20, MenuLook::ink, {220, 40}, 0, 0);
    panel->stageBox = stage.gameObject();
    stage.Active(false);
    panel->locationName =
        CaptionText(card, "Location", "", 20, MenuLook::muted, {600, 32}, 0, -112);
    card.Active(false);
}

}  // namespace MatchCards
