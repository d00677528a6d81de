// The engine's clock and its contract with the match controller: the per-frame dispatch on the
// ball state `action`, the two bundles of the live ball, the per-ball set-up behind BowlNextBall
// and the over and innings set-up.
#include "engine/GameEngine.h"

#include <charconv>
#include <vector>

#include "match/AIFieldSetupController.h"
#include "match/BattingControls.h"
#include "match/CricketCameraController.h"
#include "match/FieldSetupPanel.h"
#include "match/GameCore.h"
#include "match/Scoreboard.h"
#include "platform/animation/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProtectedPrefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

namespace {
using Step = void (GameEngine::*)();

// What each ball state runs every frame; a value without a row runs nothing.
struct DispatchRow {
    int action;
    std::vector<Step> steps;
};

const std::vector<DispatchRow>& DispatchTable() {
    static const std::vector<DispatchRow> rows = {
        {-11, {&GameEngine::RotateUltraMotionCameraBatsmanCelebration}},
        {-10, {&GameEngine::UpdateFieldPreview}},
        {-2,
         {&GameEngine::ZoomCameraToBowler, &GameEngine::UpdateFieldPreview,
          &GameEngine::ApplyZoomPauseRule}},
        {-1, {&GameEngine::UpdateFieldPreview}},
        {0, {&GameEngine::PlayBatsmanGetReady, &GameEngine::UpdateFieldPreview}},
        {1, {&GameEngine::PlayBowlerRunUp}},
        {2,
         {&GameEngine::AnimateBowlingMarker, &GameEngine::HandleUserBowlingAim,
          &GameEngine::TimeDeliveryStride, &GameEngine::UpdateFieldPreview}},
        {3, {&GameEngine::StepBallLive}},
        {4, {&GameEngine::StepBallPlayed}},
        {10, {}},
        {20, {}},
        {22, {&GameEngine::CreepFieldersIn}},
    };
    return rows;
}

TeamRecord* TeamAt(int index) {
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return nullptr;
    return &GameState::teams[index];
}

bool UserBats() {
    return GameState::myTeamIndex == GameState::BattingTeamIndex;
}
}  // namespace

const std::vector<void (GameEngine::*)()>& GameEngine::StepsForAction(int state) {
    static const std::vector<Step> none;
    for (const auto& row : DispatchTable())
        if (row.action == state) return row.steps;
    return none;
}

void GameEngine::Update() {
    if (!GameState::gameRunning || !sceneReady) return;

    if (fullTossMode) KeepFullTossMarkerOnPitch();
    ApplyBowlerSideAndShotKeys();
    for (Step step : StepsForAction(action))
        (this->*step)();
    UpdateReplayCamera();
    StepEdgeCutscene();
}

void GameEngine::KeepFullTossMarkerOnPitch() {
    Transform* ft = bowlingSpotFullTossGO->transform;
    if (ft->localPosition.y > 0.58f) {
        Vector3 p = ft->position();
        ft->SetPosition({p.x, 0.56f, p.z});
    }
    if (ft->localPosition.x > 1.2f) {
        Vector3 p = ft->position();
        ft->SetPosition({1.2f, p.y, p.z});
    }
    if (ft->localPosition.x < -1.02f) {
        Vector3 p = ft->position();
        ft->SetPosition({-1.02f, p.y, p.z});
    }
    bool computerBowls = GameState::opponentTeamIndex == GameState::BowlingTeamIndex;
    if (bowlingSpotGO->transform->localPosition.z < 9.3f && computerBowls &&
        bowlingSpotFullTossGO->activeInHierarchy()) {
        bowlingSpotFullTossGO->SetActive(false);
        bowlingSpotGO->SetActive(true);
        bowlingSpotModel->SetEnabled(battingController != "user");
    }
}

void GameEngine::ApplyZoomPauseRule() {
    if (auto* core = GameCore::Instance())
        core->CanPauseGame = UserBats() ? false : !GameState::replayInProgress;
}

