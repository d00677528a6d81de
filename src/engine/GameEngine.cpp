// The engine component: creation (the scene checked and taken in), scene start, the per-frame
// dispatch on the ball state `action`, the two bundles of the live ball, and the public
// operations, each answered by its area.
#include "engine/GameEngine.h"

#include <string>

#include "engine/BallContact.h"
#include "engine/BallCycle.h"
#include "engine/BallFlight.h"
#include "engine/BallReset.h"
#include "engine/BowlerEnd.h"
#include "engine/BowlerPlacement.h"
#include "engine/BowlerZoom.h"
#include "engine/ComputerBatsman.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/MatchCameras.h"
#include "engine/PauseControl.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/TeamKits.h"
#include "engine/WicketKeeping.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"
#include "state/ShotTimingTable.h"

// Holds the areas in one heap object and drives them from the component's lifecycle. Awake checks
// the scene and sets sceneReady, which Start and Update test before they touch any scene object.
// Each Update then runs the steps listed for the current `action`, either a single operation or
// one of the two bundles, followed by the replay and review steps. The areas share state through
// the engine reference they are built with, and the remaining methods pass a call on to one area
// or read or set one of its fields.
struct GameEngine::Areas {
    // Runs while GameEngine's first member is being initialised, so `action`, `scene` and the area
    // references do not exist yet. An area's constructor may keep the reference to the engine but
    // must not read those members through it.
    explicit Areas(GameEngine& e)
        : cycle(e),
          reset(e),
          field(e),
          pause(e),
          placement(e),
          zoom(e),
          delivery(e),
          flight(e),
          shot(e),
          contact(e),
          struck(e),
          fielding(e),
          running(e),
          bowlerEnd(e),
          keeper(e),
          computerBatsman(e),
          cameras(e),
          replays(e),
          reviews(e),
          kits(e) {}
    // Members are built in this order whatever the initialiser list says, and destroyed in
    // reverse, so keep the two lists in step when adding an area.
    BallCycle cycle;
    BallReset reset;
    FieldPlacement field;
    PauseControl pause;
    BowlerPlacement placement;
    BowlerZoom zoom;
    DeliveryMarker delivery;
    BallFlight flight;
    ShotPlay shot;
    BallContact contact;
    StruckBall struck;
    Fielding fielding;
    Running running;
    BowlerEnd bowlerEnd;
    WicketKeeping keeper;
    ComputerBatsman computerBatsman;
    MatchCameras cameras;
    Replays replays;
    Reviews reviews;
    TeamKits kits;
};

// The references can bind only after `areas` is built, which holds because it is declared first in
// the class. They stay valid for the engine's whole life as long as `areas` is never reset or
// replaced. A new area needs an entry in Areas, a reference in the class and a binding here.
GameEngine::GameEngine()
    : areas(std::make_unique<Areas>(*this)),
      cycle(areas->cycle),
      reset(areas->reset),
      field(areas->field),
      pause(areas->pause),
      placement(areas->placement),
      zoom(areas->zoom),
      delivery(areas->delivery),
      flight(areas->flight),
      shot(areas->shot),
      contact(areas->contact),
      struck(areas->struck),
      fielding(areas->fielding),
      running(areas->running),
      bowlerEnd(areas->bowlerEnd),
      keeper(areas->keeper),
      computerBatsman(areas->computerBatsman),
      cameras(areas->cameras),
      replays(areas->replays),
      reviews(areas->reviews),
      kits(areas->kits) {}

// Defaulted here rather than in the header because deleting through the unique_ptr needs the full
// definition of Areas, which only this file has.
GameEngine::~GameEngine() = default;

