// The panels the engine calls: the computer's field choice, the batting timing band, the field
// preview map and side button, the strip's ball list and its pause button; and the MatchPanels
// facade over them, with and without its panels in the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "match/AIFieldSetupController.h"
#include "match/BattingControls.h"
#include "match/BowlingControls.h"
#include "match/DRSCameraMovement.h"
#include "match/DRSPanel.h"
#include "match/FieldSetupPanel.h"
#include "match/MatchPanels.h"
#include "match/PauseGamePanel.h"
#include "match/Scoreboard.h"
#include "match/ScoreboardBallList.h"
#include "match/SixDistanceMeter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MatchCanvas.h"
#include "state/GameState.h"
#include "state/SavedMatchStore.h"
#include "support/RuntimeTest.h"

// Panels are made one at a time on bare objects, so a test assigns the widget fields it needs and
// the others stay as the class left them. GameState is static, hence the reset before each test.
class MatchPanelsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        GameState::Reset();
    }
    template <class T>
    T* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    // SaveStrikerHittingDirections takes the angle from lastHittedAngle, so the field is written
    // before each call; one call records one hit.
    static void Hits(AIFieldSetupController& ai, std::initializer_list<float> angles) {
        for (float a : angles) {
            ai.lastHittedAngle = a;
            ai.SaveStrikerHittingDirections();
        }
    }
};

// Sectors are 30 degrees wide: 65 and 70 fall in sector 2, 215 in 7, 125 in 4, 155 in 5 and 275 in
// 9. A returned set is one above its pattern's index, so patterns 1, 3 and 9 appear as sets 2, 4
// and 10.
TEST_F(MatchPanelsTest, ComputerFieldFollowsTheHits) {
    GameState::difficultyMode = "hard";
    GameState::gameMode = 0;
    auto* ai = Make<AIFieldSetupController>("AI");
    GameState::powerPlay = true;
    EXPECT_EQ(ai->GetAIFieldingIndex(), 0);  // no scoring hit yet: the previous field
    // Power play, sector 2 twice and sector 7 once: patterns 1, 3 and 9 cover sector 2.
    Hits(*ai, {65, 70, 215});
    // More than one pattern covers the sector and the pick is random, so eleven seeds are tried
    // and any of the three sets is accepted.
    for (int seed = 1; seed < 12; ++seed) {
        Random::InitState(seed);
        int set = ai->GetAIFieldingIndex();
        EXPECT_TRUE(set == 2 || set == 4 || set == 10) << set;
    }
    // Open field: most in sector 4, then 5, then 9 leaves set 19 alone.
    auto* open = Make<AIFieldSetupController>("AI2");
    GameState::powerPlay = false;
    // Hits are kept per controller, so the three from the power play do not count here: sector 4
    // has three, 5 has two and 9 has one.
    Hits(*open, {125, 125, 125, 155, 155, 275});
    EXPECT_EQ(open->GetAIFieldingIndex(), 19);
    // 359 / 30 rounds down to 11, the last sector, and a full circle wraps to 0 instead of giving
    // an index of 12.
    EXPECT_EQ(AIFieldSetupController::SectorOf(359), 11);
    EXPECT_EQ(AIFieldSetupController::SectorOf(360), 0);
}

// The pace is the number of the call that replans. On easy, calls 1 to 4 return the current set 7
// and the fifth returns 19; on hard the inner loop does not run and the first call already returns
// 19.
TEST_F(MatchPanelsTest, ComputerFieldReplansAtTheLevelsPace) {
    struct Row {
        const char* level;
        int pace;
    };
    for (const Row& r : {Row{"easy", 5}, Row{"medium", 3}, Row{"hard", 1}}) {
        GameState::difficultyMode = r.level;
        GameState::powerPlay = false;
        // New for each row, so neither the hits nor the count of calls carry over from the level
        // before.
        auto* ai = Make<AIFieldSetupController>(r.level);
        Hits(*ai, {125, 155, 275});
        // A set these hits do not lead to, so the old field and a replanned one can be told apart.
        ai->currentFieldSet = 7;
        for (int call = 1; call < r.pace; ++call)
            EXPECT_EQ(ai->GetAIFieldingIndex(), 7) << r.level << call;
        EXPECT_EQ(ai->GetAIFieldingIndex(), 19) << r.level;
    }
}

