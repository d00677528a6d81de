// Each intent finds its panel and asks it; an absent panel, or one not built yet (the stand-ins
// marked below), does nothing and reports nothing back.
#include "match/MatchPanels.h"

#include "frontend/LeagueStandings.h"
#include "frontend/TournamentFailedPanel.h"
#include "match/BattingControls.h"
#include "match/BoundaryAnimationController.h"
#include "match/BowlingControls.h"
#include "match/DRSPanel.h"
#include "match/FieldSetupPanel.h"
#include "match/MatchIntroManager.h"
#include "match/MatchSummaryPanel.h"
#include "match/PauseGamePanel.h"
#include "match/Scoreboard.h"
#include "match/ScoreboardBallList.h"
#include "match/SixDistanceMeter.h"
#include "match/SoundController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace MatchPanels {

// ---- [strip] score strip and ball list ----------------------------------------------------------

void HideScoreStrip(bool hide) {
    if (auto* strip = Scoreboard::Instance()) strip->Hide(hide);
}
void HidePause(bool hide) {
    if (auto* strip = Scoreboard::Instance()) strip->HidePause(hide);
}
void SetPauseButtonInteractable(bool interactable) {
    if (auto* strip = Scoreboard::Instance(); strip && strip->pauseBtn)
        strip->pauseBtn->interactable = interactable;
}
void UpdateScoreStrip() {
    if (auto* strip = Scoreboard::Instance()) strip->UpdateScorecard();
}
void UpdateStripText(const std::string& text) {
    if (auto* strip = Scoreboard::Instance()) strip->UpdateStripText(text);
}
void ShowFreeHit(bool show) {
    if (auto* strip = Scoreboard::Instance()) strip->ShowFreeHit(show);
}
void StartStripOver() {
    if (auto* strip = Scoreboard::Instance()) {
        strip->NewOver();
        return;
    }
    const int index = GameState::BattingTeamIndex;
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return;
    for (auto& text : GameState::teams[static_cast<std::size_t>(index)].ballUpdate)
        text = "";
    if (auto* list = ScoreboardBallList::Instance()) list->ResetBallList();
}
void SaveBallList() {
    if (auto* list = ScoreboardBallList::Instance()) list->SaveBallList();
}
std::vector<std::string> BallListEntries() {
    auto* list = ScoreboardBallList::Instance();
    return list ? list->ballList : std::vector<std::string>{};
}
void RestoreBallList(const std::vector<std::string>& entries) {
    if (auto* list = ScoreboardBallList::Instance()) {
        list->ballList = entries;
        list->ballCount = static_cast<int>(entries.size());
        list->SaveBallList();
    }
}
void HideBallStrip(bool hide) {
    if (auto* strip = Scoreboard::Instance()) strip->HideStrip(hide);
}
void ShowStripTarget(bool show) {
    if (auto* strip = Scoreboard::Instance()) strip->ShowTargetScreen(show);
}
void UpdateTargetToWin() {
    if (auto* strip = Scoreboard::Instance()) strip->TargetToWin();
}
void AddBallToList(const std::string& text, const std::string& kind) {
    if (auto* list = ScoreboardBallList::Instance()) list->AddBall(text, kind);
}

// ---- [cards] batting and bowling scorecards (not built yet) ------------------------------------

void SetBattingCardInnings(int) {}
void UpdateBattingCard() {}
void RestoreBattingCard() {}
void ResetBattingCard() {}
void UpdateBattingCardWicket(int) {}
void ShowBattingCard(bool) {}
void ShowBattingCardTeamName() {}
void UpdateBowlingCard() {}
void ResetBowlingCard() {}
void RestoreBowlingCard() {}
void CloseBowlingCardInnings() {}
void CloseBowlingCardOver() {}
bool ShowBowlingCard() {
    return false;
}
void ContinueFromBowlingCard() {}
void ConfirmBowlingCardContinue() {}
void ShowBowlingCardTeamName() {}

// ---- [field] field set-up panel ----------------------------------------------------------------

