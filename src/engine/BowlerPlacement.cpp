// Where the bowler, the release point, the ball, the bowler-end fielder and the non-striker
// stand for each side, arm and bowler type, and the user's switch between over and round the
// wicket before the delivery (arrow keys or the field set-up panel's side button).
#include "engine/GameEngine.h"

#include <cmath>

#include "match/FieldSetupPanel.h"
#include "match/Scoreboard.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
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

void SetX(Transform* t, float x) {
    Vector3 p = t->position();
    t->SetPosition({x, p.y, p.z});
}

// The strip text after a switch: over the wicket when the arm and the side are opposite.
const char* SideText(const std::string& newSide, const std::string& hand) {
    bool over = (newSide == "left") == (hand == "right");
    return over ? "Bowling over the wicket" : "Bowling round the wicket";
}
}  // namespace

void GameEngine::PlaceBowlerForSide() {
    GameState::BowlerSide = bowlerSide;
    auto* panel = FieldSetupPanel::Instance();
    if (bowlerSide == "left" || bowlerSide == "right") {
        bool left = bowlerSide == "left";
        Vector3 home = runnerInitialPosition;
        SetX(runnerTransform, left ? home.x : -home.x);
        float sx = std::fabs(runnerTransform->localScale.x);
        runnerTransform->localScale.x = left ? -sx : sx;
        SetMirror(runnerSkinRenderer, 0, left ? 1.0f : 0.0f);
        if (panel) panel->UpdateBowlerSideChangeUI(left ? "right" : "left", currentBowlerType);
    } else {
        return;
    }
    if (currentBowlerHand != "right" && currentBowlerHand != "left") return;

    const PlacementRow* row = nullptr;
    float releaseX = 0.0f;
    for (const auto& r : placementTable) {
        if (bowlerSide != r.side || currentBowlerHand != r.hand) continue;
        releaseX = r.releaseX;
        if (currentBowlerType == r.type) row = &r;
    }
    SetX(ballOriginGO->transform, releaseX);
    SetX(ballTransform, ballOriginGO->transform->position().x);
    if (!row) return;

    bool umpireBack =
        currentBowlerType == "spin" && ((bowlerSide == "left" && currentBowlerHand == "right") ||
                                        (bowlerSide == "right" && currentBowlerHand == "left"));
    if (umpireBack) mainUmpireTransform->SetPosition(mainUmpireInitialPosition);
    SetX(bowler->transform, row->bowlerX);
    fielder10Transform->SetPosition({row->fielder10X, 0.0f, row->fielder10Z});
}

Routine GameEngine::BowlerSideChange(const std::string& from) {
    return BowlerSideChangeRoutine::Run({this, from});
}

Routine GameEngine::BowlerSideChangeRoutine::Run(BowlerSideChangeRoutine r) {
    GameEngine* e = r.engine;
    bool userBowls = GameState::myTeamIndex == GameState::BowlingTeamIndex;
    if (!userBowls || !e->sideChangeAllowed) co_return;
    r.fadeInOutTime = 0.2f;

    std::string target;
    if (Input::GetKeyDown(KeyCode::LeftArrow) || r.from == "left") {
        if (e->bowlerSide != "right") co_return;
        target = "left";
    } else if ((Input::GetKeyDown(KeyCode::RightArrow) || r.from == "right") &&
               e->bowlerSide == "left") {
        target = "right";
    } else {
        co_return;
    }
    r.step = 1;
    r.waitingOn = r.fadeInOutTime;
    co_await WaitForSeconds(r.waitingOn);
    e->bowlerSide = target;
    e->PlaceBowlerForSide();
    if (auto* strip = Scoreboard::Instance())
        strip->UpdateStripText(SideText(target, e->currentBowlerHand));
    r.step = 2;
    co_await WaitForSeconds(r.waitingOn);
}

void GameEngine::ActivateBowlerSideChangeViaUI() {
    std::string target;
    if (bowlerSide == "left")
        target = "right";
    else if (bowlerSide == "right")
        target = "left";
    else
        return;
    // Whether the side will really change is decided now, with the same tests the routine
    // makes, so the umpire only steps across for a switch that happens.
    bool userBowls = GameState::myTeamIndex == GameState::BowlingTeamIndex;
    StartCoroutine(BowlerSideChange(target));
    if (!userBowls || !sideChangeAllowed) return;
    mainUmpireTransform->localScale.x = target == "right" ? 1.0f : -1.0f;
}

void GameEngine::RestartBowlerSide(const std::string& side) {
    bowlerSide = side;
    PlaceBowlerForSide();
}