// The expected widths follow 0.002 times the zone, times 1 on hard, 1.5 on medium and 2 on easy:
// zone 67 gives 0.134, 0.201 and 0.268. Zones 10 and -20 both give 0.06, the hard width at 30. The
// whole numbers fit twenty times the width rounded up, with 3 as the lowest: 0.201 gives 4.02 and
// so 5, while 0.25 gives exactly 5.
TEST_F(MatchPanelsTest, PerfectBandByZoneAndLevel) {
    struct Row {
        const char* level;
        float zone;
        float width;
        int perfect;
    };
    const Row rows[] = {{"hard", 67, 0.134f, 3},  {"medium", 67, 0.201f, 5},
                        {"easy", 67, 0.268f, 6},  {"hard", 10, 0.06f, 3},
                        {"hard", -20, 0.06f, 3},  {"medium", 30, 0.09f, 3},
                        {"easy", 62.5f, 0.25f, 5}};
    // One object serves all rows, so the width has to be set outright; scaling the previous width
    // would drift from row to row.
    auto* controls = Make<BattingControls>("Batting");
    controls->perfectRegion = GameObject::Create("Perfect");
    for (const auto& r : rows) {
        GameState::difficultyMode = r.level;
        controls->UpdateBatsmanTiming(r.zone);
        EXPECT_NEAR(controls->perfectRegion->transform->localScale.x, r.width, 1e-5) << r.zone;
        EXPECT_EQ(controls->btmPerfectValue, r.perfect) << r.level << r.zone;
    }
}

// An icon is placed at the map's position plus circleSize times the world x and z. The striker at
// x 1, z 10 goes to 10 + 1.8 and 20 + 18, which is (11.8, 38); field_03 at x -5, z 2 goes to 10 -
// 9 and 20 + 3.6, which is (1, 23.6).
TEST_F(MatchPanelsTest, PreviewMapShowsWhatItIsSent) {
    auto* panel = Make<FieldSetupPanel>("FieldSetup");
    auto widget = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        return go;
    };
    panel->StadiumBG = widget("Map");
    panel->StadiumBG->GetComponent<RectTransform>()->anchoredPosition = {10, 20};
    panel->ballIcon = widget("Ball");
    panel->batsmanIcon = widget("Striker");
    for (auto& icon : panel->fielderIcons)
        icon = widget("Fielder");
    panel->circleSize = 1.8f;
    // No entry is sent for the ball, so its icon is hidden, while a fielder that is not sent keeps
    // its place.
    panel->UpdatePreviewScreen({{"Striker", {1, 0, 10}}, {"field_03", {-5, 0, 2}}});
    EXPECT_FALSE(panel->ballIcon->activeSelf());
    EXPECT_TRUE(panel->batsmanIcon->activeSelf());
    auto at = [](GameObject* g) { return g->GetComponent<RectTransform>()->anchoredPosition; };
    EXPECT_EQ(at(panel->batsmanIcon), (Vector2{11.8f, 38}));
    // The names count from 1 and the icons from 0, so field_03 is index 2.
    EXPECT_EQ(at(panel->fielderIcons[2]), (Vector2{1, 23.6f}));
    EXPECT_EQ(at(panel->fielderIcons[3]), (Vector2{0, 0}));  // absent: stays

    panel->bowlerSideButton = widget("Side");
    panel->UpdateBowlerSideChangeUI("left", "fast");
    EXPECT_EQ(at(panel->bowlerSideButton), (Vector2{-20, -450}));
    panel->UpdateBowlerSideChangeUI("middle", "spin");
    EXPECT_EQ(at(panel->bowlerSideButton), (Vector2{-20, -250}));
}

