// Between two results: preparing and starting the next delivery, opening and closing the user's
// controls when the engine signals, and turning a batting swipe into one of eight shot directions.
#include "match/GameCore.h"

#include <charconv>
#include <cmath>

#include "engine/BallCycle.h"
#include "engine/GameEngine.h"
#include "engine/ShotChoice.h"
#include "match/MatchPanels.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "state/GameState.h"

namespace {

std::optional<std::string> HandFromCode(const std::optional<std::string>& code) {
    if (code == "L") return std::string("left");
    if (code == "R") return std::string("right");
    return std::nullopt;
}

}  // namespace

void GameCore::BowlNextBall() {
    canShowAnimation = true;
    savedNonStriker = GameState::NonStrikerIndex;
    savedStriker = GameState::StrikerIndex;
    savedNewBatsmanIndex = NewBatsmanIndex;
    swipeStarted = false;
    TouchInitPos = TouchEndPos = lastMousePosition = Vector2(0, 0);
    shotDone = false;
    shotDirection = 0;
    inputPhase = -1;

    ResetBallFlags();
    PrepareDeliveryPlayers();

    deliveryPending = true;
    if (auto* e = Engine())
        e->BowlNextBall(UserBats() ? "user" : "computer",
                        GameState::UserBowls() ? "user" : "computer");
    MatchPanels::FillLoftMeter(GameState::StrikerIndex);
    if (GameState::fielderChangeIndex != GameState::appliedFielderChangeIndex)
        GameState::appliedFielderChangeIndex = GameState::fielderChangeIndex;
}

void GameCore::ResetBallFlags() {
    if (!IsWicketBall) GameState::HattrickBall = false;
    shotDone = false;
    IsWicketBall = false;
    batsmanOutIndex = -1;
    MatchPanels::HideScoreStrip(false);
    MatchPanels::HideFieldPanel(false);
}

void GameCore::PrepareDeliveryPlayers() {
    if (const PlayerRecord* striker = BattingPlayer(GameState::StrikerIndex))
        if (auto hand = HandFromCode(striker->batting.battingHand)) GameState::strikerHand = hand;
    const PlayerRecord* bowler = BowlingPlayer(GameState::CurrentBowlerIndex);
    if (bowler)
        if (auto hand = HandFromCode(bowler->bowling.bowlingHand)) GameState::bowlerHand = hand;
    if (GameState::gameMode == GameMode::superOver) return;
    if (GameState::gameMode == GameMode::superChase) {
        GameState::bowlerTypeCode = Random::Range(0, 3);
        return;
    }
    if (!bowler) return;
    const std::string& code = bowler->bowling.bowlingRank;
    int type = 0;
    auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), type);
    if (error != std::errc() || end != code.data() + code.size() || type < 0 || type > 3) {
        Debug::LogWarning("GameCore: bowler type \"" + code + "\" is not a type code; keeping " +
                          std::to_string(GameState::bowlerTypeCode));
        return;
    }
    GameState::bowlerTypeCode = type;
}

// ---- engine signals during a delivery ----------------------------------------------------------

void GameCore::ShowBowlingInterface(bool show) {
    if (quitting) return;
    const bool secondInnings = GameState::currentInnings != 0;
    if (show) {
        if (GameState::UserBowls()) bowlingInputStep = 0;
        action = CoreAction::userBowling;
        MatchPanels::HideScoreStrip(false);
        if (secondInnings) MatchPanels::UpdateTargetToWin();
        MatchPanels::HideBowlingControls(false);
        MatchPanels::OpenBowlingControls();
        if (GameState::UserBowls()) MatchPanels::ShowFieldPanelButtons(true);
    } else {
        action = CoreAction::none;
        if (secondInnings) {
            MatchPanels::HideScoreStrip(false);
            MatchPanels::UpdateTargetToWin();
        } else {
            MatchPanels::HideScoreStrip(true);
        }
        MatchPanels::HideBowlingControls(true);
    }
}

void GameCore::LockSpeed() {
    if (auto* e = Engine()) e->BlockBowlerSideChange();
    MatchPanels::ShowFieldPanelButtons(false);
}

void GameCore::SendBowlingDatasToGame() {
    bowlingInputStep = 2;
    if (auto* e = Engine()) e->StartBowling();
}

void GameCore::EnableMovement(bool enable) {
    if (!enable) return;
    EnableShot(true);
    inputPhase = 10;
    if (auto* e = Engine()) e->cycle.isnextball = true;
}

void GameCore::EnableShotSelection(bool enable) {
    if (enable) inputPhase = 11;
}

void GameCore::EnableShot(bool on) {
    if (!UserBats() || GameState::replayInProgress) return;
    MatchPanels::HideBattingControls(false);
    MatchPanels::EnableShotButtons(on);
    action = on ? CoreAction::userShot : CoreAction::none;
}

void GameCore::EnableRun(bool on) {
    inputPhase = -1;
    if (!UserBats() || GameState::replayInProgress) return;
    action = on ? CoreAction::runningAllowed : CoreAction::none;
    MatchPanels::ShowRunButtons(on);
}

