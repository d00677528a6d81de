// The match scene's controller: starts or resumes a match, turns every reported ball into runs,
// extras, wickets and figures, moves on to the next ball, over, innings or result, and keeps the
// per-match counters. The match data itself lives in GameState and the team records.
//
// Sections: [fields] counters, over and ball, controller state, replays, rebowl, input, texts;
// [start] start, resume, innings sides; [ball] ball result; [flow] overs, innings, result;
// [counters] counters, streaks, milestones; [delivery] delivery hand-off and input;
// [replay] banners, replays, pause, sounds; [links] calls into the engine and the panels.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "state/Singleton.h"

class GameObject;
struct PlayerRecord;
struct TeamRecord;

class GameCore : public Singleton<GameCore> {
public:
    // ---- [fields] per-match counters (mirrored under the mode number + the counter's name)
    int CounterFour = 0;
    int CounterSix = 0;
    int CounterMaiden = 0;
    int CounterDot = 0;
    int CounterWicketBowled = 0;
    int CounterWicketCatch = 0;
    int CounterWicketOthers = 0;
    int CounterFifty = 0;
    int CounterCentury = 0;
    int CounterPerOversPlayed = 0;
    int CounterOppSix = 0;

    // ---- [fields] the over and the ball
    int currentBall = -1;  // 0..5, the last legal ball of the over; -1 before the first
    int runsScoredInOver = 0;
    int WicketsInOver = 0;
    int currentPartnership = 0;  // runs of the user's side in the partnership
    int NewBatsmanIndex = 0;     // squad index of the last batter sent in
    int batsmanOutIndex = -1;
    bool IsWicketBall = false;
    bool isValidBall = true;
    bool inningsCompleted = false;
    bool fourInOver = false;
    bool sixInOver = false;
    bool maxSixes = false;
    bool maxRunsReached = false;
    bool maxWidesReached = false;
    int savedStriker = 0;
    int savedNonStriker = 0;
    int savedNewBatsmanIndex = 0;
    int powerplayOvers = 0;
    // A delivery has been asked of the engine and its result has not come back yet.
    bool deliveryPending = false;

    // ---- [fields] controller state: -20 innings intro, -10 match intro, -1 nothing pending,
    // 0 batting scorecard, 1 bowling scorecard, 2 entry card, 3 exit card, 4 user bowling,
    // 5 user shot, 6 running allowed, 8 match summary, 10 target panel
    int action = -1;
    bool CanPauseGame = false;
    bool CanResumeGame = false;
    bool isGamePaused = false;
    bool canShowAnimation = true;
    bool quitting = false;
    bool SkipUpdate = false;
    bool firstScorecard = false;

    // ---- [fields] replays
    std::string replayKind;  // "replay", "stumpingReplay", "thirdUmpireRunoutReplay" or ""
    float ReplayStartTime = 1.0f;
    int blinkStatus = 0;
    float lastBlinkTime = 0.0f;
    bool finishAfterReplay = false;
    int stateVar = -1;  // kind of the last banner

    // ---- [fields] rebowl offers
    std::string rebowlMarker;
    bool rebowled = false;
    int rebowlStatus = 2;  // -1 while an offer is open
    bool wicketHeld = false;
    int RvCanCount = 0;
    int RvExtras = 0;
    int vBall = 0, bID = 0, wType = 0, baID = 0, cID = 0, bOut = 0;
    int lastBallRuns = 0;
    std::string lastBallKind;
    Ref<GameObject> rvPopup;
    Ref<GameObject> rvPopupText;
    Ref<GameObject> RVFillmeter;

    // ---- [fields] input
    int bowlingInputStep = -1;  // 0 speed, 1 angle, 2 handed over
    int inputPhase = -1;        // 10 batter movement, 11 shot swipe
    Vector2 TouchInitPos;
    Vector2 TouchEndPos;
    bool swipeStarted = false;
    bool shotTaken = true;
    bool shotDone = false;
    int shotDirection = 0;
    Vector2 lastMousePosition;
    float finalBallAngle = 0.0f;