const MethodTable* GameEngine::Methods() const {
    // Built once, on the first call, and shared by all callers. The text names are separate from
    // the C++ names, so renaming a method does not change its string here.
    static const MethodTable table = MethodTable::Of<GameEngine>({
        {"ZoomCameraToBowlerOnComplete", &GameEngine::ZoomCameraToBowlerOnComplete},
        {"ResumeCountdownTwo", &GameEngine::ResumeCountdownTwo},
        {"ResumeCountdownOne", &GameEngine::ResumeCountdownOne},
        {"ResumeAfterPause", &GameEngine::ResumeAfterPause},
        {"ResetResumeCountdown", &GameEngine::ResetResumeCountdown},
        {"ActivateBowlerSideChangeViaUI", &GameEngine::ActivateBowlerSideChangeViaUI},
        {"ReleaseTheBall", &GameEngine::ReleaseTheBall},
        {"ZoomCameraToPitch", &GameEngine::ZoomCameraToPitch},
        {"FreezeTheBowlingSpot", &GameEngine::FreezeTheBowlingSpot},
        {"ResetGamePlay", &GameEngine::ResetGamePlay},
        {"ShowAllPlayers", &GameEngine::ShowAllPlayers},
        {"IntroCompleted", &GameEngine::IntroCompleted},
        {"EnableWicketKeeperToCollectBall", &GameEngine::EnableWicketKeeperToCollectBall},
        {"EnableFielder10ToCollectBall", &GameEngine::EnableFielder10ToCollectBall},
    });
    return &table;
}

// ---- Creation and scene start -------------------------------------------------------------------

void GameEngine::Awake() {
    // Runs ahead of the scene check, so it takes place even when the scene turns out to be broken.
    Singleton<GameEngine>::Awake();
    Screen::sleepTimeout = SleepTimeout::NeverSleep;

    // A broken scene fails at once, naming every gap, rather than mid-ball.
    std::vector<std::string> missing = scene.Missing();
    if (!missing.empty()) {
        // Joins the names with commas, the first without one: "Ball" and "Bat" would be logged as
        // "lacks 2 object(s) the match needs: Ball, Bat".
        std::string list;
        for (const auto& m : missing)
            list += (list.empty() ? "" : ", ") + m;
        Debug::LogError("GameEngine: the scene lacks " + std::to_string(missing.size()) +
                        " object(s) the match needs: " + list);
        // Start and Update test this flag themselves, so they do nothing even if they are called
        // on the disabled component. The return also skips TakeFromScene, which leaves the scene
        // references untaken.
        sceneReady = false;
        SetEnabled(false);
        return;
    }
    // The scene's objects are taken in before the fielders are set up, and sceneReady turns true
    // last, so no other method sees it set while this work is half done.
    scene.TakeFromScene();
    field.SetUpFielders();
    ShotTimingTable::FillShotTimingTable();
    sceneReady = true;
}

void GameEngine::Start() {
    // Needed because the camera and the spot model below are used without null checks.
    if (!sceneReady) return;
    struck.ballDeceleration = 0.0f;
    fielding.state.ballFielded = false;
    keeper.state.edgeCatch = false;
    replays.state.replayTurnDone = false;
    struck.state.decelerationChosen = false;

    Physics::IgnoreLayerCollision(11, 8);

    // The controller is optional here: without an instance the step is skipped, unlike the scene
    // objects below, which must exist.
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    ShowPreviewCamera(false);
    scene.umpireCamera->SetEnabled(false);
    scene.bowlingSpotModel->SetEnabled(false);

    // A resumed match whose next ball is a free hit carries the free hit on.
    if (GameState::FreeHit && GameState::matchFormat == "oneday" && GameState::resumeSavedMatch) {
        // Both fields are set together, so the cycle sees the previous ball as an overstep and the
        // coming one as a free hit.
        cycle.lastBowledBall = "overstep";
        cycle.lineFreeHit = true;
        // The flag is used up once the cycle holds the free hit. Left set, it would let a later
        // Start of a resumed match grant the same free hit again.
        GameState::FreeHit = false;
        MatchPanels::ShowFreeHit(true);
    }

    ShowFielder10(false, false);
    SetContactCollidersActive(false);
}

// ---- The per-frame dispatch ---------------------------------------------------------------------

