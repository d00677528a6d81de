// Layouts of the match's opening and closing cards on the 1280x720 reference.
#include "scenes/MatchCards.h"

#include <string>

#include "match/MatchCompletePanel.h"
#include "match/MatchIntroPanel.h"
#include "match/MatchSummaryPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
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

// Takes the tile's own Image and the Text on its child named "Label". The child is looked up by
// name and used at once, so the tile must already contain it, as the ones from MenuLook::FlagTile
// do.
void BindFlag(FlagView& flag, const Widget& tile) {
    flag.tile = tile.Get<Image>();
    flag.label = tile.transform()->Find("Label")->gameObject->GetComponent<Text>();
}

// Places the caption x and y from the parent's centre, with y upwards, and hands back the Text
// component so that a builder can store it straight in a panel field. Fixed captions simply ignore
// the result.
Text* CaptionText(const Widget& parent, const char* name, const std::string& text, int size,
                  Color color, Vector2 box, float x, float y,
                  TextAnchor align = TextAnchor::MiddleCenter) {
    return MenuLook::Caption(parent, name, text, size, color, box, align).Pos(x, y).Get<Text>();
}

// The card of a full-screen panel; the panel's root is the dimmed screen it sits on.
GameObject* RootOf(const Widget& card) {
    // Works for cards made by CardPanel, which have their own screen as parent. The intro card
    // hangs directly under its holder, so its builder uses the card itself instead.
    return card.transform()->parent()->gameObject;
}

// A row of a top-performers list: the name on the left, the figures on the right.
SummaryRow PerformerRow(const Widget& parent, const std::string& name, float y) {
    SummaryRow row;
    // The name box is 330 wide around -75 and covers -240 to 90. The figures box is 150 wide
    // around 165 and covers 90 to 240, so the two meet without overlapping.
    row.name = CaptionText(parent, (name + "Name").c_str(), "", 20, MenuLook::ink, {330, 30}, -75,
                           y, TextAnchor::MiddleLeft);
    row.figures = CaptionText(parent, (name + "Figures").c_str(), "", 20, MenuLook::ink, {150, 30},
                              165, y, TextAnchor::MiddleRight);
    return row;
}

// One innings of the summary: the batting side's label, name and score, its two best batsmen
// and the other side's two best bowlers.
void InningsBlock(const Widget& card, const char* name, float x, Ref<Text>& label, Ref<Text>& team,
                  Ref<Text>& score, MatchSummaryPanel::Rows& batsmen,
                  MatchSummaryPanel::Rows& bowlers) {
    // Two blocks of this width at x -265 and 265 cover -515 to -15 and 15 to 515, which leaves a
    // gap of 30 and stays inside the 1080 wide summary card.
    Widget block = Ui::Node(card, name).Size(500, 290).Pos(x, -20);
    Widget band = Ui::Image(block, "Band", "UI/Chip").Size(500, 56).Pos(0, 100);
    // The band is decoration and must not catch pointer input.
    band.RaycastTarget(false);
    label = CaptionText(band, "Label", "", 22, MenuLook::gold, {80, 40}, -200, 0);
    team =
        CaptionText(band, "Team", "", 20, MenuLook::ink, {170, 40}, -75, 0, TextAnchor::MiddleLeft);
    score = CaptionText(band, "Score", "", 20, MenuLook::ink, {240, 40}, 120, 0,
                        TextAnchor::MiddleRight);
    CaptionText(block, "BattingCaption", "BATTING", 16, MenuLook::muted, {460, 26}, 0, 58,
                TextAnchor::MiddleLeft);
    // The panel's array size sets the number of rows. Two rows land at y 28 and -4; a third would
    // land at -36, on top of the BOWLING caption at -40.
    for (std::size_t r = 0; r < batsmen.size(); ++r)
        batsmen[r] = PerformerRow(block, "Batsman" + std::to_string(r), 28 - 32.0f * r);
    CaptionText(block, "BowlingCaption", "BOWLING", 16, MenuLook::muted, {460, 26}, 0, -40,
                TextAnchor::MiddleLeft);
    // Two rows land at y -70 and -102. A third at -134, 30 high, would reach -149 and leave the
    // block, whose lower edge is at -145.
    for (std::size_t r = 0; r < bowlers.size(); ++r)
        bowlers[r] = PerformerRow(block, "Bowler" + std::to_string(r), -70 - 32.0f * r);
}

}  // namespace

