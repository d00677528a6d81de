// Each intent finds its panel and asks it; an absent panel, or one not built yet (the stand-ins
// marked below), does nothing and reports nothing back.
#include "match/MatchPanels.h"

#include "frontend/BackNavigation.h"
#include "frontend/LeagueStandings.h"
#include "frontend/TournamentFailedPanel.h"
#include "match/BatsmanEntryInfo.h"
#include "match/BatsmanExitInfo.h"
#include "match/BattingControls.h"
#include "match/BattingScorecard.h"
#include "match/BoundaryAnimationController.h"
#include "match/BowlingControls.h"
#include "match/BowlingScorecard.h"
#include "match/DRSPanel.h"
#include "match/EndOfOverPanel.h"
#include "match/FieldSetupPanel.h"
#include "match/GameCore.h"
#include "match/MatchIntroManager.h"
#include "match/MatchSummaryPanel.h"
#include "match/PauseGamePanel.h"
#include "match/ReviewSystemPanel.h"
#include "match/Scoreboard.h"
#include "match/ScoreboardBallList.h"
#include "match/SixDistanceMeter.h"
#include "match/SoundController.h"
#include "match/TargetPanel.h"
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
    // The button is checked apart from the strip, since the strip may exist without it.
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
        // With a strip present the new over is left to it. The steps below stand in for it when
        // there is none, and the return keeps both from running.
        strip->NewOver();
        return;
    }
    const int index = GameState::BattingTeamIndex;
    // The index is checked before it is used on teams; with no team chosen or an empty list there
    // is nothing to clear, and the ball list is not reset either.
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return;
    // Taken by reference, so the team's own ball texts are emptied and not copies.
    for (auto& text : GameState::teams[static_cast<std::size_t>(index)].ballUpdate)
        text = "";
    if (auto* list = ScoreboardBallList::Instance()) list->ResetBallList();
}
void SaveBallList() {
    if (auto* list = ScoreboardBallList::Instance()) list->SaveBallList();
}
// Gives a copy, so a caller may keep or change it without touching the list on screen. An absent
// list and an empty one look the same to the caller.
std::vector<std::string> BallListEntries() {
    auto* list = ScoreboardBallList::Instance();
    return list ? list->ballList : std::vector<std::string>{};
}
void RestoreBallList(const std::vector<std::string>& entries) {
    if (auto* list = ScoreboardBallList::Instance()) {
        list->ballList = entries;
        // ballCount has to agree with the entries put back: three restored balls make it 3. Saving
        // comes last, so the stored list holds the restored balls and not the earlier ones.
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

// ---- [cards] batting and bowling scorecards ---------------------------------------------------

// The test match's two-innings card is not built: one innings is shown.
void SetBattingCardInnings(int) {}
void UpdateBattingCard() {
    if (auto* card = BattingScorecard::Instance()) card->UpdateScoreCard();
}
void RestoreBattingCard() {
    if (auto* card = BattingScorecard::Instance()) card->RestartGame();
}
void ResetBattingCard() {
    if (auto* card = BattingScorecard::Instance()) card->ResetBattingCard();
}
void UpdateBattingCardWicket(int batsmanIndex) {
    if (auto* card = BattingScorecard::Instance()) card->UpdateWicket(batsmanIndex);
}
void ShowBattingCard(bool show) {
    // The card's own method takes the opposite sense, so show is turned round: true here becomes
    // Hide(false).
    if (auto* card = BattingScorecard::Instance()) card->Hide(!show);
}
void ShowBattingCardTeamName() {
    if (auto* card = BattingScorecard::Instance()) card->UpdateTeamHeader();
}
void UpdateBowlingCard() {
    if (auto* card = BowlingScorecard::Instance()) card->UpdateScorecard();
}
void ResetBowlingCard() {
    if (auto* card = BowlingScorecard::Instance()) card->ResetBowlingScorecard();
}
void RestoreBowlingCard() {
    if (auto* card = BowlingScorecard::Instance()) card->RestartGame();
}
void CloseBowlingCardInnings() {
    if (auto* card = BowlingScorecard::Instance()) card->InningsCompleted();
}
void CloseBowlingCardOver() {
    if (auto* card = BowlingScorecard::Instance()) card->OverCompleted();
}
// The result tells the caller whether there is a card to wait for. On false no card has opened and
// none will report a Continue, so the caller has to move the match on itself.
bool ShowBowlingCard() {
    auto* card = BowlingScorecard::Instance();
    if (card) card->Hide(false);
    return card != nullptr;
}
void ContinueFromBowlingCard() {
    // The step LeaveWaitingCard takes for the bowling card; ConfirmBowlingCardContinue calls a
    // different method of the same card.
    if (auto* card = BowlingScorecard::Instance()) card->Continue();
}
void ConfirmBowlingCardContinue() {
    if (auto* card = BowlingScorecard::Instance()) card->ContinueSelected();
}
void ShowBowlingCardTeamName() {
    if (auto* card = BowlingScorecard::Instance()) card->ShowBowlingSide();
}

// ---- [field] field set-up panel ----------------------------------------------------------------

void HideFieldPanel(bool hide) {
    if (auto* panel = FieldSetupPanel::Instance()) panel->Hide(hide);
}
void ShowFieldPanelBesidePreview(bool previewShown) {
    auto* strip = Scoreboard::Instance();
    auto* panel = FieldSetupPanel::Instance();
    // The panel and the preview take turns, but only while the strip is really visible, its
    // parents included. With the strip hidden the panel is left as it is, which is why
    // StartNewMatchIntro hides the strip before the panel.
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
    // Opens the popup alone; whether the field panel around it is shown does not change.
    if (auto* panel = FieldSetupPanel::Instance(); panel && panel->alertPopup)
        panel->alertPopup->SetActive(true);
}

void RestoreFieldPreview() {
    if (auto* panel = FieldSetupPanel::Instance()) panel->SetFieldPreview();
}
void HideFieldChangeAlert() {
    if (auto* panel = FieldSetupPanel::Instance(); panel && panel->alertPopup)
        panel->alertPopup->SetActive(false);
}
void ShowFieldPanelButtons(bool show) {
    if (auto* panel = FieldSetupPanel::Instance()) panel->ShowButtons(show);
}

// ---- [controls] batting and bowling controls ---------------------------------------------------

void HideBattingControls(bool hide) {
    if (auto* panel = BattingControls::Instance()) panel->HidePanel(hide);
}
void UpdateBatsmanTiming(float zone) {
    if (auto* panel = BattingControls::Instance()) panel->UpdateBatsmanTiming(zone);
}
void HideTimingMeter() {
    // Touches the meter and not the controls around it, so it can go while the shot buttons
    // remain.
    if (auto* panel = BattingControls::Instance(); panel && panel->battingMeter)
        panel->battingMeter->SetActive(false);
}
void ShowTimingMeter() {
    if (auto* panel = BattingControls::Instance(); panel && panel->battingMeter)
        panel->battingMeter->SetActive(true);
}
bool LoftedShotChosen() {
    auto* panel = BattingControls::Instance();
    // The panel's own choice wins when there is a panel; the shared flag answers only without one.
    // That flag is cleared by GameCore::UpdateLoftMeter, so it has to be asked before the meter is
    // updated for the ball.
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
    // Zero can mean an absent panel as well as an arrow at the start, and the caller cannot tell
    // them apart.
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
    // The fallback is a constant of the class, so it can be read with no panel in existence, and
    // timing can still be judged by the narrowest value.
    return panel ? panel->btmPerfectValue : BattingControls::narrowestPerfectValue;
}
void ShowTimingVerdict(const std::string& text, float meter) {
    if (auto* panel = BattingControls::Instance()) panel->ShowTimingVerdict(text, meter);
}
void FillLoftMeter(int batsmanIndex) {
    // Passes the batsman and not a fill, so his record must hold the new value first;
    // GameCore::UpdateLoftMeter clamps it to 30 to 100 and then calls this.
    if (auto* panel = BattingControls::Instance()) panel->LoftMeterFill(batsmanIndex);
}
void EnableShotButtons(bool on) {
    if (auto* panel = BattingControls::Instance()) panel->EnableShot(on);
}
void ShowRunButtons(bool on) {
    // EnableRun is a routine, so it is handed to the panel to run, and this call does not wait for
    // it to finish.
    if (auto* panel = BattingControls::Instance()) panel->StartCoroutine(panel->EnableRun(on));
}
void ShowCancelRunButton(bool on) {
    if (auto* panel = BattingControls::Instance()) panel->EnableCancelRun(on);
}

// ---- [pause] pause menu ------------------------------------------------------------------------

void HidePauseMenu(bool hide) {
    if (auto* menu = PauseGamePanel::Instance()) menu->Hide(hide);
}
void ShowPauseBackground() {
    // Shows the backdrop by itself; the menu is opened and closed through HidePauseMenu.
    if (auto* menu = PauseGamePanel::Instance(); menu && menu->background)
        menu->background->SetActive(true);
}

// ---- [views] cards, intro, target, summary, end of over, banners, six distance ----------------

void HideSixDistance() {
    if (auto* meter = SixDistanceMeter::Instance()) meter->ShowDistance(false);
}
void ShowSixDistance(int metres) {
    auto* meter = SixDistanceMeter::Instance();
    if (!meter) return;
    // The meter opens even if it has no text to fill. A distance of 87 is shown as "87 M".
    meter->ShowDistance(true);
    if (meter->distanceText) meter->distanceText->text = std::to_string(metres) + " M";
}

bool StartBanner(int kind) {
    auto* banner = BoundaryAnimationController::Instance();
    // True means that a banner was there to ask, not that its animation has finished.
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
// Returns at once, long before the intro is over. After true, the core hears of the end through
// NewMatchIntroCompleted, provided UpdateIntro is called meanwhile; after false that call never
// comes, and the caller must go on without it.
bool StartMatchIntro() {
    auto* intro = MatchIntroManager::Instance();
    if (intro) intro->StartNewMatchIntro();
    return intro != nullptr;
}
bool StartBatsmanExitView() {
    auto* intro = MatchIntroManager::Instance();
    // The end arrives later as GameCore::BatsmanExitStopped, and only if this returned true.
    if (intro) intro->InitBatsmanExit();
    return intro != nullptr;
}
bool StartBatsmanEntryWalk() {
    auto* intro = MatchIntroManager::Instance();
    // As with the exit, true promises a later call, here to GameCore::BatsmanEntryStopped.
    if (intro) intro->InitBatsmanEntry();
    return intro != nullptr;
}
void UpdateIntro() {
    // The sequences end only inside this call, so it is needed every frame while one is running;
    // if the calls stop, the core is not told. It also keeps pausing off, so it should not go on
    // once the wait is over.
    if (auto* intro = MatchIntroManager::Instance()) intro->UpdateIntro();
}

bool ShowTargetPanel() {
    auto* panel = TargetPanel::Instance();
    if (panel) panel->Hide(false);
    return panel != nullptr;
}
bool ShowEndOfOverPanel() {
    auto* panel = EndOfOverPanel::Instance();
    if (panel) panel->ShowMe();
    return panel != nullptr;
}
// The result says whether the action is one that waits on a card, not whether a card was found. An
// absent card still gives true, though nothing was continued.
bool LeaveWaitingCard(int coreAction) {
    if (coreAction == CoreAction::battingScorecard) {
        // Two views share this action: the end-of-over panel is asked first and answers if it is
        // open, otherwise the batting card does. Only one of them gets the Continue, so the match
        // does not advance twice.
        auto* endOfOver = EndOfOverPanel::Instance();
        if (endOfOver && endOfOver->Panel && endOfOver->Panel->activeSelf())
            endOfOver->Continue();
        else if (auto* card = BattingScorecard::Instance())
            card->Continue();
        return true;
    }
    if (coreAction == CoreAction::bowlingScorecard) {
        ContinueFromBowlingCard();
        return true;
    }
    if (coreAction == CoreAction::targetPanel) {
        if (auto* panel = TargetPanel::Instance()) panel->Continue();
        return true;
    }
    // Another action is not a card's wait, so the caller deals with it.
    return false;
}
void FillExitCard(int teamIndex, int batsmanIndex) {
    // Filling and showing are separate steps; fill first, or the card opens with the previous
    // batsman on it.
    if (auto* card = BatsmanExitInfo::Instance()) card->UpdateRecord(teamIndex, batsmanIndex);
}
void ShowExitCard(bool show) {
    // Turned round for Hide, unlike the entry card below, whose Show takes the value as it is.
    if (auto* card = BatsmanExitInfo::Instance()) card->Hide(!show);
}
void FillEntryCard(int teamIndex, int batsmanIndex) {
    if (auto* card = BatsmanEntryInfo::Instance()) card->UpdateRecord(teamIndex, batsmanIndex);
}
void ShowEntryCard(bool show) {
    if (auto* card = BatsmanEntryInfo::Instance()) card->Show(show);
}

// ---- [review] review panels --------------------------------------------------------------------

void OpenReviewResults() {
    if (auto* panel = DRSPanel::Instance()) panel->ResetPanelTransition();
}
// The wickets row and the rows' holder close with the review; the others keep their verdicts
// until the next review folds them.
void CloseReviewResults() {
    auto* panel = DRSPanel::Instance();
    if (!panel) return;
    // The row and the holder are checked one by one, so a missing row does not keep the holder
    // open.
    if (panel->DRSResultUIPanel[3]) panel->DRSResultUIPanel[3]->SetActive(false);
    if (panel->DRSResultUIHolder) panel->DRSResultUIHolder->SetActive(false);
}
bool OfferBallTrackingReview() {
    auto* panel = DRSPanel::Instance();
    // False tells the caller that no review has opened and there is none to wait for.
    if (!panel) return false;
    panel->ShowMe();
    return true;
}
void ShowReviewRow(int row, const std::string& text, int code) {
    if (auto* panel = DRSPanel::Instance()) panel->ShowDRSResultPanel(row, text, code);
}
void EndBallTrackingReview() {
    // Only drops the replay flag; the result rows stay up until CloseReviewResults.
    if (auto* panel = DRSPanel::Instance()) panel->DRSreplay = false;
}
void HideReplayCaption() {
    // The caption belongs to GameCore and not to a panel, so here the call goes back to the core.
    if (auto* core = GameCore::Instance(); core && core->ActionTxt)
        core->ActionTxt->SetActive(false);
}
bool ShowEdgeReview() {
    auto* panel = ReviewSystemPanel::Instance();
    if (!panel) return false;
    panel->ShowUltraEdgeReview();
    // The timer starts after the review has been put up, and true is returned while it is still
    // running, not when the review ends.
    panel->StartTimer();
    return true;
}

// ---- [sound] -----------------------------------------------------------------------------------

void PlayCommentary(const std::string& key) {
    // The controller is a pointer kept in GameState, not a panel's Instance. While it is null,
    // sounds are dropped and not queued for later.
    if (auto* sound = GameState::soundController) sound->PlayCommentarySnd(key);
}
void PlayEffect(const std::string& key) {
    if (auto* sound = GameState::soundController) sound->PlayGameAmbienceSound(key);
}
void RemoveGameSounds() {
    if (auto* sound = GameState::soundController) sound->RemoveGameSounds();
}

// ---- [device] back key, ads (the exit ad not built yet), league and tournament
// ----------------------------

void LiftBackKeyBlock() {
    // The block is a plain flag and not a count, so one call lifts it however often it was set.
    // EnableBackKey has the same effect.
    if (auto* back = BackNavigation::Instance()) back->disableDeviceBack = false;
}
void EnableBackKey() {
    if (auto* back = BackNavigation::Instance()) back->disableDeviceBack = false;
}
void ClearBackKey() {
    // Called on the class, so unlike the two above it runs even when there is no BackNavigation
    // instance.
    BackNavigation::Clear();
}
bool ShowExitAd() {
    return false;
}
// A league lost at this match's end shows its card in place of the way home.
bool ShowTournamentFailed() {
    TournamentFailedPanel* failed = TournamentFailedPanel::Instance();
    // Both an absent panel and one not allowed to show give false, and the way home stays open.
    if (!failed || !failed->CanShow) return false;
    failed->ShowPanel();
    return true;
}
void LoadLeagueProgress() {
    // Progress is loaded before the table and the fixtures are fetched. The table is asked for by
    // the number of teams, so GameState::teams has to be filled before this is called; with an
    // empty list it would be asked for 0 rows.
    LeagueStandings::LoadLeagueProgress();
    GameState::pointsTableRows =
        LeagueStandings::LoadPointsTable(static_cast<int>(GameState::teams.size()));
    GameState::leagueFixtureList = LeagueStandings::Fixtures();
}

}  // namespace MatchPanels