namespace {
using Step = void (GameEngine::*)();

// What each ball state runs every frame; a value without a row runs nothing.
struct DispatchRow {
    int action;
    // Run from first to last within one frame, so the order in a row is part of the behaviour. An
    // empty list has the same effect as having no row.
    std::vector<Step> steps;
};

const std::vector<DispatchRow>& DispatchTable() {
    using namespace BallAction;
    // Built on first use and never changed, so references to a row's steps stay valid. The rows
    // for ballLive and ballPlayed name one bundle each, and those bundles already update the field
    // preview; adding it to the row as well would run it twice a frame.
    static const std::vector<DispatchRow> rows = {
        {celebration, {&GameEngine::RotateUltraMotionCameraBatsmanCelebration}},
        {idle, {&GameEngine::UpdateFieldPreview}},
        {zoomToBowler,
         {&GameEngine::ZoomCameraToBowler, &GameEngine::UpdateFieldPreview,
          &GameEngine::ApplyZoomPauseRule}},
        {waiting, {&GameEngine::UpdateFieldPreview}},
        {deliveryStart, {&GameEngine::PlayBatsmanGetReady, &GameEngine::UpdateFieldPreview}},
        {batsmanReady, {&GameEngine::PlayBowlerRunUp}},
        {runUp,
         {&GameEngine::AnimateBowlingMarker, &GameEngine::HandleUserBowlingAim,
          &GameEngine::TimeDeliveryStride, &GameEngine::UpdateFieldPreview}},
        {ballLive, {&GameEngine::StepBallLive}},
        {ballPlayed, {&GameEngine::StepBallPlayed}},
        {lbwNotOut, {}},
        {edgeReplayEnd, {}},
        {fieldersCreep, {&GameEngine::CreepFieldersIn}},
    };
    return rows;
}
}  // namespace

// Searches by value, so the rows may stand in any order and the state numbers may have gaps. If
// two rows had the same state, the first would win.
const std::vector<void (GameEngine::*)()>& GameEngine::StepsForAction(int state) {
    // Static because the function returns a reference: a local vector would be gone by the time
    // the caller loops over it.
    static const std::vector<Step> none;
    for (const auto& row : DispatchTable())
        if (row.action == state) return row.steps;
    return none;
}

void GameEngine::Update() {
    // A report made since the last frame (a routine, a skipped replay) reaches the controller.
    cycle.DeliverReport();
    // Stands after the first DeliverReport, so a waiting report still goes out while the game is
    // not running.
    if (!GameState::gameRunning || !sceneReady) return;

    if (delivery.record.fullTossMode) delivery.KeepFullTossMarkerOnPitch();
    shot.SelectShot();
    placement.ReadSideKeys();
    // The list is chosen once, from the value `action` has when the loop starts. If a step changes
    // `action`, the old state's remaining steps still run in this frame, and the new state's steps
    // begin with the next Update.
    for (Step step : StepsForAction(action))
        (this->*step)();
    // These run in every ball state, after the state's own steps, so they see whatever those steps
    // changed.
    replays.UpdateReplayCamera();
    reviews.StepEdgeCutscene();
    // Tested after the replay camera step, so a replay marked as over earlier in this frame is
    // ended in the same frame.
    if (replays.umpireReplayOver) replays.EndUmpireReplay();
    // Sends a report made by this frame's steps now instead of holding it until the next Update.
    cycle.DeliverReport();
}

// Nothing between the calls checks `action`, so all of them run even if an early one ends the
// ball; each step has to cope with that. The keeper's catch or stumping is settled before the
// ball's flight is advanced, and whether a shot is possible is worked out after that and before
// PlayShot.
void GameEngine::StepBallLive() {
    keeper.ResolveCatchOrStumping();
    flight.BowlingBallMovement();
    shot.FindBatsmanCanMakeShot();
    shot.PlayShot();
    running.RunBetweenWickets();
    bowlerEnd.ActivateBowler();
    cameras.UpdateMainCameraAfterShot();
    struck.ScanForBoundaryOrSix();
    field.UpdateFieldPreview();
}

void GameEngine::StepBallPlayed() {
    // The catch is tried in this state only for an edge. For any other struck ball the keeper is
    // moved by UpdateWicketKeeper alone.
    if (keeper.state.edgeCatch) keeper.ResolveCatchOrStumping();
    // Each machine acts on its own statuses only, so an edge the keeper missed still has him
    // take the throw.
    keeper.UpdateWicketKeeper();
    // The struck ball moves before the fielders are updated, so they respond to its position in
    // this frame. The thrown ball comes after them, so a throw begun in UpdateFielders can start
    // moving at once.
    struck.MoveStruckBall();
    fielding.UpdateFielders();
    bowlerEnd.ActivateBowler();
    computerBatsman.LookForRunByComputerBatsman();
    fielding.MoveThrownBall();
    running.RunBetweenWickets();
    cameras.UpdateMainCameraAfterShot();
    struck.ScanForBoundaryOrSix();
    field.UpdateFieldPreview();
}

