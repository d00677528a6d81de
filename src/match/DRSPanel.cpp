// The ball-tracking review offer and its result rows.
#include "match/DRSPanel.h"

#include "engine/BallFlight.h"
#include "engine/GameEngine.h"
#include "engine/Reviews.h"
#include "match/GameCore.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenFactory.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

const MethodTable* DRSPanel::Methods() const {
    static const MethodTable table = MethodTable::Of<DRSPanel>({
        {"DelayShowMe", &DRSPanel::DelayShowMe},
        {"DrsTimerTick", &DRSPanel::DrsTimerTick},
        {"YesBtnClicked", &DRSPanel::YesBtnClicked},
        {"NoBtnClicked", &DRSPanel::NoBtnClicked},
    });
    return &table;
}

void DRSPanel::ShowMe() {
    Invoke("DelayShowMe", 2.0f);
}

void DRSPanel::DelayShowMe() {
    auto* engine = GameEngine::Instance();
    offerResolved = false;
    reviewTaken = false;
    // The umpire's signal stays in view behind the offer.
    if (holder) holder->SetActive(true);

    if (const TeamRecord* team = GameState::Team(engine ? engine->reviews.ReviewingTeam() : -1)) {
        if (teamText) teamText->text = team->name.value_or("");
        if (noOfdrs) noOfdrs->text = std::to_string(team->reviewsLeft) + " CHANCES";
        teamFlag.Show(*team);
    }
    const bool userAsks = engine && engine->reviews.drsCalledByUser == 1;
    if (userReviewPanel) userReviewPanel->SetActive(userAsks);
    if (aiReviewPanel) aiReviewPanel->SetActive(!userAsks);
    SetDRSTimer();
}

void DRSPanel::SetDRSTimer() {
    secondsLeft = 6;
    if (timerImage) {
        timerImage->SetFillAmount(1.0f);
        Tweens().Value(1.0f, 0.0f, 6.0f, [image = Ref<Image>(timerImage)](float fill) {
            if (image) image->SetFillAmount(fill);
        });
    }
    if (aiReviewstatus) aiReviewstatus->text = "Please Wait.... checking for DRS Review";
    for (int s = 0; s < 6; ++s)
        Invoke("DrsTimerTick", static_cast<float>(s));
    Invoke("NoBtnClicked", 6.0f);
}

void DRSPanel::DrsTimerTick() {
    if (!offerResolved) SetSecond();
}

void DRSPanel::SetSecond() {
    if (timerText) timerText->text = std::to_string(secondsLeft);
    --secondsLeft;
    auto* engine = GameEngine::Instance();
    if (engine && engine->reviews.canAiGoForDRS && secondsLeft < 3) {
        if (aiReviewstatus)
            aiReviewstatus->text =
                " " + (teamText ? teamText->text : std::string()) + " asked for DRS";
        if (secondsLeft < 1) YesBtnClicked();
    }
}

// A resolved offer's count-down and fill stop with it.
void DRSPanel::YesBtnClicked() {
    if (offerResolved) return;
    Debug::Log("Review: taken by " + (teamText ? teamText->text : std::string("a side")));
    offerResolved = true;
    reviewTaken = true;
    CancelInvoke();
    Tweens().KillAll();
    GameState::replayLocked = true;
    GameState::replaysEnabled = true;
    Time::timeScale = 1.0f;
    if (holder) holder->SetActive(false);
    DRSreplay = true;
    if (auto* engine = GameEngine::Instance()) engine->reviews.canShowDRS = false;
    if (auto* core = GameCore::Instance()) core->AnimationCompleted();
}

void DRSPanel::NoBtnClicked() {
    if (offerResolved) return;
    offerResolved = true;
    CancelInvoke();
    Tweens().KillAll();
    Time::timeScale = 1.0f;
    if (holder) holder->SetActive(false);
    DRSreplay = false;
    if (auto* engine = GameEngine::Instance()) {
        engine->reviews.canShowDRS = false;
        if (engine->scene.umpireCamera) engine->scene.umpireCamera->SetEnabled(true);
        engine->action = BallAction::ballLive;
        engine->reviews.drsCalledByBattingTeam = engine->reviews.drsCalledByUser = -1;
        engine->flight.state.pauseTheBall = false;
    }
}

void DRSPanel::ResetPanelTransition() {
    if (timerText) timerText->text = std::to_string(secondsLeft);
    if (DRSResultUIHolder) DRSResultUIHolder->SetActive(true);
    for (int row = 0; row < resultRows - 1; ++row)
        if (GameObject* panel = DRSResultUIPanel[row]) panel->transform->localScale.y = 0.0f;
}

void DRSPanel::ShowDRSResultPanel(int row, const std::string& text, int code) {
    if (row < 0 || row >= resultRows || !DRSResultUIPanel[row]) return;
    if (row == 4) {
        DRSResultUIPanel[row]->SetActive(true);
        return;
    }
    auto* engine = GameEngine::Instance();
    if (row == 3 && engine && engine->reviews.impactOffSideWithAttemptedShot) return;
    GameObject* panel = DRSResultUIPanel[row];
    panel->SetActive(true);
    panel->transform->localScale.y = 0.0f;
    Tween::Scale(panel->transform, Vector3{panel->transform->localScale.x, 1.0f, 1.0f}, 0.6f)
        .SetRealtime();
    Color back = code == 0   ? Color{1, 0, 0, 0.8f}
                 : code == 1 ? Color{0, 0.9f, 0.1f, 0.8f}
                             : Color{0.9f, 0.35f, 0, 0.8f};
    if (DRSResultUIImage[row]) DRSResultUIImage[row]->color = back;
    if (Text* label = DRSResultUIText[row]) {
        label->text = text;
        label->color = code == 1 ? Color::black() : Color::white();
    }
}