void HideFieldPanel(bool hide) {
    if (auto* panel = FieldSetupPanel::Instance()) panel->Hide(hide);
}
void ShowFieldPanelBesidePreview(bool previewShown) {
    auto* strip = Scoreboard::Instance();
    auto* panel = FieldSetupPanel::Instance();
    if (strip && strip->Panel && strip->Panel->activeInHierarchy() && panel && panel->Panel)
        panel->Panel->SetActive(!previewShown);
}
void UpdateFieldPreview(const std::map<std::string, Vector3>& points) {
    if (auto* panel = FieldSetupPanel::Instance()) panel->UpdatePreviewScreen(points);
}
void UpdateBowlerSideChangeUI(const std::string& side, const std::string& bowlerType) {
    if (auto* panel = FieldSetupPanel::Instance())
        panel->UpdateBowlerSideChangeUI(side, bowlerType);
}
void ShowFieldChangeAlert() {
    if (auto* panel = FieldSetupPanel::Instance(); panel && panel->alertPopup)
        panel->alertPopup->SetActive(true);
}

// Not built yet: the saved field on resume, the alert's close and the field buttons.
void RestoreFieldPreview() {}
void HideFieldChangeAlert() {}
void ShowFieldPanelButtons(bool) {}

// ---- [controls] batting and bowling controls ---------------------------------------------------

void HideBattingControls(bool hide) {
    if (auto* panel = BattingControls::Instance()) panel->HidePanel(hide);
}
void UpdateBatsmanTiming(float zone) {
    if (auto* panel = BattingControls::Instance()) panel->UpdateBatsmanTiming(zone);
}
void HideTimingMeter() {
    if (auto* panel = BattingControls::Instance(); panel && panel->battingMeter)
        panel->battingMeter->SetActive(false);
}
void ShowTimingMeter() {
    if (auto* panel = BattingControls::Instance(); panel && panel->battingMeter)
        panel->battingMeter->SetActive(true);
}
bool LoftedShotChosen() {
    auto* panel = BattingControls::Instance();
    return panel ? panel->lofted : GameState::loftedShots;
}
void HideBowlingControls(bool hide) {
    if (auto* panel = BowlingControls::Instance()) panel->Hide(hide);
}
void OpenBowlingControls() {
    if (auto* panel = BowlingControls::Instance()) panel->ActivateBowlingControls();
}
void ResetSpeedMeter() {
    if (auto* panel = BowlingControls::Instance(); panel && panel->SpeedBallFill)
        panel->SpeedBallFill->SetFillAmount(0.0f);
}
float BowlingSpeedFill() {
    auto* panel = BowlingControls::Instance();
    return panel ? panel->GetArrowPos() : 0.0f;
}
void LockBowlingSpeed() {
    if (auto* panel = BowlingControls::Instance()) panel->LockSpeed();
}
void LockBowlingAngle() {
    if (auto* panel = BowlingControls::Instance()) panel->LockAngle();
}
void ChangeBowlingSwing() {
    if (auto* panel = BowlingControls::Instance()) panel->ChangeSwingParameter();
}

int BattingPerfectValue() {
    auto* panel = BattingControls::Instance();
    return panel ? panel->btmPerfectValue : BattingControls::narrowestPerfectValue;
}
void ShowTimingVerdict(const std::string& text, float meter) {
    if (auto* panel = BattingControls::Instance()) panel->ShowTimingVerdict(text, meter);
}
void FillLoftMeter(int batsmanIndex) {
    if (auto* panel = BattingControls::Instance()) panel->LoftMeterFill(batsmanIndex);
}
void EnableShotButtons(bool on) {
    if (auto* panel = BattingControls::Instance()) panel->EnableShot(on);
}
void ShowRunButtons(bool on) {
    if (auto* panel = BattingControls::Instance()) panel->StartCoroutine(panel->EnableRun(on));
}
void ShowCancelRunButton(bool on) {
    if (auto* panel = BattingControls::Instance()) panel->EnableCancelRun(on);
}

// ---- [pause] pause menu ------------------------------------------------------------------------

