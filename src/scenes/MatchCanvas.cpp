// Lays out the match canvas on the 1280x720 reference and attaches the panel components. Panels
// that open per ball start hidden; the score strip and the pause button start shown.
#include "scenes/MatchCanvas.h"

#include <string>

#include "engine/GameEngine.h"
#include "match/BattingControls.h"
#include "match/BowlingControls.h"
#include "match/DRSPanel.h"
#include "match/FieldSetupPanel.h"
#include "match/GameCore.h"
#include "match/PauseGamePanel.h"
#include "match/ReviewSystemPanel.h"
#include "match/Scoreboard.h"
#include "match/ScoreboardBallList.h"
#include "match/SixDistanceMeter.h"
#include "match/TossPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

const Color panelColor{0.05f, 0.08f, 0.16f, 0.82f};
const Color accent{0.98f, 0.78f, 0.12f, 1.0f};

// A widget node: anchored at `anchor` (fractions of the parent), its pivot there too.
GameObject* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                 Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

// Panel components live on an always-active holder over the whole canvas, so they register at
// creation while the panel itself (a child) starts hidden.
GameObject* Holder(const std::string& name, Transform* canvas) {
    GameObject* go = GameObject::Create(name, canvas);
    go->AddComponent<RectTransform>()->Stretch();
    return go;
}

Image* AddImage(GameObject* go, Color color) {
    auto* image = go->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
            Vector2 size, const std::string& text, int fontSize,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::white()) {
    GameObject* go = Node(name, parent, anchor, position, size);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

Button* AddButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                  Vector2 size, const std::string& text, Color color) {
    GameObject* go = Node(name, parent, anchor, position, size);
    AddImage(go, color);
    auto* button = go->AddComponent<Button>();
    Label(name + "Text", go->transform, {0.5f, 0.5f}, {}, size, text, 18);
    return button;
}

void BuildScoreStrip(Transform* canvas) {
    GameObject* panel = Node("ScorePanel", canvas, {0.5f, 0.0f}, {0, 12}, {900, 54});
    AddImage(panel, panelColor);
    auto* strip = panel->AddComponent<Scoreboard>();
    panel->AddComponent<ScoreboardBallList>();
    strip->Panel = panel;
    Transform* t = panel->transform;
    strip->teamText =
        Label("Team", t, {0, 0.5f}, {14, 0}, {120, 40}, "", 22, TextAnchor::MiddleLeft, accent);
    strip->scoreText =
        Label("Score", t, {0, 0.5f}, {140, 0}, {120, 40}, "0/0", 26, TextAnchor::MiddleLeft);
    strip->oversText =
        Label("Overs", t, {0, 0.5f}, {270, 0}, {140, 40}, "0.0", 20, TextAnchor::MiddleLeft);
    strip->stripText =
        Label("Message", t, {1, 0.5f}, {-14, 0}, {420, 40}, "", 20, TextAnchor::MiddleRight);
    GameObject* freeHit = Node("FreeHit", t, {0.5f, 1}, {0, 30}, {160, 34});
    AddImage(freeHit, {0.85f, 0.1f, 0.1f, 0.95f});
    Label("FreeHitText", freeHit->transform, {0.5f, 0.5f}, {}, {160, 34}, "FREE HIT", 20);
    freeHit->SetActive(false);
    strip->freeHitBadge = freeHit;

    strip->pauseBtn =
        AddButton("PauseButton", canvas, {1, 1}, {-20, -20}, {64, 64}, "II", panelColor);
    strip->pauseBtn->onClick.AddListener([] {
        if (auto* core = GameCore::Instance()) core->GamePaused(true);
    });
}

void BuildBattingPanel(Transform* canvas) {
    GameObject* holder = Holder("BattingControls", canvas);
    auto* controls = holder->AddComponent<BattingControls>();
    GameObject* panel = Node("BattingPanel", holder->transform, {0.5f, 0}, {0, 80}, {700, 140});
    controls->Panel = panel;
    GameObject* meter = Node("BattingMeter", panel->transform, {0.5f, 1}, {0, 0}, {420, 26});
    AddImage(meter, panelColor);
    GameObject* perfect = Node("Perfect", meter->transform, {0.5f, 0.5f}, {}, {420, 26});
    AddImage(perfect, {0.1f, 0.85f, 0.2f, 0.9f});
    GameObject* pointer = Node("Pointer", meter->transform, {0.5f, 0.5f}, {}, {4, 34});
    AddImage(pointer, Color::white());
    controls->battingMeter = meter;
    controls->perfectRegion = perfect;
    controls->battingMeterPointer = pointer;
    controls->battingTimingNeedleText =
        Label("TimingText", meter->transform, {0.5f, 1}, {0, 24}, {300, 30}, "", 20);
    meter->SetActive(false);
    controls->runBtn = AddButton("RunButton", panel->transform, {1, 0}, {-10, 10}, {140, 56}, "RUN",
                                 {0.1f, 0.6f, 0.25f, 0.95f})
                           ->gameObject;
    controls->cancelBtn = AddButton("CancelButton", panel->transform, {0, 0}, {10, 10}, {140, 56},
                                    "CANCEL", {0.75f, 0.15f, 0.15f, 0.95f})
                              ->gameObject;
    controls->runBtn->SetActive(false);
    controls->cancelBtn->SetActive(false);
    panel->SetActive(false);
}

