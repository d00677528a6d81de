// The ball cycle: the per-ball set-up behind BowlNextBall, the over and innings set-up, and the
// umpire's signal of a no-ball still pending when the next ball is asked for.
#include "engine/BallCycle.h"

#include <charconv>

#include "engine/BallContact.h"
#include "engine/BallFlight.h"
#include "engine/BallReset.h"
#include "engine/BowlerEnd.h"
#include "engine/BowlerPlacement.h"
#include "engine/BowlerZoom.h"
#include "engine/ComputerBatsman.h"
#include "engine/DeliveryMarker.h"
#include "engine/FieldPlacement.h"
#include "engine/Fielding.h"
#include "engine/GameEngine.h"
#include "engine/Replays.h"
#include "engine/Reviews.h"
#include "engine/Running.h"
#include "engine/ShotPlay.h"
#include "engine/StruckBall.h"
#include "engine/TeamKits.h"
#include "engine/WicketKeeping.h"
#include "match/AIFieldSetupController.h"
#include "match/BallReplayRecorder.h"
#include "match/CricketCameraController.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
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
// Null for an index outside the list, so callers have to test the result. Otherwise it points at
// the team itself, not a copy.
TeamRecord* TeamAt(int index) {
    if (index < 0 || index >= static_cast<int>(GameState::teams.size())) return nullptr;
    return &GameState::teams[index];
}
}  // namespace

// Runs the live and the played step once, each under its own action value, and then puts the
// action back. BowlNextBall calls this before it clears the records, so nothing these steps write
// there reaches the first ball.
void BallCycle::PrimeBundles() {
    int saved = engine.action;
    engine.action = BallAction::ballLive;
    engine.StepBallLive();
    engine.action = BallAction::ballPlayed;
    engine.StepBallPlayed();
    engine.action = saved;
    bundlesPrimed = true;
}

// The records are what a replay reads back, so they may be cleared only when the next ball is
// asked for, not between a ball and its replay. A new component with a record has to be added
// here, or its last ball leaks into the next.
void BallCycle::ClearDeliveryRecords() {
    engine.delivery.record = {};
    engine.flight.record = {};
    engine.shot.record = {};
    engine.contact.record = {};
    engine.fielding.record = {};
    engine.running.record = {};
    engine.bowlerEnd.record = {};
    engine.keeper.record = {};
    engine.computerBatsman.record = {};
    engine.replays.record = {};
    engine.reviews.record = {};
    engine.placement.record = {};
}

