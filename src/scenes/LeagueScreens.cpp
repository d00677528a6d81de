// League screens: one card each, captions in capitals, the primary action in green at the
// bottom right and Back at the bottom left.
#include "scenes/LeagueScreens.h"

#include <string>

#include "frontend/LeagueMatchDayPanel.h"
#include "frontend/LeaguePanel.h"
#include "frontend/LeaguePlayOffPanel.h"
#include "frontend/LeagueSelectionPanel.h"
#include "frontend/MatchFeesPanel.h"
#include "frontend/OverSelectionPanel.h"
#include "frontend/TournamentFailedPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HomeSetupScreens.h"
#include "scenes/MenuLook.h"

namespace {

// Shared by the league choice, the hub, the match day and the play-offs. Its edges are at x = -590
// and 590 and y = -320 and 320, which puts the footer at y = -262 and kTop at 120. The smaller
// cards in this file use their own numbers.
constexpr Vector2 kCard{1180, 640};
constexpr float kFooterY = -kCard.y / 2 + 58;
constexpr Vector2 kFooterButton{240, 66};
// Content starts below the card's header band.
constexpr float kTop = kCard.y / 2 - 200;
const Color kSelected = HexColor(0x3a80ee);
const Color kUnselected = HexColor(0xeef3fb);
const Color kRowNormal = HexColor(0xf4f7fd);
const Color kRowMine = HexColor(0xffe8a3);
const Color kBox = HexColor(0xe3eaf6);

using HomeSetupScreens::PanelComponent;
using HomeSetupScreens::RootOf;

// Works for widgets whose text child is named "Label", which here are the flag tiles and the
// MenuLook buttons. The ticket badge's text has another name and is handed out by TicketBadge
// itself.
Text* LabelOf(const Ui::Widget& widget) {
    return widget.transform()->Find("Label")->gameObject->GetComponent<Text>();
}

// The braces follow the order of FlagView's fields: the tile's image first, then its text.
FlagView Flag(const Ui::Widget& parent, const char* name, Vector2 size, float x, float y) {
    Ui::Widget tile = MenuLook::FlagTile(parent, name, size).Pos(x, y);
    return FlagView{tile.Get<Image>(), LabelOf(tile)};
}

Text* Label(const Ui::Widget& parent, const std::string& name, const std::string& text, int size,
            Color color, Vector2 box, float x, float y,
            TextAnchor align = TextAnchor::MiddleCenter) {
    return MenuLook::Caption(parent, name, text, size, color, box, align).Pos(x, y).Get<Text>();
}

// Fits kCard only: the button is centred at x = -440, y = -262. On a 480 high card that would be
// below the lower edge at -240, so smaller screens place theirs by hand.
Ui::Widget Back(const Ui::Widget& card, std::function<void()> back) {
    return MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
        .Pos(-kCard.x / 2 + 150, kFooterY)
        .OnClick(std::move(back));
}

// Returns the widget so that a caller can go on to fetch its label, which the hub, the match day
// and the play-offs do to let the panel change the wording.
Ui::Widget Primary(const Ui::Widget& card, std::string_view label, std::function<void()> next) {
    return MenuLook::PrimaryButton(card, "NextButton", label, kFooterButton)
        .Pos(kCard.x / 2 - 150, kFooterY)
        .OnClick(std::move(next));
}

// A ticket badge: the fee beside the ticket icon.
Ui::Widget TicketBadge(const Ui::Widget& parent, float x, float y, Text*& amount) {
    // Icon and amount are both anchored at the chip's left edge: the icon covers 8 to 48 and the
    // amount 56 to 146 of the 150 units, so a longer number grows to the right and not into the
    // icon.
    Ui::Widget chip = Ui::Image(parent, "TicketBadge", "UI/Chip").Size(150, 50).Pos(x, y);
    chip.RaycastTarget(false);
    Ui::Image(chip, "Icon", "UI/Ticket")
        .Anchor({0.0f, 0.5f})
        .Size(40, 40)
        .Pos(8, 0)
        .RaycastTarget(false);
    amount = MenuLook::Caption(chip, "Value", "0", 24, MenuLook::ink, {90, 50})
                 .Anchor({0.0f, 0.5f})
                 .Pos(56, 0)
                 .Get<Text>();
    return chip;
}

}  // namespace

