// Entrance sequence of the home menu.
#include "frontend/MainMenuAAAAnimator.h"

#include "platform/core/TweenFactory.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace {

// Moves the top bar and the cards to offset start poses, then lets one tween sequence bring them
// back to their recorded rest positions. The first BuildEntrance records those positions and later
// ones reuse them. Each build ends the sequence before it, and so does OnDisable, so no two
// entrances move the same element.
constexpr float kTopBarDrop = 120.0f, kCardRise = 16.0f;
constexpr float kFirstCard = 0.3f, kCardGap = 0.12f, kCardTime = 0.4f;

CanvasGroup* GroupOf(RectTransform* rect) {
    CanvasGroup* group = rect->GetComponent<CanvasGroup>();
    return group ? group : rect->gameObject->AddComponent<CanvasGroup>();
}

}  // namespace

void MainMenuAAAAnimator::BuildEntrance() {
    if (!restTaken) {
        restTaken = true;
        if (topBar) topBarRest = topBar->anchoredPosition;
        // An empty slot still adds a position, so cardRest[i] belongs to cards[i]. The positions
        // are taken once, so `cards` must keep its length and order afterwards.
        for (const Ref<RectTransform>& card : cards)
            cardRest.push_back(card ? card->anchoredPosition : Vector2{});
    }
    // Must come before the start poses are set, or tweens of the last run could write over them.
    KillSequence();
    entranceSequence = Tweens().Sequence();
    if (RectTransform* bar = topBar) {
        bar->anchoredPosition = {topBarRest.x, topBarRest.y + kTopBarDrop};
        entranceSequence.Insert(
            0.0f, Tween::Value(
                      bar->anchoredPosition.y, topBarRest.y, 0.45f,
                      [bar](float y) { bar->anchoredPosition.y = y; }, bar->gameObject)
                      .SetEase(Ease::OutCubic));
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        RectTransform* card = cards[i];
        if (!card) continue;
        const Vector2 rest = cardRest[i];
        // Card 0 starts at 0.3 s and card 2 at 0.3 + 2 * 0.12 = 0.54 s. An empty slot keeps its
        // turn, which leaves a pause.
        const float at = kFirstCard + kCardGap * static_cast<float>(i);
        CanvasGroup* group = GroupOf(card);
        group->alpha = 0.0f;
        card->transform->localScale = {0.85f, 0.85f, 1.0f};
        card->anchoredPosition = {rest.x, rest.y - kCardRise};
        // The fade takes 0.3 s and the rise 0.24 s, both inside the 0.4 s of the growth, whose
        // OutBack ease overshoots full size before settling.
        entranceSequence.Insert(at, Tween::Fade(group, 1.0f, 0.75f * kCardTime));
        entranceSequence.Insert(
            at, Tween::Scale(card->transform, 1.0f, kCardTime).SetEase(Ease::OutBack));
        entranceSequence.Insert(
            at, Tween::Value(
                    rest.y - kCardRise, rest.y, 0.6f * kCardTime,
                    [card](float y) { card->anchoredPosition.y = y; }, card->gameObject)
                    .SetEase(Ease::OutCubic));
    }
}

void MainMenuAAAAnimator::OnDisable() {
    KillSequence();
}

void MainMenuAAAAnimator::KillSequence() {
    if (entranceSequence.IsActive()) entranceSequence.Kill(true);
    entranceSequence = {};
}