namespace MatchCards {

// The panel component goes on the holder first, then its fields are filled while the card is
// built, and the card is hidden last. This card has no dimmed screen, so the scene behind it stays
// visible.
void BuildIntroCard(const Widget& canvas) {
    Widget holder = Holder(canvas, "MatchIntro");
    auto* panel = holder.gameObject()->AddComponent<MatchIntroPanel>();
    constexpr Vector2 size{860, 300};
    // Anchored to the middle of the canvas's bottom edge, so the 40 is counted from there and not
    // from the canvas centre.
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
    // The box is handed over as an object because it is switched separately from the card. Its
    // text is a child and follows it.
    panel->stageBox = stage.gameObject();
    // Showing the card does not bring up the stage box; it stays hidden until it is activated
    // itself.
    stage.Active(false);
    panel->locationName =
        CaptionText(card, "Location", "", 20, MenuLook::muted, {600, 32}, 0, -112);
    card.Active(false);
}

void BuildSummary(const Widget& canvas) {
    auto* panel = Holder(canvas, "MatchSummary").gameObject()->AddComponent<MatchSummaryPanel>();
    Widget card = MenuLook::CardPanel(Widget(panel->gameObject), "MatchSummaryPanel",
                                      "MATCH SUMMARY", {1080, 620});
    // Panel is the dimmed screen here, not the card, so switching it takes the dimming and the
    // card together.
    panel->Panel = RootOf(card);
    // The result between the two flags, on the header band under the title.
    BindFlag(panel->myTeamFlag, MenuLook::FlagTile(card, "MyTeamFlag", {110, 70}).Pos(-440, 195));
    BindFlag(panel->oppTeamFlag, MenuLook::FlagTile(card, "OppTeamFlag", {110, 70}).Pos(440, 195));
    panel->MatchResultTxt =
        CaptionText(card, "MatchResult", "", 32, Color::white(), {740, 60}, 0, 195);
    // The left block feeds the panel's My fields and the right block the Opp fields. InningsBlock
    // writes through references, so swapping arguments here silently swaps what appears on the
    // card.
    InningsBlock(card, "FirstInnings", -265, panel->MyTeamNameLabel, panel->myTeamName,
                 panel->myTeamScore, panel->MyTeamBatsmanNameScore, panel->MyTeamBowlerNameScore);
    InningsBlock(card, "SecondInnings", 265, panel->OppTeamNameLabel, panel->oppTeamName,
                 panel->oppTeamScore, panel->OppTeamBatsmanNameScore,
                 panel->OppTeamBowlerNameScore);
    panel->manOfTheMatch =
        CaptionText(card, "ManOfTheMatch", "", 22, MenuLook::ink, {760, 34}, 0, -196);
    // The handler holds a plain pointer to the panel. That panel sits on the holder above this
    // button, so it belongs to the same branch of the scene.
    MenuLook::PrimaryButton(card, "ContinueButton", "CONTINUE", {240, 66})
        .Pos(400, -268)
        .OnClick([panel] { panel->Contnue(); });
    // Hides the screen under the holder and leaves the holder active, so the panel component stays
    // on an active object.
    panel->Panel->SetActive(false);
}

void BuildReward(const Widget& canvas) {
    auto* panel = Holder(canvas, "MatchComplete").gameObject()->AddComponent<MatchCompletePanel>();
    Widget card = MenuLook::CardPanel(Widget(panel->gameObject), "MatchCompletePanel",
                                      "MATCH COMPLETE", {1040, 620});
    panel->Panel = RootOf(card);

    // The breakdown: one row per category, then the bonus.
    Widget box = Ui::Node(card, "Breakdown").Size(540, 360).Pos(-215, -60);
    panel->box = box.gameObject();
    const char* captions[] = {"FOURS",     "SIXES",  "FIFTIES", "CENTURIES",     "MAIDEN OVERS",
                              "DOT BALLS", "BOWLED", "CAUGHT",  "OTHER WICKETS", "WINNING BONUS"};
    // Runs parallel to the captions: entry i receives the figure for caption i. Adding or moving a
    // category means changing both arrays, since the loop takes its count from the captions alone.
    Ref<Text>* values[] = {&panel->coinsEarnedFrom4,
                           &panel->coinsEarnedFrom6,
                           &panel->coinsEarnedFromFifty,
                           &panel->coinsEarnedFromCentury,
                           &panel->coinsEarnedFromMaiden,
                           &panel->coinsEarnedFromDot,
                           &panel->coinsEarnedFromWicketBowled,
                           &panel->coinsEarnedFromWicketCatch,
                           &panel->coinsEarnedFromWicketOther,
                           &panel->coinsEarnedFromWinningBonus};
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        // Rows step down by 36 from 172, so the tenth is at 172 - 324 = -152. An eleventh at -188
        // would cross the box's lower edge at -180.
        const float y = 172 - 36.0f * static_cast<float>(i);
        const std::string row = "Row" + std::to_string(i);
        // Across a row the caption covers -260 to 80, the figure 110 to 230 and the coin 239 to
        // 265, so long captions have room before the figures.
        CaptionText(box, (row + "Caption").c_str(), captions[i], 20, MenuLook::muted, {340, 32},
                    -90, y, TextAnchor::MiddleLeft);
        *values[i] = CaptionText(box, (row + "Coins").c_str(), "0", 22, MenuLook::ink, {120, 32},
                                 170, y, TextAnchor::MiddleRight);
        Ui::Image(box, row + "Coin", "UI/Coin").Size(26, 26).Pos(252, y).RaycastTarget(false);
    }