// Sets up one ball: clears what the last one left, takes over who bats and bowls ("user" or
// "computer"), picks the bowler and the field, and finishes with the reset. With an incomplete
// scene it logs an error and changes nothing.
void BallCycle::BowlNextBall(const std::string& whoBats, const std::string& whoBowls) {
    if (!engine.sceneReady) {
        Debug::LogError("GameEngine: no ball can be bowled; the scene is incomplete.");
        return;
    }
    EngineScene& s = engine.scene;
    if (!bundlesPrimed) PrimeBundles();

    s.replayCamera->SetEnabled(false);
    // Back to normal speed, whatever the last ball or its replay left behind.
    Time::timeScale = 1.0f;

    MatchPanels::UpdateBatsmanTiming(GetBatsmanTimingZone());

    ClearDeliveryRecords();
    // A recording belongs to the ball it was made of.
    BallReplayRecorder::Stop();
    // Opens the new ball for a single report: ReportBall takes one only while `reported` is empty,
    // and DeliverReport sends it only while the flag is false.
    reported.reset();
    reportDelivered = false;
    // A run asked for during a pending no-ball signal does not carry into the next ball.
    engine.running.state.runRequested = false;
    SetDefaultDigitalDisplayContent();
    GameState::runOutReviewPending = false;
    // The third umpire's view ends with his decision; a later ball gets its own banner.
    GameState::thirdUmpireView = false;

    battingController = whoBats;
    bowlingController = whoBowls;
    currentBatsmanHand = GameState::strikerHand.value_or("");
    // Has to be set before ChooseBowlerKind, which mirrors the spin for a left-hander. An unset
    // hand becomes empty text and counts as not left.
    currentBowlerHand = GameState::bowlerHand.value_or("");
    fieldRestriction = GameState::powerPlay;

    if (whoBowls == "computer" && GameState::gameMode != GameMode::arcadeSixes)
        ChooseComputerBowlingLine();

    // A user batsman on "hard" gets the thin bat; everyone else the forgiving one.
    Vector3 batScale = whoBats == "user" && GameState::difficultyMode == "hard"
                           ? Vector3{1, 1.2f, 1}
                           : Vector3{2, 1.5f, 2};
    s.batCollider->transform->localScale = batScale;
    s.batCollider2->transform->localScale = batScale;

    ChooseBowlerKind();

    // These are still the last ball's runs and heading: only the records were cleared above, so
    // they are read before the reset below. A four or six hit into that sector makes the computer
    // move to field 1 under the restriction and field 8 otherwise.
    int lastRuns = engine.running.state.currentBallNoOfRuns;
    if (whoBowls == "computer" && engine.struck.state.struckHeading20To90 &&
        (lastRuns == 4 || lastRuns == 6))
        engine.field.SetComputerFieldNumber(fieldRestriction ? 1 : 8);

    auto* planner = AIFieldSetupController::Instance();
    if (planner && planner->enabled() && !GameState::UserBowls())
        GameState::computerFielderChangeIndex = planner->GetAIFieldingIndex();
    // The alert is for a user who bats, and only when the field differs from the planner's
    // previous one.
    if (planner && GameState::computerFielderChangeIndex != planner->previousFieldSet &&
        GameCore::UserBats())
        MatchPanels::ShowFieldChangeAlert();

    // The reset runs once either way: at once here, or at the end of NoBallSignal after the umpire
    // has been shown for two seconds.
    if (engine.delivery.noBall)
        engine.StartCoroutine(NoBallSignal(engine));
    else
        engine.reset.ResetGamePlay();

    if (whoBats == "user" && GameState::gameMode == GameMode::arcadeSixes) {
        TeamRecord* team = TeamAt(GameState::BattingTeamIndex);
        // Both the team and the striker's index are checked before the player list is read.
        // Without a player or a known hand the bowler keeps his present side and is still placed
        // for it.
        const PlayerRecord* striker =
            team && GameState::StrikerIndex >= 0 &&
                    GameState::StrikerIndex < static_cast<int>(team->players.size())
                ? &team->players[GameState::StrikerIndex]
                : nullptr;
        std::string hand = striker ? striker->batting.battingHand.value_or("") : "";
        if (hand == "L") bowlerSide = "right";
        if (hand == "R") bowlerSide = "left";
        engine.placement.PlaceBowlerForSide();
    }
}

// The kind of bowler for this ball, by mode, the stored super-chase kind and the type code.
void BallCycle::ChooseBowlerKind() {
    // In a super over where the toss choice was to bat, the kind already set is kept.
    if (GameState::gameMode == GameMode::superOver && GameState::tossChoice == "bat") return;
    if (GameState::gameMode == GameMode::superChase) {
        // The kind is stored at the first ball and read back for the following ones, so the same
        // kind bowls until NewOver deletes the key.
        if (Prefs::HasKey("CTBowler")) {
            currentBowlerType = Prefs::GetString("CTBowler");
        } else {
            static const char* const byRoll[] = {"fast", "spin", "medium"};
            int roll = computerBowlerTypeRoll;
            // A roll outside 0 to 2 falls back to fast instead of reading past the table.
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
            // For spin the code is also the direction, mirrored for a left-hander: code 1 from a
            // left-handed bowler becomes 2.
            spinDirection = GameState::bowlerTypeCode;
            if (currentBowlerHand == "left") spinDirection = spinDirection == 1 ? 2 : 1;
            break;
        case 3:
            currentBowlerType = "medium";
            break;
        // An unknown code leaves the previous ball's kind in place.
        default:
            break;
    }
}

// The zone shrinks down the order and by the batting team's ranking. Striker indexes up to 3 start
// from 70, 4 to 6 from 60 and later ones from 55, so index 5 in a team ranked 3 gets 57. A missing
// ranking counts as 0.
float BallCycle::GetBatsmanTimingZone() const {
    int striker = GameState::StrikerIndex;
    float base = striker < 4 ? 70.0f : striker <= 6 ? 60.0f : 55.0f;
    int ranking = 0;
    if (TeamRecord* team = TeamAt(GameState::BattingTeamIndex); team && team->ranking) {
        const std::string& text = *team->ranking;
        auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), ranking);
        // from_chars reads "12a" as 12 without an error, so the end position is compared as well
        // to refuse text that is only partly a number. The value is then put back to 0, since 12
        // would already have been written.
        if (err != std::errc() || end != text.data() + text.size() || text.empty()) {
            Debug::LogWarning("GameEngine: team ranking \"" + text +
                              "\" is not a whole number; counted as 0.");
            ranking = 0;
        }
    }
    return base - static_cast<float>(ranking);
}

