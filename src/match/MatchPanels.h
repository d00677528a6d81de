// The one way into the match panels: intents named for what the match wants ("hide the timing
// meter", "show the field-change alert"), never widgets.
//
// A namespace of functions, not an object: every panel is already a scene singleton that
// registers itself, so each intent looks its panel up when called and does nothing when the panel
// is not in the scene. Nothing is held that could outlive a scene, and the controller, the engine
// and the engine's tests (which build the scene without GameCore) call it alike. A panel not built
// yet is a stand-in body in MatchPanels.cpp; building the panel means filling that one body.
// Intents whose panel reports back later (a card that calls the controller when it closes) return
// whether it will; false, as for an absent panel, tells the caller to go on at once.
//
// Sections: [strip] score strip and ball list; [cards] batting and bowling scorecards; [field]
// field set-up panel; [controls] batting and bowling controls; [pause] pause menu; [views] cards,
// intro, target, summary, end of over, banners, six distance; [review] review panels; [sound];
// [device] back key, ads, league and tournament.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace MatchPanels {

// ---- [strip] score strip and ball list
void HideScoreStrip(bool hide);  // the strip with its pause button
void HidePause(bool hide);       // the pause button is shown exactly when not `hide`
void SetPauseButtonInteractable(bool interactable);
void UpdateScoreStrip();  // every text of the strip from the controller and the records
void UpdateStripText(const std::string& text);
void ShowFreeHit(bool show);
void HideBallStrip(bool hide);  // the message line back to the two sides ("IND Vs PAK")
// A new over on the strip: the batting side's ball texts are emptied and the ball list reset.
// The texts live in the team record, so this holds with no strip in the scene.
void StartStripOver();
void ShowStripTarget(bool show);
void UpdateTargetToWin();  // "Need 19 from 16 balls" on the message line
void AddBallToList(const std::string& text, const std::string& kind);
void SaveBallList();  // into the saved match
// The list's entries as they stand, and the list put back to them (and saved): a rebowled ball
// leaves the over as it was.
std::vector<std::string> BallListEntries();
void RestoreBallList(const std::vector<std::string>& entries);

// ---- [cards] batting and bowling scorecards
void SetBattingCardInnings(int innings);
void UpdateBattingCard();
void RestoreBattingCard();  // a resumed match
void ResetBattingCard();
void UpdateBattingCardWicket(int batsmanIndex);
void ShowBattingCard(bool show);
void ShowBattingCardTeamName();
void UpdateBowlingCard();
void ResetBowlingCard();
void RestoreBowlingCard();  // a resumed match
void CloseBowlingCardInnings();
void CloseBowlingCardOver();
bool ShowBowlingCard();  // true: the card's continue button reports back
void ContinueFromBowlingCard();
void ConfirmBowlingCardContinue();
void ShowBowlingCardTeamName();

// ---- [field] field set-up panel
void HideFieldPanel(bool hide);
// While the strip is up, the field panel makes way for the top-down preview camera: shown
// exactly when the preview is not.
void ShowFieldPanelBesidePreview(bool previewShown);
void UpdateFieldPreview(const std::map<std::string, Vector3>& points);
void RestoreFieldPreview();  // a resumed match
void UpdateBowlerSideChangeUI(const std::string& side, const std::string& bowlerType);
void ShowFieldChangeAlert();
void HideFieldChangeAlert();
void ShowFieldPanelButtons(bool show);

// ---- [controls] batting and bowling controls
void HideBattingControls(bool hide);
void UpdateBatsmanTiming(float zone);  // the PERFECT band for the batsman's timing zone
void HideTimingMeter();
void ShowTimingMeter();  // the release, when the user bats
void FillLoftMeter(int batsmanIndex);
void EnableShotButtons(bool on);
void ShowRunButtons(bool on);
void ShowCancelRunButton(bool on);
// The batting panel's lofted switch; without the panel the test match's lofted-shot flag decides.
bool LoftedShotChosen();
// Half-width of the PERFECT band on the meter (the narrowest band without the panel).
int BattingPerfectValue();
void ShowTimingVerdict(const std::string& text, float meter);  // the needle and its verdict
void HideBowlingControls(bool hide);                           // showing them closes the pause menu
void OpenBowlingControls();  // for the computer bowler this draws and locks the speed
void ResetSpeedMeter();
// The speed meter's fill now (0 .. 1; above 0.815 the user oversteps); 0 without the panel.
float BowlingSpeedFill();
// The user's taps and keys on the bowling panel: the speed lock, the angle or swing lock, and
// the swing choice before the first lock.
void LockBowlingSpeed();
void LockBowlingAngle();
void ChangeBowlingSwing();

// ---- [pause] pause menu
void HidePauseMenu(bool hide);
void ShowPauseBackground();

// ---- [views] cards, intro, target, summary, end of over, banners, six distance
bool ShowTargetPanel();
bool ShowMatchSummary();
bool ShowEndOfOverPanel();
// Leaves the card the controller waits on (its `action`: the batting or the bowling scorecard,
// the target panel) as a player would, the end-of-over panel first when it stands in front of
// the batting scorecard; false when no card waits (the demo match, the whole-match test).
bool LeaveWaitingCard(int coreAction);
void FillExitCard(int teamIndex, int batsmanIndex);
void ShowExitCard(bool show);
void FillEntryCard(int teamIndex, int batsmanIndex);
void ShowEntryCard(bool show);
bool StartMatchIntro();        // true: NewMatchIntroCompleted comes back
bool StartBatsmanExitView();   // true: BatsmanExitStopped comes back
bool StartBatsmanEntryWalk();  // true: BatsmanEntryStopped comes back
void UpdateIntro();
bool StartBanner(int kind);  // 0 four, 1 six, 2 wicket, 3 hat-trick; true: AnimationCompleted
void HideBanner();
void HideSixDistance();
void ShowSixDistance(int metres);

// ---- [review] review panels
bool ShowEdgeReview();     // true: the panel reports the ball again
void OpenReviewResults();  // the ball-tracking rows, at the review's first camera shot
void CloseReviewResults();
bool OfferBallTrackingReview();  // true: the panel takes or declines the review itself
void ShowReviewRow(int row, const std::string& text, int code);  // code 0 red, 1 green, 2 amber
void EndBallTrackingReview();                                    // the review's replay is over
void HideReplayCaption();

// ---- [sound]
void PlayCommentary(const std::string& key);
void PlayEffect(const std::string& key);
void RemoveGameSounds();

// ---- [device] back key, ads, league and tournament
void LiftBackKeyBlock();
void EnableBackKey();
void ClearBackKey();
bool ShowExitAd();  // true: OnExitAdClosed comes back
bool ShowTournamentFailed();
void LoadLeagueProgress();

}  // namespace MatchPanels
