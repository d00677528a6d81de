// Set-up screens in the profile card's look: one card each, captions in capitals, the primary
// action in green at the bottom right and Back at the bottom left.
#include "scenes/HomeSetupScreens.h"

#include <string>

#include "frontend/LineupPanel.h"
#include "frontend/MatchSettingsPanel.h"
#include "frontend/TeamSelectionPanel.h"
#include "frontend/UnfinishedMatchPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MenuLook.h"

namespace {

// The set-up cards place their parts from the card's centre, so this size gives edges at x = -520
// and 520 and y = -290 and 290. Both the Footer helper and kFooterY depend on it; a card of
// another size has to place its own buttons, as the line-up does.
constexpr Vector2 kCard{1040, 580};
// Works out to -290 + 58 = -232. A 66 high button centred there ends at -265, which leaves 25
// units above the card's lower edge.
constexpr float kFooterY = -kCard.y / 2 + 58;
constexpr Vector2 kFooterButton{240, 66};
// The match settings' rows start below the card's header band (the top quarter of the card).
constexpr float kPitchY = -138;
const Color kSelected = HexColor(0x3a80ee);
const Color kUnselected = HexColor(0xeef3fb);

using HomeSetupScreens::PanelComponent;
using HomeSetupScreens::RootOf;

// Puts the two footer buttons at x = -370 and 370, so a 240 wide button stops 30 units short of
// the card's side. The callbacks are taken by value and moved into the buttons, which keep them
// after the build function has returned.
void Footer(const Ui::Widget& card, std::function<void()> back, std::string_view nextLabel,
            std::function<void()> next) {
    MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
        .Pos(-kCard.x / 2 + 150, kFooterY)
        .OnClick(std::move(back));
    MenuLook::PrimaryButton(card, "NextButton", nextLabel, kFooterButton)
        .Pos(kCard.x / 2 - 150, kFooterY)
        .OnClick(std::move(next));
}

// Builds one side of the team choice and returns the references through which the panel fills it
// in later. Name and score start empty and the stars bar starts at zero, because nothing is known
// about a team here. At x = -240 and 240 the 420 wide boxes end at -30 and 30, which leaves a gap
// in the middle for the VS caption.
TeamPanelTeam TeamCard(const Ui::Widget& card, const char* name, const char* caption, float x,
                       std::function<void()> left, std::function<void()> right) {
    Ui::Widget box = Ui::Image(card, name, "UI/Chip").Size(420, 300).Pos(x, 10);
    // The box is only a backdrop, so it is kept out of pointer hit tests; its arrow buttons take
    // their own clicks.
    box.RaycastTarget(false);
    MenuLook::Caption(box, "Caption", caption, 18, MenuLook::muted, {380, 36},
                      TextAnchor::MiddleCenter)
        .Pos(0, 118);
    TeamPanelTeam team;
    // The flag's text is found by the child name "Label", so this depends on FlagTile using
    // exactly that name.
    Ui::Widget flag = MenuLook::FlagTile(box, "Flag", {150, 96}).Pos(0, 40);
    team.teamFlag.tile = flag.Get<Image>();
    team.teamFlag.label = flag.transform()->Find("Label")->gameObject->GetComponent<Text>();
    team.teamName = MenuLook::Caption(box, "TeamName", "", 28, MenuLook::ink, {300, 44},
                                      TextAnchor::MiddleCenter)
                        .Pos(0, -40)
                        .Get<Text>();
    // The 232 by 14 fill sits inside the 240 by 20 track, leaving a rim of 4 units at the ends and
    // 3 above and below. It is a child of the track, so the two move together.
    Ui::Widget bar = Ui::Image(box, "StarsTrack", "UI/BarTrack").Size(240, 20).Pos(0, -90);
    bar.RaycastTarget(false);
    team.stars = Ui::Image(bar, "Stars", "UI/BarFill")
                     .Size(232, 14)
                     .Fill(FillMethod::Horizontal, 0, 0.0f)
                     .RaycastTarget(false)
                     .Get<Image>();
    // The text box runs from 130 to 210: it starts 10 units after the stars track, which ends at
    // 120, and stops at the box's right edge.
    team.teamScore =
        MenuLook::Caption(box, "Score", "", 18, MenuLook::muted, {80, 30}, TextAnchor::MiddleLeft)
            .Pos(170, -90)
            .Get<Text>();
    MenuLook::SecondaryButton(box, "Left", "<", {70, 70}).Pos(-160, 40).OnClick(std::move(left));
    MenuLook::SecondaryButton(box, "Right", ">", {70, 70}).Pos(160, 40).OnClick(std::move(right));
    return team;
}

}  // namespace