namespace LeagueScreens {

// Three league buttons on top, the chosen league's name and totals below them, then a grid of team
// tiles. Everything about a league except the button captions starts blank and is filled through
// the panel's fields.
void BuildLeagueSelection(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "LeagueSelection", "CHOOSE A LEAGUE", kCard);
    auto* panel = PanelComponent<LeagueSelectionPanel>("LeagueSelectionPanel");
    panel->Panel = RootOf(card);
    panel->selectedColor = kSelected;
    panel->unselectedColor = kUnselected;
    panel->selectedFontColor = Color::white();
    panel->unselectedFontColor = MenuLook::ink;
    // The position in this list is the number SelectLeague receives and the index into
    // panel->leagues, so reordering the names alone would make a button choose a different league.
    const char* names[] = {"PAKISTAN", "INDIA", "BANGLADESH"};
    for (int i = 0; i < 3; ++i)
        panel->leagues[static_cast<std::size_t>(i)] =
            MenuLook::SecondaryButton(card, "League" + std::to_string(i), names[i], {240, 60})
                .Pos(-260 + 260.0f * static_cast<float>(i), kTop)
                .OnClick([panel, i] { panel->SelectLeague(i); })
                .Get<Image>();
    // The name and the two totals hang from kTop, at y = 60 and 24, so they move with the buttons
    // if the header's allowance changes.
    panel->leagueName = Label(card, "LeagueName", "", 26, MenuLook::ink, {800, 40}, 0, kTop - 60);
    panel->leagueTotalTeams =
        Label(card, "TotalTeams", "", 18, MenuLook::muted, {300, 30}, -160, kTop - 96);
    panel->leagueTotalMatches =
        Label(card, "TotalRounds", "", 18, MenuLook::muted, {300, 30}, 160, kTop - 96);
    // Up to ten teams, five a row.
    for (int i = 0; i < 10; ++i) {
        // The remainder picks the column and the whole-number division below picks the row. Tile 7
        // is in column 2 of row 1, at x = -440 + 440 = 0 and y = 120 - 160 - 106 = -146. Tiles of
        // 200 by 96 leave gaps of 20 across and 10 down.
        const float x = -440 + 220.0f * static_cast<float>(i % 5);
        const float y = kTop - 160 - 106.0f * static_cast<float>(i / 5);
        Ui::Widget tile = MenuLook::SecondaryButton(card, "Team" + std::to_string(i), "", {200, 96})
                              .Pos(x, y)
                              .OnClick([panel, i] { panel->ChangeMyLeagueTeam(i); });
        // Collects the handles the panel needs for one tile. The tile's own image serves as the
        // highlight, so marking a team recolours the whole button.
        LeagueTeamInfo info;
        info.root = tile.gameObject();
        info.highlight = tile.Get<Image>();
        info.teamName = LabelOf(tile);
        info.teamName->fontSize = 15;
        // Moves the button's centred caption to the lower part of the tile, making room for the
        // flag placed 14 units above the centre.
        info.teamName->GetComponent<RectTransform>()->anchoredPosition = {0, -30};
        info.teamLogo = Flag(tile, "Flag", {80, 44}, 0, 14);
        // Tiles are added in the order they are built, so the index in leagueTeams equals the one
        // passed to ChangeMyLeagueTeam.
        panel->leagueTeams.push_back(info);
    }
    Back(card, [panel] { panel->BackButtonClicked(); });
    Primary(card, "NEXT", [panel] { panel->NextButtonClicked(); });
    RootOf(card)->SetActive(false);
}