// Switches the bowler's side when the last two balls of this over both went for four or six. After
// 16 balls `n` is 4, so entries 2 and 3 are read. With fewer than two balls in the over there is
// nothing to compare.
void BallCycle::ChooseComputerBowlingLine() {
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

void BallCycle::SetDefaultDigitalDisplayContent() {
    EngineScene& s = engine.scene;
    if (Material* m = s.DigitalScreenRenderer->material())
        m->SetMainTexture(s.digitalBoardContent[0]);
    s.digitalScreen->transform->localScale = digitalScreenHomeScale;
}

void BallCycle::ResetNoBallVairables() {
    lastBowledBall = "lineball";
    GameState::FreeHit = false;
    lineFreeHit = false;
}

// Only stores the result; DeliverReport sends it on. The first report of a ball stands. The kind
// of ball and the free-hit flag are copied with it, so the two Reported getters still answer for
// this ball if the live values change afterwards.
void BallCycle::ReportBall(const BallResult& r) {
    if (reported) {
        Debug::LogWarning("GameEngine: the ball was already reported; a second report is ignored.");
        return;
    }
    if (engine.replays.umpireReplay != Replays::UmpireReplay::none) {
        // A replay that went its own way to a report has still ended: his verdict reports.
        Debug::Log(
            "GameEngine: the third umpire's replay ended in a report of its own; his "
            "verdict reports the ball.");
        engine.replays.umpireReplayOver = true;
        return;
    }
    reported = r;
    reportDelivered = false;
    // Nothing still owed by a replay can report this ball again.
    engine.bowlerEnd.record.runOutReportPending = false;
    engine.replays.record.replayOutcome.clear();
    reportedLastBowledBall = lastBowledBall;
    reportedLineFreeHit = lineFreeHit;
}

void BallCycle::DeliverReport() {
    if (!reported || reportDelivered) return;
    // Set before anyone is called, so a listener that comes back here cannot send the report
    // twice.
    reportDelivered = true;
    // A copy, because a listener that asks for the next ball would empty `reported` while the
    // result is still being handed round.
    const BallResult r = *reported;
    const Listeners heard = *listeners;  // a listener may stop listening
    // The loop goes over the copied list, so a listener removed during this delivery still hears
    // this ball. GameCore is told last, after the listeners.
    for (const auto& [id, listener] : heard)
        listener(r);
    if (auto* core = GameCore::Instance())
        core->UpdateCurrentBall(r.validBall, r.canCountBall, r.runsScored, r.extraRun, r.batsmanID,
                                r.isWicket, r.wicketType, r.bowlerID, r.catcherID, r.batsmanOut,
                                r.isBoundary);
}

// Ids only count up, so removing one listener cannot take out a later one. The undo action holds
// the list weakly: if the list has gone by then, it does nothing.
Subscription BallCycle::ListenToReports(ReportListener listener) {
    const int id = ++lastListenerId;
    listeners->emplace_back(id, std::move(listener));
    return Subscription([weak = std::weak_ptr<Listeners>(listeners), id] {
        if (auto list = weak.lock())
            std::erase_if(*list, [id](const auto& entry) { return entry.first == id; });
    });
}

// Before the report this is the live value; afterwards it is the one copied by ReportBall.
const std::string& BallCycle::ReportedLastBowledBall() const {
    return reported ? reportedLastBowledBall : lastBowledBall;
}

bool BallCycle::ReportedLineFreeHit() const {
    return reported ? reportedLineFreeHit : lineFreeHit;
}

// Deleting the stored kind lets super chase choose afresh from the new roll at the next ball. The
// two bowling counters are kept per game mode, hence the mode number in their keys.
// `bowlingController` is still the one given to the last BowlNextBall.
void BallCycle::NewOver() {
    Prefs::DeleteKey("CTBowler");
    std::string mode = std::to_string(GameState::gameMode);
    ProtectedPrefs::DeleteKey("bowlerBowlStraight" + mode);
    ProtectedPrefs::DeleteKey("stumpBallCount" + mode);
    computerBowlerTypeRoll = Random::Range(1, 3);
    if (bowlingController == "computer")
        bowlerSide = Random::Range(0.0f, 10.0f) > 5 ? "right" : "left";
    engine.reset.ShowAllPlayers();
}

// Puts the scene at rest for a new innings: cameras, kits, idle clips, the ball hidden and replay
// mode off. It bowls nothing; the first ball still needs BowlNextBall.
void BallCycle::NewInnings() {
    if (!engine.sceneReady) return;
    EngineScene& s = engine.scene;
    SetDefaultDigitalDisplayContent();
    engine.field.EnableFielders(true);
    engine.zoom.PlaceCameraForBowlerType();
    engine.reset.SetContactCollidersActive(false);

    s.replayCamera->SetEnabled(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    engine.zoom.state.zoomToBowlerTime = -1.0f;

    // BallContact reads this flag to decide whether a ball on the pads costs the striker
    // confidence.
    computerBatting = !GameCore::UserBats();
    bowlerSide = Random::Range(0.0f, 10.0f) <= 5 ? "left" : "right";

    engine.kits.GenerateJerseyTextures();
    engine.kits.UpdateTeamUniform();
    engine.kits.ApplyTeamJerseys();
    engine.reset.ShowPreviewCamera(false);

    s.fielder10Animation->Play("idle");
    s.mainUmpireAnimation->Play("Idle");
    s.sideUmpireAnimation->Play("Idle");
    s.stump1Animation->Play("idle");
    s.stump2Animation->Play("idle");
    s.keeperAnimation->Play("idle");
    s.batsmanAnimationComponent->Play("Drumsel_BatsmanIdle");
    s.runnerAnimation->Play("Drumsel_RunnerIdle");
    // The clip name is built from the bowler's kind, for example "Tavro_spinIdle", so a new kind
    // needs an idle clip named the same way.
    s.bowlerAnimation->Play("Tavro_" + currentBowlerType + "Idle");

    engine.reset.ShowBall(false);
    engine.replays.replayMode = false;
    engine.field.UpdateFieldPreview();
}

// Coroutine started by BowlNextBall in place of its direct reset. It shows the umpire on his own
// camera, waits two seconds, and only then resets play for the coming ball. It holds the engine by
// reference, so the engine must outlive it.
Routine BallCycle::NoBallSignal(GameEngine& e) {
    EngineScene& s = e.scene;
    BowlerEnd& umpiring = e.bowlerEnd;
    umpiring.stepStartTime = Time::time;
    s.previewCamera->SetEnabled(false);
    s.mainCamera->SetEnabled(false);
    if (auto* follow = CricketCameraController::Instance()) follow->DisableCamera();
    s.umpireCamera->SetEnabled(true);
    int runs = e.running.state.currentBallNoOfRuns;
    // With no run, a four or a six he is shown from the front at his starting place. After any
    // other number, such as 2, the sign left by the stroke chooses the side.
    if (runs == 0 || runs == 4 || runs == 6) umpiring.umpireFacingSign = 0;
    Transform* cam = s.umpireCamera->transform;
    Transform* umpire = s.mainUmpire->transform;
    if (umpiring.umpireFacingSign == 0) {
        Vector3 p = s.mainUmpireInitialPosition;
        p.y = 2.0f;
        p.z += 3.0f;
        // The camera stands 3 units in front of his starting place at a height of 2, turned to 180
        // degrees to look back at him and tilted slightly down.
        cam->SetPosition(p);
        Vector3 angles = cam->eulerAngles();
        cam->SetEulerAngles({5.0f + Random::Range(0, 5), 180.0f, angles.z});
    } else {
        bool facingBack = umpiring.umpireFacingSign == -1;
        Vector3 crease = s.stump2Crease->transform->position();
        cam->SetPosition({crease.x, 1.5f, crease.z});
        umpire->localScale.x = 1.0f;
        // Umpire and camera are turned to opposite headings, 270 against 90 or the reverse, so
        // that he faces the lens from either side.
        GameObject* spot = facingBack ? s.umpireRightSideSpot : s.umpireLeftSideSpot;
        umpire->SetPosition(spot->transform->position());
        umpire->SetEulerAngles({0.0f, facingBack ? 270.0f : 90.0f, 0.0f});
        cam->SetEulerAngles({0.0f, facingBack ? 90.0f : 270.0f, 0.0f});
        cam->Translate({facingBack ? 1.0f : -1.0f, 0.0f, 0.0f}, false);
    }
    s.umpireCamera->fieldOfView = 40.0f;
    s.mainUmpireAnimation->Play("NoBallFreeHit_New");
    if (auto* core = GameCore::Instance()) {
        core->PlayComentary("noball");
        core->InitAnimation(5);
    }
    // Cleared so that the next BowlNextBall does not signal the same no-ball again, while the free
    // hit is raised for the ball about to be set up.
    e.delivery.noBall = false;
    e.delivery.freeHit = true;
    e.delivery.noBallSignalled = true;
    GameState::noBallSignalled = true;
    co_await WaitForSeconds(2.0f);
    // This is the reset BowlNextBall left out; pausing is allowed again only once it has run.
    e.reset.ResetGamePlay();
    if (auto* core = GameCore::Instance()) core->CanPauseGame = true;
    MatchPanels::HidePause(false);
}