    // ---- [fields] texts of the score strip
    std::string ScoreStr;
    std::string ExtraStr;
    std::string OversStr;

    // ---- [fields] other
    float fadeTime = 0.2f;  // delay of the card steps
    // Loft-meter step divisor by match length (rows) and difficulty (columns).
    std::array<std::array<float, 3>, 3> meterStepTable{{{4, 6, 8}, {6, 9, 12}, {8, 12, 16}}};
    Ref<GameObject> SkipBtn;
    Ref<GameObject> ActionTxt;
    std::vector<std::string> pitches;  // pitch texture paths by pitch index
    Ref<GameObject> pitchRenderer;
    std::vector<Ref<GameObject>> myTeamFlagman;
    std::vector<Ref<GameObject>> oppTeamFlagman;

    // ---- hooks
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const MethodTable* Methods() const override;

    // ---- [start] start, resume and innings sides
    void SelectPitch();
    void StartNewMatch();
    void DeleteKeys();
    void ResumeSavedMatch();
    void RestartGame();
    void EndInningsOnResume();
    void SetInningsSides();
    void ReadModeDifficulty();
    void FormatPlayerNames();
    void TrimPlayerNames();
    void SetFlagmenFlags();
    void SetFielders();
    void OnSceneLoaded();
    void SyncMilestoneCelebrated(int batterIndex);

    // ---- [ball] ball result and scoring
    void UpdateCurrentBall(int validBall, int canCountBall, int runsScored, int extraRun,
                           int batsmanID, int isWicket, int wicketType, int bowlerID, int catcherID,
                           int batsmanOut, bool isBoundary);
    void WicketBall(int validBall, int batsmanID, int wicketType, int bowlerID, int catcherID,
                    int batsmanOut);
    void CurrentBallUpdate(int canCountBall, int extraRun);
    std::string GetBowlerShortName(int bowlerIndex) const;
    void UpdateStrikerConfidence(int runs, int validBall);

    // ---- [flow] overs, innings and result
    void FinishBall();
    bool CheckForInningsComplete() const;
    void NewOver();
    void NewInnings();
    void NewMatchIntroCompleted();
    void NewInningsIntroCompleted();
    void ResetGameData();
    std::string GetOverStr();
    std::string GetOverStats();
    void ShowBattingScoreCard();
    void ShowBattingScorecard();
    void ShowBowlingScorecard();
    void ShowScoreCard();
    void ShowBatsmanExit();
    void OnExitAdClosed();
    void ShowBatsmamInfoView();
    void BatsmanExitStopped();
    void StoppedExitView();
    void BringInNewBatsman();
    bool AllBatsmenUsed() const;
    void HoldRecordView();
    void BatsmanEntryStopped();
    void ResumeAfterBatsmanEntry();
    void GameQuitted();
    void LoadMainMenuScene();

    // ---- [counters] counters, streaks and milestones
    void UpdateMilestones();
    bool IsMilestoneReached(int ignored, int batterIndex) const;
    Routine CelebrateMilestone(int runs, int canCountBall, int extraRun);
    void CheckMaidenOver();
    float MeterStepByDifficulty(int runs, int isWicket) const;
    // The counter + 1 and stored under the mode's key.
    void AddToCounter(int& counter, const char* name);
    // Reloads the counters from their keys (a resumed match keeps what it had earned).
    void LoadCounters();

    // ---- rebowl offers (need the ad layer; not offered yet)
    void SetRVStatus();
    void RebowlSelected();
    void RebowlLastBall();
    void DisableRVPopUp();