// Offers the fixed choices from OverSelectionPanel::leagueOvers on a 900 by 480 card, with its own
// footer row at y = -170.
void BuildOverSelection(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "OverSelection", "LEAGUE OVERS", {900, 480});
    auto* panel = PanelComponent<OverSelectionPanel>("OverSelectionPanel");
    panel->Panel = RootOf(card);
    panel->selectedColor = kSelected;
    panel->unselectedColor = kUnselected;
    Label(card, "Caption", "OVERS OF EVERY MATCH", 18, MenuLook::muted, {400, 30}, 0, 60);
    // The captions are made from leagueOvers, so the figure shown cannot drift from the panel's
    // list. The click passes the index i and not the number of overs. The bound of 2 has to fit
    // both leagueOvers and overOptions.
    for (int i = 0; i < 2; ++i)
        panel->overOptions[static_cast<std::size_t>(i)] =
            MenuLook::SecondaryButton(
                card, "Overs" + std::to_string(i),
                std::to_string(OverSelectionPanel::leagueOvers[static_cast<std::size_t>(i)]) +
                    " OVERS",
                {240, 70})
                .Pos(-140 + 280.0f * static_cast<float>(i), 0)
                .OnClick([panel, i] { panel->SelectOvers(i); })
                .Get<Image>();
    MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
        .Pos(-300, -170)
        .OnClick([panel] { panel->BackButtonClicked(); });
    // Kept as a game object, unlike Back, so that the panel can switch the button as a whole.
    panel->nextButton = MenuLook::PrimaryButton(card, "NextButton", "NEXT", kFooterButton)
                            .Pos(300, -170)
                            .OnClick([panel] { panel->NextButtonClicked(); })
                            .gameObject();
    RootOf(card)->SetActive(false);
}

