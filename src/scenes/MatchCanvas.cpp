// Lays out the match canvas on the 1280x720 reference and attaches the panel components. Panels
// that open per ball start hidden; the score strip and the pause button start shown.
#include "scenes/MatchCanvas.h"

#include <string>

#include "frontend/FlagView.h"
#include "match/BattingControls.h"
#include "match/BoundaryAnimationController.h"
#include "match/BowlingControls.h"
#include "match/DRSPanel.h"
#include "match/FieldSetupPanel.h"
#include "match/GameCore.h"
#include "match/PauseGamePanel.h"
#include "match/ReviewSystemPanel.h"
#include "match/Scoreboard.h"
#include "match/ScoreboardBallList.h"
#include "match/SixDistanceMeter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "scenes/EdgeTextures.h"
#include "scenes/HudWidgets.h"
#include "scenes/LeagueScreens.h"
#include "scenes/MatchCards.h"
#include "scenes/MatchScorecards.h"
#include "scenes/MenuLook.h"
#include "scenes/SettingsScreen.h"
#include "scenes/StoreScreens.h"

namespace {

using HudWidgets::Holder;
using HudWidgets::HudButton;
using HudWidgets::Label;
using HudWidgets::Node;
using HudWidgets::Panel;
using HudWidgets::Place;
using Ui::Widget;

// A flag tile: the team's colour with its abbreviation on it.
FlagView FlagTile(const Widget& parent, const std::string& name, Vector2 position) {
    // Positions here count from the middle of the parent's left edge, with y upwards, so {10, 20}
    // puts the tile 10 units in and 20 above the middle line. Colour and label text are
    // placeholders; the returned view only points at the tile's image and label for its component
    // to fill in.
    Widget tile = Panel(parent, name, {0, 0.5f}, position, {56, 34}, MenuLook::hudPanel);
    FlagView flag;
    flag.tile = tile.Get<Image>();
    flag.label = Label(tile, "Label", {0.5f, 0.5f}, {}, {56, 34}, "", 16);
    return flag;
}

// One ball slot of the strip's band: a disc-like tile holding its symbol, at the next place.
Text* BallSlot(Transform* container) {
    // Without a container nothing is built and the result is null, so a caller that passes its
    // container on unchecked has to test the label it gets back.
    if (!container) return nullptr;
    // Count before the new tile is added, or each slot would sit one place too far right. With two
    // slots present the index is 2, so the tile is named "Ball3" and starts at x = 68; the 34-unit
    // step leaves 4 units between tiles 30 wide.
    const int index = static_cast<int>(container->childCount());
    Widget slot = Panel(Widget(container->gameObject), "Ball" + std::to_string(index + 1),
                        {0, 0.5f}, {index * 34.0f, 0}, {30, 30}, {0.08f, 0.2f, 0.45f, 0.95f});
    return Label(slot, "Symbol", {0.5f, 0.5f}, {}, {30, 30}, "", 16);
}

// Builds the strip as one panel and hands its parts to the Scoreboard on that same panel.
// Everything except the pause button is a child of the panel, so hiding the panel also takes the
// target, the badges and the ball band away.
void BuildScoreStrip(const Widget& canvas) {
    Widget panel =
        Panel(canvas, "ScorePanel", {0.5f, 0.0f}, {0, 12}, {1200, 84}, MenuLook::hudPanel);
    auto* strip = panel.gameObject()->AddComponent<Scoreboard>();
    panel.gameObject()->AddComponent<ScoreboardBallList>();
    strip->Panel = panel.gameObject();
    const Color dim{0.8f, 0.85f, 0.9f, 1};
    // Makes one label placed from the middle of the strip's left edge: y = 20 is the upper row, y
    // = -20 the lower. Runs and balls are aligned towards each other: StrikerRuns ends at 470 + 50
    // = 520, right-aligned, and StrikerBalls starts at 525, left-aligned, so the numbers stay
    // together whatever their length.
    auto text = [&](const char* name, Vector2 at, Vector2 size, int font,
                    TextAnchor align = TextAnchor::MiddleLeft, Color c = Color::white()) {
        return Ref<Text>(Label(panel, name, {0, 0.5f}, at, size, "", font, align, c));
    };
    // The batting side: flag, name, score and overs.
    strip->battingTeamFlag = FlagTile(panel, "BattingFlag", {10, 20});
    strip->battingTeamName =
        text("BattingTeam", {74, 20}, {200, 30}, 18, TextAnchor::MiddleLeft, MenuLook::hudAccent);
    strip->ScoreWicketsText = text("Score", {10, -20}, {130, 40}, 30);
    strip->OversText = text("Overs", {140, -20}, {140, 36}, 20, TextAnchor::MiddleLeft, dim);
    // Striker (marked) over non-striker: name, runs, balls.
    strip->batsmanName = text("Striker", {300, 20}, {170, 30}, 20);
    strip->batsmanScore = text("StrikerRuns", {470, 20}, {50, 30}, 20, TextAnchor::MiddleRight);
    strip->batsmanBalls =
        text("StrikerBalls", {525, 20}, {50, 30}, 16, TextAnchor::MiddleLeft, dim);
    strip->runnerName = text("NonStriker", {300, -20}, {170, 30}, 20);
    strip->runnerScore = text("NonStrikerRuns", {470, -20}, {50, 30}, 20, TextAnchor::MiddleRight);
    strip->runnerBalls =
        text("NonStrikerBalls", {525, -20}, {50, 30}, 16, TextAnchor::MiddleLeft, dim);
    // The bowler with his figures, the bowling side's flag, the run rates and the message line.
    strip->bowlerName = text("Bowler", {600, 20}, {230, 30}, 20);
    strip->bowlerScoreWicketsText =
        text("BowlerFigures", {830, 20}, {70, 30}, 20, TextAnchor::MiddleRight);
    strip->bowlerTotalOvers =
        text("BowlerOvers", {905, 20}, {60, 30}, 16, TextAnchor::MiddleLeft, dim);
    strip->bowlingTeamFlag = FlagTile(panel, "BowlingFlag", {1130, 20});
    strip->RunRateText = text("RunRate", {960, -20}, {230, 30}, 16, TextAnchor::MiddleRight, dim);
    strip->lastBowlSpeed =
        text("Message", {600, -20}, {360, 30}, 18, TextAnchor::MiddleLeft, MenuLook::hudAccent);

    // Above the strip: the match kind, the target, the badges and the band of the over's balls.
    strip->matchTypeText = Label(panel, "MatchType", {0, 1}, {10, 38}, {180, 28}, "", 18,
                                 TextAnchor::MiddleLeft, MenuLook::hudAccent);
    // The backing tile, not the text, goes into TargetBG, so switching that one object shows or
    // hides the tile and its text together. The power-play and free-hit badges work the same way,
    // but their words are fixed here and need no field.
    Widget target = Panel(panel, "TargetBG", {0, 1}, {200, 38}, {200, 30}, MenuLook::hudPanel);
    strip->targetText = Label(target, "TargetText", {0.5f, 0.5f}, {}, {200, 30}, "", 18);
    strip->TargetBG = target.Active(false).gameObject();
    Widget power =
        Panel(panel, "PowerPlay", {0, 1}, {410, 38}, {100, 30}, {0.1f, 0.45f, 0.85f, 0.95f});
    Label(power, "PowerPlayText", {0.5f, 0.5f}, {}, {100, 30}, "POWERPLAY", 14);
    strip->PowerPlay = power.Active(false).gameObject();
    Widget freeHit =
        Panel(panel, "FreeHit", {0, 1}, {520, 38}, {140, 30}, {0.85f, 0.1f, 0.1f, 0.95f});
    Label(freeHit, "FreeHitText", {0.5f, 0.5f}, {}, {140, 30}, "FREE HIT", 18);
    strip->FreeHit = freeHit.Active(false).gameObject();
    // The band is as wide as the fixed slots need at BallSlot's 34-unit step. A change of step has
    // to be made in both places.
    Widget balls =
        Node(panel, "BallStats", {1, 1}, {-10, 40}, {Scoreboard::fixedSlots * 34.0f, 34});
    // BallSlot returns the symbol's label, whose parent is the tile. Hiding the parent hides tile
    // and symbol together, and code holding only the list's labels must go through the same parent
    // to show a slot again. The list keeps the slots from left to right.
    for (int i = 0; i < Scoreboard::fixedSlots; ++i) {
        Text* label = BallSlot(balls.transform());
        label->transform->parent()->gameObject->SetActive(false);
        strip->BallStatsList.emplace_back(label);
    }
    // The scoreboard gets the same builder the loop used. A slot made through it in the same band
    // goes to the right of those already there, because its place comes from the number of
    // children.
    strip->BallInfo = &BallSlot;

    // The button hangs on the canvas, not on the strip, so it is shown and hidden apart from the
    // score panel. Its handler keeps a plain pointer to the Scoreboard, which must therefore live
    // as long as the button can be pressed.
    strip->pauseBtn =
        HudButton(canvas, "PauseButton", {1, 1}, {-20, -20}, {64, 64}, "II", MenuLook::hudPanel)
            .OnClick([strip] { strip->PauseGame(); })
            .Get<Button>();
}

// The component sits on the holder and only the child panel is hidden, so BattingControls stays on
// an active object while its panel is closed. The field, pause, review, six-distance and banner
// builders below follow the same split; putting the component on the hidden panel would switch it
// off with the panel.
void BuildBattingPanel(const Widget& canvas) {
    Widget holder = Holder(canvas, "BattingControls");
    auto* controls = holder.gameObject()->AddComponent<BattingControls>();
    Widget panel = Node(holder, "BattingPanel", {0.5f, 0}, {0, 80}, {700, 140});
    controls->Panel = panel;
    HudWidgets::Wire(*controls, HudWidgets::BuildTimingMeter(panel));
    // RUN and LOFTED take the same corner and size, {-10, 10} and 140 by 56, so at most one of
    // them should be shown at a time. Each button starts hidden on its own, which means that
    // opening the panel alone brings up none of them.
    controls->RunBtn =
        HudButton(panel, "RunButton", {1, 0}, {-10, 10}, {140, 56}, "RUN", MenuLook::hudGo)
            .OnClick([controls] { controls->RunClicked(); })
            .Active(false)
            .Get<Button>();
    controls->CancelBtn =
        HudButton(panel, "CancelButton", {0, 0}, {10, 10}, {140, 56}, "CANCEL", MenuLook::hudStop)
            .OnClick([controls] { controls->CancelClicked(); })
            .Active(false)
            .Get<Button>();
    // The two shot styles: the chosen one is lit and cannot be pressed again.
    controls->loftSelected = Sprite::Solid(MenuLook::hudAccent, "LoftSelected");
    controls->loftUnSelected = Sprite::Solid(MenuLook::hudPanel, "LoftUnSelected");
    controls->groundSelected = Sprite::Solid(MenuLook::hudAccent, "GroundSelected");
    controls->groundUnSelected = Sprite::Solid(MenuLook::hudPanel, "GroundUnSelected");
    // White leaves the solid sprites' own colours untinted, so swapping the selected and
    // unselected sprite is enough to light or dim a style. GROUNDED sits at -160: the 10-unit
    // margin, this button's 140 and a 10-unit gap.
    controls->LoftBtn =
        HudButton(panel, "LoftButton", {1, 0}, {-10, 10}, {140, 56}, "LOFTED", Color::white())
            .OnClick([controls] { controls->LoftedButtonClicked(); })
            .Active(false)
            .Get<Button>();
    controls->GroundedBtn = HudButton(panel, "GroundedButton", {1, 0}, {-160, 10}, {140, 56},
                                      "GROUNDED", Color::white())
                                .OnClick([controls] { controls->GroundedButtonClicked(); })
                                .Active(false)
                                .Get<Button>();
    panel.Active(false);
}

void BuildFieldSetupPanel(const Widget& canvas) {
    Widget holder = Holder(canvas, "FieldSetup");
    auto* setup = holder.gameObject()->AddComponent<FieldSetupPanel>();
    Widget panel = Node(holder, "FieldSetupPanel", {1, 0.5f}, {-20, 40}, {300, 300});
    setup->Panel = panel;
    setup->StadiumBG =
        Panel(panel, "StadiumBG", {0.5f, 0.5f}, {}, {300, 300}, {0.2f, 0.5f, 0.2f, 0.75f});
    // The icons are the map's siblings, placed from its centre; the map is 300 units across
    // for a ground of 200 m.
    setup->circleSize = 1.5f;
    // Makes an 8-unit marker at the map's centre, where each icon waits until it is placed. At 1.5
    // units a metre, a point 60 m from the middle lies 90 units out, and the map's edge is 150
    // units from the centre.
    auto icon = [&](const std::string& name, Color c) {
        return Panel(panel, name, {0.5f, 0.5f}, {}, {8, 8}, c).gameObject();
    };
    setup->ballIcon = icon("BallIcon", Color::white());
    setup->batsmanIcon = icon("BatsmanIcon", {0.2f, 0.4f, 1, 1});
    setup->runnerIcon = icon("RunnerIcon", {0.2f, 0.4f, 1, 1});
    // Slot i of fielderIcons holds the object named with i + 1, so index 0 is "FielderIcon1". The
    // count must match the size of that array.
    for (int i = 0; i < 11; ++i)
        setup->fielderIcons[i] = icon("FielderIcon" + std::to_string(i + 1), MenuLook::hudAccent);
    // This message is a child of the canvas, not of the field panel, so it can be seen while the
    // panel is closed. It has to be hidden here by itself, as hiding the panel does not reach it.
    setup->alertPopup =
        Label(canvas, "FieldChanged", {0.5f, 1}, {0, -60}, {420, 40}, "Field changed", 24)
            ->gameObject;
    setup->alertPopup->SetActive(false);
    // The side button is placed from the panel's top, lower for a fast bowler's view.
    setup->bowlerSideButton = HudButton(panel, "BowlerSideButton", {0.5f, 1}, {20, -250}, {160, 48},
                                        "SIDE", MenuLook::hudPanel)
                                  .OnClick([setup] { setup->BowlerSideChangeClicked(); });
    // Under the map: the field set's name between its two stepping buttons.
    Widget steps = Panel(panel, "FieldSteps", {0.5f, 0}, {0, -56}, {300, 48}, MenuLook::hudPanel);
    setup->fieldSteps = steps;
    // The argument gives the direction: 0 from the "<" button, 1 from the ">" button. The two
    // 48-unit buttons leave 300 - 96 = 204 units between them, just enough for the 200-unit name.
    HudButton(steps, "PreviousField", {0, 0.5f}, {0, 0}, {48, 48}, "<", MenuLook::hudPanel)
        .OnClick([setup] { setup->ChangeFieldSetup(0); });
    HudButton(steps, "NextField", {1, 0.5f}, {0, 0}, {48, 48}, ">", MenuLook::hudPanel)
        .OnClick([setup] { setup->ChangeFieldSetup(1); });
    setup->fieldStatus = Label(steps, "FieldStatus", {0.5f, 0.5f}, {}, {200, 40},
                               FieldSetupPanel::FieldStatusText(1), 18, TextAnchor::MiddleCenter,
                               MenuLook::hudAccent);
    // A strip above the map with fixed wording, hidden apart from the panel, so opening the panel
    // does not bring it up by itself.
    Widget restriction = Panel(panel, "FieldRestriction", {0.5f, 1}, {0, 34}, {300, 30},
                               {0.1f, 0.45f, 0.85f, 0.95f});
    Label(restriction, "FieldRestrictionText", {0.5f, 0.5f}, {}, {300, 30},
          "POWERPLAY: 2 OUTSIDE THE CIRCLE", 14);
    setup->fieldRestriction = restriction.Active(false).gameObject();
    panel.Active(false);
}

// The pause menu: both sides on the header band, the score and the chase's need, resume and the
// other choices under them.
void BuildPausePanel(const Widget& canvas) {
    // The card is built inside a background object, and both are kept: Panel is the card,
    // background its parent. The card can only be seen while the background is active.
    Widget holder = Holder(canvas, "PauseGame");
    auto* pause = holder.gameObject()->AddComponent<PauseGamePanel>();
    constexpr Vector2 size{780, 540};
    Widget card = MenuLook::CardPanel(holder, "PausePanel", "PAUSED", size);
    pause->Panel = card;
    pause->background = card.transform()->parent()->gameObject;
    // MenuLook's tile is another one than the FlagTile above: it is placed from the card's centre
    // and returns only the tile. The label is fetched by name and used at once, so that tile must
    // keep a child called exactly "Label" that carries a Text.
    auto flag = [&](const char* name, float x) {
        Widget tile = MenuLook::FlagTile(card, name, {84, 50}).Pos(x, 178);
        FlagView view;
        view.tile = tile.Get<Image>();
        view.label = tile.transform()->Find("Label")->gameObject->GetComponent<Text>();
        return view;
    };
    // Makes an empty text whose box is centred on x, y from the card's centre. On the header row
    // the left flag covers -362 to -278, the team name -260 to -40 and VS -30 to 30; the right
    // side mirrors this. A wider name box would run into VS.
    auto caption = [&](const char* name, int font, Color c, Vector2 box, float x, float y,
                       TextAnchor align) {
        return Ref<Text>(
            MenuLook::Caption(card, name, "", font, c, box, align).Pos(x, y).Get<Text>());
    };
    pause->myTeamFlag = flag("MyTeamFlag", -320);
    pause->oppTeamFlag = flag("OppTeamFlag", 320);
    pause->myTeamName =
        caption("MyTeamName", 22, Color::white(), {220, 40}, -150, 178, TextAnchor::MiddleLeft);
    pause->oppTeamName =
        caption("OppTeamName", 22, Color::white(), {220, 40}, 150, 178, TextAnchor::MiddleRight);
    MenuLook::Caption(card, "Versus", "VS", 22, MenuLook::gold, {60, 40}, TextAnchor::MiddleCenter)
        .Pos(0, 178);
    pause->Team1Score =
        caption("Team1Score", 30, MenuLook::ink, {700, 46}, 0, 88, TextAnchor::MiddleCenter);
    pause->Team2Score =
        caption("Team2Score", 22, MenuLook::muted, {700, 36}, 0, 44, TextAnchor::MiddleCenter);
    // Wraps a menu option in a click handler. Both values are captured by copy because the
    // handlers run long after this function has returned; a reference to option would dangle.
    auto choose = [pause](int option) {
        return [pause, option] { pause->PauseMenuClicked(option); };
    };
    MenuLook::PrimaryButton(card, "ResumeButton", "RESUME", {320, 66})
        .Pos(0, -34)
        .OnClick(choose(PauseGamePanel::resume));
    // Only the two card buttons are kept in the component. The others are reached through their
    // handlers alone. The three buttons in this row are 220 wide and 240 apart, which leaves 20
    // units between them.
    pause->battingCardBtn = MenuLook::SecondaryButton(card, "BattingCard", "BATTING", {220, 58})
                                .Pos(-240, -124)
                                .OnClick(choose(PauseGamePanel::battingCard));
    pause->bowlingCardBtn = MenuLook::SecondaryButton(card, "BowlingCard", "BOWLING", {220, 58})
                                .Pos(0, -124)
                                .OnClick(choose(PauseGamePanel::bowlingCard));
    MenuLook::SecondaryButton(card, "SettingsButton", "SETTINGS", {220, 58})
        .Pos(240, -124)
        .OnClick(choose(PauseGamePanel::settings));
    MenuLook::SecondaryButton(card, "QuitButton", "QUIT MATCH", {260, 58})
        .Pos(0, -206)
        .OnClick(choose(PauseGamePanel::quit));
    // Hiding the background hides the card inside it. The holder with the component stays active.
    pause->background->SetActive(false);
}

// Builds two separate review systems. DRSPanel owns the question panel and the rows of results,
// ReviewSystemPanel the edge-review offer. Each component has its own holder, and the question and
// the results hide apart, so one can close while the other is up.
void BuildReviewPanels(const Widget& canvas) {
    Widget drsHolder = Holder(canvas, "DRS");
    auto* drs = drsHolder.gameObject()->AddComponent<DRSPanel>();
    Widget holder =
        Panel(drsHolder, "DRSPanel", {0.5f, 0.5f}, {0, 120}, {520, 200}, MenuLook::hudPanel);
    drs->holder = holder;
    drs->teamFlag = FlagTile(holder, "TeamFlag", {20, 52});
    drs->teamText = Label(holder, "Team", {0.5f, 1}, {0, -20}, {340, 34}, "", 26);
    drs->noOfdrs = Label(holder, "Reviews", {0.5f, 1}, {0, -56}, {340, 30}, "", 20);
    drs->timerText = Label(holder, "Timer", {1, 1}, {-20, -20}, {60, 40}, "6", 30);
    // The track is 440 by 14 and the fill 432 by 8, which leaves a border of 4 units at the sides
    // and 3 above and below. The fill starts full, and neither image takes touches.
    Widget track =
        Place(Ui::Image(holder, "TimerTrack", "UI/BarTrack"), {0.5f, 1}, {0, -92}, {440, 14})
            .RaycastTarget(false);
    drs->timerImage = Place(Ui::Image(track, "TimerFill", "UI/BarFill"), {0.5f, 0.5f}, {}, {432, 8})
                          .Fill(FillMethod::Horizontal, 0, 1.0f)
                          .RaycastTarget(false)
                          .Get<Image>();
    // The player's page and the computer's page lie on the same spot of the panel, so only one
    // should be active at a time. Neither is hidden here; only the holder around them is.
    Widget user = Node(holder, "UserPage", {0.5f, 0}, {0, 20}, {400, 60});
    HudButton(user, "Yes", {0, 0.5f}, {20, 0}, {150, 50}, "YES", MenuLook::hudGo).OnClick([drs] {
        drs->YesBtnClicked();
    });
    HudButton(user, "No", {1, 0.5f}, {-20, 0}, {150, 50}, "NO", MenuLook::hudStop).OnClick([drs] {
        drs->NoBtnClicked();
    });
    drs->userReviewPanel = user;
    Widget ai = Node(holder, "AiPage", {0.5f, 0}, {0, 20}, {400, 60});
    drs->aiReviewPanel = ai;
    drs->aiReviewstatus = Label(ai, "AiStatus", {0.5f, 0.5f}, {}, {400, 40}, "", 20);
    holder.Active(false);

    // Each row: what it judges on a dark tab, the verdict on the coloured part beside it.
    Widget results = Node(drsHolder, "DRSResults", {0, 1}, {20, -120}, {360, 240});
    drs->DRSResultUIHolder = results;
    // Names, captions and the three DRSResultUI arrays share the row index, so a new or moved row
    // must change in both lists, and resultRows may not exceed their length. Row r starts 46 * r
    // units below the top: row 3, WICKETS, starts at 138, and the 42-unit rows leave gaps of 4.
    const char* rowNames[] = {"Decision", "Pitching", "Impact", "Wickets", "ShotNote"};
    const char* captions[] = {"DECISION", "PITCHING", "IMPACT", "WICKETS", "PLAYING A SHOT"};
    for (int r = 0; r < DRSPanel::resultRows; ++r) {
        Widget row = Node(results, rowNames[r], {0, 1}, {0, -r * 46.0f}, {360, 42});
        // The 150-unit tab at the left and the 210-unit verdict at the right fill the 360-unit row
        // exactly; widening one means narrowing the other.
        Widget tab = Panel(row, std::string(rowNames[r]) + "Tab", {0, 0.5f}, {0, 0}, {150, 42},
                           MenuLook::hudPanel);
        Label(tab, std::string(rowNames[r]) + "Caption", {0, 0.5f}, {12, 0}, {136, 42}, captions[r],
              16, TextAnchor::MiddleLeft);
        Widget verdict = Panel(row, std::string(rowNames[r]) + "Verdict", {1, 0.5f}, {0, 0},
                               {210, 42}, {1, 0, 0, 0.8f});
        drs->DRSResultUIImage[r] = verdict.Get<Image>();
        drs->DRSResultUIText[r] =
            Label(verdict, std::string(rowNames[r]) + "Text", {0.5f, 0.5f}, {}, {210, 42}, "", 22);
        // Rows are hidden one by one as well as through their container. Showing the container
        // alone gives an empty list, and a row that does not apply can stay hidden, though the
        // rows below it keep their places.
        drs->DRSResultUIPanel[r] = row.Active(false);
    }
    results.Active(false);

    // The edge-review offer: the side's flag, name and reviews on top, the question beside the
    // count-down ring, the buttons below (hidden while the computer's side decides).
    Widget edgeHolder = Holder(canvas, "ReviewSystem");
    auto* review = edgeHolder.gameObject()->AddComponent<ReviewSystemPanel>();
    Widget edge = Panel(edgeHolder, "ReviewSystemPanel", {0.5f, 0.5f}, {0, 110}, {580, 230},
                        MenuLook::hudPanel);
    review->Panel = edge;
    Widget band = Panel(edge, "Header", {0.5f, 1}, {0, 0}, {580, 62}, {0.08f, 0.2f, 0.45f, 0.95f});
    review->AiFlag = Panel(band, "AiFlag", {0, 0.5f}, {16, 0}, {66, 42}, Color::white())
                         .RaycastTarget(false)
                         .Get<Image>();
    review->countryName = Label(band, "CountryName", {0, 0.5f}, {96, 0}, {200, 44}, "", 30,
                                TextAnchor::MiddleLeft, MenuLook::hudAccent);
    review->reviewsLeftText =
        Label(band, "ReviewsLeft", {1, 0.5f}, {-18, 0}, {240, 44}, "", 20, TextAnchor::MiddleRight);
    review->AiReviewText =
        Label(edge, "AiReviewText", {0, 0.5f}, {24, 2}, {420, 70}, "", 22, TextAnchor::MiddleLeft);
    // Three discs make the count-down ring: a faint full disc, the coloured radial fill, and a
    // smaller hub in the panel's colour over both. With 84 and 62 units across, a band 11 units
    // wide stays visible. The hub must be built after the fill or the fill would cover it and the
    // number.
    Widget ring = Place(Ui::Image(edge, "TimerRing", "UI/Disc"), {1, 0.5f}, {-26, 2}, {84, 84})
                      .Color({1, 1, 1, 0.18f})
                      .RaycastTarget(false);
    review->timeFill = Place(Ui::Image(ring, "TimeFill", "UI/Disc"), {0.5f, 0.5f}, {}, {84, 84})
                           .Color(MenuLook::hudAccent)
                           .Fill(FillMethod::Radial360, 2, 1.0f)
                           .RaycastTarget(false)
                           .Get<Image>();
    Widget hub = Place(Ui::Image(ring, "TimerHub", "UI/Disc"), {0.5f, 0.5f}, {}, {62, 62})
                     .Color(MenuLook::hudPanel)
                     .RaycastTarget(false);
    review->timerText = Label(hub, "Timer", {0.5f, 0.5f}, {}, {62, 62}, "7", 32);
    Widget yes = HudButton(edge, "Yes", {0.5f, 0}, {-95, 18}, {170, 52}, "YES", MenuLook::hudGo)
                     .OnClick([review] { review->YesBtnClicked(); });
    review->yesBtn = yes;
    // The button's caption is looked up as "Yes" plus "Text", so renaming the button breaks the
    // link. If no such child is found, yesBtnText is simply left unset here.
    if (Transform* caption = yes.gameObject()->transform->Find("YesText"))
        review->yesBtnText = caption->gameObject->GetComponent<Text>();
    review->noBtn = HudButton(edge, "No", {0.5f, 0}, {95, 18}, {170, 52}, "NO", MenuLook::hudStop)
                        .OnClick([review] { review->NoBtnClicked(); });
    edge.Active(false);
}

// The edge-detection strip along the bottom during the edge review: the sound trace sliding
// through a window, the spike picture at the bat's touch, and the verdict badge.
void BuildSnickoStrip(const Widget& canvas, MatchCanvas::Widgets& w) {
    // The strip has no component of its own: its parts go into w, and whoever receives the widgets
    // slides the trace, shows the spike and fades in the verdict.
    Widget strip = Panel(canvas, "SnickoMeter", {0.5f, 0}, {0, 18}, {900, 118}, MenuLook::hudPanel);
    w.snickoMeter = strip;
    Label(strip, "SnickoCaption", {0, 1}, {18, -6}, {300, 26}, "EDGE DETECTION", 18,
          TextAnchor::MiddleLeft, MenuLook::hudAccent);
    // The mask cuts its children to a 680 by 72 window. The trace is 1500 wide and starts 94 units
    // left of the window, so 1500 - 94 - 680 = 726 units of it wait beyond the right edge. Without
    // the mask it would run across the verdict badge and off the strip.
    Widget window = Node(strip, "SnickoWindow", {0, 0}, {18, 12}, {680, 72});
    window.gameObject()->AddComponent<RectMask>();
    w.waveImg = Panel(window, "WaveImg", {0, 0.5f}, {-94, 0}, {1500, 72}, Color::white())
                    .RaycastTarget(false);
    w.waveImg->GetComponent<Image>()->sprite =
        Sprite::FromPicture(EdgeTextures::Wave(), "SnickoWave");
    // The spike picture is exactly as large as the window and is built after the trace, so it
    // covers the trace once shown.
    w.impactImg = Panel(window, "ImpactImg", {0.5f, 0.5f}, {}, {680, 72}, Color::white())
                      .RaycastTarget(false)
                      .Active(false);
    w.impactImg->GetComponent<Image>()->sprite =
        Sprite::FromPicture(EdgeTextures::Impact(), "SnickoImpact");
    // Both verdict sprites are made up front and kept in w. The badge starts without either, so
    // one has to be set on its image before the fade makes it visible.
    w.snickoEdged = Sprite::FromPicture(EdgeTextures::Verdict(true), "SnickoEdged");
    w.snickoNotEdged = Sprite::FromPicture(EdgeTextures::Verdict(false), "SnickoNotEdged");
    // Transparent until the verdict fades it in.
    w.snickoStatus =
        Panel(strip, "SnickoStatus", {1, 0.5f}, {-18, -8}, {160, 48}, {1, 1, 1, 0}).Get<Image>();
    strip.Active(false);
}

void BuildSixDistanceMeter(const Widget& canvas) {
    // The holder stays active with the component, while the small panel with the distance is what
    // opens and closes.
    Widget holder = Holder(canvas, "SixDistanceMeter");
    auto* meter = holder.gameObject()->AddComponent<SixDistanceMeter>();
    Widget six = Panel(holder, "SixDistance", {0.5f, 1}, {0, -110}, {260, 60}, MenuLook::hudPanel);
    meter->Panel = six.gameObject();
    meter->distanceText = Label(six, "Distance", {0.5f, 0.5f}, {}, {260, 60}, "", 30);
    six.Active(false);
}

// The result banner over the play, and the cover that follows it before the replay.
void BuildResultBanner(const Widget& canvas) {
    Widget holder = Holder(canvas, "ResultBanner");
    auto* banner = holder.gameObject()->AddComponent<BoundaryAnimationController>();
    // The cover fills the whole 1280 by 720 reference and is built before the banner, so the
    // banner is drawn over it when both are shown. Each is hidden separately.
    Widget cover =
        Panel(holder, "TransitionCover", {0.5f, 0.5f}, {}, {1280, 720}, {0, 0, 0, 0.45f});
    banner->transitionCover = cover.Active(false).gameObject();
    Widget panel = Panel(holder, "BannerPanel", {0.5f, 0.5f}, {0, 60}, {640, 170}, Color::white());
    banner->result = panel.Get<Image>();
    // Sprites and captions are matched by position: 0 four, 1 six, 2 wicket, 3 hat-trick. Both
    // lists must keep the same order and length, or a banner would show one result's colour with
    // another's word. The panel's white tint keeps the sprite colours as given.
    banner->resultSprites = {
        Sprite::Solid({0.1f, 0.45f, 0.9f, 0.95f}, "FourBanner"),
        Sprite::Solid({0.55f, 0.15f, 0.75f, 0.95f}, "SixBanner"),
        Sprite::Solid({0.85f, 0.12f, 0.12f, 0.95f}, "WicketBanner"),
        Sprite::Solid({0.9f, 0.65f, 0.05f, 0.95f}, "HatTrickBanner"),
    };
    banner->resultCaptions = {"FOUR", "SIX", "WICKET", "HAT-TRICK"};
    banner->resultCaption = Label(panel, "BannerText", {0.5f, 0.5f}, {}, {640, 170}, "", 110);
    banner->Panel = panel.Active(false).gameObject();
}

// The replay's caption (blinks white and red) and its Skip button.
void BuildReplayControls(const Widget& canvas, MatchCanvas::Widgets& w) {
    // The caption and the Skip button are returned through w, not wired to a component, and both
    // start hidden.
    w.actionTxt = Label(canvas, "ActionReplay", {0, 1}, {24, -20}, {360, 50}, "ACTION REPLAY", 34,
                        TextAnchor::MiddleLeft)
                      ->gameObject;
    w.actionTxt->SetActive(false);
    w.skipBtn =
        HudButton(canvas, "SkipButton", {1, 0}, {-24, 24}, {160, 56}, "SKIP", MenuLook::hudPanel)
            .OnClick([] {
                // The game core is looked up at the moment of the press, not while the canvas is
                // being built, so the build does not need it to exist. If there is none, the press
                // does nothing.
                if (auto* core = GameCore::Instance()) core->SkipReplay();
            })
            .Active(false)
            .gameObject();
}

// The rebowl offer: one button over the play with its text, a hint and a bar that drains.
void BuildRebowlOffer(const Widget& canvas, MatchCanvas::Widgets& w) {
    // The whole 520 by 120 popup is the button, with its own caption left empty because the texts
    // are added as separate labels. The bar's images ignore touches so that a tap on them still
    // counts as a tap on the offer.
    Widget popup = Place(Ui::Button(canvas, "RebowlOffer", ""), {0.5f, 1}, {0, -110}, {520, 120})
                       .Color(MenuLook::hudPanel)
                       .OnClick([] {
                           if (auto* core = GameCore::Instance()) core->RebowlSelected();
                       });
    w.rvPopupText = Label(popup, "RebowlText", {0.5f, 1}, {0, -14}, {500, 44}, "", 32,
                          TextAnchor::MiddleCenter, MenuLook::hudAccent);
    Label(popup, "RebowlHint", {0.5f, 0.5f}, {0, -8}, {500, 30}, "TAP TO WATCH AN AD", 18);
    Widget track =
        Place(Ui::Image(popup, "RebowlBar", "UI/BarTrack"), {0.5f, 0}, {0, 12}, {440, 18})
            .RaycastTarget(false);
    w.rvFill = Place(Ui::Image(track, "RebowlFill", "UI/BarFill"), {0.5f, 0.5f}, {}, {432, 12})
                   .Fill(FillMethod::Horizontal, 0, 1.0f)
                   .RaycastTarget(false)
                   .Get<Image>();
    w.rvPopup = popup.Active(false);
}

}  // namespace

