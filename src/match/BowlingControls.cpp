// The bowling panel's speed meter, its showing and hiding, and the computer bowler's speed.
#include "match/BowlingControls.h"

#include "engine/GameEngine.h"
#include "match/GameCore.h"
#include "match/MatchPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace {
bool UserBowls() {
    return GameState::myTeamIndex == GameState::BowlingTeamIndex;
}
}  // namespace

float BowlingControls::GetArrowPos() const {
    return SpeedBallFill ? SpeedBallFill->fillAmount() : 0.0f;
}

void BowlingControls::Hide(bool hide) {
    if (hide) {
        if (Panel) Panel->SetActive(false);
        if (Lengths) Lengths->SetActive(false);
        return;
    }
    MatchPanels::HidePauseMenu(true);
    if (Panel) Panel->SetActive(true);
    if (Lengths) Lengths->SetActive(UserBowls());
}

void BowlingControls::ActivateBowlingControls() {
    auto* engine = GameEngine::Instance();
    if (engine) engine->ShowAllPlayers();
    if (UserBowls()) return;
    // The computer oversteps now and then: its fill then lands in the no-ball zone.
    float fill = Random::Range(0.2f, 0.815f);
    if (fill >= 0.815f) fill = 0.8149f;
    if (Random::Range(0, 100) > 97 && GameState::gameMode != GameMode::arcadeSixes) {
        fill = Random::Range(0.815f, 0.95f);
        if (engine) engine->ComputerCanNowBowlNoBall();
    }
    if (SpeedBallFill) SpeedBallFill->SetFillAmount(fill);
    LockSpeed();
}

void BowlingControls::LockSpeed() {
    if (auto* core = GameCore::Instance()) core->SendBowlingDatasToGame();
}
