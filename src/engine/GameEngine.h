// The match engine: the one component of the "Game" scene that owns the players, the ball and
// the match cameras and simulates each delivery through its ball state `action`.
//
// The engine is a facade over its areas. Each area is a class in this folder with its own state
// (plain structs with default initialisers, so the per-ball reset is `area.state = {}`) and its
// own tuning numbers; this class keeps the game's public operations and names, the per-frame
// dispatch on `action`, and the scene references (`scene`, EngineScene.h).
//
//   area (member)      file                    what it does
//   cycle              BallCycle               BowlNextBall, overs and innings, the no-ball signal
//   reset              BallReset               the per-ball reset, show/hide switches, the intro
//   field              FieldPlacement          fielders' stands, slips, warm-ups, field preview
//   pause              PauseControl            pause and the resume count-down
//   placement          BowlerPlacement         bowler side and stands, the side change
//   zoom               BowlerZoom              the camera behind the bowler
//   delivery           DeliveryMarker          run-up, release, the bowling marker
//   flight             BallFlight              the bowled ball's path, bounce, wide
//   shot               ShotPlay                shot selection, footwork, execution
//   contact            BallContact             bat, pads, stumps, boards
//   struck             StruckBall              the struck ball and boundaries
//   fielding           Fielding                chase, catch, pick-up, throw
//   running            Running                 running between the wickets
//   bowlerEnd          BowlerEnd               bowler-end play and umpiring
//   keeper             WicketKeeping           the keeper and keeper-end dismissals
//   computerBatsman    ComputerBatsman         the computer's batting choices
//   cameras            MatchCameras            match cameras and celebrations
//   replays            Replays                 action replays
//   reviews            Reviews                 ball-tracking and edge reviews, the parked result
//   kits               TeamKits                kits, jerseys and hair on the players
//
// An area's header is included only by the files that use it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BallAction.h"
#include "engine/EngineScene.h"
#include "platform/core/Routine.h"
#include "state/Singleton.h"

class BallContact;
class BallCycle;
class BallFlight;
class BallReset;
class BowlerEnd;
class BowlerPlacement;
class BowlerZoom;
class ComputerBatsman;
class DeliveryMarker;
class FieldPlacement;
class Fielding;
class MatchCameras;
class PauseControl;
class Replays;
class Reviews;
class Running;
class ShotPlay;
class StruckBall;
class TeamKits;
class WicketKeeping;

class GameEngine : public Singleton<GameEngine> {
    struct Areas;
    std::unique_ptr<Areas> areas;  // first: the references below point into it

public:
    static constexpr int fielderSlots = EngineScene::fielderSlots;
    static constexpr int fieldPresetCount = EngineScene::fieldPresetCount;
    static constexpr float degToRad = 0.017453292f;
    static constexpr float radToDeg = 57.295776f;

    GameEngine();
    ~GameEngine() override;

    // The ball state (BallAction.h).
    int action = BallAction::idle;
    // The scene had every object the match needs (false: the engine stays idle).
    bool sceneReady = false;
    EngineScene scene;

    BallCycle& cycle;
    BallReset& reset;
    FieldPlacement& field;
    PauseControl& pause;
    BowlerPlacement& placement;
    BowlerZoom& zoom;
    DeliveryMarker& delivery;
    BallFlight& flight;
    ShotPlay& shot;
    BallContact& contact;
    StruckBall& struck;
    Fielding& fielding;
    Running& running;
    BowlerEnd& bowlerEnd;
    WicketKeeping& keeper;
    ComputerBatsman& computerBatsman;
    MatchCameras& cameras;
    Replays& replays;
    Reviews& reviews;
    TeamKits& kits;

    // ---- Lifecycle (GameEngine.cpp) --------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    const MethodTable* Methods() const override;

    // ---- The per-frame dispatch (GameEngine.cpp) -------------------------------------------
    // The steps run each frame in a ball state (none for an unknown state).
    static const std::vector<void (GameEngine::*)()>& StepsForAction(int state);
    void StepBallLive();
    void StepBallPlayed();
    void ApplyZoomPauseRule();

    // ---- Public operations, each answered by its area --------------------------------------
    // Ball cycle.
    void BowlNextBall(const std::string& whoBats, const std::string& whoBowls);
    void NewOver();
    void NewInnings();
    float GetBatsmanTimingZone() const;
    void ResetNoBallVairables();
    // Reset and switches.
    void ResetGamePlay();
    void ShowBall(bool show);
    void ShowBowler(bool show);
    void EnableFielders(bool enable);
    void ShowAllPlayers();
    void EnableAllSkinRenderers(bool enable);
    void InitializeMatchIntro();
    void InitBatsmanExit();
    void IntroCompleted();
    void ShowPreviewCamera(bool show);
    void SetContactCollidersActive(bool active);
    // Field placement.
    void ResetFielders();
    void UpdateFieldPreview();
    void CreepFieldersIn();
    void SetComputerFieldNumber(int n);
    // Heading from a towards b on the ground, in [0, 360).
    float AngleBetweenObjects(const GameObject* a, const GameObject* b) const;
    // Pause.
    void GameIsPaused(bool pause);
    void ResumeCountdownTwo();
    void ResumeCountdownOne();
    void ResumeAfterPause();
    void ResetResumeCountdown();
    // Bowler placement and zoom.
    void PlaceBowlerForSide();
    void ActivateBowlerSideChangeViaUI();
    void RestartBowlerSide(const std::string& side);
    void BlockBowlerSideChange();
    void ZoomCameraToBowler();
    void ZoomCameraToBowlerOnComplete();
    // Delivery and marker.
    void StartBowling();
    void PlayBatsmanGetReady();
    void PlayBowlerRunUp();
    void AnimateBowlingMarker();
    void HandleUserBowlingAim();
    void TimeDeliveryStride();
    void ReleaseTheBall();
    void ZoomCameraToPitch();
    void FreezeTheBowlingSpot();
    void ComputerCanNowBowlNoBall();
    bool GetOverStepBall() const;
    // Shot.
    void ShotSelected(bool lofted, int direction);
    void MoveLeftSide(bool held);
    void MoveRightSide(bool held);
    void BallAngle(float angle);
    bool IsWide() const;
    // Fielding, running, keeper.
    void CollectInnerRingFielders();
    void ShowFielder10(bool show, bool withBall);
    void touchCancelRun();
    void InitRun(bool requested);
    const std::string& GetWicketKeeperStatus() const;
    void EnableWicketKeeperToCollectBall();
    void EnableFielder10ToCollectBall();
    // Cameras and celebrations.
    void RotateUltraMotionCameraBatsmanCelebration();
    void BatsmanCelebration(const std::string& kind);
    void DestroyCelebrationBatsman();
    void PlayMilestoneCelebration(const std::string& kind);
    // Replays and reviews.
    void ShowReplay();
    void HideReplay();
    void SkipReplay();
    void SkipStumpingReplay();
    void SkipThirdUmpireRunoutReplay();
    Routine UpdateBoundaryBall();
    void showUmpireAfterDrs();
    void ProcessOnImpact();
    void SetDRSTrailRenderer();
    // Kits.
    void ApplyTeamJerseys();
    void GenerateJerseyTextures();
    void UpdateTeamUniform();
    void UpdateBowlerHair();
    void UpdateBowlingSideJersey();
};