// Builds each panel once on a single canvas. The order of calls is the drawing order: what is
// built later lies over what was built earlier, so moving a call can put a panel behind another.
// The returned struct holds only the parts that no panel component was given: the replay, rebowl,
// count-down and edge-strip widgets.
MatchCanvas::Widgets MatchCanvas::Build() {
    Widgets w;
    Widget canvas = Ui::Canvas("MatchCanvas", 1);

    BuildScoreStrip(canvas);
    BuildBattingPanel(canvas);
    HudWidgets::BuildBowlingPanel<BowlingControls>(canvas, "BowlingControls");
    BuildFieldSetupPanel(canvas);
    BuildReviewPanels(canvas);
    BuildSixDistanceMeter(canvas);

    BuildResultBanner(canvas);
    BuildReplayControls(canvas, w);
    BuildRebowlOffer(canvas, w);
    MatchScorecards::BuildBatsmanCards(canvas);
    MatchScorecards::BuildTransition(canvas);
    // The pause menu's background can stay behind the break panels and the result.
    BuildPausePanel(canvas);
    MatchScorecards::BuildEndOfOver(canvas);
    MatchScorecards::BuildTarget(canvas);
    MatchScorecards::BuildBattingCard(canvas);
    MatchScorecards::BuildBowlingCard(canvas);
    MatchCards::BuildIntroCard(canvas);
    MatchCards::BuildSummary(canvas);
    MatchCards::BuildReward(canvas);
    LeagueScreens::BuildTournamentFailed(canvas);
    // The settings come after the pause menu, whose SETTINGS choice can then open them on top of
    // it. The store popup follows, so it covers both.
    SettingsScreen::Build(canvas);
    StoreScreens::BuildPopup(canvas);

    // The resume count-down: three numbers that grow and fade in turn.
    Widget resume = Node(canvas, "ResumePanel", {0.5f, 0.5f}, {}, {300, 300});
    w.resumePanel = resume;
    // All three numbers lie on the same spot and are active objects; the zero scale is what keeps
    // them out of sight when the panel opens. Growing one at a time shows 3, 2 and 1 in turn. Each
    // pair's pointer leads to a field of w, so the loop fills those fields directly.
    for (auto [label, text] : {std::pair{&w.three, "3"}, {&w.two, "2"}, {&w.one, "1"}}) {
        *label = Label(resume, std::string("Count") + text, {0.5f, 0.5f}, {}, {300, 300}, text, 160,
                       TextAnchor::MiddleCenter, MenuLook::hudAccent);
        (*label)->transform->localScale = {0, 0, 1};
    }
    resume.Active(false);

    // Built last, the edge strip lies over everything else on the canvas. It also has to run
    // before the return, since it fills the snicko fields of w.
    BuildSnickoStrip(canvas, w);
    return w;
}