namespace HomeSetupScreens {

// Goes up exactly one level, so it must be given the card itself: a widget inside the card would
// yield the card instead. Screens are shown and hidden through this root so that the dimming goes
// along with the card.
GameObject* RootOf(const Ui::Widget& card) {
    return card.transform()->parent()->gameObject;
}

// Lays the buttons out around the card's centre by working from the total width. Five options of
// width 170 give 5 * 170 + 4 * 16 = 914, so the first centre is -457 + 85 = -372, each next one is
// 186 further right and the last is at 372. The returned images are in button order, so index i
// matches the number passed to `choose`.
std::vector<Ref<Image>> OptionRow(const Ui::Widget& card, const char* name, int count, float y,
                                  float width, std::function<void(int)> choose,
                                  std::vector<Ref<Text>>* labels,
                                  const std::vector<std::string>& texts) {
    std::vector<Ref<Image>> images;
    const float gap = 16;
    const float total = static_cast<float>(count) * width + static_cast<float>(count - 1) * gap;
    for (int i = 0; i < count; ++i) {
        // Texts may be shorter than count, or empty as for the overs; the options left over get a
        // blank caption.
        const std::string text = i < static_cast<int>(texts.size()) ? texts[i] : "";
        // Each button's handler holds its own copy of `choose` and of i. Capturing them by
        // reference would leave the handlers pointing at variables that are gone once this
        // function returns.
        Ui::Widget option =
            MenuLook::SecondaryButton(card, std::string(name) + std::to_string(i), text,
                                      {width, 60})
                .Pos(-total / 2 + width / 2 + static_cast<float>(i) * (width + gap), y)
                .OnClick([choose, i] { choose(i); });
        images.push_back(option.Get<Image>());
        // Labels are appended, not assigned, so they line up with the images only if the caller's
        // vector is empty at the start. Null means that the captions are fixed and nobody needs
        // them.
        if (labels)
            labels->push_back(option.transform()->Find("Label")->gameObject->GetComponent<Text>());
    }
    return images;
}

// The card and the panel component are made separately and joined here: the panel receives the
// root to switch and the views to fill, and the buttons call back into the panel.
void BuildTeamSelection(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "TeamSelection", "CHOOSE TEAMS", kCard);
    auto* panel = PanelComponent<TeamSelectionPanel>("TeamSelectionPanel");
    panel->Panel = RootOf(card);
    // The handlers capture the panel pointer by value, since the local variable ends with this
    // function while the buttons live on with the scene.
    panel->myTeam = TeamCard(
        card, "YourTeam", "YOUR TEAM", -240, [panel] { panel->MyTeamLeftCountry(); },
        [panel] { panel->MyTeamRightCountry(); });
    panel->oppTeam = TeamCard(
        card, "OppTeam", "OPPONENT", 240, [panel] { panel->OppTeamLeftCountry(); },
        [panel] { panel->OppTeamRightCountry(); });
    MenuLook::Caption(card, "Versus", "VS", 34, MenuLook::gold, {80, 60}, TextAnchor::MiddleCenter)
        .Pos(0, 50);
    Footer(
        card, [panel] { panel->BackButtonClicked(); }, "NEXT",
        [panel] { panel->NextButtonClicked(); });
    RootOf(card)->SetActive(false);
}