void GameEngine::ApplyBowlerSideAndShotKeys() {
    SelectShot();
    StartCoroutine(BowlerSideChange("key"));
}

void GameEngine::StepBallLive() {
    ResolveCatchOrStumping();
    BowlingBallMovement();
    FindBatsmanCanMakeShot();
    PlayShot();
    RunBetweenWickets();
    ActivateBowler();
    UpdateMainCameraAfterShot();
    ScanForBoundaryOrSix();
    UpdateFieldPreview();
}

void GameEngine::StepBallPlayed() {
    if (edgeCatch)
        ResolveCatchOrStumping();
    else
        UpdateWicketKeeper();
    MoveStruckBall();
    UpdateFielders();
    ActivateBowler();
    LookForRunByComputerBatsman();
    MoveThrownBall();
    RunBetweenWickets();
    UpdateMainCameraAfterShot();
    ScanForBoundaryOrSix();
    UpdateFieldPreview();
}

void GameEngine::BowlNextBall(const std::string& whoBats, const std::string& whoBowls) {
    if (!sceneReady) {
        Debug::LogError("GameEngine: no ball can be bowled; the scene is incomplete.");
        return;
    }
    // Both bundles run once before the first ball so their first real frame is warm.
    if (!bundlesPrimed) {
        int saved = action;
        action = 3;
        StepBallLive();
        action = 4;
        StepBallPlayed();
        action = saved;
        bundlesPrimed = true;
    }

    replayCamera->SetEnabled(false);
    wideBall = false;
    Time::timeScale = 1.0f;

    if (auto* controls = BattingControls::Instance())
        controls->UpdateBatsmanTiming(GetBatsmanTimingZone());

    runRequested = false;
    computerAimsGap = true;
    contactKind.clear();
    runsAtRunOutAppeal = 0;
    contactZ = 0.0f;
    recordedStumpHit = recordedUmpiresCall = runOutDecision = false;
    recordedPickUpIndex = -1;
    recordedCollectKind.clear();
    runOutCollector.clear();
    recordedStumpsClip.clear();
    batsmanTurnedForStumping = 0;
    recordedLofted = recordedStumped = false;
    SetDefaultDigitalDisplayContent();
    wideSignalledBeforeStumping = false;
    GameState::runOutReviewPending = false;
    limitReplayCameraHeight = runOutCloseCall = runOutVeryClose = false;
    runningStopped = runOutReportPending = false;
    turnAngle = 0.0f;
    sideChangeAllowed = false;

    battingController = whoBats;
    bowlingController = whoBowls;
    currentBatsmanHand = GameState::strikerHand.value_or("");
    currentBowlerHand = GameState::bowlerHand.value_or("");
    fieldRestriction = GameState::powerPlay;

    if (whoBowls == "computer" && GameState::gameMode != 6) ChooseComputerBowlingLine();

    // A user batsman on "hard" gets the thin bat; everyone else the forgiving one.
    Vector3 batScale = whoBats == "user" && GameState::difficultyMode == "hard"
                           ? Vector3{1, 1.2f, 1}
                           : Vector3{2, 1.5f, 2};
    batCollider->transform->localScale = batScale;
    batCollider2->transform->localScale = batScale;

    ChooseBowlerKind();

    if (whoBowls == "computer" && struckHeading20To90 &&
        (currentBallNoOfRuns == 4 || currentBallNoOfRuns == 6))
        SetComputerFieldNumber(fieldRestriction ? 1 : 8);

    auto* planner = AIFieldSetupController::Instance();
    if (planner && planner->enabled() && UserBats())
        GameState::computerFielderChangeIndex = planner->GetAIFieldingIndex();
    if (planner && GameState::computerFielderChangeIndex != planner->previousFieldSet && UserBats())
        if (auto* panel = FieldSetupPanel::Instance(); panel && panel->alertPopup)
            panel->alertPopup->SetActive(true);

    if (noBall)
        StartCoroutine(NoBallSignalRoutine::Run({this}));
    else
        ResetGamePlay();

    if (whoBats == "user" && GameState::gameMode == 6) {
        TeamRecord* team = TeamAt(GameState::BattingTeamIndex);
        const PlayerRecord* striker =
            team && GameState::StrikerIndex >= 0 &&
                    GameState::StrikerIndex < static_cast<int>(team->players.size())
                ? &team->players[GameState::StrikerIndex]
                : nullptr;
        std::string hand = striker ? striker->batting.battingHand.value_or("") : "";
        if (hand == "L") bowlerSide = "right";
        if (hand == "R") bowlerSide = "left";
        PlaceBowlerForSide();
    }
}

