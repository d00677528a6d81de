// Showing and hiding the pause menu; its background stays once the match is over, behind the
// result panels.
#include "match/PauseGamePanel.h"

#include "engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "state/GameState.h"

void PauseGamePanel::Hide(bool hide) {
    if (hide) {
        if (Panel) Panel->SetActive(false);
        if (background) background->SetActive(GameState::matchFinished);
        return;
    }
    // The arcade sixes mode keeps no scorecards.
    bool cards = GameState::gameMode != GameMode::arcadeSixes;
    if (battingCardBtn) battingCardBtn->SetActive(cards);
    if (bowlingCardBtn) bowlingCardBtn->SetActive(cards);
    if (auto* engine = GameEngine::Instance(); engine && engine->scene.previewCamera)
        engine->ShowPreviewCamera(false);
    if (background) background->SetActive(true);
    if (Panel) Panel->SetActive(true);
}