void HidePauseMenu(bool hide) {
    if (auto* menu = PauseGamePanel::Instance()) menu->Hide(hide);
}
void ShowPauseBackground() {}  // not built yet

// ---- [views] cards, intro, target, summary, end of over, banners, six distance ----------------

void HideSixDistance() {
    if (auto* meter = SixDistanceMeter::Instance()) meter->ShowDistance(false);
}
void ShowSixDistance(int metres) {
    auto* meter = SixDistanceMeter::Instance();
    if (!meter) return;
    meter->ShowDistance(true);
    if (meter->distanceText) meter->distanceText->text = std::to_string(metres) + " M";
}

bool StartBanner(int kind) {
    auto* banner = BoundaryAnimationController::Instance();
    if (banner) banner->StartAnimation(kind);
    return banner != nullptr;
}
void HideBanner() {
    if (auto* banner = BoundaryAnimationController::Instance()) banner->HideMe();
}

bool ShowMatchSummary() {
    auto* summary = MatchSummaryPanel::Instance();
    if (summary) summary->ShowPanel();
    return summary != nullptr;
}
bool StartMatchIntro() {
    auto* intro = MatchIntroManager::Instance();
    if (intro) intro->StartNewMatchIntro();
    return intro != nullptr;
}
bool StartBatsmanExitView() {
    auto* intro = MatchIntroManager::Instance();
    if (intro) intro->InitBatsmanExit();
    return intro != nullptr;
}
bool StartBatsmanEntryWalk() {
    auto* intro = MatchIntroManager::Instance();
    if (intro) intro->InitBatsmanEntry();
    return intro != nullptr;
}
void UpdateIntro() {
    if (auto* intro = MatchIntroManager::Instance()) intro->UpdateIntro();
}

// Not built yet.
bool ShowTargetPanel() {
    return false;
}
bool ShowEndOfOverPanel() {
    return false;
}
void FillExitCard(int, int) {}
void ShowExitCard(bool) {}
void FillEntryCard(int, int) {}
void ShowEntryCard(bool) {}

// ---- [review] review panels --------------------------------------------------------------------

void OpenReviewResults() {
    if (auto* panel = DRSPanel::Instance()) panel->ResetPanelTransition();
}
// The wickets row and the rows' holder close with the review; the others keep their verdicts
// until the next review folds them.
void CloseReviewResults() {
    auto* panel = DRSPanel::Instance();
    if (!panel) return;
    if (panel->DRSResultUIPanel[3]) panel->DRSResultUIPanel[3]->SetActive(false);
    if (panel->DRSResultUIHolder) panel->DRSResultUIHolder->SetActive(false);
}
bool ShowEdgeReview() {
    return false;  // not built yet: the umpire's call stands
}

// ---- [sound] -----------------------------------------------------------------------------------

void PlayCommentary(const std::string& key) {
    if (auto* sound = GameState::soundController) sound->PlayCommentarySnd(key);
}
void PlayEffect(const std::string& key) {
    if (auto* sound = GameState::soundController) sound->PlayGameAmbienceSound(key);
}
void RemoveGameSounds() {
    if (auto* sound = GameState::soundController) sound->RemoveGameSounds();
}

// ---- [device] back key, ads (not built yet), league and tournament ----------------------------

void LiftBackKeyBlock() {}
void EnableBackKey() {}
void ClearBackKey() {}
bool ShowExitAd() {
    return false;
}
// A league lost at this match's end shows its card in place of the way home.
bool ShowTournamentFailed() {
    TournamentFailedPanel* failed = TournamentFailedPanel::Instance();
    if (!failed || !failed->CanShow) return false;
    failed->ShowPanel();
    return true;
}
void LoadLeagueProgress() {
    LeagueStandings::LoadLeagueProgress();
    GameState::pointsTableRows =
        LeagueStandings::LoadPointsTable(static_cast<int>(GameState::teams.size()));
    GameState::leagueFixtureList = LeagueStandings::Fixtures();
}

}  // namespace MatchPanels