// While the user bats, pausing is off whether or not a replay runs. Otherwise it is on unless a
// replay is in progress. The value is written again on each frame of the zoom, so a change made
// elsewhere lasts at most until the next one. Without a GameCore instance nothing happens.
void GameEngine::ApplyZoomPauseRule() {
    if (auto* core = GameCore::Instance())
        core->CanPauseGame = GameCore::UserBats() ? false : !GameState::replayInProgress;
}

// ---- Public operations --------------------------------------------------------------------------

void GameEngine::BowlNextBall(const std::string& whoBats, const std::string& whoBowls) {
    cycle.BowlNextBall(whoBats, whoBowls);
}
void GameEngine::NewOver() {
    cycle.NewOver();
}
void GameEngine::NewInnings() {
    cycle.NewInnings();
}
float GameEngine::GetBatsmanTimingZone() const {
    return cycle.GetBatsmanTimingZone();
}
void GameEngine::ResetNoBallVairables() {
    cycle.ResetNoBallVairables();
}

void GameEngine::ResetGamePlay() {
    reset.ResetGamePlay();
}
void GameEngine::ShowBall(bool show) {
    reset.ShowBall(show);
}
void GameEngine::ShowBowler(bool show) {
    reset.ShowBowler(show);
}
// Answered by the field area, although the header lists it with the reset switches.
void GameEngine::EnableFielders(bool enable) {
    field.EnableFielders(enable);
}
void GameEngine::ShowAllPlayers() {
    reset.ShowAllPlayers();
}
void GameEngine::EnableAllSkinRenderers(bool enable) {
    reset.EnableAllSkinRenderers(enable);
}
void GameEngine::InitializeMatchIntro() {
    reset.InitializeMatchIntro();
}
void GameEngine::InitBatsmanExit() {
    reset.InitBatsmanExit();
}
void GameEngine::IntroCompleted() {
    reset.IntroCompleted();
}
void GameEngine::ShowPreviewCamera(bool show) {
    reset.ShowPreviewCamera(show);
}
void GameEngine::SetContactCollidersActive(bool active) {
    reset.SetContactCollidersActive(active);
}

void GameEngine::ResetFielders() {
    field.ResetFielders();
}
void GameEngine::UpdateFieldPreview() {
    field.UpdateFieldPreview();
}
void GameEngine::CreepFieldersIn() {
    field.CreepFieldersIn();
}
void GameEngine::SetComputerFieldNumber(int n) {
    field.SetComputerFieldNumber(n);
}
// Called on the class, so the result depends on the two objects and not on this engine's field
// placement.
float GameEngine::AngleBetweenObjects(const GameObject* a, const GameObject* b) const {
    return FieldPlacement::AngleBetweenObjects(a, b);
}

void GameEngine::GameIsPaused(bool paused) {
    pause.GameIsPaused(paused);
}
void GameEngine::ResumeCountdownTwo() {
    pause.ResumeCountdownTwo();
}
void GameEngine::ResumeCountdownOne() {
    pause.ResumeCountdownOne();
}
void GameEngine::ResumeAfterPause() {
    pause.ResumeAfterPause();
}
void GameEngine::ResetResumeCountdown() {
    pause.ResetResumeCountdown();
}

void GameEngine::PlaceBowlerForSide() {
    placement.PlaceBowlerForSide();
}
void GameEngine::ActivateBowlerSideChangeViaUI() {
    placement.ActivateBowlerSideChangeViaUI();
}
void GameEngine::RestartBowlerSide(const std::string& side) {
    placement.RestartBowlerSide(side);
}
void GameEngine::BlockBowlerSideChange() {
    placement.BlockBowlerSideChange();
}
void GameEngine::ZoomCameraToBowler() {
    zoom.ZoomCameraToBowler();
}
// Also listed in Methods, so it can be reached by name; the per-frame zoom is the separate
// ZoomCameraToBowler step.
void GameEngine::ZoomCameraToBowlerOnComplete() {
    zoom.ZoomCameraToBowlerOnComplete();
}

