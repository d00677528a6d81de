// The target and its text.
#include "match/TargetPanel.h"

#include "match/CinematicStandByCamera.h"
#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "services/QVAdManager.h"
#include "state/GameState.h"

// Shows the break between the innings and moves the game on from it. Showing the panel through
// Hide(false) works out the target, writes its text and turns the standby camera; Continue hides
// the panel again and sets up the second innings. The target itself is kept in GameState, and the
// text is built from it.
const MethodTable* TargetPanel::Methods() const {
    static const MethodTable table = MethodTable::Of<TargetPanel>({
        {"Continue", &TargetPanel::Continue},
    });
    return &table;
}

void TargetPanel::Hide(bool hide) {
    if (auto* standby = CinematicStandByCamera::Instance()) {
        // Hiding a panel that was not up leaves the standby camera to the panel that is.
        if (!hide)
            standby->RotateStandbyCam();
        else if (Panel && Panel->activeSelf())
            standby->PauseTween();
    }
    // Target and text are set before the panel becomes visible.
    if (!hide) UpdateTarget();
    if (Panel) Panel->SetActive(!hide);
}

void TargetPanel::UpdateTarget() {
    const TeamRecord* batting = GameState::Team(GameState::BattingTeamIndex);
    if (!batting) return;
    // The panel opens when the first innings is over, before the sides change.
    if (GameState::gameMode != GameMode::testMatch)
        GameState::target = batting->currentMatchScores + 1;
    std::string text;
    // BattingTeamIndex still names the side that has just batted. If that is the opponent, the
    // user chases: 150 scored gives a target of 151.
    if (GameState::BattingTeamIndex == GameState::opponentTeamIndex) {
        if (const TeamRecord* mine = GameState::Team(GameState::myTeamIndex)) LogoFlag.Show(*mine);
        text = "YOU NEED " + std::to_string(GameState::target) + " RUNS IN " +
               std::to_string(GameState::matchOvers) + " OVERS";
    } else {
        if (const TeamRecord* theirs = GameState::Team(GameState::opponentTeamIndex))
            LogoFlag.Show(*theirs);
        text = "TARGET " + std::to_string(GameState::target);
    }
    if (TargetTxt) TargetTxt->text = text;
}

void TargetPanel::Continue() {
    if (QVAdManager* ads = QVAdManager::Instance()) ads->ShowInterstitial(false);
    Hide(true);
    GameState::currentInnings = 1;
    if (GameCore* core = GameCore::Instance()) {
        core->ResetGameData();
        core->PlayComentary("SecondInnings");
    }
}