void BuildBowlingPanel(Transform* canvas) {
    GameObject* holder = Holder("BowlingControls", canvas);
    auto* controls = holder->AddComponent<BowlingControls>();
    GameObject* panel = Node("BowlingPanel", holder->transform, {0, 0.5f}, {30, 0}, {60, 300});
    controls->Panel = panel;
    AddImage(panel, panelColor);
    GameObject* fill = Node("SpeedFill", panel->transform, {0.5f, 0.5f}, {}, {44, 284});
    Image* speed = AddImage(fill, accent);
    speed->type = ImageType::Filled;
    speed->fillMethod = FillMethod::Vertical;
    speed->SetFillAmount(0);
    controls->SpeedBallFill = speed;
    controls->Lengths = GameObject::Create("LengthGuide");
    controls->Lengths->SetActive(false);
    panel->SetActive(false);
}

void BuildFieldSetupPanel(Transform* canvas) {
    GameObject* holder = Holder("FieldSetup", canvas);
    auto* setup = holder->AddComponent<FieldSetupPanel>();
    GameObject* panel =
        Node("FieldSetupPanel", holder->transform, {1, 0.5f}, {-20, 40}, {300, 300});
    setup->Panel = panel;
    GameObject* map = Node("StadiumBG", panel->transform, {0.5f, 0.5f}, {}, {300, 300});
    AddImage(map, {0.2f, 0.5f, 0.2f, 0.75f});
    setup->StadiumBG = map;
    // The icons are the map's siblings, placed from its centre; the map is 300 units across
    // for a ground of 200 m.
    setup->circleSize = 1.5f;
    auto icon = [&](const std::string& name, Color c) {
        GameObject* go = Node(name, panel->transform, {0.5f, 0.5f}, {}, {8, 8});
        AddImage(go, c);
        return go;
    };
    setup->ballIcon = icon("BallIcon", Color::white());
    setup->batsmanIcon = icon("BatsmanIcon", {0.2f, 0.4f, 1, 1});
    setup->runnerIcon = icon("RunnerIcon", {0.2f, 0.4f, 1, 1});
    for (int i = 0; i < 11; ++i)
        setup->fielderIcons[i] = icon("FielderIcon" + std::to_string(i + 1), accent);
    setup->alertPopup =
        Label("FieldChanged", canvas, {0.5f, 1}, {0, -60}, {420, 40}, "Field changed", 24)
            ->gameObject;
    setup->alertPopup->SetActive(false);
    // The side button is placed from the panel's top, lower for a fast bowler's view.
    Button* side = AddButton("BowlerSideButton", panel->transform, {0.5f, 1}, {20, -250}, {160, 48},
                             "SIDE", panelColor);
    side->onClick.AddListener([setup] { setup->BowlerSideChangeClicked(); });
    setup->bowlerSideButton = side->gameObject;
    panel->SetActive(false);
}

void BuildPausePanel(Transform* canvas) {
    GameObject* holder = Holder("PauseGame", canvas);
    auto* pause = holder->AddComponent<PauseGamePanel>();
    GameObject* background =
        Node("PauseBackground", holder->transform, {0.5f, 0.5f}, {}, {1280, 720});
    AddImage(background, {0, 0, 0, 0.55f});
    GameObject* panel = Node("PausePanel", holder->transform, {0.5f, 0.5f}, {}, {420, 320});
    AddImage(panel, panelColor);
    pause->Panel = panel;
    pause->background = background;
    Label("Paused", panel->transform, {0.5f, 1}, {0, -20}, {300, 50}, "PAUSED", 34);
    Button* resume = AddButton("ResumeButton", panel->transform, {0.5f, 0.5f}, {0, 20}, {240, 56},
                               "RESUME", {0.1f, 0.6f, 0.25f, 0.95f});
    resume->onClick.AddListener([] {
        if (auto* core = GameCore::Instance()) core->GamePaused(false);
    });
    pause->battingCardBtn = AddButton("BattingCard", panel->transform, {0.5f, 0.5f}, {-65, -60},
                                      {120, 48}, "BATTING", panelColor)
                                ->gameObject;
    pause->bowlingCardBtn = AddButton("BowlingCard", panel->transform, {0.5f, 0.5f}, {65, -60},
                                      {120, 48}, "BOWLING", panelColor)
                                ->gameObject;
    panel->SetActive(false);
    background->SetActive(false);
}