// The kind of bowler for this ball, by mode, the stored super-chase kind and the type code.
void GameEngine::ChooseBowlerKind() {
    if (GameState::gameMode == 4 && GameState::tossChoice == "bat") return;
    if (GameState::gameMode == 5) {
        if (Prefs::HasKey("CTBowler")) {
            currentBowlerType = Prefs::GetString("CTBowler");
        } else {
            static const char* const byRoll[] = {"fast", "spin", "medium"};
            int roll = computerBowlerTypeRoll;
            currentBowlerType = roll >= 0 && roll < 3 ? byRoll[roll] : "fast";
            Prefs::SetString("CTBowler", currentBowlerType);
        }
        return;
    }
    switch (GameState::bowlerTypeCode) {
        case 0:
            currentBowlerType = "fast";
            break;
        case 1:
        case 2:
            currentBowlerType = "spin";
            spinDirection = GameState::bowlerTypeCode;
            if (currentBowlerHand == "left") spinDirection = spinDirection == 1 ? 2 : 1;
            break;
        case 3:
            currentBowlerType = "medium";
            break;
        default:
            break;
    }
}

float GameEngine::GetBatsmanTimingZone() const {
    int striker = GameState::StrikerIndex;
    float base = striker < 4 ? 70.0f : striker <= 6 ? 60.0f : 55.0f;
    int ranking = 0;
    if (TeamRecord* team = TeamAt(GameState::BattingTeamIndex); team && team->ranking) {
        const std::string& text = *team->ranking;
        auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), ranking);
        if (err != std::errc() || end != text.data() + text.size() || text.empty()) {
            Debug::LogWarning("GameEngine: team ranking \"" + text +
                              "\" is not a whole number; counted as 0.");
            ranking = 0;
        }
    }
    return base - static_cast<float>(ranking);
}

void GameEngine::ChooseComputerBowlingLine() {
    TeamRecord* team = TeamAt(GameState::BattingTeamIndex);
    if (!team) return;
    int n = team->currentMatchBalls % 6;
    if (n < 2 || bowlingController != "computer") return;
    const auto& before = team->ballUpdate[n - 2];
    const auto& last = team->ballUpdate[n - 1];
    if (!before || !last) return;  // the over's record is shorter than the balls counted
    auto boundary = [](const std::string& t) { return t == "4" || t == "6"; };
    if (boundary(*before) && boundary(*last)) bowlerSide = bowlerSide == "left" ? "right" : "left";
}

void GameEngine::SetDefaultDigitalDisplayContent() {
    if (Material* m = DigitalScreenRenderer->material()) m->SetMainTexture(digitalBoardContent[0]);
    digitalScreen->transform->localScale = digitalScreenHomeScale;
}

void GameEngine::NewOver() {
    Prefs::DeleteKey("CTBowler");
    std::string mode = std::to_string(GameState::gameMode);
    ProtectedPrefs::DeleteKey("bowlerBowlStraight" + mode);
    ProtectedPrefs::DeleteKey("stumpBallCount" + mode);
    computerBowlerTypeRoll = Random::Range(1, 3);
    if (bowlingController == "computer")
        bowlerSide = Random::Range(0.0f, 10.0f) > 5 ? "right" : "left";
    ShowAllPlayers();
}