// Each entry is followed by a separator, the last one too, so three balls save as 1|4|W| and an
// empty list as an empty string, with no lone separator.
TEST_F(MatchPanelsTest, BallListSavedWithSeparators) {
    auto* list = Make<ScoreboardBallList>("BallList");
    list->SaveBallList();
    EXPECT_EQ(SavedMatchStore::ballListInfo, "");
    list->ballList = {"1", "4", "W"};
    list->SaveBallList();
    EXPECT_EQ(SavedMatchStore::ballListInfo, "1|4|W|");
}

TEST_F(MatchPanelsTest, StripHidesWithItsPauseButton) {
    auto* strip = Make<Scoreboard>("Strip");
    // The panel and the pause button are separate objects with no parent in common, so Hide has to
    // switch both.
    strip->Panel = GameObject::Create("Panel");
    strip->pauseBtn = GameObject::Create("Pause")->AddComponent<Button>();
    strip->Hide(true);
    EXPECT_FALSE(strip->Panel->activeSelf());
    EXPECT_FALSE(strip->pauseBtn->gameObject->activeSelf());
    strip->Hide(false);
    EXPECT_TRUE(strip->Panel->activeSelf());
    EXPECT_TRUE(strip->pauseBtn->gameObject->activeSelf());
}

// Two reviews run in a row, because DRSCompleted hides the holder and the second review has to
// bring it back.
TEST_F(MatchPanelsTest, EveryBallTrackingReviewShowsItsResultRows) {
    auto* panel = Make<DRSPanel>("DRS");
    panel->DRSResultUIHolder = GameObject::Create("Results");
    panel->DRSResultUIHolder->SetActive(false);
    for (auto& row : panel->DRSResultUIPanel)
        row = GameObject::Create("Row");
    GameObject* cam = GameObject::Create("DRSCamera");
    cam->AddComponent<Camera>();
    auto* shots = cam->AddComponent<DRSCameraMovement>();
    for (int review = 0; review < 2; ++review) {
        // Both rows are set to full size in each round; without that, row 2 would still be flat
        // from the first review and the second check would prove nothing.
        panel->DRSResultUIPanel[2]->transform->localScale = Vector3::one();
        panel->DRSResultUIPanel[4]->transform->localScale = Vector3::one();
        shots->FixAtStump2Crease();
        EXPECT_TRUE(panel->DRSResultUIHolder->activeSelf()) << review;
        EXPECT_EQ(panel->DRSResultUIPanel[2]->transform->localScale.y, 0.0f) << review;
        EXPECT_EQ(panel->DRSResultUIPanel[4]->transform->localScale.y, 1.0f) << review;
        shots->DRSCompleted();  // the end of a review hides the rows again
        EXPECT_FALSE(panel->DRSResultUIHolder->activeSelf()) << review;
    }
    // The time scale is static, so a speed left by the review could outlast the test.
    Time::timeScale = 1.0f;
}

// ---- the MatchPanels facade
// ----------------------------------------------------------------------