// Splits the card in two: the fixture box covers x = -560 to -140 and the points table -130 to
// 550. Widening either one needs the other to move, as only 10 units separate them.
void BuildLeagueHub(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "LeagueHub", "PREMIER LEAGUE", kCard);
    auto* hub = PanelComponent<LeaguePanel>("LeaguePanel");
    hub->Panel = RootOf(card);
    // The card's header is also the league title, so the panel can replace the starting text.
    hub->leagueTitle = card.transform()->Find("Header")->gameObject->GetComponent<Text>();
    hub->NormalColor = kRowNormal;
    hub->HighlightColor = kRowMine;

    // The fixture card on the left.
    Ui::Widget fixture = Ui::Panel(card, "FixtureCard", kBox).Size(420, 350).Pos(-350, -45);
    fixture.RaycastTarget(false);
    hub->matchNo = Label(fixture, "MatchNo", "", 24, MenuLook::ink, {300, 40}, 0, 150);
    hub->team1Logo = Flag(fixture, "Team1Flag", {110, 70}, -110, 80);
    hub->team2Logo = Flag(fixture, "Team2Flag", {110, 70}, 110, 80);
    Label(fixture, "Versus", "VS", 28, MenuLook::gold, {60, 40}, 0, 80);
    hub->team1Name = Label(fixture, "Team1Name", "", 15, MenuLook::ink, {200, 30}, -110, 28);
    hub->team2Name = Label(fixture, "Team2Name", "", 15, MenuLook::ink, {200, 30}, 110, 28);
    // Makes one status tag. All four tags share the same spot on the fixture, so each is handed
    // over as a game object that the panel can switch on or off.
    auto marker = [&fixture](const char* name, const char* text, Color color) {
        Ui::Widget tag = Ui::Panel(fixture, name, color).Size(180, 40).Pos(0, -25);
        tag.RaycastTarget(false);
        MenuLook::Caption(tag, "Label", text, 20, Color::white(), {180, 40},
                          TextAnchor::MiddleCenter);
        return tag.gameObject();
    };
    hub->playedGO = marker("Played", "PLAYED", HexColor(0x5b6b8a));
    hub->playNowGO = marker("PlayNow", "NEXT MATCH", HexColor(0x1f9d55));
    hub->upcomingGO = marker("Upcoming", "UPCOMING", HexColor(0x3a80ee));
    hub->tiedGO = marker("Tied", "TIED", HexColor(0xd98a00));
    hub->matchResult = Label(fixture, "MatchResult", "", 22, MenuLook::ink, {380, 34}, 0, -80);
    hub->wonBy = Label(fixture, "WonBy", "", 18, MenuLook::muted, {380, 30}, 0, -110);
    // The arrows differ only in the step they pass: -1 for the match before and 1 for the match
    // after.
    hub->left = MenuLook::SecondaryButton(fixture, "Left", "<", {60, 60})
                    .Pos(-165, -135)
                    .OnClick([hub] { hub->CheckForNextMatch(-1); })
                    .gameObject();
    hub->right = MenuLook::SecondaryButton(fixture, "Right", ">", {60, 60})
                     .Pos(165, -135)
                     .OnClick([hub] { hub->CheckForNextMatch(1); })
                     .gameObject();

    // The points table on the right.
    Ui::Widget table = Ui::Node(card, "PointsTable").Size(680, 370).Pos(210, -55);
    // Column positions are used less 130, for headings and cells alike, so a column moves as one.
    // P lands at 60 - 130 = -70 and NRR at 420 - 130 = 290; the 90 wide NRR cells end at 335, just
    // inside the table's half-width of 340. The team column is placed at -160 directly.
    const float cols[] = {-180, 60, 120, 180, 240, 290, 350, 420};
    const char* heads[] = {"TEAM", "P", "W", "L", "T", "NR", "PTS", "NRR"};
    for (int c = 0; c < 8; ++c)
        Label(table, std::string("Head") + heads[c], heads[c], 15, MenuLook::muted,
              {c == 0 ? 240.0f : 70.0f, 26}, c == 0 ? -160 : cols[c] - 130, 170,
              c == 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);
    // Builds ten rows of 31 units, 33 apart, from y = 138 down to 138 - 297 = -159. The root is
    // kept for each row, so the panel can deal with a row as a whole when a league has fewer
    // teams.
    for (int i = 0; i < 10; ++i) {
        Ui::Widget row = Ui::Panel(table, "Row" + std::to_string(i), kRowNormal)
                             .Size(680, 31)
                             .Pos(0, 138 - 33.0f * static_cast<float>(i));
        row.RaycastTarget(false);
        LeaguePointsTableTeamInfo info;
        info.root = row.gameObject();
        info.background = row.Get<Image>();
        info.teamLogo = Flag(row, "Flag", {40, 24}, -310, 0);
        info.teamName =
            Label(row, "Name", "", 15, MenuLook::ink, {240, 30}, -160, 0, TextAnchor::MiddleLeft);
        // The order must follow the headings from "P" onwards: field c is shown under heads[c +
        // 1]. A swap here would put figures under the wrong heading without any error. The
        // pointers refer to this row's local info, which is why the cells are filled before it is
        // added to the list.
        Ref<Text>* fields[] = {&info.played, &info.won,    &info.lost, &info.tied,
                               &info.nr,     &info.points, &info.netRR};
        // Seven figures, one fewer than the headings because the team name is already placed. The
        // last cell is wider, at 90 instead of 60, for the net run rate with its sign and
        // decimals.
        for (int c = 0; c < 7; ++c)
            *fields[c] = Label(row, std::string("Col") + std::to_string(c), "", 15, MenuLook::ink,
                               {c == 6 ? 90.0f : 60.0f, 30}, cols[c + 1] - 130, 0);
        hub->teamsInfos.push_back(info);
    }

    Back(card, [hub] { hub->BackButtonClicked(); });
    // Centred at -590 + 380 = -210, so it begins at -310, 10 units after the Back button ends. It
    // asks the panel for a confirmation and does not reset anything directly.
    MenuLook::SecondaryButton(card, "ResetButton", "RESET", {200, 66})
        .Pos(-kCard.x / 2 + 380, kFooterY)
        .OnClick([hub] { hub->ResetLeagueConfirmation(); });
    // TicketBadge hands its text back through a reference to a plain Text pointer, so a local
    // takes it first and is then stored in the panel.
    Text* fee = nullptr;
    // At x = 590 - 360 = 230 the badge ends at 305, 15 units before the primary button begins at
    // 320.
    hub->ticketGO = TicketBadge(card, kCard.x / 2 - 360, kFooterY, fee).gameObject();
    hub->ticketText = fee;
    hub->playButtonText = LabelOf(Primary(card, "PLAY NOW", [hub] { hub->NextButtonClicked(); }));
    RootOf(card)->SetActive(false);
}