// Stacks three groups below the header: overs at y = 68, difficulty at -30 and pitch at -138, each
// with a caption 42 to 52 units above it. The panel gets the option images together with the two
// colours it marks the choice with.
void BuildMatchSettings(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "MatchSettings", "QUICK PLAY", kCard);
    auto* panel = PanelComponent<MatchSettingsPanel>("MatchSettingsPanel");
    panel->Panel = RootOf(card);
    // The header made by CardPanel doubles as the panel's title text, so "QUICK PLAY" is only its
    // starting value. It is looked up by its child name.
    panel->TitleText = card.transform()->Find("Header")->gameObject->GetComponent<Text>();
    panel->selectedColor = kSelected;
    panel->unselectedColor = kUnselected;
    // Capturing the card by reference is fine for this helper because it is called only while this
    // function runs, unlike the click handlers.
    auto caption = [&card](const char* name, const char* text, float y) {
        MenuLook::Caption(card, name, text, 18, MenuLook::muted, {300, 30},
                          TextAnchor::MiddleCenter)
            .Pos(0, y);
    };
    caption("OversCaption", "OVERS", 110);
    // The overs captions are passed as an empty list and their labels go straight into the panel's
    // own vector, so the numbers on the buttons come from the panel. The button index is what
    // SelectOvers receives, not a count of overs.
    panel->overOptionImages =
        OptionRow(card, "Overs", 5, 68, 170, [panel](int i) { panel->SelectOvers(i); },
                  &panel->overOptionLabels, {});
    caption("DifficultyCaption", "DIFFICULTY", 14);
    // These captions never depend on the match, so no labels are collected. Their order fixes the
    // meaning of the index: 0 is EASY, 1 MEDIUM and 2 HARD.
    panel->difficultyOptionImages =
        OptionRow(card, "Difficulty", 3, -30, 220, [panel](int i) { panel->SelectDifficulty(i); },
                  nullptr, {"EASY", "MEDIUM", "HARD"});
    caption("PitchCaption", "PITCH", -86);
    // Must be filled before the next statement, which reads entry 0 for the pitch's starting
    // colour.
    panel->pitchColours = {HexColor(0x4f9a3c), HexColor(0xc8a96a), HexColor(0xa8845a)};
    panel->pitchImage = Ui::Panel(card, "PitchImage", panel->pitchColours[0])
                            .Size(300, 70)
                            .Pos(0, kPitchY)
                            .RaycastTarget(false)
                            .Get<Image>();
    // Needs pitchImage to be set already, as the name is built as a child of the image's object
    // and at the same 300 by 70 size.
    panel->pitchNameText =
        MenuLook::Caption(Ui::Widget(panel->pitchImage->gameObject), "PitchName", "", 24,
                          Color::white(), {300, 70}, TextAnchor::MiddleCenter)
            .Get<Text>();
    // The arrow is 70 wide and centred at -200, so it ends at -165, 15 units from the pitch
    // image's edge at -150. The right arrow mirrors it.
    MenuLook::SecondaryButton(card, "PreviousPitch", "<", {70, 66})
        .Pos(-200, kPitchY)
        .OnClick([panel] { panel->PreviousPitch(); });
    MenuLook::SecondaryButton(card, "NextPitch", ">", {70, 66}).Pos(200, kPitchY).OnClick([panel] {
        panel->NextPitch();
    });
    Footer(
        card, [panel] { panel->BackButtonClicked(); }, "NEXT",
        [panel] { panel->NextButtonClicked(); });
    RootOf(card)->SetActive(false);
}

namespace {

// Builds one team's column. The rows are returned, while the team name and the flag are written
// through the reference parameters, straight into the caller's panel. `firstSlot` turns a row into
// a slot across both teams: the columns start at 0 and at elevenSize, so no slot is shared.
LineupPanel::Rows LineupColumn(const Ui::Widget& card, const char* name, float x,
                               LineupPanel* panel, int firstSlot, Ref<Text>& teamName,
                               FlagView& flag) {
    Ui::Widget column = Ui::Node(card, name).Size(470, 440).Pos(x, -25);
    Ui::Widget tile = MenuLook::FlagTile(column, "Flag", {64, 40}).Pos(-190, 200);
    flag.tile = tile.Get<Image>();
    flag.label = tile.transform()->Find("Label")->gameObject->GetComponent<Text>();
    // On the card's header band.
    teamName = MenuLook::Caption(column, "TeamName", "", 24, Color::white(), {360, 40})
                   .Pos(30, 200)
                   .Get<Text>();
    LineupPanel::Rows rows;
    // Rows are 32 high and placed 33 apart, leaving one unit between them. Row 0 is at y = 160 and
    // row 10 at -170.
    for (int k = 0; k < LineupCheck::elevenSize; ++k) {
        const int slot = firstSlot + k;
        Ui::Widget row = MenuLook::SecondaryButton(column, "Row" + std::to_string(k), "", {460, 32})
                             .Pos(0, 160 - 33.0f * static_cast<float>(k))
                             .OnClick([panel, slot] { panel->EditPlayerNames(slot); });
        // The button's own caption becomes the player's name, restyled from a centred button text
        // to a left-aligned list entry.
        Text* label = row.transform()->Find("Label")->gameObject->GetComponent<Text>();
        label->fontSize = 17;
        label->alignment = TextAnchor::MiddleLeft;
        // The size delta is relative to the anchors: for a label stretched over the 460 wide row
        // it leaves 370. With the shift of -20 below, that gives a margin of 25 on the left and 65
        // on the right, where the role goes.
        label->GetComponent<RectTransform>()->sizeDelta = {-90, 0};
        label->GetComponent<RectTransform>()->anchoredPosition = {-20, 0};
        // Indexed by the row k, not by the slot, because each team has its own Rows starting at 0.
        rows[static_cast<size_t>(k)].playerNameText = label;
        rows[static_cast<size_t>(k)].roleInfo =
            MenuLook::Caption(row, "Role", "", 15, MenuLook::muted, {60, 30},
                              TextAnchor::MiddleRight)
                .Anchor({1.0f, 0.5f})
                .Pos(-14, 0)
                .Get<Text>();
    }
    return rows;
}

// One dialog serves both teams. The rows pass their slot to EditPlayerNames, but Save and Cancel
// pass nothing, so the panel itself has to know which player is being renamed.
void RenameDialog(const Ui::Widget& canvas, LineupPanel* panel) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "EditNamePanel", "RENAME PLAYER", {640, 320});
    Ui::Widget field = Ui::InputField(card, "NameInput", "Player name")
                           .Size(460, 58)
                           .Pos(0, 10)
                           .Sprite("UI/Field");
    auto* input = field.Get<InputField>();
    input->characterLimit = 20;
    input->textComponent->fontSize = 26;
    input->textComponent->color = MenuLook::ink;
    // SavePlayerName takes no text, so the panel needs the input field itself to get at what was
    // typed.
    panel->name_InputField = input;
    MenuLook::SecondaryButton(card, "Cancel", "CANCEL", {200, 62}).Pos(-120, -100).OnClick([panel] {
        panel->HideEditNamePanel();
    });
    MenuLook::PrimaryButton(card, "Save", "SAVE", {200, 66}).Pos(120, -100).OnClick([panel] {
        panel->SavePlayerName();
    });
    panel->EditNamePanel = RootOf(card);
    RootOf(card)->SetActive(false);
}

}  // namespace

