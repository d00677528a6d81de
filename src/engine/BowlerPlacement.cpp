// Where the bowler, the release point, the ball, the bowler-end fielder and the non-striker
// stand for each side, arm and bowler type, and the user's switch between over and round the
// wicket before the delivery (arrow keys or the field set-up panel's side button).
#include "engine/BowlerPlacement.h"

#include <cmath>

#include "engine/BallCycle.h"
#include "engine/BallReset.h"
#include "engine/GameEngine.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "state/GameState.h"

namespace {
struct PlacementRow {
    const char* side;
    const char* hand;
    float releaseX;
    const char* type;
    float bowlerX;
    float fielder10X;
    float fielder10Z;
};

// Side of the stumps, bowling arm and bowler type -> release point, bowler and fielder10.
constexpr PlacementRow placementTable[] = {
    {"left", "right", -0.7f, "fast", -0.6f, -1.24f, -3.38f},
    {"left", "right", -0.7f, "spin", -1.35f, -0.85f, -7.87f},
    {"left", "right", -0.7f, "medium", -0.95f, -0.77f, -6.11f},
    {"left", "left", -0.89f, "fast", -0.93f, -0.31f, -3.4f},
    {"left", "left", -0.89f, "spin", -0.2f, -0.71f, -7.85f},
    {"left", "left", -0.89f, "medium", -0.68f, -0.91f, -6.11f},
    {"right", "right", 0.91f, "fast", 0.93f, 0.31f, -3.39f},
    {"right", "right", 0.91f, "spin", 0.23f, 0.725f, -7.86f},
    {"right", "right", 0.91f, "medium", 0.77f, 0.96f, -6.11f},
    {"right", "left", 0.7f, "fast", 0.7f, 1.32f, -3.55f},
    {"right", "left", 0.7f, "spin", 1.4f, 0.9f, -7.85f},
    {"right", "left", 0.7f, "medium", 0.91f, 0.71f, -6.11f},
};

// The strip text after a switch: over the wicket when the arm and the side are opposite.
const char* SideText(const std::string& newSide, const std::string& hand) {
    bool over = (newSide == "left") == (hand == "right");
    return over ? "Bowling over the wicket" : "Bowling round the wicket";
}
}  // namespace

void BowlerPlacement::PlaceBowlerForSide() {
    EngineScene& s = engine.scene;
    BallCycle& ball = engine.cycle;
    GameState::BowlerSide = ball.bowlerSide;
    if (ball.bowlerSide == "left" || ball.bowlerSide == "right") {
        bool left = ball.bowlerSide == "left";
        Transform* runner = s.runner->transform;
        Vector3 home = s.runnerInitialPosition;
        runner->SetPositionX(left ? home.x : -home.x);
        float sx = std::fabs(runner->localScale.x);
        runner->localScale.x = left ? -sx : sx;
        BallReset::SetMirror(s.runnerSkinRenderer, 0, left ? 1.0f : 0.0f);
        MatchPanels::UpdateBowlerSideChangeUI(left ? "right" : "left", ball.currentBowlerType);
    } else {
        return;
    }
    if (ball.currentBowlerHand != "right" && ball.currentBowlerHand != "left") return;

    const PlacementRow* row = nullptr;
    float releaseX = 0.0f;
    for (const auto& r : placementTable) {
        if (ball.bowlerSide != r.side || ball.currentBowlerHand != r.hand) continue;
        releaseX = r.releaseX;
        if (ball.currentBowlerType == r.type) row = &r;
    }
    s.ballOriginGO->transform->SetPositionX(releaseX);
    s.ball->transform->SetPositionX(s.ballOriginGO->transform->position().x);
    if (!row) return;

    bool umpireBack = ball.currentBowlerType == "spin" &&
                      ((ball.bowlerSide == "left" && ball.currentBowlerHand == "right") ||
                       (ball.bowlerSide == "right" && ball.currentBowlerHand == "left"));
    if (umpireBack) s.mainUmpire->transform->SetPosition(s.mainUmpireInitialPosition);
    s.bowler->transform->SetPositionX(row->bowlerX);
    s.fielder10->transform->SetPosition({row->fielder10X, 0.0f, row->fielder10Z});
}

std::string BowlerPlacement::SideChangeTarget(const std::string& from) const {
    bool userBowls = GameState::myTeamIndex == GameState::BowlingTeamIndex;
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
    std::string target = SideChangeTarget(asked);
    if (!target.empty()) engine.StartCoroutine(BowlerSideChange(engine, target));
    // The umpire steps across whenever the side may change now.
    bool userBowls = GameState::myTeamIndex == GameState::BowlingTeamIndex;
    if (!userBowls || !record.sideChangeAllowed) return;
    engine.scene.mainUmpire->transform->localScale.x = asked == "right" ? 1.0f : -1.0f;
}

void BowlerPlacement::RestartBowlerSide(const std::string& side) {
    engine.cycle.bowlerSide = side;
    PlaceBowlerForSide();
}
