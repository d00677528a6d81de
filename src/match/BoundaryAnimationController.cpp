// The banner's timeline: banner 0..2 s, cover from 2 s, hand-back at 4.7 s, cover off 0.25 s later.
#include "match/BoundaryAnimationController.h"

#include "engine/DeliveryMarker.h"
#include "engine/GameEngine.h"
#include "match/GameCore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// The keys have to match the strings given to Invoke in StartAnimation and ShowMe.
const MethodTable* BoundaryAnimationController::Methods() const {
    static const MethodTable table = MethodTable::Of<BoundaryAnimationController>({
        {"HideResultBanner", &BoundaryAnimationController::HideResultBanner},
        {"StartSA", &BoundaryAnimationController::StartSA},
    });
    return &table;
}

void BoundaryAnimationController::StartAnimation(int kind) {
    // Kept for the hand-back: only a four or six off a no-ball goes to the engine's report.
    bannerKind = kind;
    ShowMe(kind);
    // Both timers count from this same call: the banner goes at 2.0 s and the hand-back comes at
    // 4.7 s, leaving the cover up alone for 2.7 s between them.
    Invoke("StartSA", stopSeconds);
}

// A kind outside the lists keeps the previous sprite or caption, but the panel still shows and its
// timer still runs.
void BoundaryAnimationController::ShowMe(int kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (result && kind >= 0 && index < resultSprites.size()) result->sprite = resultSprites[index];
    if (resultCaption && kind >= 0 && index < resultCaptions.size())
        resultCaption->text = resultCaptions[index];
    if (Panel) Panel->SetActive(true);
    Invoke("HideResultBanner", bannerSeconds);
}

void BoundaryAnimationController::HideResultBanner() {
    HideMe();
    if (transitionCover) transitionCover->SetActive(true);
}

void BoundaryAnimationController::HideMe() {
    if (Panel) Panel->SetActive(false);
}

// A plain method that the timer can call by name, which then starts the coroutine.
void BoundaryAnimationController::StartSA() {
    StartCoroutine(StopAnimation());
}

Routine BoundaryAnimationController::StopAnimation() {
    auto* engine = GameEngine::Instance();
    // Kinds 0 and 1 are the four and the six. Every other case goes to the match controller, if
    // there is one.
    if (engine && engine->delivery.noBall && bannerKind >= 0 && bannerKind < 2)
        StartCoroutine(engine->UpdateBoundaryBall());
    else if (auto* core = GameCore::Instance())
        core->AnimationCompleted();
    co_await WaitForSeconds(coverSeconds);
    if (transitionCover) transitionCover->SetActive(false);
}