// Uses a larger card of 1120 by 640, so it places its own footer buttons at x = -410 and 410 and y
// = -272 instead of calling Footer, whose positions belong to kCard.
void BuildLineup(const Ui::Widget& canvas) {
    Ui::Widget card = MenuLook::CardPanel(canvas, "Lineup", "PLAYING XI", {1120, 640});
    auto* panel = PanelComponent<LineupPanel>("LineupPanel");
    panel->Panel = RootOf(card);
    panel->myTeamPlayersInfo =
        LineupColumn(card, "MyTeam", -280, panel, 0, panel->myTeamNameText, panel->myTeamFlag);
    panel->oppTeamPlayersInfo = LineupColumn(card, "OppTeam", 280, panel, LineupCheck::elevenSize,
                                             panel->oppTeamNameText, panel->oppTeamFlag);
    MenuLook::Caption(card, "Hint", "TAP A PLAYER TO RENAME", 16, MenuLook::muted, {400, 30},
                      TextAnchor::MiddleCenter)
        .Pos(0, -272);
    MenuLook::SecondaryButton(card, "BackButton", "BACK", kFooterButton)
        .Pos(-560 + 150, -272)
        .OnClick([panel] { panel->Back(); });
    MenuLook::PrimaryButton(card, "ContinueButton", "PLAY", kFooterButton)
        .Pos(560 - 150, -272)
        .OnClick([panel] { panel->ValidateTeam(); });
    RootOf(card)->SetActive(false);
    // The dialog is a child of the canvas, not of the line-up card, and is created after it. Later
    // siblings are drawn on top, so it covers the line-up while open.
    RenameDialog(canvas, panel);
}

// Runs the same steps for both teams, with `side` choosing the x position, the object names and
// the panel fields to fill. Side 0 is team1 on the left and side 1 is team2 on the right.
void BuildUnfinishedMatch(const Ui::Widget& canvas) {
    Ui::Widget card =
        MenuLook::CardPanel(canvas, "UnfinishedMatch", "UNFINISHED MATCH", {720, 400});
    auto* panel = PanelComponent<UnfinishedMatchPanel>("UnfinishedMatchPanel");
    panel->Panel = RootOf(card);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -170.0f : 170.0f;
        Ui::Widget tile =
            MenuLook::FlagTile(card, side == 0 ? "Team1Flag" : "Team2Flag", {120, 76}).Pos(x, 40);
        // A reference, so the two assignments below write into the panel's own view and not into a
        // copy.
        FlagView& flag = side == 0 ? panel->team1Flag : panel->team2Flag;
        flag.tile = tile.Get<Image>();
        flag.label = tile.transform()->Find("Label")->gameObject->GetComponent<Text>();
        (side == 0 ? panel->team1Name : panel->team2Name) =
            MenuLook::Caption(card, side == 0 ? "Team1Name" : "Team2Name", "", 22, MenuLook::ink,
                              {260, 40}, TextAnchor::MiddleCenter)
                .Pos(x, -24)
                .Get<Text>();
    }
    MenuLook::Caption(card, "Versus", "VS", 30, MenuLook::gold, {80, 50}, TextAnchor::MiddleCenter)
        .Pos(0, 40);
    MenuLook::SecondaryButton(card, "NewMatch", "NEW MATCH", {250, 62})
        .Pos(-150, -120)
        .OnClick([panel] { panel->NewMatch(); });
    MenuLook::PrimaryButton(card, "Continue", "CONTINUE", {250, 66})
        .Pos(150, -120)
        .OnClick([panel] { panel->ContinuePlaying(); });
    RootOf(card)->SetActive(false);
}

}  // namespace HomeSetupScreens