namespace {

// The name goes into the failure trace, as a std::function cannot tell which intent it wraps.
struct Intent {
    const char* name;
    std::function<void()> call;
};

// Every intent that reports nothing back, with arguments that would show or move something.
std::vector<Intent> VoidIntents() {
    using namespace MatchPanels;
    return {
        {"HideScoreStrip", [] { HideScoreStrip(false); }},
        {"HidePause", [] { HidePause(false); }},
        {"SetPauseButtonInteractable", [] { SetPauseButtonInteractable(false); }},
        {"UpdateScoreStrip", [] { UpdateScoreStrip(); }},
        {"UpdateStripText", [] { UpdateStripText("note"); }},
        {"ShowFreeHit", [] { ShowFreeHit(true); }},
        {"HideBallStrip", [] { HideBallStrip(true); }},
        {"StartStripOver", [] { StartStripOver(); }},
        {"ShowStripTarget", [] { ShowStripTarget(true); }},
        {"UpdateTargetToWin", [] { UpdateTargetToWin(); }},
        {"AddBallToList", [] { AddBallToList("4", " "); }},
        {"SaveBallList", [] { SaveBallList(); }},
        {"SetBattingCardInnings", [] { SetBattingCardInnings(2); }},
        {"UpdateBattingCard", [] { UpdateBattingCard(); }},
        {"RestoreBattingCard", [] { RestoreBattingCard(); }},
        {"ResetBattingCard", [] { ResetBattingCard(); }},
        {"UpdateBattingCardWicket", [] { UpdateBattingCardWicket(3); }},
        {"ShowBattingCard", [] { ShowBattingCard(true); }},
        {"ShowBattingCardTeamName", [] { ShowBattingCardTeamName(); }},
        {"UpdateBowlingCard", [] { UpdateBowlingCard(); }},
        {"ResetBowlingCard", [] { ResetBowlingCard(); }},
        {"RestoreBowlingCard", [] { RestoreBowlingCard(); }},
        {"CloseBowlingCardInnings", [] { CloseBowlingCardInnings(); }},
        {"CloseBowlingCardOver", [] { CloseBowlingCardOver(); }},
        {"ContinueFromBowlingCard", [] { ContinueFromBowlingCard(); }},
        {"ConfirmBowlingCardContinue", [] { ConfirmBowlingCardContinue(); }},
        {"ShowBowlingCardTeamName", [] { ShowBowlingCardTeamName(); }},
        {"HideFieldPanel", [] { HideFieldPanel(false); }},
        {"ShowFieldPanelBesidePreview", [] { ShowFieldPanelBesidePreview(false); }},
        {"UpdateFieldPreview",
         [] {
             UpdateFieldPreview({{"Ball", {1, 0, 2}}, {"field_01", {}}});
         }},
        {"RestoreFieldPreview", [] { RestoreFieldPreview(); }},
        {"UpdateBowlerSideChangeUI", [] { UpdateBowlerSideChangeUI("left", "fast"); }},
        {"ShowFieldChangeAlert", [] { ShowFieldChangeAlert(); }},
        {"HideFieldChangeAlert", [] { HideFieldChangeAlert(); }},
        {"ShowFieldPanelButtons", [] { ShowFieldPanelButtons(true); }},
        {"HideBattingControls", [] { HideBattingControls(false); }},
        {"UpdateBatsmanTiming", [] { UpdateBatsmanTiming(60.0f); }},
        {"HideTimingMeter", [] { HideTimingMeter(); }},
        {"FillLoftMeter", [] { FillLoftMeter(0); }},
        {"EnableShotButtons", [] { EnableShotButtons(true); }},
        {"ShowRunButtons", [] { ShowRunButtons(true); }},
        {"ShowCancelRunButton", [] { ShowCancelRunButton(true); }},
        {"HideBowlingControls", [] { HideBowlingControls(false); }},
        {"OpenBowlingControls", [] { OpenBowlingControls(); }},
        {"ResetSpeedMeter", [] { ResetSpeedMeter(); }},
        {"HidePauseMenu", [] { HidePauseMenu(false); }},
        {"ShowPauseBackground", [] { ShowPauseBackground(); }},
        {"FillExitCard", [] { FillExitCard(0, 3); }},
        {"ShowExitCard", [] { ShowExitCard(true); }},
        {"FillEntryCard", [] { FillEntryCard(0, 3); }},
        {"ShowEntryCard", [] { ShowEntryCard(true); }},
        {"UpdateIntro", [] { UpdateIntro(); }},
        {"HideBanner", [] { HideBanner(); }},
        {"HideSixDistance", [] { HideSixDistance(); }},
        {"OpenReviewResults", [] { OpenReviewResults(); }},
        {"CloseReviewResults", [] { CloseReviewResults(); }},
        {"PlayCommentary", [] { PlayCommentary("four"); }},
        {"PlayEffect", [] { PlayEffect("bat"); }},
        {"RemoveGameSounds", [] { RemoveGameSounds(); }},
        {"LiftBackKeyBlock", [] { LiftBackKeyBlock(); }},
        {"EnableBackKey", [] { EnableBackKey(); }},
        {"ClearBackKey", [] { ClearBackKey(); }},
        {"LoadLeagueProgress", [] { LoadLeagueProgress(); }},
    };
}

// The intents whose panel reports back later: false tells the controller to go on at once.
struct BoolIntent {
    const char* name;
    // A plain function pointer is enough: the intents without parameters are taken directly, and
    // the lambda for StartBanner captures nothing, so it converts.
    bool (*call)();
};
const BoolIntent kReportingIntents[] = {
    {"ShowBowlingCard", &MatchPanels::ShowBowlingCard},
    {"ShowTargetPanel", &MatchPanels::ShowTargetPanel},
    {"ShowMatchSummary", &MatchPanels::ShowMatchSummary},
    {"ShowEndOfOverPanel", &MatchPanels::ShowEndOfOverPanel},
    {"StartMatchIntro", &MatchPanels::StartMatchIntro},
    {"StartBatsmanExitView", &MatchPanels::StartBatsmanExitView},
    {"StartBatsmanEntryWalk", &MatchPanels::StartBatsmanEntryWalk},
    {"StartBanner", [] { return MatchPanels::StartBanner(1); }},
    {"ShowEdgeReview", &MatchPanels::ShowEdgeReview},
    {"ShowExitAd", &MatchPanels::ShowExitAd},
    {"ShowTournamentFailed", &MatchPanels::ShowTournamentFailed},
};

}  // namespace