void GameCore::EnableCancelRun(bool on) {
    if (!UserBats() || GameState::replayInProgress) return;
    MatchPanels::ShowCancelRunButton(on);
}

void GameCore::InitRun(bool on) {
    if (auto* e = Engine()) e->InitRun(on);
    Invoke("ClearRunRequest", 1.0f);
}

void GameCore::ClearRunRequest() {
    if (auto* e = Engine()) e->InitRun(false);
}

void GameCore::CancelRun() {
    if (auto* e = Engine()) e->touchCancelRun();
}

void GameCore::GetFinalBallAngle(float heading) {
    finalBallAngle = heading > 360.0f ? heading - 360.0f : heading;
}

void GameCore::ShowTutorial(int /*step*/) {}

// ---- the swipe and the shot --------------------------------------------------------------------

void GameCore::GetShotSelected() {
    if (!swipeStarted || shotDone || inningsCompleted) return;
    // The ball has arrived with the finger still down: the swipe ends where the pointer is.
    // Our input folds the mouse into the first touch, so the pointer is always readable.
    if (!shotTaken)
        TouchEndPos = Input::touchCount() > 0
                          ? Input::touches()[0].position
                          : Vector2(Input::mousePosition().x, Input::mousePosition().y);
    GetTheShot();
}

void GameCore::GetTheShot() {
    if (!swipeStarted || shotTaken) return;
    shotTaken = true;
    swipeStarted = false;
    shotDone = true;
    const Vector2 d = TouchEndPos - TouchInitPos;
    if (d.x == 0.0f && d.y == 0.0f) return;
    float angle = std::fmod(360.0f + std::atan2(d.y, d.x) * 57.29578f, 360.0f);
    shotDirection = ShotChoice::DirectionFor(angle);
    if (auto* e = Engine()) e->BallAngle(angle);
    ShotSelected(MatchPanels::LoftedShotChosen(), shotDirection);
}

void GameCore::ShotSelected(bool lofted, int direction) {
    inputPhase = -1;
    if (auto* e = Engine()) e->ShotSelected(lofted, direction);
}

void GameCore::MoveLeft(bool held) {
    if (auto* e = Engine()) e->MoveLeftSide(held);
}

void GameCore::MoveRight(bool held) {
    if (auto* e = Engine()) e->MoveRightSide(held);
}

// ---- taps and keys ------------------------------------------------------------------------------

// Key "A" changes the swing choice before the first bowling lock; "S", a click or a tap (not on
// a widget) locks the speed and then the angle, puts a slowed ball back to full speed while the
// user may play his shot, and dismisses the target card. The other screens' taps come with their
// own panels.
void GameCore::HandleTapsAndKeys() {
    if (isGamePaused) return;
    if (Input::GetKeyDown(KeyCode::A)) {
        if (action == CoreAction::userBowling && bowlingInputStep == 0)
            MatchPanels::ChangeBowlingSwing();
        return;
    }
    bool pressed = Input::GetKeyDown(KeyCode::S) || Input::GetMouseButtonDown(0);
    if (!pressed || IsPointerOverUI()) return;
    if (action == CoreAction::userShot) {
        Time::timeScale = 1.0f;
    } else if (action == CoreAction::targetPanel) {
        action = CoreAction::none;
    } else if (action == CoreAction::userBowling) {
        if (bowlingInputStep == 0) {
            bowlingInputStep = 1;
            MatchPanels::LockBowlingSpeed();
        } else if (bowlingInputStep == 1) {
            bowlingInputStep = 2;
            MatchPanels::LockBowlingAngle();
        }
    }
}

bool GameCore::IsPointerOverUI() const {
    return EventSystem::IsPointerOverWidget();
}

// ---- the swipe and the batter's movement
// --------------------------------------------------------- Our input folds the mouse into the
// first touch, so these serve the finger and the mouse alike.

void GameCore::DetectBatsmanShot() {
    if (Input::touchCount() == 0 || shotDone) return;
    const Touch& touch = Input::touches()[0];
    bool down = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary;
    // A press on a button (the shot style, pause) is the button's, not the start of a swipe.
    if (!swipeStarted && down && !isGamePaused && !IsPointerOverUI()) {
        shotTaken = false;
        swipeStarted = true;
        TouchInitPos = touch.position;
    }
    if (touch.phase == TouchPhase::Ended && swipeStarted && !shotTaken) {
        TouchEndPos = touch.position;
        GetTheShot();
    }
}

// The finger's sideways movement moves the batter; lifting it stops him. Without a touch the
// keys keep the feet.
void GameCore::DetectBatsmanMove() {
    if (Input::touchCount() == 0) return;
    const Touch& touch = Input::touches()[0];
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        MoveLeft(false);
        MoveRight(false);
        return;
    }
    const float dx = touch.deltaPosition.x;
    if (dx < 0.0f) {
        MoveRight(false);
        MoveLeft(true);
    } else if (dx > 0.0f) {
        MoveLeft(false);
        MoveRight(true);
    }
}
