// What follows a ball: the next ball, a new over with its scorecards, the change of batter after a
// wicket, the break between the innings, the end of the match, and the way back to the home menu.
// Also the overs text with the power play and the run rates.
#include "match/GameCore.h"

#include <cmath>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "engine/PauseControl.h"
#include "engine/StruckBall.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "state/GameState.h"

namespace {

// A run rate cut (not rounded) to two decimals; balls must be above 0.
float RunRate(int runs, int balls) {
    // Multiplying by 6 turns runs per ball into runs per over: 10 runs off 9 balls is 6.666...,
    // cut to 6.66. The tiny addend keeps a rate that should land exactly on a hundredth from
    // dropping to the one below through binary rounding.
    double rate = static_cast<double>(runs) * 6.0 / static_cast<double>(balls);
    return static_cast<float>(std::trunc(rate * 100.0 + 1e-9) / 100.0);
}

}  // namespace

// Any one of three limits ends the innings: the target, the balls or the wickets. It changes
// nothing, so StoppedExitView can ask before FinishBall asks again. In a match of 5 overs the ball
// limit is 30.
bool GameCore::CheckForInningsComplete() const {
    const TeamRecord* batting = BattingTeam();
    if (!batting) return false;
    // The innings' length is the match's own overs (1 in the super over).
    const int ballLimit = GameState::matchOvers * 6;
    // A super chase has a target from its first innings on; other modes have one only in the
    // second.
    const bool chasing =
        GameState::gameMode == GameMode::superChase || GameState::currentInnings == 1;
    // Reaching the target is enough: with a target of 60, 59 runs play on and 60 end the innings.
    return (chasing && batting->currentMatchScores >= GameState::target) ||
           batting->currentMatchBalls >= ballLimit ||
           batting->currentMatchWickets >= GameState::wicketsPerInnings;
}