    // ---- [delivery] delivery hand-off and batting input
    void BowlNextBall();
    void ShowBowlingInterface(bool show);
    void SendBowlingDatasToGame();
    void LockSpeed();
    void EnableShot(bool on);
    void EnableMovement(bool enable);
    void EnableShotSelection(bool enable);
    void EnableRun(bool on);
    void EnableCancelRun(bool on);
    void InitRun(bool on);
    void ClearRunRequest();
    void CancelRun();
    void ShotSelected(bool lofted, int direction);
    void GetShotSelected();
    void GetTheShot();
    void DetectBatsmanShot();
    void DetectBatsmanMove();
    void DetectBatsmanShotMouse();
    void DetectBatsmanMoveMouse();
    void MoveLeft(bool held);
    void MoveRight(bool held);
    void GetFinalBallAngle(float heading);
    void ShowTutorial(int step);

    // ---- [replay] banners, replays, pause and sounds
    void InitAnimation(int kind);  // 0 four, 1 six, 2 wicket, 3 hat-trick, 5 none
    void AnimationCompleted();
    void SetReplayCompletedVariable();
    void ReplayIsNotShown();
    void SkipReplay();
    void GameIsOnReplay();
    void GameIsOnStumpingReplay();
    void GameIsNotOnStumpingReplay();
    void GameIsOnThirdUmpireRunoutReplay();
    void ReplayCompleted();
    void BlinkActionReplay();
    void GamePaused(bool paused);
    void GamePauseMenuSelected();
    void AgainToGamePauseScreen();
    void PlayComentary(const std::string& key);
    void PlayGameSound(const std::string& key);

    // ---- shared look-ups
    static bool UserBats();
    static TeamRecord* BattingTeam();
    static TeamRecord* BowlingTeam();
    static PlayerRecord* BattingPlayer(int squadIndex);
    static PlayerRecord* BowlingPlayer(int squadIndex);
    // The key of a protected per-match value: the game mode's number followed by the name.
    static std::string ModeKey(const char* name);

private:
    void ResetBallFlags();
    void PrepareDeliveryPlayers();
    void HandleTapsAndKeys();
    void InningsEndSetUp();
    void ShowBattingCardStep(bool afterOver);
    void HidePanelsForReplay();
    void RefreshScoreTexts();
    void RefreshBothScorecards();
    void SwapStrike();
    void ApplyStreaks(int validBall, int runsScored, int extraRun, int isWicket, int wicketType);
    void CountBoundary(int runs);
    void WriteStreakKeys();
    void UpdateLoftMeter(int batterIndex, int runs, int isWicket);
    void AddBallListEntry(int validBall, int runsScored, int extraRun, int isWicket, bool noBall,
                          bool wide);
    void PlaceNewBatsmanAfterRunOut(int catcherID, int batsmanOut);
    void PlaceNewBatsmanAfterDismissal(int wicketType, int batsmanOut);
    void ContinueAfterBall(int validBall, int canCountBall, int runsScored, int extraRun,
                           int isWicket, bool isBoundary, bool noBall, bool milestone);
    // Rebowl offers of a ball and of a wicket need the ad layer; both are no-ops for now.
    void TestBallRebowlOffers();
    void TestWicketRebowlOffers();

    // ---- [links] calls into the engine and the panels, one helper per call. Helpers whose
    // target completes with a callback return false when the target is absent, so the caller
    // can continue at once (headless play).
    bool EngineReady() const;
    void EngineBowlNextBall(const std::string& battingSide, const std::string& bowlingSide);
    void EngineStartBowling();
    void EngineNewOver();
    void EngineNewInnings();
    void EngineResetFielders();
    void EngineRestartBowlerSide(const std::string& side);
    void EngineShowPreviewCamera(bool on);
    void EngineDressPlayers();
    void EngineIntroCompleted();
    void EngineSetFieldRestriction(bool on);
    void EngineResetNoBallVairables();
    void EngineGameIsPaused(bool paused);
    void EngineSetCanShowCountDown(bool on);
    bool EngineSkipReplay();
    void EngineSkipStumpingReplay();
    void EngineSkipThirdUmpireRunoutReplay();
    bool EngineShowReplay();
    bool EngineHideReplay();
    bool EngineUpdateBoundaryBall();
    void EngineBatsmanCelebration(const std::string& kind);
    void EngineDestroyCelebrationBatsman();
    void EngineShotSelected(bool lofted, int direction);
    void EngineMoveLeftSide(bool on);
    void EngineMoveRightSide(bool on);
    void EngineTouchCancelRun();
    void EngineSetRunRequested(bool on);
    void EngineBlockBowlerSideChange();
    void EngineSetIsNextBall(bool on);
    void EngineSetShotAngle(float angle);
    void EngineClearSlipShot();
    bool EngineOverStepBall() const;
    bool EngineWideBall() const;
    std::string EngineLastBowledBall() const;
    bool EngineLineFreeHit() const;
    std::string EngineBallState() const;
    float EngineStrikerZ() const;
    bool EngineEdgeReviewDue() const;
    void EngineParkResult(const std::array<int, 10>& values, bool isBoundary);

