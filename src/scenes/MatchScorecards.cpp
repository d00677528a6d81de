// Layouts of the break panels on the 1280x720 reference. Every card is a CardPanel: a dimmed
// root over the play, one light card with its blue header band (the top quarter of the card).
#include "scenes/MatchScorecards.h"

#include <functional>
#include <string>

#include "match/BatsmanEntryInfo.h"
#include "match/BatsmanExitInfo.h"
#include "match/BattingScorecard.h"
#include "match/BowlingScorecard.h"
#include "match/EndOfOverPanel.h"
#include "match/GameTransitionPanel.h"
#include "match/TargetPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/MenuLook.h"

namespace {

using Ui::Widget;

// A full-canvas node that carries a panel component and is left active. The builders hide a child
// of it instead, so the component stays on an active object while its card is out of sight.
Widget Holder(const Widget& canvas, const char* name) {
    return Ui::Node(canvas, name).Stretch();
}

// Steps from a card to the dimmed screen it sits on, which is what must be switched to hide both.
// It suits cards from CardPanel; the batsmen's cards are plain ones without such a screen.
GameObject* RootOf(const Widget& card) {
    return card.transform()->parent()->gameObject;
}

// Positions count from the parent's centre with y upwards. The Text is returned so that builders
// can bind it to a panel field or go on to its gameObject.
Text* Caption(const Widget& parent, const std::string& name, const std::string& text, int size,
              Color color, Vector2 box, float x, float y,
              TextAnchor align = TextAnchor::MiddleCenter) {
    return MenuLook::Caption(parent, name, text, size, color, box, align).Pos(x, y).Get<Text>();
}

// Builds the tile and returns its Image and label as one value to assign to a panel's flag field.
// The label is found by the child name "Label", which the tile must contain.
FlagView Flag(const Widget& parent, const char* name, Vector2 size, float x, float y) {
    Widget tile = MenuLook::FlagTile(parent, name, size).Pos(x, y);
    FlagView flag;
    flag.tile = tile.Get<Image>();
    flag.label = tile.transform()->Find("Label")->gameObject->GetComponent<Text>();
    return flag;
}

// The header band's second line: the batting side on the left, the other side on the right.
struct BandSides {
    Text* left = nullptr;
    Text* right = nullptr;
    FlagView leftFlag, rightFlag;
    // Parent of the right flag and name, so one switch hides the whole right side. The left side
    // and the VS caption are outside it and stay.
    GameObject* rightBlock = nullptr;
};
// Lays the line out from the card's size, so both scorecards share it. It knows nothing of batting
// or bowling: the caller decides which team each side stands for.
BandSides Sides(const Widget& card, Vector2 size) {
    // For a card 600 high the band covers 150 to 300, and this gives 300 - 150 + 44 = 194, inside
    // the lower half of 150 to 225. The title keeps the upper half.
    const float y = size.y / 2 - size.y / 4 + 44;  // the band's lower half
    // For a width of 1080 this is 470, so a flag 84 wide covers 428 to 512 and leaves 28 to the
    // card's edge at 540.
    const float edge = size.x / 2 - 70;
    BandSides s;
    s.leftFlag = Flag(card, "LeftFlag", {84, 50}, -edge, y);
    // Moves the 360 wide name box inwards from the flag: centred on -230 it covers -410 to -50,
    // clear of the flag on one side and of the VS caption on the other.
    s.left = Caption(card, "LeftTeam", "", 24, Color::white(), {360, 44}, -edge + 240, y,
                     TextAnchor::MiddleLeft);
    Caption(card, "Versus", "VS", 22, MenuLook::gold, {60, 40}, 0, y);
    // As wide as the card and centred on it, so x offsets inside match those on the card. The
    // height is already in the block's own position, hence y 0 for its children.
    Widget block = Ui::Node(card, "RightSide").Size(size.x, 60).Pos(0, y);
    s.rightBlock = block.gameObject();
    s.rightFlag = Flag(block, "RightFlag", {84, 50}, edge, 0);
    s.right = Caption(block, "RightTeam", "", 24, Color::white(), {360, 44}, edge - 240, 0,
                      TextAnchor::MiddleRight);
    return s;
}

// One column of a table: the heading's x, width and alignment.
struct Column {
    const char* heading;
    // The centre of the column, not its edge: x -365 with width 250 covers -490 to -240.
    float x;
    float width;
    TextAnchor align;
};

// Uses the same x, width and alignment as Cell, so headings stand over their figures as long as
// the rows are centred on the card, as both scorecards place them.
void Headings(const Widget& card, const Column* columns, std::size_t count, float y) {
    for (std::size_t c = 0; c < count; ++c)
        Caption(card, std::string("Heading") + std::to_string(c), columns[c].heading, 16,
                MenuLook::muted, {columns[c].width, 26}, columns[c].x, y, columns[c].align);
}

// A row's label in column c.
Text* Cell(const Widget& row, const Column& column, const std::string& name, int size = 18) {
    // The text starts empty and is filled through the panel. Only the width and place come from
    // the column; the heading is not used.
    return Caption(row, name, "", size, MenuLook::ink, {column.width, 28}, column.x, 0,
                   column.align);
}

// The card's two exits: Continue (green) and Back, in the same place at the bottom right.
void Exits(const Widget& card, Vector2 size, Ref<GameObject>& cont, Ref<GameObject>& back,
           std::function<void()> onContinue, std::function<void()> onBack) {
    // For a 1080 by 600 card this is x 400 and y -252, so a 230 wide button covers 285 to 515.
    const float x = size.x / 2 - 140, y = -size.y / 2 + 48;
    // Both buttons are written through references into the panel's own fields, which lets the
    // panel switch between them later.
    cont = MenuLook::PrimaryButton(card, "ContinueButton", "CONTINUE", {230, 62})
               .Pos(x, y)
               .OnClick(std::move(onContinue))
               .gameObject();
    // Takes the very same place as Continue, so it starts inactive. The two should not be active
    // together, or they would cover each other.
    back = MenuLook::SecondaryButton(card, "BackButton", "BACK", {230, 62})
               .Pos(x, y)
               .OnClick(std::move(onBack))
               .Active(false)
               .gameObject();
}

// The totals line at the bottom left: score, extras and overs.
void Totals(const Widget& card, Vector2 size, Ref<Text>& score, Ref<Text>& extras,
            Ref<Text>& overs) {
    // The same height as the exits, so totals and buttons form one bottom line. With a width of
    // 1080, left is -500 and the score box covers -500 to -330.
    const float y = -size.y / 2 + 48, left = -size.x / 2 + 40;
    score = Caption(card, "Score", "", 30, MenuLook::ink, {170, 44}, left + 85, y,
                    TextAnchor::MiddleLeft);
    extras = Caption(card, "Extras", "", 20, MenuLook::muted, {170, 34}, left + 270, y,
                     TextAnchor::MiddleLeft);
    overs = Caption(card, "Overs", "", 20, MenuLook::muted, {220, 34}, left + 470, y,
                    TextAnchor::MiddleLeft);
}

}  // namespace