// Shows the coming match on the left and a short table on the right. It takes the same row colours
// as the hub, so the player's own team can be marked alike on both screens.
void BuildMatchDay(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "LeagueMatchDay", "MATCH DAY", kCard);
    auto* day = PanelComponent<LeagueMatchDayPanel>("LeagueMatchDayPanel");
    day->Panel = RootOf(card);
    day->NormalColor = kRowNormal;
    day->HighlightColor = kRowMine;
    Ui::Widget match = Ui::Panel(card, "MatchCard", kBox).Size(560, 350).Pos(-270, -45);
    match.RaycastTarget(false);
    day->Team1Logo = Flag(match, "Team1Flag", {160, 100}, -150, 50);
    day->Team2Logo = Flag(match, "Team2Flag", {160, 100}, 150, 50);
    Label(match, "Versus", "VS", 40, MenuLook::gold, {80, 60}, 0, 50);
    day->Team1Name = Label(match, "Team1Name", "", 18, MenuLook::ink, {250, 34}, -150, -30);
    day->Team2Name = Label(match, "Team2Name", "", 18, MenuLook::ink, {250, 34}, 150, -30);
    Text* fee = nullptr;
    day->ticketGO = TicketBadge(match, 0, -120, fee).gameObject();
    day->ticketAmountText = fee;

    // A reduced form of the hub's table with the same row height and spacing, but only rank, flag,
    // name and points.
    Ui::Widget table = Ui::Node(card, "MiniTable").Size(420, 370).Pos(300, -55);
    Label(table, "Caption", "STANDINGS", 18, MenuLook::muted, {300, 30}, 0, 170);
    for (int i = 0; i < 10; ++i) {
        Ui::Widget row = Ui::Panel(table, "Row" + std::to_string(i), kRowNormal)
                             .Size(400, 31)
                             .Pos(0, 138 - 33.0f * static_cast<float>(i));
        row.RaycastTarget(false);
        // One row's handles, all blank at this point. The cells run from left to right without
        // overlapping: rank ends at -150, the flag covers -135 to -95, the name -80 to 80 and the
        // points 130 to 190.
        LeagueMatchDayTableInfo info;
        info.root = row.gameObject();
        info.background = row.Get<Image>();
        info.rank = Label(row, "Rank", "", 15, MenuLook::ink, {40, 30}, -170, 0);
        info.teamLogo = Flag(row, "Flag", {40, 24}, -115, 0);
        info.teamName =
            Label(row, "Name", "", 15, MenuLook::ink, {160, 30}, 0, 0, TextAnchor::MiddleLeft);
        info.points = Label(row, "Points", "", 15, MenuLook::ink, {60, 30}, 160, 0);
        // Rows are stored from top to bottom, so index 0 is the top line of the table.
        day->tableInfos.push_back(info);
    }
    Back(card, [day] { day->BackButtonSelected(); });
    day->playButtonText = LabelOf(Primary(card, "PLAY NOW", [day] { day->NextButtonClicked(); }));
    RootOf(card)->SetActive(false);
}

// A small card whose title and fee text are both filled by the panel. Back simply hides this
// prompt.
void BuildMatchFees(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "MatchFees", "MATCH FEE", {760, 420});
    auto* fees = PanelComponent<MatchFeesPanel>("MatchFeesPanel");
    fees->Panel = RootOf(card);
    fees->TitleText = Label(card, "Title", "", 26, MenuLook::ink, {680, 40}, 0, 40);
    fees->matchFeesText = Label(card, "Fee", "", 20, MenuLook::muted, {680, 34}, 0, -10);
    MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
        .Pos(-200, -130)
        .OnClick([fees] { fees->Hide(); });
    // No click action is attached here: the panel gets the Button component itself, not just its
    // object or label, so the action for paying is the panel's to set.
    fees->ContinueButton = MenuLook::PrimaryButton(card, "ContinueButton", "PAY", kFooterButton)
                               .Pos(200, -130)
                               .Get<Button>();
    RootOf(card)->SetActive(false);
}