    void StripHideStrip(bool hide);
    void StripHide(bool hide);
    void StripHidePause(bool hide);
    void StripUpdateScorecard();
    void StripNewOver();
    void StripShowTargetScreen(bool show);
    void StripTargetToWin();
    void BallListAdd(const std::string& text, const std::string& kind);
    void BallListSave();

    void BattingCardSetInnings(int innings);
    void BattingCardUpdate();
    void BattingCardRestartGame();
    void BattingCardReset();
    void BattingCardUpdateWicket(int batsmanIndex);
    void BattingCardShow(bool show);
    void BattingCardTeamNameOpaque();
    void BowlingCardUpdate();
    void BowlingCardReset();
    void BowlingCardRestartGame();
    void BowlingCardInningsCompleted();
    void BowlingCardOverCompleted();
    bool BowlingCardShow();
    void BowlingCardContinue();
    void BowlingCardContinueSelected();
    void BowlingCardTeamNameOpaque();

    void FieldPanelHide(bool hide);
    void FieldPanelSetFieldPreview();
    void FieldPanelHideAlert();
    void FieldPanelShowButtons(bool show);
    void AiFieldSetSavedField();
    void AiFieldSaveStrikerDirection();
    bool TargetPanelShow();
    bool MatchSummaryShow();
    bool EndOfOverPanelShow();
    void ExitCardFill(int teamIndex, int batsmanIndex);
    void ExitCardShow(bool show);
    void EntryCardFill(int teamIndex, int batsmanIndex);
    void EntryCardShow(bool show);
    bool IntroStartNewMatch();
    bool IntroBatsmanExit();
    bool IntroBatsmanEntry();
    void IntroUpdate();
    bool AdShowExitOverlay();
    void BattingControlsLoftMeterFill(int batsmanIndex);
    void BattingControlsHide(bool hide);
    void BattingControlsEnableShot(bool on);
    void BattingControlsRunRoutine(bool on);
    void BattingControlsCancelButton(bool on);
    bool BattingControlsLofted() const;
    void BowlingControlsHide(bool hide);
    void BowlingControlsActivate();
    void PauseMenuHide(bool hide);
    void PauseMenuShowBackground();
    void SixMeterHide();
    bool BannerStart(int kind);
    void BannerHide();
    bool ReviewShowUltraEdge();
    void SoundCommentary(const std::string& key);
    void SoundEffect(const std::string& key);
    void SoundRemoveGameSounds();
    void BackKeyLiftBlock();
    void BackKeyEnable();
    void BackKeyClear();
    void LoadHomeScene();
    bool TournamentFailedShow();
    void LeagueProgressLoad();
    void FlagmenApply(const std::vector<Ref<GameObject>>& flagmen, const std::string& abbr);
    void PitchApplyTexture(const std::string& texture);

    Coroutine milestoneRoutine;
    Subscription sceneLoadedListener;
    bool entryWalkStarted = false;  // the entry walk will call BatsmanEntryStopped itself
    bool ballWasNoBall = false;     // the no-ball flag of the ball being scored
};