// Adds the match state the strip and card intents work on: a single team that is batting, with one
// ball already in its over. That ball is there so that clearing it can be seen.
class MatchPanelsFacadeTest : public MatchPanelsTest {
protected:
    void SetUp() override {
        MatchPanelsTest::SetUp();
        GameState::teams.assign(1, TeamRecord{});
        GameState::BattingTeamIndex = 0;
        GameState::teams[0].ballUpdate[0] = "4";
    }
    void TearDown() override {
        GameState::teams.clear();
        MatchPanelsTest::TearDown();
    }
    // Passing means that no call crashes and that the reporting intents return false. This suits
    // scenes where no panel can report; with the whole canvas built, some of them return true.
    static void CallEveryIntent() {
        for (const Intent& intent : VoidIntents()) {
            SCOPED_TRACE(intent.name);
            intent.call();
        }
        for (const BoolIntent& intent : kReportingIntents)
            EXPECT_FALSE(intent.call()) << intent.name;
    }
};

TEST_F(MatchPanelsFacadeTest, EveryIntentIsSafeWithNoPanelInTheScene) {
    CallEveryIntent();
    // The rules that hold without their panel.
    EXPECT_EQ(GameState::teams[0].ballUpdate[0].value_or("?"), "");  // the strip's new over
    // Without batting controls the answer comes from GameState::loftedShots, tried both ways so
    // that a constant would fail.
    for (bool flag : {true, false}) {
        GameState::loftedShots = flag;
        EXPECT_EQ(MatchPanels::LoftedShotChosen(), flag);
    }
}

// The components exist but their widget fields are not assigned here, so a facade call gets past
// the lookup of its panel and meets the empty fields behind it.
TEST_F(MatchPanelsFacadeTest, EveryIntentIsSafeWithPanelsWhoseWidgetsAreMissing) {
    Make<Scoreboard>("Strip");
    Make<ScoreboardBallList>("BallList");
    Make<BattingControls>("Batting")->lofted = true;
    Make<BowlingControls>("Bowling");
    Make<FieldSetupPanel>("FieldSetup");
    Make<PauseGamePanel>("Pause");
    Make<SixDistanceMeter>("Six");
    Make<DRSPanel>("DRS");
    CallEveryIntent();
    // Opposite to the lofted switch set above, so the result shows which of the two was read.
    GameState::loftedShots = false;
    EXPECT_TRUE(MatchPanels::LoftedShotChosen());  // the panel's switch, not the flag
}