namespace MatchScorecards {

// ---- batting scorecard -------------------------------------------------------------------------

void BuildBattingCard(const Widget& canvas) {
    auto* panel = Holder(canvas, "BattingScorecard").gameObject()->AddComponent<BattingScorecard>();
    constexpr Vector2 size{1080, 600};
    Widget card = MenuLook::CardPanel(Widget(panel->gameObject), "BattingScorecardPanel",
                                      "BATTING SCORECARD", size);
    // BG is the dimmed screen and Panel the card on it, so the card can be switched or moved
    // without touching the dimming.
    panel->BG = RootOf(card);
    panel->Panel = card.gameObject();
    BandSides sides = Sides(card, size);
    // On this card the left side is the batting team. The bowling card binds the same layout the
    // other way round.
    panel->battingTeamFlag = sides.leftFlag;
    panel->battingTeamName = sides.left;
    panel->bowlingTeamFlag = sides.rightFlag;
    panel->bowlingTeamName = sides.right;
    // Kept so that the right-hand side can be hidden as a whole.
    panel->bowlingTeamBlock = sides.rightBlock;
    // Colours for the mark at the left of a row, picked by index. Entry 0 is the one the rows
    // start with, so this must be set before the loop below reads it.
    panel->batsmanStates = {HexColor(0xc4cede), HexColor(0x2f9e55), HexColor(0xc0392b)};

    // The cells below pick their column by position, so inserting or moving an entry means
    // renumbering them. The second column has no heading; it holds the status text.
    static constexpr Column columns[] = {
        {"BATSMAN", -365, 250, TextAnchor::MiddleLeft}, {"", -70, 320, TextAnchor::MiddleLeft},
        {"R", 135, 50, TextAnchor::MiddleRight},        {"B", 195, 50, TextAnchor::MiddleRight},
        {"SR", 265, 60, TextAnchor::MiddleRight},       {"4S", 330, 50, TextAnchor::MiddleRight},
        {"6S", 390, 50, TextAnchor::MiddleRight},       {"FOW", 465, 70, TextAnchor::MiddleRight},
    };
    // With a height of 600 this is 128, just under the band's lower edge at 150.
    const float top = size.y / 4 - 22;
    Headings(card, columns, std::size(columns), top);
    constexpr int rows = 11;
    for (int r = 0; r < rows; ++r) {
        // Rows are 28 high and step by 28, so they touch. The first is at y 98 and the eleventh at
        // -182, ending at -196, above the totals line at -252.
        Widget row = Ui::Node(card, "Batsman" + std::to_string(r))
                         .Size(size.x - 60, 28)
                         .Pos(0, top - 30 - 28.0f * static_cast<float>(r));
        BattingScorecardBatsmanInfo info;
        // A strip 8 wide around -500, ending at -496, just left of the name column that starts at
        // -490.
        Widget mark = Ui::Panel(row, "Highlight", panel->batsmanStates[0]).Size(8, 22).Pos(-500, 0);
        mark.RaycastTarget(false);
        info.Highlight = mark.Get<Image>();
        info.Name = Cell(row, columns[0], "Name", 17);
        info.Status = Cell(row, columns[1], "Status", 15);
        // Cell paints in the ink colour, so the quieter status text is recoloured afterwards.
        info.Status->color = MenuLook::muted;
        info.Runs = Cell(row, columns[2], "Runs");
        info.Balls = Cell(row, columns[3], "Balls");
        info.SR = Cell(row, columns[4], "SR");
        info.Fours = Cell(row, columns[5], "Fours");
        info.Sixes = Cell(row, columns[6], "Sixes");
        info.FOW = Cell(row, columns[7], "FOW");
        // Stores a copy, so this comes after the last field is set. The position in the list
        // equals the row number from the top.
        panel->batsmanInfos.push_back(info);
    }
    Totals(card, size, panel->score, panel->extras, panel->overs);
    // Both exits call the same Continue, so what happens next is decided in the panel and not by
    // which button was pressed.
    Exits(
        card, size, panel->ContinueBtn, panel->BackBtn, [panel] { panel->Continue(); },
        [panel] { panel->Continue(); });
    // Hidden at the root, so the dimming goes with the card; the holder and its component stay
    // active.
    panel->BG->SetActive(false);
}

// ---- bowling scorecard -------------------------------------------------------------------------

void BuildBowlingCard(const Widget& canvas) {
    auto* panel = Holder(canvas, "BowlingScorecard").gameObject()->AddComponent<BowlingScorecard>();
    constexpr Vector2 size{1080, 600};
    Widget card = MenuLook::CardPanel(Widget(panel->gameObject), "BowlingScorecardPanel",
                                      "BOWLING SCORECARD", size);
    panel->BG = RootOf(card);
    panel->scorecard = card.gameObject();
    BandSides sides = Sides(card, size);
    // The bowling team takes the left side here and the batting team the right.
    panel->bowlingTeamFlag = sides.leftFlag;
    panel->bowlingTeamName = sides.left;
    panel->battingTeamFlag = sides.rightFlag;
    panel->battingTeamName = sides.right;
    // Face colours for a bowler's row, picked by index. Entry 0 is used while the rows are built,
    // so the list must be filled before the loop.
    panel->bowlerStates = {HexColor(0xeef3fb), HexColor(0xffe7a3), HexColor(0xd5dbe5)};

    // As on the batting card, cells refer to these entries by position, so the order here and the
    // indexes in the loop must change together.
    static constexpr Column columns[] = {
        {"BOWLER", -360, 260, TextAnchor::MiddleLeft}, {"TYPE", -90, 260, TextAnchor::MiddleLeft},
        {"O", 110, 60, TextAnchor::MiddleRight},       {"M", 175, 50, TextAnchor::MiddleRight},
        {"R", 240, 60, TextAnchor::MiddleRight},       {"W", 305, 50, TextAnchor::MiddleRight},
        {"ECON", 400, 90, TextAnchor::MiddleRight},
    };
    const float top = size.y / 4 - 22;
    Headings(card, columns, std::size(columns), top);
    // The object is kept rather than the text, so the hint can be shown and hidden by itself. At y
    // -200 it lies between the last row and the totals line.
    panel->chooseHint =
        Caption(card, "ChooseHint", "TAP A BOWLER FOR THE NEXT OVER", 16, MenuLook::muted,
                {460, 26}, -260, -size.y / 2 + 100, TextAnchor::MiddleLeft)
            ->gameObject;
    // Rows step by 31 from y 96, so the ninth is at -152 and ends at about -166. A tenth at -183
    // would run into the hint, whose top is at -187.
    constexpr int rows = 9;
    for (int r = 0; r < rows; ++r) {
        // The whole row is the button that picks its bowler; its face shows the row's state.
        Widget row = Ui::Button(card, "Bowler" + std::to_string(r), "")
                         .Size(size.x - 60, 29)
                         .Pos(0, top - 32 - 31.0f * static_cast<float>(r))
                         .Sprite("UI/Field")
                         .Color(panel->bowlerStates[0]);
        // Captures r by value, so every button keeps its own number. It matches the row's place in
        // bowlerDetail, because the entries are added in the same order.
        row.OnClick([panel, r] { panel->BowlerSelected(r); });
        BowlingScorecardBowlerInfo info;
        // The button's own face serves as the highlight, so recolouring it marks the whole row.
        info.Highlight = row.Get<Image>();
        info.ClickBtn = row.Get<Button>();
        // Rows start out as plain display: a tap does nothing until the button is made
        // interactable.
        info.ClickBtn->interactable = false;
        info.Name = Cell(row, columns[0], "Name", 17);
        info.Type = Cell(row, columns[1], "Type", 15);
        info.Type->color = MenuLook::muted;
        info.Overs = Cell(row, columns[2], "Overs");
        info.Maiden = Cell(row, columns[3], "Maiden");
        info.Runs = Cell(row, columns[4], "Runs");
        info.Wickets = Cell(row, columns[5], "Wickets");
        info.ERate = Cell(row, columns[6], "ERate");
        // Added after the fields are set, since the list keeps its own copy.
        panel->bowlerDetail.push_back(info);
    }
    Totals(card, size, panel->score, panel->extras, panel->overs);
    // Beside the exits: the other side's bowlers.
    MenuLook::SecondaryButton(card, "SwapButton", "OTHER SIDE", {200, 58})
        .Pos(170, -size.y / 2 + 48)
        .OnClick([panel] { panel->SwapScorecard(); });
    Exits(
        card, size, panel->ContinueBtn, panel->BackBtn, [panel] { panel->Continue(); },
        [panel] { panel->Continue(); });
    // The root is hidden once all the widgets are bound; showing BG again brings back the dimming
    // and the card together.
    panel->BG->SetActive(false);
}

// ---- end of over and target --------------------------------------------------------------------

void BuildEndOfOver(const Widget& canvas) {
    auto* panel = Holder(canvas, "EndOfOver").gameObject()->AddComponent<EndOfOverPanel>();
    constexpr Vector2 size{900, 560};
    // The title is left empty because the match kind below takes its place on the band.
    Widget card = MenuLook::CardPanel(Widget(panel->gameObject), "EndOfOverPanel", "", size);
    panel->Panel = RootOf(card);
    // The match kind on the header band, its stage under it.
    panel->matchTypeText = Caption(card, "MatchType", "", 32, Color::white(), {700, 50}, 0, 230);
    panel->matchTypeStageText =
        Caption(card, "MatchStage", "", 22, MenuLook::gold, {700, 36}, 0, 180);
    // Builds one innings strip, writes its flag and texts into the panel fields passed by
    // reference, and returns the strip's object. It is used only inside this function, so
    // capturing the locals by reference is enough.
    auto block = [&](const char* name, float y, FlagView& flag, Ref<Text>& score, Ref<Text>& overs,
                     Ref<Text>& rate) {
        Widget b = Ui::Image(card, name, "UI/Chip").Size(800, 110).Pos(0, y);
        b.RaycastTarget(false);
        flag = Flag(b, "Flag", {110, 70}, -320, 0);
        score =
            Caption(b, "Score", "", 44, MenuLook::ink, {200, 64}, -150, 0, TextAnchor::MiddleLeft);
        overs = Caption(b, "Overs", "", 20, MenuLook::muted, {280, 34}, 200, 24,
                        TextAnchor::MiddleRight);
        rate = Caption(b, "RunRate", "", 20, MenuLook::ink, {300, 60}, 190, -18,
                       TextAnchor::MiddleRight);
        return b.gameObject();
    };
    // The strips are 110 high at y 60 and -70, covering 5 to 115 and -125 to -15. Each is kept as
    // a holder, so one innings can be hidden without the other.
    panel->firstInningsHolder =
        block("FirstInnings", 60, panel->Team1Flag, panel->firstInningsScore,
              panel->firstInningsOvers, panel->firstInningsRR);
    panel->secondInningsHolder =
        block("SecondInnings", -70, panel->Team2Flag, panel->secondInningsScore,
              panel->secondInningsOvers, panel->secondInningsRR);
    // The timer bar and the tap caption share the foot of the card, at y -200 and -210, and both
    // start hidden, so showing the panel brings up neither.
    Widget timer = Ui::Panel(card, "AdTimer", MenuLook::gold).Size(60, 8).Pos(0, -200);
    timer.RaycastTarget(false);
    panel->adTimer = timer.Active(false).gameObject();
    // Caption returns a Text, so its object is wrapped in a Widget again to switch it off before
    // it is stored.
    panel->tapToContinue = Widget(Caption(card, "TapToContinue", "TAP TO CONTINUE", 24,
                                          MenuLook::muted, {600, 40}, 0, -210)
                                      ->gameObject)
                               .Active(false)
                               .gameObject();
    panel->Panel->SetActive(false);
}

void BuildTarget(const Widget& canvas) {
    auto* panel = Holder(canvas, "Target").gameObject()->AddComponent<TargetPanel>();
    constexpr Vector2 size{820, 420};
    Widget card = MenuLook::CardPanel(Widget(panel->gameObject), "TargetPanel", "TARGET", size);
    panel->Panel = RootOf(card);
    // The band of a 420 high card ends at y 105. The flag covers -7 to 87, the text -90 to -30 and
    // the button -187 to -121, so nothing overlaps.
    panel->LogoFlag = Flag(card, "LogoFlag", {150, 94}, 0, 40);
    panel->TargetTxt = Caption(card, "TargetText", "", 34, MenuLook::ink, {760, 60}, 0, -60);
    MenuLook::PrimaryButton(card, "ContinueButton", "START CHASE", {260, 66})
        .Pos(0, -size.y / 2 + 56)
        .OnClick([panel] { panel->Continue(); });
    panel->Panel->SetActive(false);
}

// ---- batsmen's cards ---------------------------------------------------------------------------

void BuildBatsmanCards(const Widget& canvas) {
    // The entry card, low on the screen over the batsman's walk: his name on the band, the side
    // and his hand beneath.
    auto* entry = Holder(canvas, "BatsmanEntry").gameObject()->AddComponent<BatsmanEntryInfo>();
    constexpr Vector2 inSize{720, 200};
    // A plain Card without a dimmed screen, so the play behind stays clear. It is anchored to the
    // middle of the bottom edge and raised by 50 from there.
    Widget in = MenuLook::Card(Widget(entry->gameObject), "BatsmanEntryCard", inSize)
                    .Anchor({0.5f, 0.0f})
                    .Pos(0, 50);
    entry->info = in.gameObject();
    // The middle of the band, which is the card's top quarter: 100 - 25 = 75, with the band
    // covering 50 to 100.
    const float inBand = inSize.y / 2 - inSize.y / 8;
    entry->batsmanNameTxt =
        Caption(in, "Name", "", 30, Color::white(), {660, 44}, 0, inBand, TextAnchor::MiddleLeft);
    entry->flag = Flag(in, "Flag", {110, 66}, -270, -18);
    entry->teamNameText = Caption(in, "Team", "", 18, MenuLook::muted, {200, 28}, -270, -70);
    entry->battingStyleText =
        Caption(in, "Style", "", 24, MenuLook::ink, {460, 36}, 90, -4, TextAnchor::MiddleLeft);
    // Unlike the empty texts around it, this one starts with a finished caption.
    entry->ageText = Caption(in, "Walk", "COMING IN TO BAT", 18, MenuLook::gold, {460, 30}, 90, -48,
                             TextAnchor::MiddleLeft);
    // The card itself is switched off here, as there is no screen above it; its parent is the
    // holder, which must stay active.
    in.Active(false);

    // The exit card: his name on the band, how he was out and his innings in figures.
    auto* exit = Holder(canvas, "BatsmanExit").gameObject()->AddComponent<BatsmanExitInfo>();
    constexpr Vector2 outSize{820, 260};
    Widget out = MenuLook::Card(Widget(exit->gameObject), "BatsmanExitCard", outSize)
                     .Anchor({0.5f, 0.0f})
                     .Pos(0, 50);
    exit->info = out.gameObject();
    // The same reckoning as on the entry card: 130 - 32.5 = 97.5, the middle of a band covering 65
    // to 130.
    const float outBand = outSize.y / 2 - outSize.y / 8;
    exit->batsmanNameTxt =
        Caption(out, "Name", "", 30, Color::white(), {760, 44}, 0, outBand, TextAnchor::MiddleLeft);
    exit->flag = Flag(out, "Flag", {120, 76}, -320, -10);
    exit->teamNameText = Caption(out, "Team", "", 18, MenuLook::muted, {200, 28}, -320, -70);
    exit->OutStats =
        Caption(out, "OutStats", "", 22, MenuLook::ink, {560, 34}, 80, 40, TextAnchor::MiddleLeft);
    const char* captions[] = {"RUNS", "BALLS", "4S", "6S", "SR"};
    // Pairs with the captions by index: the first value stands over RUNS and the last over SR. The
    // loop's count of 5 must match both arrays.
    Ref<Text>* values[] = {&exit->RunsTxt, &exit->BallsTxt, &exit->FoursTxt, &exit->SixesTxt,
                           &exit->StrikeRate};
    for (int i = 0; i < 5; ++i) {
        // Columns are 112 apart with boxes 110 wide, giving x -120, -8, 104, 216 and 328. The last
        // ends at 383, inside the card's edge at 410.
        const float x = -120 + 112.0f * static_cast<float>(i);
        *values[i] = Caption(out, std::string(captions[i]) + "Value", "", 30, MenuLook::ink,
                             {110, 44}, x, -20);
        // The caption text also forms the widget names, such as RUNSValue and RUNSCaption, so
        // captions must differ for the names to stay distinct.
        Caption(out, std::string(captions[i]) + "Caption", captions[i], 16, MenuLook::muted,
                {110, 26}, x, -58);
    }
    out.Active(false);
}

void BuildTransition(const Widget& canvas) {
    auto* panel =
        Holder(canvas, "GameTransition").gameObject()->AddComponent<GameTransitionPanel>();
    // A black sheet at 0.4 opacity stretched over the whole canvas, with no card on it. It starts
    // inactive, while the component stays on the active holder above it.
    panel->Panel = Ui::Panel(Widget(panel->gameObject), "TransitionPanel", HexColor(0x000000, 0.4f))
                       .Stretch()
                       .Active(false)
                       .gameObject();
}

}  // namespace MatchScorecards