    // The total beside it, and the result's pictures under it.
    // The total beside it with the result's colour under it; the result itself on the band.
    Widget side = Ui::Panel(card, "TotalBox", HexColor(0xe7eef8)).Size(380, 190).Pos(290, 0);
    side.RaycastTarget(false);
    panel->sideBox = side.Get<Image>();
    CaptionText(side, "TotalCaption", "TOTAL COINS", 20, MenuLook::muted, {340, 30}, 0, 56);
    Ui::Image(side, "TotalCoin", "UI/Coin").Size(56, 56).Pos(-120, -18).RaycastTarget(false);
    panel->totalCoins = CaptionText(side, "Total", "0", 56, MenuLook::ink, {240, 80}, 30, -18);
    // One colour per result. The loop below indexes this array by the size of the panel's results,
    // so that size must not exceed three, and status needs at least as many entries.
    const Color looks[] = {HexColor(0x2f9e55), HexColor(0xc0392b), MenuLook::gold};
    for (std::size_t i = 0; i < panel->results.size(); ++i) {
        // The same index gives the same colour in results and status, which keeps the banner and
        // the strip under the total in step when the panel picks both by one index.
        panel->results[i] = Sprite::Solid(looks[i], "Result" + std::to_string(i));
        panel->status[i] = Sprite::Solid(looks[i], "Status" + std::to_string(i));
    }
    // The total box ends at y -95 and this strip, 12 high around -101, covers -95 to -107, so it
    // sits flush against the box. It has no sprite yet.
    Widget status = Ui::Image(card, "BatsmanStatus").Size(380, 12).Pos(290, -101);
    status.RaycastTarget(false);
    panel->batsmanStatus = status.Get<Image>();
    Widget result = Ui::Image(card, "MatchResult").Size(360, 60).Pos(0, 195);
    result.RaycastTarget(false);
    panel->matchResult = result.Get<Image>();
    // A child of the result image, so it moves and hides with it.
    panel->matchResultText =
        CaptionText(result, "MatchResultText", "", 28, Color::white(), {380, 64}, 0, 0);

    // The panel keeps the button's object, not its Button component. The two buttons cover 20 to
    // 280 and 310 to 510, within the card's right edge at 520.
    panel->btn2xReward = MenuLook::SecondaryButton(card, "DoubleReward", "2X COINS (AD)", {260, 66})
                             .Pos(150, -268)
                             .OnClick([panel] { panel->Reward2x(); })
                             .gameObject();
    panel->btnNext = MenuLook::PrimaryButton(card, "NextButton", "HOME", {200, 66})
                         .Pos(410, -268)
                         .OnClick([panel] { panel->QuitGame(); })
                         .gameObject();
    panel->Panel->SetActive(false);
}

}  // namespace MatchCards