// Draws the bracket in three columns centred on x = -390, 0 and 390. The first column holds four
// teams and the other two hold a pair each, set at y = -25, halfway between the first column's
// matches at 40 and -90.
void BuildPlayOff(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "LeaguePlayOff", "PLAY-OFFS", kCard);
    auto* playOff = PanelComponent<LeaguePlayOffPanel>("LeaguePlayOffPanel");
    playOff->Panel = RootOf(card);
    playOff->Title = card.transform()->Find("Header")->gameObject->GetComponent<Text>();
    // A slot: the flag over the abbreviation.
    auto slot = [&card](const std::string& name, float x, float y, Ref<Text>& label,
                        FlagView& flag) {
        // Fills the panel's entries through the reference parameters. "TBD" is what a slot shows
        // until the panel writes a team into it.
        Ui::Widget box = Ui::Panel(card, name, kBox).Size(150, 100).Pos(x, y);
        box.RaycastTarget(false);
        flag = Flag(box, "Flag", {90, 50}, 0, 14);
        label = Label(box, "Name", "TBD", 18, MenuLook::ink, {140, 28}, 0, -32);
    };
    // The four qualifier slots below this heading are at x = -470 for even and -310 for odd
    // indexes, so entries 0 and 1 form the upper match and 2 and 3 the lower one.
    Label(card, "Round1", "QUALIFIER 1 & ELIMINATOR", 18, MenuLook::muted, {340, 28}, -390, kTop);
    Label(card, "Round2", "QUALIFIER 2", 18, MenuLook::muted, {300, 28}, 0, kTop);
    Label(card, "Final", "FINAL", 18, MenuLook::muted, {300, 28}, 390, kTop);
    // Each match's two sides side by side: round 1's two matches one above the other.
    for (std::size_t i = 0; i < 4; ++i)
        slot("Qualifier" + std::to_string(i), i % 2 == 0 ? -470 : -310,
             i < 2 ? kTop - 80 : kTop - 210, playOff->qualifierTeamNames[i],
             playOff->qualifierTeamLogos[i]);
    // The same offset of 80 to either side serves both later rounds: the second qualifier's teams
    // are at -80 and 80, the finalists at 390 - 80 = 310 and 470. Slots of 150 leave 10 units
    // between the two sides.
    for (std::size_t i = 0; i < 2; ++i) {
        const float dx = i == 0 ? -80 : 80;
        slot("Eliminator" + std::to_string(i), dx, kTop - 145, playOff->eliminator2TeamNames[i],
             playOff->eliminator2TeamLogos[i]);
        slot("Finalist" + std::to_string(i), 390 + dx, kTop - 145, playOff->finalTeamNames[i],
             playOff->finalTeamLogos[i]);
    }
    Back(card, [playOff] { playOff->BackButtonSelected(); });
    // The label is kept so that the panel can reword the button; "Play" is only the starting text.
    playOff->PlayButtonText =
        LabelOf(Primary(card, "Play", [playOff] { playOff->NextButtonSelected(); }));
    RootOf(card)->SetActive(false);
}

// The end of a failed league: a fixed message and a single button. There is no Back here, so Home
// is the one way out that this card offers.
void BuildTournamentFailed(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "TournamentFailed", "LEAGUE OVER", {760, 420});
    auto* failed = PanelComponent<TournamentFailedPanel>("TournamentFailedPanel");
    failed->Panel = RootOf(card);
    // The image is handed to the panel, so the medal set here can be changed later; the message
    // below is not kept and stays as it is.
    failed->Cup = Ui::Image(card, "Cup", "UI/Medal")
                      .Size(110, 110)
                      .Pos(0, 40)
                      .RaycastTarget(false)
                      .Get<Image>();
    Label(card, "Message", "YOUR TEAM IS OUT OF THE LEAGUE", 22, MenuLook::ink, {680, 34}, 0, -50);
    MenuLook::PrimaryButton(card, "HomeButton", "HOME", kFooterButton)
        .Pos(0, -130)
        .OnClick([failed] { failed->Home(); });
    RootOf(card)->SetActive(false);
}

}  // namespace LeagueScreens