void GameEngine::NewInnings() {
    if (!sceneReady) return;
    SetDefaultDigitalDisplayContent();
    EnableFielders(true);
    PlaceCameraForBowlerType();
    SetContactCollidersActive(false);

    replayCamera->SetEnabled(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    zoomToBowlerTime = -1.0f;

    computerBatting = GameState::myTeamIndex != GameState::BattingTeamIndex;
    bowlerSide = Random::Range(0.0f, 10.0f) <= 5 ? "left" : "right";

    GenerateJerseyTextures();
    UpdateTeamUniform();
    ApplyTeamJerseys();
    ShowPreviewCamera(false);

    fielder10Animation->Play("idle");
    mainUmpireAnimation->Play("Idle");
    sideUmpireAnimation->Play("Idle");
    stump1Animation->Play("idle");
    stump2Animation->Play("idle");
    keeperAnimation->Play("idle");
    batsmanAnimationComponent->Play("Drumsel_BatsmanIdle");
    runnerAnimation->Play("Drumsel_RunnerIdle");
    bowlerAnimation->Play("Tavro_" + currentBowlerType + "Idle");

    ShowBall(false);
    replayMode = false;
    UpdateFieldPreview();
}

// Kept for the path where a no-ball is still pending when the next ball is asked for: the
// umpire signals it, then the ball is reset as usual.
Routine GameEngine::NoBallSignalRoutine::Run(NoBallSignalRoutine r) {
    GameEngine* e = r.engine;
    e->stepStartTime = Time::time;
    e->previewCamera->SetEnabled(false);
    e->mainCamera->SetEnabled(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    e->umpireCamera->SetEnabled(true);
    if (e->currentBallNoOfRuns == 0 || e->currentBallNoOfRuns == 4 || e->currentBallNoOfRuns == 6)
        e->umpireFacingSign = 0;
    Transform* cam = e->umpireCamera->transform;
    Transform* umpire = e->mainUmpireTransform;
    if (e->umpireFacingSign == 0) {
        Vector3 p = e->mainUmpireInitialPosition;
        p.y = 2.0f;
        p.z += 3.0f;
        cam->SetPosition(p);
        Vector3 angles = cam->eulerAngles();
        cam->SetEulerAngles({5.0f + Random::Range(0, 5), 180.0f, angles.z});
    } else {
        bool facingBack = e->umpireFacingSign == -1;
        Vector3 crease = e->stump2Crease->transform->position();
        cam->SetPosition({crease.x, 1.5f, crease.z});
        umpire->localScale.x = 1.0f;
        GameObject* spot = facingBack ? e->umpireRightSideSpot : e->umpireLeftSideSpot;
        umpire->SetPosition(spot->transform->position());
        umpire->SetEulerAngles({0.0f, facingBack ? 270.0f : 90.0f, 0.0f});
        cam->SetEulerAngles({0.0f, facingBack ? 90.0f : 270.0f, 0.0f});
        cam->Translate({facingBack ? 1.0f : -1.0f, 0.0f, 0.0f}, false);
    }
    e->umpireCamera->fieldOfView = 40.0f;
    e->mainUmpireAnimation->Play("NoBallFreeHit_New");
    if (auto* core = GameCore::Instance()) {
        core->PlayComentary("noball");
        core->InitAnimation(5);
    }
    e->noBall = false;
    e->freeHit = true;
    e->noBallSignalled = true;
    GameState::noBallSignalled = true;
    r.step = 1;
    r.waitingOn = 2.0f;
    co_await WaitForSeconds(r.waitingOn);
    e->ResetGamePlay();
    if (auto* core = GameCore::Instance()) core->CanPauseGame = true;
    if (auto* strip = Scoreboard::Instance()) strip->HidePause(false);
}