void GameEngine::StartBowling() {
    delivery.StartBowling();
}
void GameEngine::PlayBatsmanGetReady() {
    delivery.PlayBatsmanGetReady();
}
void GameEngine::PlayBowlerRunUp() {
    delivery.PlayBowlerRunUp();
}
void GameEngine::AnimateBowlingMarker() {
    delivery.AnimateBowlingMarker();
}
void GameEngine::HandleUserBowlingAim() {
    delivery.HandleUserBowlingAim();
}
void GameEngine::TimeDeliveryStride() {
    delivery.TimeDeliveryStride();
}
void GameEngine::ReleaseTheBall() {
    delivery.ReleaseTheBall();
}
void GameEngine::ZoomCameraToPitch() {
    delivery.ZoomCameraToPitch();
}
void GameEngine::FreezeTheBowlingSpot() {
    delivery.FreezeTheBowlingSpot();
}
void GameEngine::ComputerCanNowBowlNoBall() {
    delivery.ComputerCanNowBowlNoBall();
}
bool GameEngine::GetOverStepBall() const {
    return delivery.record.overStepBall;
}

void GameEngine::ShotSelected(bool lofted, int direction) {
    shot.ShotSelected(lofted, direction);
}
void GameEngine::MoveLeftSide(bool held) {
    shot.MoveLeftSide(held);
}
void GameEngine::MoveRightSide(bool held) {
    shot.MoveRightSide(held);
}
// Stored as given, with no clamping or wrapping, so the caller is responsible for its range.
void GameEngine::BallAngle(float angle) {
    shot.shotAngle = angle;
}
bool GameEngine::IsWide() const {
    return flight.record.wideBall;
}

void GameEngine::EnableWicketKeeperToCollectBall() {
    keeper.EnableWicketKeeperToCollectBall();
}
// Answered by the computer batsman's area, not by fielding.
void GameEngine::CollectInnerRingFielders() {
    computerBatsman.CollectInnerRingFielders();
}
void GameEngine::ShowFielder10(bool show, bool withBall) {
    bowlerEnd.ShowFielder10(show, withBall);
}
void GameEngine::EnableFielder10ToCollectBall() {
    bowlerEnd.EnableFielder10ToCollectBall();
}
void GameEngine::touchCancelRun() {
    running.touchCancelRun();
}
// Only records the request, and false withdraws it. The running itself is stepped by
// RunBetweenWickets, which the dispatch calls in the ballLive and ballPlayed bundles.
void GameEngine::InitRun(bool requested) {
    running.state.runRequested = requested;
}
// Returns a reference to the keeper's own string, so a caller that holds on to it sees later
// status changes; copy it to keep the value of one moment.
const std::string& GameEngine::GetWicketKeeperStatus() const {
    return keeper.state.wicketKeeperStatus;
}

void GameEngine::RotateUltraMotionCameraBatsmanCelebration() {
    cameras.RotateUltraMotionCameraBatsmanCelebration();
}
void GameEngine::BatsmanCelebration(const std::string& kind) {
    cameras.BatsmanCelebration(kind);
}
void GameEngine::DestroyCelebrationBatsman() {
    cameras.DestroyCelebrationBatsman();
}
void GameEngine::PlayMilestoneCelebration(const std::string& kind) {
    cameras.PlayMilestoneCelebration(kind);
}

void GameEngine::ShowReplay() {
    replays.ShowReplay();
}
void GameEngine::HideReplay() {
    replays.HideReplay();
}
void GameEngine::SkipReplay() {
    replays.SkipReplay();
}
void GameEngine::SkipStumpingReplay() {
    replays.SkipStumpingReplay();
}
void GameEngine::SkipThirdUmpireRunoutReplay() {
    replays.SkipThirdUmpireRunoutReplay();
}
// Hands the routine back to the caller instead of starting it here. It comes from the struck
// ball's area, although it is listed among the replays.
Routine GameEngine::UpdateBoundaryBall() {
    return struck.UpdateBoundaryBall();
}
void GameEngine::showUmpireAfterDrs() {
    reviews.showUmpireAfterDrs();
}
void GameEngine::ProcessOnImpact() {
    reviews.ProcessOnImpact();
}
void GameEngine::SetDRSTrailRenderer() {
    reviews.SetDRSTrailRenderer();
}

// Neither the dispatch table nor Methods lists the kit operations, so a change of team data shows
// on the players only after a direct call to one of them.
void GameEngine::ApplyTeamJerseys() {
    kits.ApplyTeamJerseys();
}
void GameEngine::GenerateJerseyTextures() {
    kits.GenerateJerseyTextures();
}
void GameEngine::UpdateTeamUniform() {
    kits.UpdateTeamUniform();
}
void GameEngine::UpdateBowlerHair() {
    kits.UpdateBowlerHair();
}
void GameEngine::UpdateBowlingSideJersey() {
    kits.UpdateBowlingSideJersey();
}
