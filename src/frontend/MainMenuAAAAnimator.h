// The home menu's entrance: the top bar drops in and the cards fade and grow into place. Every
// element ends where it rests, however often the menu is shown.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Tween.h"

class RectTransform;

class MainMenuAAAAnimator : public Component {
public:
    Ref<RectTransform> topBar;
    std::vector<Ref<RectTransform>> cards;

    void BuildEntrance();
    void OnDisable() override;

private:
    void KillSequence();
    // Rest positions, taken the first time, so a replay never starts from a moved place.
    std::vector<Vector2> cardRest;
    Vector2 topBarRest;
    bool restTaken = false;
    TweenSequence entranceSequence;
};
