// The match scene's controller: starts or resumes a match, turns every reported ball into runs,
// extras, wickets and figures, moves on to the next ball, over, innings or result, and keeps the
// per-match counters. The match data itself lives in GameState and the team records; the panels
// are reached through MatchPanels.
//
// Where each area lives (the class's sections below carry the same tags):
//   GameCore.cpp         creation, hooks and the per-frame step
//   MatchStart.cpp       [start] start, resume, innings sides, fielders; shared look-ups
//   BallResult.cpp       [ball] the ball result, wickets, the end-of-ball snapshot
//   OversAndInnings.cpp  [flow] overs, innings, change of batter, the result, leaving
//   MatchCounters.cpp    [counters] counters, streaks, milestones, maidens, the loft meter
//   DeliveryInput.cpp    [delivery] delivery hand-off, controls and the batting swipe
//   ReplaysAndPause.cpp  [replay] banners, replays, pause and sounds
//   RebowlOffers.cpp     rebowl offers (RebowlSnapshot: the match before the ball)
//   GameCoreLinks.cpp    [links] calls into the engine and the computer's field planner
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/core/Tween.h"
#include "state/Singleton.h"

class GameEngine;
class GameObject;
class Image;
class Text;
struct BallResult;
struct PlayerRecord;
struct RebowlSnapshot;
struct TeamRecord;

// GameCore::action: what the controller waits on.
namespace CoreAction {
inline constexpr int inningsIntro = -20;
inline constexpr int matchIntro = -10;
inline constexpr int none = -1;  // nothing pending
inline constexpr int battingScorecard = 0;
inline constexpr int bowlingScorecard = 1;
inline constexpr int entryCard = 2;
inline constexpr int exitCard = 3;
inline constexpr int userBowling = 4;
inline constexpr int userShot = 5;
inline constexpr int runningAllowed = 6;
inline constexpr int matchSummary = 8;
inline constexpr int targetPanel = 10;
}  // namespace CoreAction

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

    // ---- [fields] controller state
    int action = CoreAction::none;  // a CoreAction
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
    int stateVar = -1;            // kind of the last banner
    bool replayOfSignal = false;  // the banner step came with the engine's no-ball signal

    // ---- [fields] rebowl offers
    std::string rebowlMarker;  // the kind of the open offer ("firstwicket", "3wides", ...)
    bool rebowled = false;     // the open offer has been settled
    int rebowlStatus = 2;      // 2 none, -1 open, 0 being declined, 1 taken and being undone
    bool wicketHeld = false;   // the ball's wicket waits for the offer's outcome
    int RvCanCount = 0;
    int RvExtras = 0;
    int vBall = 0, bID = 0, wType = 0, baID = 0, cID = 0, bOut = 0;
    int lastBallRuns = 0;
    std::string lastBallKind;  // the engine's last-delivery kind before the ball
    Ref<GameObject> rvPopup;
    Ref<Text> rvPopupText;
    Ref<Image> RVFillmeter;
    Tweener seq;  // the offer's draining bar and its expiry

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
    // A match that starts has settled nothing of its end yet.
    static void ClearMatchEnd();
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
    void UpdateCurrentBall(const BallResult& ball);  // the same, from the engine's report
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
    // Writes every counter under its key (after the counters were put back).
    void StoreCounters();

    // ---- rebowl offers (RebowlOffers.cpp)
    static constexpr float rebowlOfferSeconds = 5.0f;  // real time
    static constexpr float rebowlOfferTimeScale = 0.3f;
    // A rewarded ad is ready, the device is online and the mode offers rebowls.
    static bool RebowlAvailable();
    // Opens the offer of this kind; false (no offer) when it is not available.
    bool SetRVStatus(const std::string& marker);
    void RebowlSelected();  // the popup's button: the rewarded ad
    void RebowlLastBall();  // the reward: the ball is taken back and bowled again
    void DisableRVPopUp();  // the offer declined or expired: the ball stands
    void OnRebowlOfferExpired();
    void HoldWicketForRebowl(int validBall, int batsmanID, int wicketType, int bowlerID,
                             int catcherID, int batsmanOut);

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
    bool IsPointerOverUI() const;  // the pointer is on a widget: not a bowling tap
    void InningsEndSetUp();
    void ShowBattingCardStep(bool afterOver);
    void HidePanelsForReplay();
    void SetCaptionColour(bool red);  // the replay caption: white, or red when it blinks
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
    // The rebowl offers a reported ball or its wicket may raise.
    void TestBallRebowlOffers(int validBall, int runsScored, int extraRun, int isWicket, bool wide);
    void TestWicketRebowlOffers(int validBall, int batsmanID, int wicketType, int bowlerID,
                                int catcherID, int batsmanOut);
    // Both offers take the snapshot of the match before the ball when they can be made.
    void TakePreBallSnapshot();
    // Ends the open offer's countdown and the ball's pending celebration.
    void CloseRebowlOffer();

    // ---- [links] the engine, absent in headless play. Most calls are made in place through
    // Engine(); these helpers carry a rule: a default for an absent engine, or (the bool ones) a
    // report that comes back later, false when the engine is absent so the caller goes on.
    static GameEngine* Engine();
    void EngineDressPlayers();
    void EngineResetNoBallVairables();
    bool EngineSkipReplay();
    bool EngineShowReplay();
    bool EngineHideReplay();
    bool EngineUpdateBoundaryBall();
    std::string EngineLastBowledBall() const;
    bool EngineLineFreeHit() const;
    std::string EngineBallState() const;
    float EngineStrikerZ() const;

    // The computer's field planner: a resumed match carries on with its saved field; the
    // planner counts the striker's scoring hits only while it is enabled.
    void AiFieldSetSavedField();
    void AiFieldSaveStrikerDirection();
    // The flagmen's flags and the pitch texture dress the controller's own scene objects (not
    // wired yet).
    void FlagmenApply(const std::vector<Ref<GameObject>>& flagmen, const std::string& abbr);
    void PitchApplyTexture(const std::string& texture);
    // Straight to the home menu, until the scene-loading panel takes the way back over.
    void LoadHomeScene();

    std::shared_ptr<const RebowlSnapshot> preBall;  // taken only while an offer can be made
    bool rebowlAdShowing = false;
    Coroutine milestoneRoutine;
    Subscription sceneLoadedListener;
    bool entryWalkStarted = false;  // the entry walk will call BatsmanEntryStopped itself
    bool ballWasNoBall = false;     // the no-ball flag of the ball being scored
};