// Besides returning the text it updates powerPlay and both run rates in GameState, so calling it
// is not free of effects. 27 legal balls give "4.3".
std::string GameCore::GetOverStr() {
    const TeamRecord* batting = BattingTeam();
    if (!batting) return "0.0";
    const int balls = batting->currentMatchBalls;
    const int runs = batting->currentMatchScores;
    // Whole overs are compared: with powerplayOvers at 2 the power play holds for counts 0 to 11
    // and ends at 12.
    GameState::powerPlay = balls / 6 < powerplayOvers;
    // With nothing to divide by, a rate keeps the value it last had.
    if (balls > 0) GameState::currentRunRate = RunRate(runs, balls);
    if (GameState::currentInnings == 1) {
        // With 5 overs, 27 balls bowled, a target of 60 and 51 runs, 9 are needed from 3 balls, a
        // required rate of 18.
        const int left = GameState::matchOvers * 6 - balls;
        if (left > 0) GameState::requiredRunRate = RunRate(GameState::target - runs, left);
    }
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

std::string GameCore::GetOverStats() {
    return GetOverStr();
}

// The single step after each ball, reached from the wicket sequence and the rebowl outcomes as
// well. It ends in exactly one of four ways: the innings closes, the match closes, the next ball
// is bowled or a new over starts.
void GameCore::FinishBall() {
    // DisableRVPopUp and RebowlLastBall change the status before they call this method again, so
    // the ball is finished once the offer is settled.
    if (rebowlStatus == -1) return;  // the open offer decides
    // Closes the offer for this ball: RebowlSelected needs -1, and DisableRVPopUp returns at once
    // on 2.
    rebowlStatus = 2;

    // Kept in a member because the scorecard steps that follow branch on it: ShowBattingCardStep
    // skips the end-of-over panel and ShowScoreCard picks the way out of the innings.
    inningsCompleted = CheckForInningsComplete();
    if (inningsCompleted) {
        CanPauseGame = false;
        if (auto* e = Engine()) e->cycle.fieldRestriction = true;
        EngineResetNoBallVairables();
        GameState::fielderChangeIndex = 1;
        GameState::computerFielderChangeIndex = 0;
        MatchPanels::HideScoreStrip(true);
        MatchPanels::HideFieldPanel(true);
        if (GameState::gameMode != GameMode::arcadeSixes) GameState::inningsCompleted = true;
        MatchPanels::CloseBowlingCardInnings();
        if (GameState::currentInnings == 0) {
            ShowBattingScoreCard();
        } else {
            // Set before the summary opens; PauseGamePanel::Hide reads it to keep its background
            // behind the result panels.
            GameState::matchFinished = true;
            MatchPanels::ShowMatchSummary();
        }
        return;
    }
    // currentBall counts from 0 within the over, so 5 is the sixth ball and anything else stays in
    // the same over.
    if (currentBall != 5) {
        BowlNextBall();
        return;
    }
    // Arcade sixes has no break between overs, so it skips the over counter, the scorecard and
    // NewOver.
    if (GameState::gameMode == GameMode::arcadeSixes) {
        BowlNextBall();
        return;
    }
    // Reached only when the innings goes on: an over whose last ball ends the innings has already
    // returned above.
    AddToCounter(CounterPerOversPlayed, "CounterPerOversPlayed");
    // The ball's save is already on disk; this count must survive a closed app as well.
    ProtectedPrefs::Save();
    if (auto* e = Engine()) e->ShowPreviewCamera(false);
    NewOver();
}

void GameCore::NewOver() {
    CanPauseGame = false;
    maxRunsReached = false;
    sixInOver = false;
    fourInOver = false;
    // The computer's field changes only while the user bats. The choice rests on powerPlay as
    // GetOverStr last wrote it, so that flag must be up to date before a new over starts.
    if (UserBats())
        GameState::computerFielderChangeIndex =
            GameState::powerPlay ? Random::Range(1, 6) : Random::Range(6, 11);
    // -1 stands for no ball bowled yet in this over, the same start ResetGameData gives an
    // innings.
    currentBall = -1;
    runsScoredInOver = 0;

    MatchPanels::StartStripOver();
    MatchPanels::HideScoreStrip(true);
    MatchPanels::HidePause(true);
    MatchPanels::HideFieldPanel(true);
    MatchPanels::HideBowlingControls(true);
    MatchPanels::HideBattingControls(true);
    MatchPanels::ShowBattingCardTeamName();

    // ShowBattingCardStep returns early for this mode after an over, so the game has to be moved
    // on through the bowling card's continue step instead.
    if (GameState::gameMode == GameMode::arcadeSixes)
        MatchPanels::ContinueFromBowlingCard();
    else
        ShowBattingScoreCard();

    MatchPanels::CloseBowlingCardOver();
    if (auto* e = Engine()) e->NewOver();
    MatchPanels::FillLoftMeter(GameState::StrikerIndex);
}

// Differs from ShowBattingScorecard by one capital letter and by the flag it passes. This one
// follows an over or the end of an innings; the other opens an innings.
void GameCore::ShowBattingScoreCard() {
    ShowBattingCardStep(true);
}

void GameCore::ShowBattingScorecard() {
    ShowBattingCardStep(false);
}

// The batting scorecard, or between overs the end-of-over panel in its place. After an over (and
// in the arcade mode) the pause menu's background comes with it; at an innings start not.
void GameCore::ShowBattingCardStep(bool afterOver) {
    // Placed before the arcade return, so the back key is enabled and the preview camera turned
    // off in that mode too.
    MatchPanels::EnableBackKey();
    if (auto* e = Engine()) e->ShowPreviewCamera(false);
    if (afterOver && GameState::gameMode == GameMode::arcadeSixes) return;
    // While the game is paused the action is left alone, so opening the card then does not
    // overwrite it.
    if (!isGamePaused) action = CoreAction::battingScorecard;
    MatchPanels::HidePauseMenu(true);
    CanPauseGame = false;
    if (auto* e = Engine()) e->struck.state.slipShot = false;

    // With "bowl" chosen in a super over, the bowling card takes the place of the batting card;
    // the pause menu likewise hides its batting button.
    if (GameState::gameMode == GameMode::superOver && GameState::tossChoice == "bowl") {
        MatchPanels::ShowBowlingCard();
        MatchPanels::UpdateBowlingCard();
        MatchPanels::ShowBowlingCardTeamName();
        return;
    }
    if (GameState::gameMode != GameMode::superChase) {
        const TeamRecord* batting = BattingTeam();
        // The end-of-over panel needs an innings under way with at least one ball counted, and a
        // full card already shown once. The last test relies on the order of the GameMode values,
        // with superOver and those after it excluded.
        if (batting && batting->currentMatchBalls >= 1 && !inningsCompleted && !firstScorecard &&
            GameState::gameMode < GameMode::superOver) {
            MatchPanels::ShowEndOfOverPanel();
            return;
        }
    }
    if (afterOver) MatchPanels::ShowPauseBackground();
    MatchPanels::UpdateBattingCard();
    MatchPanels::ShowBattingCard(true);
    MatchPanels::ShowBattingCardTeamName();
    // Cleared only when the full card is really shown; the earlier returns leave it set.
    firstScorecard = false;
}

void GameCore::ShowBowlingScorecard() {
    if (!isGamePaused) action = CoreAction::bowlingScorecard;
    MatchPanels::ShowBowlingCard();
}

// Leads on from a scorecard. With the innings still running it unpauses and bowls the next ball;
// after a completed first innings it opens the target panel, and after a later one it marks the
// match finished.
void GameCore::ShowScoreCard() {
    action = CoreAction::none;
    if (!inningsCompleted) {
        SetFielders();
        isGamePaused = false;
        // Cleared before the engine is told to go on, where the pause menu's resume sets it
        // instead.
        if (auto* e = Engine()) e->pause.CanShowCountDown = false;
        if (auto* e = Engine()) e->GameIsPaused(false);
        MatchPanels::ConfirmBowlingCardContinue();
        MatchPanels::UpdateScoreStrip();
        BowlNextBall();
        return;
    }
    CanPauseGame = false;
    MatchPanels::HidePause(false);
    MatchPanels::HideScoreStrip(true);
    MatchPanels::HideFieldPanel(true);
    MatchPanels::HideBowlingControls(true);
    MatchPanels::HideBattingControls(true);
    if (GameState::currentInnings != 0) {
        GameState::matchFinished = true;
    } else {
        action = CoreAction::targetPanel;
        MatchPanels::ShowTargetPanel();
    }
}

// ---- innings start -----------------------------------------------------------------------------

void GameCore::NewMatchIntroCompleted() {
    action = CoreAction::none;
    ResetGameData();
}

// Clears the controller's own state for an innings and then calls NewInnings last, so that method
// starts from cleared fields. The teams' runs, balls and wickets are not touched here.
void GameCore::ResetGameData() {
    WicketsInOver = 0;
    action = CoreAction::none;
    ReplayStartTime = 1.0f;
    batsmanOutIndex = -1;
    // Must be false before play goes on, or ShowScoreCard would take the end-of-innings branch
    // instead of bowling.
    inningsCompleted = false;
    IsWicketBall = false;
    NewBatsmanIndex = 0;
    currentBall = -1;
    runsScoredInOver = 0;
    CanPauseGame = false;
    ProtectedPrefs::DeleteKey("partnershipXpGained");
    lastMousePosition = Vector2(0, 0);
    maxSixes = false;
    sixInOver = false;
    fourInOver = false;
    maxWidesReached = false;
    finishAfterReplay = false;
    isValidBall = true;
    currentPartnership = 0;
    blinkStatus = 0;
    NewInnings();
}

void GameCore::NewInnings() {
    // Both sides get two reviews at each innings start; an index that matches no loaded team is
    // skipped.
    for (int index : {GameState::myTeamIndex, GameState::opponentTeamIndex})
        if (index >= 0 && index < static_cast<int>(GameState::teams.size()))
            GameState::teams[static_cast<std::size_t>(index)].reviewsLeft = 2;
    SetInningsSides();
    // Zeroed by hand because GetOverStr leaves the rate alone while no ball has been bowled, and
    // the previous innings' rate would otherwise stay.
    GameState::currentRunRate = 0.0f;
    GameState::StrikerIndex = 0;
    GameState::NonStrikerIndex = 1;
    GameState::NewOver = true;
    GameState::fourStreak = 0;
    GameState::sixStreak = 0;
    GameState::wicketStreak = 0;
    MatchPanels::HideFieldChangeAlert();
    GameState::RunsInAOver = 0;
    GameState::WideInAOver = 0;
    GameState::DotInAOver = 0;
    RefreshScoreTexts();
    // Before the first ball of a 5-over innings this gives "0.0(5)". The call also refreshes
    // powerPlay for the new innings.
    if (GameState::gameMode != GameMode::arcadeSixes)
        OversStr = GetOverStats() + "(" + std::to_string(GameState::matchOvers) + ")";
    if (auto* e = Engine()) e->NewInnings();
    if (auto* e = Engine()) e->ResetFielders();
    // Every mode goes on to the openers and the batting scorecard.
    action = CoreAction::inningsIntro;
    NewInningsIntroCompleted();
}

void GameCore::NewInningsIntroCompleted() {
    // Batters 0 and 1 open, so 1 is the highest index in use. BringInNewBatsman takes the index as
    // it stands, so it must have moved on before a replacement walks in.
    NewBatsmanIndex = 1;
    for (int opener : {0, 1})
        if (PlayerRecord* batter = BattingPlayer(opener)) batter->batting.Status = "not out";
    MatchPanels::ResetBattingCard();
    MatchPanels::ResetBowlingCard();
    MatchPanels::CloseBowlingCardOver();
    MatchPanels::StartStripOver();
    MatchPanels::ShowEntryCard(false);
    ShowBattingScorecard();
}

// ---- change of batter after a wicket -----------------------------------------------------------

void GameCore::ShowBatsmanExit() {
    CanPauseGame = false;
    MatchPanels::FillExitCard(GameState::BattingTeamIndex, batsmanOutIndex);
    if (!MatchPanels::ShowExitAd()) OnExitAdClosed();
}

void GameCore::OnExitAdClosed() {
    // The method is found by this string, so its spelling must match the method's name exactly,
    // here and in the other Invoke calls.
    Invoke("ShowBatsmamInfoView", fadeTime);
}

void GameCore::ShowBatsmamInfoView() {
    MatchPanels::HidePause(true);
    MatchPanels::HideScoreStrip(true);
    MatchPanels::HideFieldPanel(true);
    MatchPanels::ShowExitCard(true);
    action = CoreAction::exitCard;
    // With no exit view running nothing would report its end, so the stop step is called directly.
    if (!MatchPanels::StartBatsmanExitView()) BatsmanExitStopped();
}

void GameCore::BatsmanExitStopped() {
    action = CoreAction::none;
    Invoke("StoppedExitView", fadeTime);
}

bool GameCore::AllBatsmenUsed() const {
    // Indices start at 0, so an innings of 10 wickets uses batters 0 to 10; only index 11 means
    // that nobody is left.
    return NewBatsmanIndex > GameState::wicketsPerInnings;
}

void GameCore::StoppedExitView() {
    MatchPanels::ShowExitCard(false);
    MatchPanels::UpdateScoreStrip();
    MatchPanels::SetBattingCardInnings(GameState::currentInnings < 2 ? 1 : 2);
    MatchPanels::UpdateBattingCardWicket(batsmanOutIndex);
    RefreshBothScorecards();
    // The innings' own wicket and ball limits decide, in every mode.
    if (!AllBatsmenUsed() && !CheckForInningsComplete()) {
        BringInNewBatsman();
    } else {
        // No entry walk follows on this branch, so the engine gets here the IntroCompleted call
        // that ResumeAfterBatsmanEntry makes on the other one.
        if (auto* e = Engine()) e->IntroCompleted();
        FinishBall();
    }
}

void GameCore::BringInNewBatsman() {
    if (PlayerRecord* batter = BattingPlayer(NewBatsmanIndex)) batter->batting.Status = "not out";
    MatchPanels::FillEntryCard(GameState::BattingTeamIndex, NewBatsmanIndex);
    MatchPanels::ShowEntryCard(true);
    // Remembered because HoldRecordView acts on it only after fadeTime; if no walk started, that
    // method ends the entry itself.
    entryWalkStarted = MatchPanels::StartBatsmanEntryWalk();
    Invoke("HoldRecordView", fadeTime);
}

void GameCore::HoldRecordView() {
    action = CoreAction::entryCard;
    if (!entryWalkStarted) BatsmanEntryStopped();
}

void GameCore::BatsmanEntryStopped() {
    action = CoreAction::none;
    Invoke("ResumeAfterBatsmanEntry", fadeTime);
}

void GameCore::ResumeAfterBatsmanEntry() {
    MatchPanels::HideFieldPanel(false);
    MatchPanels::ShowEntryCard(false);
    if (auto* e = Engine()) e->IntroCompleted();
    // The ball that took the wicket is finished only now, with the new batter in place, so an over
    // that ended on it still gets its break.
    FinishBall();
}

// ---- leaving the match -------------------------------------------------------------------------

void GameCore::GameQuitted() {
    quitting = true;
    GameState::matchQuitting = true;
    GamePaused(false);
    if (auto* e = Engine()) e->cycle.fieldRestriction = true;
    GameState::fielderChangeIndex = 1;
    GameState::computerFielderChangeIndex = 0;
    MatchPanels::RemoveGameSounds();
    GameState::matchStarting = true;
    // When the tournament-failed panel is shown, the home scene is not loaded from here.
    if (!MatchPanels::ShowTournamentFailed()) LoadMainMenuScene();
}

void GameCore::LoadMainMenuScene() {
    // Cleared before the scene changes, since the installed back handlers can hold pointers to
    // this match's panels.
    MatchPanels::ClearBackKey();
    LoadHomeScene();
}

void GameCore::LoadHomeScene() {
    SceneManager::LoadScene("Home");
}