TEST_F(MatchPanelsFacadeTest, StandInsStillReportNothingBackWithTheWholeCanvasBuilt) {
    MatchCanvas::Build();
    // The canvas's own reporting panels; the intro manager lives with the scene's managers.
    const std::string_view built[] = {"ShowMatchSummary", "StartBanner",        "ShowBowlingCard",
                                      "ShowTargetPanel",  "ShowEndOfOverPanel", "ShowEdgeReview"};
    // True is expected for the six names listed and false for the other five, such as
    // StartMatchIntro, whose manager is not part of the canvas. The names are matched as text, so
    // they have to be spelled as in kReportingIntents.
    for (const BoolIntent& intent : kReportingIntents)
        EXPECT_EQ(intent.call(), std::ranges::count(built, intent.name) == 1) << intent.name;
}

TEST_F(MatchPanelsFacadeTest, EngineIntentsReachTheirWidgets) {
    MatchCanvas::Build();
    auto* batting = BattingControls::Instance();
    auto* bowling = BowlingControls::Instance();
    auto* field = FieldSetupPanel::Instance();
    auto* strip = Scoreboard::Instance();
    // Stops the test when a panel is missing, since the checks below go through these pointers.
    ASSERT_TRUE(batting && bowling && field && strip);

    // Switched on first, so that the call has something to change; the fill of 0.7 below serves
    // the same end.
    batting->battingMeter->SetActive(true);
    MatchPanels::HideTimingMeter();
    EXPECT_FALSE(batting->battingMeter->activeSelf());

    bowling->SpeedBallFill->SetFillAmount(0.7f);
    MatchPanels::ResetSpeedMeter();
    EXPECT_EQ(bowling->SpeedBallFill->fillAmount(), 0.0f);

    MatchPanels::ShowFieldChangeAlert();
    EXPECT_TRUE(field->alertPopup->activeSelf());

    MatchPanels::SetPauseButtonInteractable(false);
    EXPECT_FALSE(strip->pauseBtn->interactable);
    MatchPanels::SetPauseButtonInteractable(true);
    EXPECT_TRUE(strip->pauseBtn->interactable);

    MatchPanels::ShowFreeHit(true);
    EXPECT_TRUE(strip->FreeHit->activeSelf());
    MatchPanels::UpdateStripText("Field 5");
    EXPECT_EQ(strip->lastBowlSpeed->text, "Field 5");
}

// With the strip up, the field panel is shown exactly when the preview is not; with the strip
// down, it stays as it was. The starting states make this visible: the first two rows have to
// flip, and the last two would flip if the strip were ignored.
TEST_F(MatchPanelsFacadeTest, FieldPanelMakesWayForThePreviewOnlyWhileTheStripIsUp) {
    struct Row {
        bool stripUp;
        bool previewShown;
        bool fieldPanelBefore;
        bool fieldPanelAfter;
    };
    const Row rows[] = {
        {true, true, true, false},
        {true, false, false, true},
        {false, true, true, true},
        {false, false, false, false},
    };
    MatchCanvas::Build();
    auto* strip = Scoreboard::Instance();
    auto* field = FieldSetupPanel::Instance();
    for (const Row& r : rows) {
        strip->Panel->SetActive(r.stripUp);
        field->Panel->SetActive(r.fieldPanelBefore);
        MatchPanels::ShowFieldPanelBesidePreview(r.previewShown);
        EXPECT_EQ(field->Panel->activeSelf(), r.fieldPanelAfter)
            << "strip " << r.stripUp << " preview " << r.previewShown;
    }
}

// Showing the strip must leave the meter alone, so the call with false comes first, while the
// meter is still on; hiding then takes both the meter and the pause button away.
TEST_F(MatchPanelsFacadeTest, HidingTheStripHidesTheTimingMeter) {
    MatchCanvas::Build();
    auto* batting = BattingControls::Instance();
    batting->battingMeter->SetActive(true);
    MatchPanels::HideScoreStrip(false);
    EXPECT_TRUE(batting->battingMeter->activeSelf());
    MatchPanels::HideScoreStrip(true);
    EXPECT_FALSE(batting->battingMeter->activeSelf());
    EXPECT_FALSE(Scoreboard::Instance()->pauseBtn->gameObject->activeSelf());
}
