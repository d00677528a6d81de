// Where the bowler, the release point, the ball, the bowler-end fielder and the non-striker
// stand for each side, arm and bowler type, and the user's switch between over and round the
// wicket before the delivery (arrow keys or the field set-up panel's side button).
#include "engine/BowlerPlacement.h"

#include <cmath>
#include <optional>

#include "engine/BallCycle.h"
#include "engine/BallReset.h"
#include "engine/BowlerStands.h"
#include "engine/GameEngine.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

namespace {
// The strip text after a switch: over the wicket when the arm and the side are opposite.
const char* SideText(const std::string& newSide, const std::string& hand) {
    // True when both comparisons agree: left side with right arm, or right side with left arm.
    // Right side with right arm gives false, so round the wicket.
    bool over = (newSide == "left") == (hand == "right");
    return over ? "Bowling over the wicket" : "Bowling round the wicket";
}
}  // namespace

// Reads the side from the ball cycle, so callers must set bowlerSide first. An unknown side stops
// before anything is moved, and an unknown arm after the runner is mirrored but before the ball is
// placed.
void BowlerPlacement::PlaceBowlerForSide() {
    EngineScene& s = engine.scene;
    BallCycle& ball = engine.cycle;
    GameState::BowlerSide = ball.bowlerSide;
    if (ball.bowlerSide == "left" || ball.bowlerSide == "right") {
        bool left = ball.bowlerSide == "left";
        Transform* runner = s.runner->transform;
        Vector3 home = s.runnerInitialPosition;
        runner->SetPositionX(left ? home.x : -home.x);
        // The size is taken without its sign, so placing the same side twice does not flip the
        // runner back.
        float sx = std::fabs(runner->localScale.x);
        runner->localScale.x = left ? -sx : sx;
        BallReset::SetMirror(s.runnerSkinRenderer, 0, left ? 1.0f : 0.0f);
        MatchPanels::UpdateBowlerSideChangeUI(left ? "right" : "left", ball.currentBowlerType);
    } else {
        return;
    }
    if (ball.currentBowlerHand != "right" && ball.currentBowlerHand != "left") return;

    std::optional<float> releaseX = BowlerStands::ReleaseX(ball.bowlerSide, ball.currentBowlerHand);
    s.ballOriginGO->transform->SetPositionX(releaseX.value_or(0.0f));
    // Copies the release point's x, so it has to come after the line that moves that point.
    s.ball->transform->SetPositionX(s.ballOriginGO->transform->position().x);
    std::optional<BowlerStands::Stand> stand =
        BowlerStands::For(ball.bowlerSide, ball.currentBowlerHand, ball.currentBowlerType);
    if (!stand) return;

    // True for a spinner over the wicket, such as left side with right arm.
    bool umpireBack = ball.currentBowlerType == "spin" &&
                      ((ball.bowlerSide == "left" && ball.currentBowlerHand == "right") ||
                       (ball.bowlerSide == "right" && ball.currentBowlerHand == "left"));
    if (umpireBack) s.mainUmpire->transform->SetPosition(s.mainUmpireInitialPosition);
    s.bowler->transform->SetPositionX(stand->bowlerX);
    s.fielder10->transform->SetPosition(stand->fielder10);
}

// An empty result means no switch: the user is not bowling, the window is shut, or the bowler is
// already on the side asked for. The left request is settled first, so with both arrows down on
// the left side the answer is none. The text "key" matches neither side and leaves the choice to
// the arrows.
std::string BowlerPlacement::SideChangeTarget(const std::string& from) const {
    bool userBowls = GameState::UserBowls();
    if (!userBowls || !record.sideChangeAllowed) return "";
    const std::string& side = engine.cycle.bowlerSide;
    if (Input::GetKeyDown(KeyCode::LeftArrow) || from == "left")
        return side == "right" ? "left" : "";
    if ((Input::GetKeyDown(KeyCode::RightArrow) || from == "right") && side == "left")
        return "right";
    return "";
}

void BowlerPlacement::ReadSideKeys() {
    std::string target = SideChangeTarget("key");
    if (!target.empty()) engine.StartCoroutine(BowlerSideChange(engine, target));
}

// The target is taken by value because the routine outlives the caller's string. The switch falls
// between two waits of 0.2 seconds, so the players move 0.2 seconds in and the routine ends at
// 0.4.
Routine BowlerPlacement::BowlerSideChange(GameEngine& e, std::string target) {
    co_await WaitForSeconds(fadeInOutTime);
    e.cycle.bowlerSide = target;
    e.placement.PlaceBowlerForSide();
    MatchPanels::UpdateStripText(SideText(target, e.cycle.currentBowlerHand));
    co_await WaitForSeconds(fadeInOutTime);
}

void BowlerPlacement::ActivateBowlerSideChangeViaUI() {
    const std::string& side = engine.cycle.bowlerSide;
    std::string asked;
    if (side == "left")
        asked = "right";
    else if (side == "right")
        asked = "left";
    else
        return;
    // Asking for the opposite side still goes through the same checks as the arrow keys.
    std::string target = SideChangeTarget(asked);
    if (!target.empty()) engine.StartCoroutine(BowlerSideChange(engine, target));
    // The umpire steps across whenever the side may change now.
    bool userBowls = GameState::UserBowls();
    if (!userBowls || !record.sideChangeAllowed) return;
    engine.scene.mainUmpire->transform->localScale.x = asked == "right" ? 1.0f : -1.0f;
}

// Sets the side at once, with no wait and no look at sideChangeAllowed.
void BowlerPlacement::RestartBowlerSide(const std::string& side) {
    engine.cycle.bowlerSide = side;
    PlaceBowlerForSide();
}