void BuildReviewPanels(Transform* canvas) {
    GameObject* drsHolder = Holder("DRS", canvas);
    auto* drs = drsHolder->AddComponent<DRSPanel>();
    GameObject* holder = Node("DRSPanel", drsHolder->transform, {0.5f, 0.5f}, {0, 120}, {520, 200});
    AddImage(holder, panelColor);
    drs->holder = holder;
    Transform* t = holder->transform;
    drs->teamText = Label("Team", t, {0.5f, 1}, {0, -20}, {400, 34}, "", 26);
    drs->noOfdrs = Label("Reviews", t, {0.5f, 1}, {0, -56}, {400, 30}, "", 20);
    drs->timerText = Label("Timer", t, {1, 1}, {-20, -20}, {60, 40}, "6", 30);
    GameObject* user = Node("UserPage", t, {0.5f, 0}, {0, 20}, {400, 60});
    Button* yes = AddButton("Yes", user->transform, {0, 0.5f}, {20, 0}, {150, 50}, "YES",
                            {0.1f, 0.6f, 0.25f, 0.95f});
    yes->onClick.AddListener([drs] { drs->YesBtnClicked(); });
    Button* no = AddButton("No", user->transform, {1, 0.5f}, {-20, 0}, {150, 50}, "NO",
                           {0.75f, 0.15f, 0.15f, 0.95f});
    no->onClick.AddListener([drs] { drs->NoBtnClicked(); });
    drs->userReviewPanel = user;
    drs->aiReviewPanel = Node("AiPage", t, {0.5f, 0}, {0, 20}, {400, 60});
    drs->aiReviewstatus =
        Label("AiStatus", drs->aiReviewPanel->transform, {0.5f, 0.5f}, {}, {400, 40}, "", 20);
    holder->SetActive(false);

    GameObject* results = Node("DRSResults", drsHolder->transform, {0, 1}, {20, -120}, {320, 240});
    drs->DRSResultUIHolder = results;
    const char* rowNames[] = {"Decision", "Pitching", "Impact", "Wickets", "ShotNote"};
    for (int r = 0; r < DRSPanel::resultRows; ++r) {
        GameObject* row = Node(rowNames[r], results->transform, {0, 1}, {0, -r * 46.0f}, {320, 42});
        drs->DRSResultUIImage[r] = AddImage(row, {1, 0, 0, 0.8f});
        drs->DRSResultUIText[r] = Label(std::string(rowNames[r]) + "Text", row->transform,
                                        {0.5f, 0.5f}, {}, {320, 42}, "", 22);
        drs->DRSResultUIPanel[r] = row;
        row->SetActive(false);
    }
    results->SetActive(false);

    GameObject* edgeHolder = Holder("ReviewSystem", canvas);
    auto* review = edgeHolder->AddComponent<ReviewSystemPanel>();
    GameObject* edge =
        Node("ReviewSystemPanel", edgeHolder->transform, {0.5f, 0.5f}, {0, 120}, {520, 200});
    AddImage(edge, panelColor);
    review->Panel = edge;
    edge->SetActive(false);
}

}  // namespace

MatchCanvas::Widgets MatchCanvas::Build() {
    Widgets w;
    GameObject* root = GameObject::Create("MatchCanvas");
    root->AddComponent<Canvas>()->sortingOrder = 1;
    auto* rt = root->AddComponent<RectTransform>();
    rt->Stretch();
    Transform* canvas = root->transform;

    BuildScoreStrip(canvas);
    BuildBattingPanel(canvas);
    BuildBowlingPanel(canvas);
    BuildFieldSetupPanel(canvas);
    BuildPausePanel(canvas);
    BuildReviewPanels(canvas);

    GameObject* sixHolder = Holder("SixDistanceMeter", canvas);
    auto* meter = sixHolder->AddComponent<SixDistanceMeter>();
    GameObject* six = Node("SixDistance", sixHolder->transform, {0.5f, 1}, {0, -110}, {260, 60});
    AddImage(six, panelColor);
    meter->Panel = six;
    meter->distanceText = Label("Distance", six->transform, {0.5f, 0.5f}, {}, {260, 60}, "", 30);
    six->SetActive(false);

    Holder("Toss", canvas)->AddComponent<TossPanel>();

    // The resume count-down: three numbers that grow and fade in turn.
    w.resumePanel = Node("ResumePanel", canvas, {0.5f, 0.5f}, {}, {300, 300});
    for (auto [label, text] : {std::pair{&w.three, "3"}, {&w.two, "2"}, {&w.one, "1"}}) {
        *label = Label(std::string("Count") + text, w.resumePanel->transform, {0.5f, 0.5f}, {},
                       {300, 300}, text, 160, TextAnchor::MiddleCenter, accent);
        (*label)->transform->localScale = {0, 0, 1};
    }
    w.resumePanel->SetActive(false);

    GameObject* snicko = Node("SnickoStatus", canvas, {1, 1}, {-20, -100}, {120, 40});
    w.snickoStatus = AddImage(snicko, Color::white());
    snicko->SetActive(false);
    return w;
}
